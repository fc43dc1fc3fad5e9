#include "app/framework/qt/dialogs/ModalLoops.h"

#include <QTimer>
#include <algorithm>
#include <memory>
#include <vector>

#include "app/framework/include/CDialog.h"
#include "app/framework/include/CWinApp.h"
#include "app/framework/qt/windows/Dispatch.h"
#include "app/framework/testing/UiTestSeams.h"
#include "app/framework/qt/windows/WindowRecord.h"

namespace {

std::vector<CDialog*> g_running;
std::vector<std::function<void(HWND)>> g_nextModalActions;
constexpr int kActivationPolls = 100;
constexpr int kActivationPollMs = 10;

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

void RunNextModalActions(HWND dialog)
{
    auto actions = std::exchange(g_nextModalActions, {});
    if (actions.empty())
        return;
    // The window system activates a window a little after it is shown; act once it has.
    auto waited = std::make_shared<int>(0);
    auto run = std::make_shared<std::function<void()>>();
    *run = [actions = std::move(actions), dialog, waited, run]() mutable {
        QWidget* widget = Windows::WidgetOf(dialog);
        if (widget && !widget->isActiveWindow() && (*waited)++ < kActivationPolls) {
            QTimer::singleShot(kActivationPollMs, *run);
            return;
        }
        for (auto& action : actions) {
            if (Windows::Find(dialog))
                RunGuarded([&] { action(dialog); });
        }
        *run = nullptr;  // breaks the cycle between the function and its copy of itself
    };
    QTimer::singleShot(0, *run);
}

void UiTest::AtNextModal(std::function<void(HWND)> action)
{
    g_nextModalActions.push_back(std::move(action));
}
