// Driving the system's own windows as a user would, for the benchmarks: actions on the next modal dialog,
// keys, and waiting, every message taken by the framework's own modal loop (the dialog manager's keys and
// each window's PreTranslateMessage first), as the program's messages are.
#include <chrono>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "framework/common/dialogs/ModalStack.h"
#include "framework/include/CDialog.h"
#include "framework/testing/UiTestSeams.h"
#include "framework/win32/dialogs/ModalDialogs.h"

namespace {

constexpr UINT kPollMs = 10;

struct NextModal {
    std::size_t runningBefore;
    std::function<void(HWND)> action;
};
std::vector<NextModal> g_nextModal;
UINT_PTR g_nextModalTimer = 0;

// The innermost modal dialog, once it is shown.
HWND ShownModalDialog(std::size_t runningBefore)
{
    const auto& running = RunningDialogs();
    if (running.size() <= runningBefore)
        return nullptr;
    const HWND dialog = running.back()->m_hWnd;
    return dialog && IsWindowVisible(dialog) ? dialog : nullptr;
}

// Timers fire only in a message loop, so the first to fire after the dialog is shown is in its own loop.
void CALLBACK RunNextModalActions(HWND, UINT, UINT_PTR, DWORD)
{
    for (auto next = g_nextModal.begin(); next != g_nextModal.end(); ++next) {
        if (const HWND dialog = ShownModalDialog(next->runningBefore)) {
            auto action = std::move(next->action);
            g_nextModal.erase(next);
            if (g_nextModal.empty()) {
                KillTimer(nullptr, g_nextModalTimer);
                g_nextModalTimer = 0;
            }
            action(dialog);
            return;
        }
    }
}

struct Waiting {
    const std::function<bool()>* done;
    std::chrono::steady_clock::time_point until;
    bool over = false;
};
Waiting* g_waiting = nullptr;

void CALLBACK LookAgain(HWND, UINT, UINT_PTR, DWORD)
{
    if (g_waiting && ((*g_waiting->done)() || std::chrono::steady_clock::now() >= g_waiting->until))
        g_waiting->over = true;
}

bool g_markerArrived = false;

LRESULT CALLBACK MarkerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_APP) {
        g_markerArrived = true;
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// A message-only window of the driver's own, which notes that a message posted to it has arrived.
HWND MarkerWindow()
{
    static const HWND marker = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = MarkerProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"UiTestMarker";
        RegisterClassW(&windowClass);
        return CreateWindowExW(0, L"UiTestMarker", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, windowClass.hInstance,
                               nullptr);
    }();
    return marker;
}

const std::map<std::string, UINT>& NamedKeys()
{
    static const std::map<std::string, UINT> keys = {
        {"Return", VK_RETURN}, {"Enter", VK_RETURN}, {"Escape", VK_ESCAPE}, {"Tab", VK_TAB},
        {"Space", VK_SPACE},   {"Up", VK_UP},        {"Down", VK_DOWN},     {"Left", VK_LEFT},
        {"Right", VK_RIGHT},   {"Home", VK_HOME},    {"End", VK_END},       {"PgUp", VK_PRIOR},
        {"PgDown", VK_NEXT},   {"F1", VK_F1},        {"F5", VK_F5},         {"Del", VK_DELETE},
    };
    return keys;
}

}  // namespace

namespace UiTest {

// Keys as the keyboard posts them to the focus window (the window itself when the focus is elsewhere),
// handled once PressKeys returns. Keys held with a modifier are not posted: the system's key state would
// not show the modifier.
void PressKeys(HWND window, const std::string& keys)
{
    const auto named = NamedKeys().find(keys);
    if (named == NamedKeys().end())
        throw std::invalid_argument("PressKeys on the system's windows: no key named " + keys);
    const HWND focus = GetFocus();
    const HWND target = focus && (focus == window || IsChild(window, focus)) ? focus : window;
    const UINT scan = MapVirtualKeyW(named->second, MAPVK_VK_TO_VSC);
    PostMessageW(target, WM_KEYDOWN, named->second, LPARAM(1 | (scan << 16)));
    PostMessageW(target, WM_KEYUP, named->second, LPARAM(1 | (scan << 16) | (1u << 30) | (1u << 31)));
    // Posted messages are taken in order, so once a message posted after them has arrived, they have been
    // handled.
    g_markerArrived = false;
    PostMessageW(MarkerWindow(), WM_APP, 0, 0);
    WaitUntil([] { return g_markerArrived; }, 60 * 1000);
}

void AtNextModal(std::function<void(HWND dialog)> action)
{
    g_nextModal.push_back({RunningDialogs().size(), std::move(action)});
    if (!g_nextModalTimer)
        g_nextModalTimer = SetTimer(nullptr, 0, kPollMs, RunNextModalActions);
}

bool WaitUntil(const std::function<bool()>& done, int timeoutMs)
{
    if (done())
        return true;
    Waiting waiting{&done, std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs)};
    Waiting* const outer = std::exchange(g_waiting, &waiting);
    const UINT_PTR timer = SetTimer(nullptr, 0, kPollMs, LookAgain);
    RunModalLoop(ActiveModalWindow(), waiting.over);
    KillTimer(nullptr, timer);
    g_waiting = outer;
    return done();
}

}  // namespace UiTest
