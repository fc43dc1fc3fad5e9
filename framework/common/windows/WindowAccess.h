#pragma once

// The framework's way into what CWnd keeps to itself: the message being handled, the virtual members a
// message reaches the object through, and its message map.
#include "framework/include/CWnd.h"

struct WindowAccess {
    static MSG& CurrentMessage(CWnd& wnd) { return wnd.m_currentMsg; }
    static LRESULT CallWindowProc(CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        return wnd.WindowProc(message, wParam, lParam);
    }
    static BOOL Command(CWnd& wnd, WPARAM wParam, LPARAM lParam) { return wnd.OnCommand(wParam, lParam); }
    static BOOL ChildNotify(CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
    {
        return wnd.OnChildNotify(message, wParam, lParam, result);
    }
    static const AFX_MSGMAP_ENTRY* FindMessageEntry(const CWnd& wnd, UINT message, UINT code, UINT id)
    {
        return wnd.FindMessageEntry(message, code, id);
    }
};
