#pragma once

// The dialogs whose modal loops are running, outermost first. The innermost that has a window owns a box
// or dialog given no owner, else the main window. Each system's modal loop enters and leaves it.
#include <vector>

#include "framework/include/WinDef.h"

class CDialog;

void EnterModalLoop(CDialog* dialog);
void LeaveModalLoop(CDialog* dialog);
// The innermost modal dialog that has a window, else the main window; nullptr when there is neither.
HWND ActiveModalWindow();
const std::vector<CDialog*>& RunningDialogs();
