#include "app/framework/qt/dialogs/ModalLoops.h"

#include <algorithm>
#include <vector>

#include "app/framework/include/CDialog.h"
#include "app/framework/include/CWinApp.h"
#include "app/framework/qt/windows/WindowRecord.h"

namespace {

std::vector<CDialog*> g_running;
std::function<void(HWND)> g_watcher;

}  // namespace

ModalScope::ModalScope(HWND owner, CDialog* dialog) : m_owner(owner), m_dialog(dialog)
{
    if (HWND__* window = Windows::Find(m_owner))
        ++window->modalDisabled;
    if (m_dialog)
        g_running.push_back(m_dialog);
}

ModalScope::~ModalScope()
{
    if (m_dialog)
        std::erase(g_running, m_dialog);
    if (HWND__* window = Windows::Find(m_owner)) {
        --window->modalDisabled;
        if (window->widget && window->modalDisabled == 0)
            window->widget->activateWindow();
    }
}

HWND ActiveWindow()
{
    for (auto dialog = g_running.rbegin(); dialog != g_running.rend(); ++dialog) {
        if ((*dialog)->m_hWnd)
            return (*dialog)->m_hWnd;
    }
    CWnd* main = AfxGetMainWnd();
    return main ? main->m_hWnd : nullptr;
}

const std::vector<CDialog*>& RunningDialogs()
{
    return g_running;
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
