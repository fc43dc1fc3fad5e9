#pragma once

// Text cut in a label shows whole in a tip while the pointer rests on the label, as on Linux: every static
// text of a dialog is a tool of one tooltip that the dialog owns, asked for its text only when shown.
#include <windows.h>

void ShowCutTextInTips(HWND dialog);

// Answers the tooltip's question for a label's text (WM_NOTIFY, TTN_GETDISPINFOW): the whole text when it
// is cut, else none, so no tip shows. False for any other notification.
bool AnswerCutTextTip(LPARAM notification);
