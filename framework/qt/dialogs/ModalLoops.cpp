/*
 * Tracks modal loops on the owner's window record. A ModalScope raises the owner's modalDisabled
 * count and, when the owner has a modeless window up, keeps input from the owner itself through an
 * OwnerInputBlock instead of using Qt's modality. Exec then runs the dialog in a loop of its own.
 * The destructor drops the block, takes the dialog off the modal stack and reactivates the owner
 * once the count is back to zero. A single process-wide watcher hears of each modal dialog shown.
 */
#include "framework/qt/dialogs/ModalLoops.h"

#include <QDialog>
#include <QEventLoop>

#include "framework/qt/dialogs/OwnerInputBlock.h"
#include "framework/qt/windows/WindowRecord.h"

namespace {

std::function<void(HWND)> g_watcher;

// A window of the owner's own that is up and runs no modal loop: a modeless dialog.
bool HasModelessWindowUp(const QWidget& owner)
{
    for (const QObject* child : owner.children()) {
        const auto* window = qobject_cast<const QWidget*>(child);
        if (window && window->isWindow() && window->isVisible() && !window->isModal() &&
            (window->windowType() == Qt::Dialog || window->windowType() == Qt::Window))
            return true;
    }
    return false;
}

}  // namespace

ModalScope::ModalScope(HWND owner, CDialog* dialog) : m_owner(owner), m_dialog(dialog)
{
    if (HWND__* window = Windows::Find(m_owner)) {
        // A counter, so nested scopes on one owner stack up, and only the last one to end
        // reactivates the owner.
        ++window->modalDisabled;
        if (window->widget && HasModelessWindowUp(*window->widget))
            m_ownerBlock = std::make_unique<OwnerInputBlock>(*window->widget);
    }
    if (m_dialog)
        EnterModalLoop(m_dialog);
}

ModalScope::~ModalScope()
{
    m_ownerBlock.reset();  // before the owner is activated again
    if (m_dialog)
        LeaveModalLoop(m_dialog);
    if (HWND__* window = Windows::Find(m_owner)) {
        --window->modalDisabled;
        if (window->widget && window->modalDisabled == 0)
            window->widget->activateWindow();
    }
}

void ModalScope::BringUpInOwnersPlace(QWidget& window)
{
    // Reached only through MakeModal, and only when m_ownerBlock exists.
    m_ownerBlock->SetModalWindow(window);
}

int ModalScope::Exec(QDialog& dialog)
{
    if (!m_ownerBlock)
        return dialog.exec();
    // exec() would make the dialog modal in Qt's way.
    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog.show();
    dialog.activateWindow();
    loop.exec(QEventLoop::DialogExec);
    return dialog.result();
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
