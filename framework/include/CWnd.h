#pragma once

// A window: the dialog itself or one of its controls. An object is attached to at most one window and a
// window to at most one object; messages for the window go through the object's message map.
#include "framework/include/CCmdTarget.h"
#include "framework/include/CRect.h"
#include "framework/include/CString.h"

class CDataExchange;
class CDC;
class CMenu;

class CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;  // destroys the window if it is still attached

    HWND m_hWnd = nullptr;

    operator HWND() const { return m_hWnd; }

    // The object attached to the window, else a temporary one the framework keeps until the window is
    // destroyed. nullptr for no window.
    static CWnd* FromHandle(HWND hWnd);
    // The attached object only.
    static CWnd* FromHandlePermanent(HWND hWnd);
    // Attaching fails when this object has a window or the window has an object.
    BOOL Attach(HWND hWnd);
    HWND Detach();
    // Attaches and runs PreSubclassWindow.
    BOOL SubclassWindow(HWND hWnd);
    virtual BOOL DestroyWindow();

    // Runs once, when the object is attached to its window by SubclassWindow.
    virtual void PreSubclassWindow();
    // Offered every mouse and keyboard message bound for this window or its children before it is
    // dispatched, the target window's object first and then its parents'; TRUE eats the message.
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Files dropped on the window, and on any of its controls, arrive as WM_DROPFILES (DroppedFiles.h).
    void DragAcceptFiles(BOOL bAccept = TRUE);
    // FALSE puts the members into the controls, TRUE reads the controls back into the members. Control
    // notifications to this window are dropped while it runs.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    int GetDlgCtrlID() const;
    CWnd* GetDlgItem(int nID) const;  // nullptr when there is no such control
    CWnd* GetParent() const;

    // Window text is 8-bit: shown through the text rule, read back as UTF-8.
    void SetWindowText(LPCSTR lpszString);
    void GetWindowText(CString& rString) const;
    void SetDlgItemText(int nID, LPCSTR lpszString);
    int GetDlgItemText(int nID, CString& rString) const;

    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);  // returns TRUE when the window was disabled before
    BOOL IsWindowEnabled() const;
    BOOL IsWindowVisible() const;
    BOOL IsIconic() const;
    // SW_SHOW, SW_HIDE, SW_RESTORE, ...; returns TRUE when the window was visible before.
    BOOL ShowWindow(int nCmdShow);
    // Brings the window to the front and activates it.
    BOOL SetForegroundWindow();

    void GetClientRect(LPRECT lpRect) const;
    void GetWindowRect(LPRECT lpRect) const;  // screen coordinates
    void ScreenToClient(LPRECT lpRect) const;
    // x, y in the parent's client coordinates (screen coordinates for a dialog).
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);

    // A device context on the client area; give it back with ReleaseDC.
    CDC* GetDC();
    int ReleaseDC(CDC* pDC);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);  // nullptr: the whole client area

    HICON SetIcon(HICON hIcon, BOOL bBigIcon);
    HICON GetIcon(BOOL bBigIcon) const;
    // The window's system menu; nullptr when the window has none (no WS_SYSMENU).
    CMenu* GetSystemMenu(BOOL bRevert) const;

    CWnd* SetFocus();  // returns the window that had the focus
    static CWnd* GetFocus();

    // A message box owned by this window; no caption means the application's name.
    int MessageBox(LPCSTR lpszText, LPCSTR lpszCaption = nullptr, UINT nType = MB_OK);

protected:
    // The default handling of the message being handled now.
    LRESULT Default();
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // A notification or colour query from this control to its parent, offered back to this control
    // before the parent handles it; TRUE when the control's map handled it.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual void DoDataExchange(CDataExchange* pDX);

    // Default handlers, for the handlers of derived classes to call.
    afx_msg void OnPaint();
    afx_msg void OnClose();
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

private:
    MSG m_currentMsg{};  // the message being handled, for Default
    friend struct WindowAccess;
};
