#pragma once

// Modal loops in progress: which window is active (the innermost modal dialog, else the main window),
// owners disabled while a loop runs, and who is told when a modal dialog is shown.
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
// Tells the watcher (if any) that a modal dialog has just been shown, before its loop runs.
void ModalDialogShown(HWND dialog);
// Puts a watcher of modal dialogs in place; an empty one stops watching.
void WatchModalDialogs(std::function<void(HWND dialog)> watcher);
