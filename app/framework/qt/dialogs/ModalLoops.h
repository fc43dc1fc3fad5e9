#pragma once

// Modal loops in progress: owners disabled while a loop runs, the dialog on the modal stack
// (app/framework/common/dialogs/ModalStack.h), and who is told when a modal dialog is shown.
#include <functional>

#include "app/framework/common/dialogs/ModalStack.h"
#include "app/framework/include/WinUser.h"

class CDialog;

// While it lives: the owner counts as disabled and the dialog (if any) is the innermost modal one.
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

// Tells the watcher (if any) that a modal dialog has just been shown, before its loop runs.
void ModalDialogShown(HWND dialog);
// Puts a watcher of modal dialogs in place; an empty one stops watching.
void WatchModalDialogs(std::function<void(HWND dialog)> watcher);
