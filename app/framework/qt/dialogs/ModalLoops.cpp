/*
 * ModalScope counts its owner as disabled for as long as the scope lives, and enters the dialog's
 * modal loop. A single watcher, if set, is told of each modal dialog shown.
 */
#include "app/framework/qt/dialogs/ModalLoops.h"

#include "app/framework/qt/windows/WindowRecord.h"

namespace {

std::function<void(HWND)> g_watcher;

}  // namespace

ModalScope::ModalScope(HWND owner, CDialog* dialog) : m_owner(owner), m_dialog(dialog)
{
    if (HWND__* window = Windows::Find(m_owner))
        ++window->modalDisabled;
    if (m_dialog)
        EnterModalLoop(m_dialog);
}

ModalScope::~ModalScope()
{
    if (m_dialog)
        LeaveModalLoop(m_dialog);
    // The owner is looked up again because it may have been destroyed while the loop ran. It is
    // activated only when its count returns to zero.
    if (HWND__* window = Windows::Find(m_owner)) {
        --window->modalDisabled;
        if (window->widget && window->modalDisabled == 0)
            window->widget->activateWindow();
    }
}

void ModalDialogShown(HWND dialog)
{
    if (g_watcher)
        g_watcher(dialog);
}

void WatchModalDialogs(std::function<void(HWND)> watcher)
{
    g_watcher = std::move(watcher);
}
