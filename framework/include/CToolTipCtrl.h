#pragma once

// A tooltip: shows a tool's text while the pointer rests over the tool's rectangle. A tool added with an
// id of its own (not 0) learns of the pointer only through RelayEvent; a tool with id 0 is its whole
// window and needs no relay.
#include "framework/include/CWnd.h"

class CToolTipCtrl : public CWnd {
public:
    CToolTipCtrl();
    ~CToolTipCtrl() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);
    // lpRectTool in pWnd's client coordinates; nullptr: pWnd's whole client area.
    BOOL AddTool(CWnd* pWnd, LPCSTR lpszText, LPCRECT lpRectTool = nullptr, UINT_PTR nIDTool = 0);
    void UpdateTipText(LPCSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool = 0);
    void GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool = 0) const;
    int GetToolCount() const;
    // Mouse messages (WM_MOUSEMOVE, button messages) for a tool's window; others are ignored.
    void RelayEvent(LPMSG lpMsg);
};
