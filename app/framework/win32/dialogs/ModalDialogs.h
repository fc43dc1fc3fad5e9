#pragma once

// The stack of modal dialogs: who owns the next box or dialog, and the idle work of the modal loops.
#include "app/framework/include/WinDef.h"

// The innermost modal dialog, else the main window; nullptr when there is neither.
HWND ActiveModalWindow();

// While it lives, the dialog is the innermost modal one and its owner is disabled.
class ModalScope {
public:
    ModalScope(HWND owner, HWND dialog);
    ~ModalScope();  // the owner enabled again, before the dialog goes, so it gets the activation back
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    HWND m_owner;
    bool m_ownerWasEnabled;
};

// Runs the message loop until done() holds: the dialog manager's keyboard handling and each window's
// PreTranslateMessage first; the framework's temporary objects released whenever the queue is empty.
void RunModalLoop(HWND dialog, const bool& done);
