#include "framework/include/CWinApp.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "framework/common/windows/SystemWindows.h"
#include "framework/common/windows/TopLevelWindows.h"
#include "framework/common/windows/WindowAccess.h"
#include "framework/include/CommCtrl.h"
#include "framework/win32/controls/CutTextTips.h"
#include "framework/win32/controls/FocusableStatics.h"
#include "framework/win32/text/WideText.h"
#include "framework/win32/windows/WindowObjects.h"

namespace {

// Windows whose menu loop was asked for help: the Help command comes when the loop has ended.
std::set<HWND>& HelpAfterMenu()
{
    static std::set<HWND> windows;
    return windows;
}

// Posted by the system when an F1 key-down leaves the queue, the menu loop's too; DefWindowProc makes it a
// WM_HELP for the window that had the key. Not in the SDK's headers.
constexpr UINT kKeyF1Message = 0x004D;

// Whether the F1 that a menu's loop answered will still ask for help by itself: its key-down, or the
// message the system posts once the loop has taken that key (Wine does, and so does Windows).
bool F1StillOnItsWay()
{
    MSG next;
    return PeekMessageW(&next, nullptr, kKeyF1Message, kKeyF1Message, PM_NOREMOVE) ||
           (PeekMessageW(&next, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE) && next.wParam == VK_F1);
}

}  // namespace

LRESULT SendWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessageW(hWnd, message, wParam, lParam);
}

BOOL PostWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return PostMessageW(hWnd, message, wParam, lParam);
}

LRESULT DefaultWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SystemWindowProc(hWnd, message, wParam, lParam);
}

BOOL OnSystemMessage(CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const HWND hWnd = wnd.m_hWnd;
    if (message == WM_HELP) {
        // F1: the Help command, which the application handles. From a menu's loop (Alt, F10 or an open
        // window menu) it comes while the loop has only peeked at the F1; once the loop takes the key the
        // system posts it again (kKeyF1Message), which asks for help a second time, and a box opened inside
        // the loop would stay under that second one with its owner disabled: a window that answers nothing.
        // So the menu is closed, and once its loop has ended (WM_EXITMENULOOP) the command is posted only
        // where the F1 is not still on its way to ask by itself: one F1, one answer.
        *pResult = TRUE;
        const auto* info = reinterpret_cast<const HELPINFO*>(lParam);
        if (info && info->iContextType == HELPINFO_MENUITEM) {
            HelpAfterMenu().insert(hWnd);
            EndMenu();
            return TRUE;
        }
        return WindowAccess::Command(wnd, MAKEWPARAM(WORD(ID_HELP), 0), 0);
    }
    if (message == WM_EXITMENULOOP && HelpAfterMenu().erase(hWnd) && !F1StillOnItsWay())
        PostMessageW(hWnd, WM_COMMAND, MAKEWPARAM(WORD(ID_HELP), 0), 0);
    // From the keyboard the message has no point: -1, -1.
    if (message == WM_CONTEXTMENU && short(LOWORD(lParam)) == -1 && short(HIWORD(lParam)) == -1 &&
        IsTopLevelWindow(hWnd)) {
        // Shift+F10 or the Menu key on a control without a menu of its own (a button, the check box): the
        // window menu, as Alt+Space opens it.
        SendMessageW(hWnd, WM_SYSCOMMAND, SC_KEYMENU, ' ');
        *pResult = 0;
        return TRUE;
    }
    if (message == WM_DPICHANGED && IsTopLevelWindow(hWnd)) {
        // Moved to a display of another resolution: the dialog manager lays the dialog out anew (per-monitor
        // awareness, version 2), the window takes the place the system suggests, and what the program draws
        // is drawn again at the new scale.
        const RECT suggested = *reinterpret_cast<const RECT*>(lParam);
        *pResult = SystemWindowProc(hWnd, message, wParam, lParam);
        ::SetWindowPos(hWnd, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                       suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
        RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        return TRUE;
    }
    // A static the program paints itself shows its focus as the program draws it.
    const bool paintedByProgram = message == WM_PAINT && WindowAccess::FindMessageEntry(wnd, WM_PAINT, 0, 0);
    if (!paintedByProgram && ShowFocusOfStatic(hWnd, message, wParam, lParam, pResult))
        return TRUE;
    if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == LVN_GETINFOTIPW) {
        // The program answers a row's tip in its 8-bit text (LVN_GETINFOTIPA); the system's list asks in UTF-16.
        auto& wide = *reinterpret_cast<NMLVGETINFOTIPW*>(lParam);
        std::string text(std::size_t(std::max(wide.cchTextMax, 1)) * 3, '\0');
        NMLVGETINFOTIPA narrow{{wide.hdr.hwndFrom, wide.hdr.idFrom, LVN_GETINFOTIPA},
                               wide.dwFlags,
                               text.data(),
                               int(text.size()),
                               wide.iItem,
                               wide.iSubItem,
                               wide.lParam};
        SendMessageW(hWnd, WM_NOTIFY, wParam, reinterpret_cast<LPARAM>(&narrow));
        text.resize(std::strlen(text.c_str()));
        const std::wstring tip = WideFromProgramText(text);
        if (wide.pszText && wide.cchTextMax > 0)
            lstrcpynW(wide.pszText, tip.c_str(), wide.cchTextMax);
        *pResult = 0;
        return TRUE;
    }
    if (message == WM_NOTIFY && AnswerCutTextTip(lParam)) {
        *pResult = 0;
        return TRUE;
    }
    return FALSE;
}
