/*
 * Keeps a process-wide map from each window handle to its framework object and, for a subclassed
 * window, the procedure that was replaced. It also keeps a table of throwaway objects for windows
 * with none, and a counted set of windows whose notifications are locked out. AttachObject fills
 * the map and may swap in ObjectWindowProc, which passes each message to DeliverMessage. At
 * WM_NCDESTROY the procedure lets the system finish first, then detaches and clears the object's
 * handle. SystemWindowProc falls back to the saved procedure or to DefWindowProcW.
 */
#include "framework/win32/windows/WindowObjects.h"

#include <map>
#include <memory>
#include <set>

#include "framework/common/messages/HandlerErrors.h"
#include "framework/common/windows/MessageDelivery.h"
#include "framework/common/windows/NotificationLockout.h"

namespace {

struct Attachment {
    CWnd* object;
    WNDPROC systemProc;  // nullptr: not subclassed
};

std::map<HWND, Attachment>& Attachments()
{
    // Built on first use, so the map exists even for windows attached during other static
    // initialisation.
    static std::map<HWND, Attachment> attachments;
    return attachments;
}

std::map<HWND, std::unique_ptr<CWnd>>& Temporaries()
{
    static std::map<HWND, std::unique_ptr<CWnd>> temporaries;
    return temporaries;
}

std::multiset<HWND>& LockedWindows()
{
    // A multiset, so nested lockouts of one window each count and the window stays locked until
    // the last one ends.
    static std::multiset<HWND> locked;
    return locked;
}

}  // namespace

LRESULT CALLBACK ObjectWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = AttachedObject(hWnd);
    if (!wnd)
        return SystemWindowProc(hWnd, message, wParam, lParam);
    // The saved procedure must see WM_NCDESTROY before the entry is removed, because
    // SystemWindowProc finds that procedure through the entry.
    if (message == WM_NCDESTROY) {
        const LRESULT result = SystemWindowProc(hWnd, message, wParam, lParam);
        DetachObject(hWnd);
        wnd->m_hWnd = nullptr;
        return result;
    }
    return DeliverMessage(*wnd, hWnd, message, wParam, lParam);
}

CWnd* AttachedObject(HWND hWnd)
{
    const auto found = Attachments().find(hWnd);
    return found == Attachments().end() ? nullptr : found->second.object;
}

bool AttachObject(HWND hWnd, CWnd* wnd, bool subclass)
{
    // Refuses a null or dead handle, a window that already has an object, and an object already
    // tied to a window.
    if (!hWnd || !IsWindow(hWnd) || AttachedObject(hWnd) || wnd->m_hWnd)
        return false;
    Attachment attachment{wnd, nullptr};
    if (subclass)
        attachment.systemProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ObjectWindowProc)));
    // A temporary object for the window may still be in use; it stays until the program is idle.
    Attachments()[hWnd] = attachment;
    wnd->m_hWnd = hWnd;
    return true;
}

void DetachObject(HWND hWnd)
{
    const auto found = Attachments().find(hWnd);
    if (found == Attachments().end())
        return;
    if (found->second.systemProc)
        SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(found->second.systemProc));
    Attachments().erase(found);
}

LRESULT SystemWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto found = Attachments().find(hWnd);
    if (found != Attachments().end() && found->second.systemProc)
        return CallWindowProcW(found->second.systemProc, hWnd, message, wParam, lParam);
    return DefWindowProcW(hWnd, message, wParam, lParam);
}

CWnd* TemporaryObject(HWND hWnd)
{
    // operator[] inserts an empty slot on the first lookup, so repeated calls for one window
    // return the same object until the release.
    std::unique_ptr<CWnd>& temporary = Temporaries()[hWnd];
    if (!temporary) {
        temporary = std::make_unique<CWnd>();
        temporary->m_hWnd = hWnd;
    }
    return temporary.get();
}

void ReleaseTemporaryObjects()
{
    // A temporary never owns its window: it lets go of it before it goes.
    for (auto& [hWnd, temporary] : Temporaries())
        temporary->m_hWnd = nullptr;
    Temporaries().clear();
}

NotificationLockout::NotificationLockout(HWND hWnd) : m_hWnd(hWnd)
{
    LockedWindows().insert(hWnd);
}

NotificationLockout::~NotificationLockout()
{
    // Erases through find, not by value: erasing by key would drop every nested lockout of the
    // window at once.
    LockedWindows().erase(LockedWindows().find(m_hWnd));
}

bool NotificationLockout::IsLocked(HWND hWnd)
{
    return LockedWindows().count(hWnd) != 0;
}

bool PreTranslateWalk(MSG& msg)
{
    // The walk stops at a destroyed window as well as at a null parent.
    for (HWND hWnd = msg.hwnd; hWnd && IsWindow(hWnd); hWnd = GetParent(hWnd)) {
        if (CWnd* wnd = AttachedObject(hWnd)) {
            BOOL eaten = FALSE;
            RunGuarded([&] { eaten = wnd->PreTranslateMessage(&msg); });
            if (eaten)
                return true;
        }
        // A top-level window's owner is not its parent for this walk.
        if (GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD)
            continue;
        break;
    }
    return false;
}
