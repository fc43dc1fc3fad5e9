#pragma once

// Modal loops in progress: owners disabled while a loop runs, the dialog on the modal stack
// (framework/common/dialogs/ModalStack.h), and who is told when a modal dialog is shown.
#include <QWidget>
#include <functional>
#include <memory>

#include "framework/common/dialogs/ModalStack.h"
#include "framework/include/WinUser.h"

class CDialog;
class OwnerInputBlock;
class QDialog;

// While it lives: the owner counts as disabled and the dialog (if any) is the innermost modal one.
class ModalScope {
public:
    ModalScope(HWND owner, CDialog* dialog);
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

    // Makes the loop's window modal. Qt's modality blocks every window whose chain of owners meets the
    // modal window's, and so the owner's modeless windows (the film browser) with the owner, where
    // Windows disables the owner alone. While the owner has such a window up, the modal window goes
    // without Qt's modality and the owner alone is kept from input; otherwise it is Qt's application
    // modality, as for any modal window. Before the window is shown.
    template <class Window> void MakeModal(Window& window)
    {
        // The box's own setWindowModality where it has one; a message box starts modal.
        window.setWindowModality(m_ownerBlock ? Qt::NonModal : Qt::ApplicationModal);
        if (m_ownerBlock)
            BringUpInOwnersPlace(window);
    }
    // Runs a Qt dialog made modal by MakeModal until it is done, as exec() does; its result.
    int Exec(QDialog& dialog);

private:
    void BringUpInOwnersPlace(QWidget& window);

    HWND m_owner;
    CDialog* m_dialog;
    std::unique_ptr<OwnerInputBlock> m_ownerBlock;  // while the owner has modeless windows up
};

// Tells the watcher (if any) that a modal dialog has just been shown, before its loop runs.
void ModalDialogShown(HWND dialog);
// Puts a watcher of modal dialogs in place; an empty one stops watching.
void WatchModalDialogs(std::function<void(HWND dialog)> watcher);
