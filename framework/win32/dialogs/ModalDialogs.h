#pragma once

// Modal dialogs on the system's windows: the owner disabled while a dialog's loop runs, the dialog on the
// modal stack (framework/common/dialogs/ModalStack.h), and the idle work of the modal loops.
#include "framework/common/dialogs/ModalStack.h"
#include "framework/include/WinDef.h"

// While it lives, the dialog is the innermost modal one and its owner is disabled.
class ModalScope {
public:
    ModalScope(HWND owner, CDialog* dialog);
    ~ModalScope();  // the owner enabled again, before the dialog goes, so it gets the activation back
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    HWND m_owner;
    CDialog* m_dialog;
    bool m_ownerWasEnabled;
};

// Runs the message loop until done() holds: the dialog manager's keyboard handling and each window's
// PreTranslateMessage first; the framework's temporary objects released whenever the queue is empty.
void RunModalLoop(HWND dialog, const bool& done);
