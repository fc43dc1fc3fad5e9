#pragma once

// Modal loops in progress: which window is active (the innermost modal dialog, else the main window),
// owners disabled while a loop runs, and the seams that act on the next modal dialog.
#include <functional>
#include <vector>

#include "app/framework/include/WinUser.h"

class CDialog;

// While it lives: the owner counts as disabled and the dialog (if any) is the active window.
class ModalScope {
public:
    ModalScope(HWND owner, CDialog* dialog);
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    HWND m_owner;
    CDialog* m_dialog;
};

// The owner for a box or dialog given none.
HWND ActiveWindow();
// The dialogs whose modal loops are running, outermost first.
const std::vector<CDialog*>& RunningDialogs();
// Runs the actions queued by UiTest::AtNextModal for a dialog just shown.
void RunNextModalActions(HWND dialog);
