#pragma once

// Resource identifiers shared by reelwright.rc and the program's code.

// Dialogs, strings, icon, cursor and bitmap
#define IDD_ABOUT       100
#define IDS_ABOUTBOX    101
#define IDS_FILMBROWSER 103
#define IDD_MAIN        102
#define IDD_BROWSER     104
#define IDR_MAINFRAME   128
#define IDC_LINK_CURSOR 132
#define IDB_LOGO        135

// Controls of the main dialog
#define IDC_INPUT          1000
#define IDC_OUTPUT         1001
#define IDC_OPEN           1002
#define IDC_CONVERT        1003
#define IDC_NAME           1006
#define IDC_PLAYERS        1007
#define IDC_PLAYER_NAMES   1008
#define IDC_DIFFICULTY     1009
#define IDC_MAP            1010
#define IDC_MACBINARY_NAME 1011
#define IDC_NETGAME_TYPE   1012
#define IDC_TEAMS          1013
#define IDC_VETERANS       1014
#define IDC_CHAR_WARNING   1015

// Controls of the film browser
#define IDC_BROWSER_FOLDER      1100
#define IDC_CHOOSE_FOLDER       1101
#define IDC_INCLUDE_SUBFOLDERS  1102
#define IDC_FILTER              1103
#define IDC_FILMS_ONLY          1104
#define IDC_FILM_LIST           1105
#define IDC_OUTPUT_FOLDER       1106
#define IDC_CHOOSE_OUTPUT       1107
#define IDC_NAME_TEMPLATE       1108
#define IDC_REPLACE_EXISTING    1109
#define IDC_CONVERT_SELECTED    1110
#define IDC_CONVERSION_PROGRESS 1111
#define IDC_PROGRESS_TEXT       1112
#define IDC_CANCEL_CONVERSION   1113
#define IDC_EXPORT_LIST         1114
#define IDC_BROWSER_STATUS      1115
#define IDC_DATA_FORK_ONLY      1116
#define IDC_OUTPUTS_LABEL       1117
#define IDC_TEMPLATE_LABEL      1118
#define IDC_INTO_FOLDER         1119

// Controls of the About dialog; the link shares its number with IDC_PLAYER_NAMES, which lives in another
// dialog
#define IDC_WEB_LINK   1008
#define IDC_LOGO_FRAME 1016

// System-menu commands that show the About box and the film browser (the system keeps the low four bits)
#define IDM_ABOUTBOX    0x0010
#define IDM_FILMBROWSER 0x0020

// Controls that are never addressed
#define IDC_STATIC (-1)
