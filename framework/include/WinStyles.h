#pragma once

// Win32 window, dialog and control style bits, with their Win32 values. The resource compiler reads this
// header for the dialog templates and the framework includes it, so each value is defined here only.

// Window styles
#define WS_POPUP       0x80000000
#define WS_CHILD       0x40000000
#define WS_VISIBLE     0x10000000
#define WS_DISABLED    0x08000000
#define WS_CAPTION     0x00C00000
#define WS_BORDER      0x00800000
#define WS_SYSMENU     0x00080000
#define WS_THICKFRAME  0x00040000
#define WS_GROUP       0x00020000
#define WS_MINIMIZEBOX 0x00020000
#define WS_MAXIMIZEBOX 0x00010000
#define WS_TABSTOP     0x00010000

// Extended window styles
#define WS_EX_ACCEPTFILES 0x00000010
#define WS_EX_TRANSPARENT 0x00000020
#define WS_EX_CLIENTEDGE  0x00000200
#define WS_EX_RIGHT       0x00001000
#define WS_EX_APPWINDOW   0x00040000

// Dialog styles
#define DS_SETFONT    0x00000040
#define DS_MODALFRAME 0x00000080
#define DS_CENTER     0x00000800

// Static controls: the low byte is the type (SS_LEFT ... SS_BLACKFRAME), the rest are flags
#define SS_LEFT        0x00000000
#define SS_CENTER      0x00000001
#define SS_RIGHT       0x00000002
#define SS_BLACKFRAME  0x00000007
#define SS_NOPREFIX    0x00000080
#define SS_NOTIFY      0x00000100
#define SS_CENTERIMAGE 0x00000200
#define SS_SUNKEN      0x00001000

// Buttons: the low four bits are the type
#define BS_PUSHBUTTON    0x00000000
#define BS_DEFPUSHBUTTON 0x00000001
#define BS_AUTOCHECKBOX  0x00000003
#define BS_GROUPBOX      0x00000007

// Edit boxes
#define ES_LEFT        0x00000000
#define ES_AUTOHSCROLL 0x00000080
#define ES_READONLY    0x00000800

// List view (window class "SysListView32") and progress bar ("msctls_progress32") styles
#define LVS_REPORT        0x00000001
#define LVS_SHOWSELALWAYS 0x00000008
#define PBS_SMOOTH        0x00000001
