/*
 * Wraps a system tooltip window: Create makes it and binds it to this object, and AddTool,
 * UpdateTipText and GetText each build their tool description with ToolInfo, so a given window and
 * id name the same tool in every call. Texts cross to the control as UTF-16.
 */
#include "framework/include/CToolTipCtrl.h"

#include <commctrl.h>
#include <string>

#include "framework/win32/text/WideText.h"
#include "framework/win32/windows/WindowObjects.h"

namespace {

// The size every version of the common controls takes, with or without a manifest.
TTTOOLINFOW ToolInfo(CWnd* pWnd, UINT_PTR nIDTool)
{
    TTTOOLINFOW info{};
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    info.hwnd = pWnd->m_hWnd;
    // With id 0 the tool is the window itself, its handle serving as the id, and TTF_SUBCLASS lets
    // the tooltip watch that window's mouse messages; a nonzero id names an area of the window,
    // with no subclassing.
    info.uId = nIDTool ? nIDTool : reinterpret_cast<UINT_PTR>(pWnd->m_hWnd);
    info.uFlags = nIDTool ? 0 : TTF_IDISHWND | TTF_SUBCLASS;
    return info;
}

}  // namespace

CToolTipCtrl::CToolTipCtrl() = default;

CToolTipCtrl::~CToolTipCtrl() = default;

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle)
{
    // The tooltip class can be used only once the common controls are registered.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    const HWND hWnd = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | dwStyle,
                                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                      pParentWnd ? pParentWnd->m_hWnd : nullptr, nullptr, nullptr, nullptr);
    return hWnd && AttachObject(hWnd, this, true);
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    TTTOOLINFOW info = ToolInfo(pWnd, nIDTool);
    std::wstring text = WideFromProgramText(lpszText ? lpszText : "");
    info.lpszText = text.data();
    // Without a rectangle, the tool covers the window's client area as it is at this call.
    if (lpRectTool)
        info.rect = *lpRectTool;
    else
        ::GetClientRect(pWnd->m_hWnd, &info.rect);
    return BOOL(SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)));
}

void CToolTipCtrl::UpdateTipText(LPCSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool)
{
    TTTOOLINFOW info = ToolInfo(pWnd, nIDTool);
    std::wstring text = WideFromProgramText(lpszText ? lpszText : "");
    info.lpszText = text.data();
    SendMessage(TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool) const
{
    // The control copies at most this many characters; an address longer than that is cut in the copy only.
    std::wstring text(1024, L'\0');
    TTTOOLINFOW info = ToolInfo(pWnd, nIDTool);
    info.lpszText = text.data();
    SendMessageW(m_hWnd, TTM_GETTEXTW, WPARAM(text.size()), reinterpret_cast<LPARAM>(&info));
    // The control writes a zero-terminated string into the buffer; cutting at that zero keeps the
    // padding out of the result.
    text.resize(std::wcslen(text.c_str()));
    str = ProgramTextFromWide(text);
}

int CToolTipCtrl::GetToolCount() const
{
    return int(SendMessageW(m_hWnd, TTM_GETTOOLCOUNT, 0, 0));
}

void CToolTipCtrl::RelayEvent(LPMSG lpMsg)
{
    // Before Create, and for a null message or any non-mouse message, nothing is sent.
    if (m_hWnd && lpMsg && lpMsg->message >= WM_MOUSEFIRST && lpMsg->message <= WM_MOUSELAST)
        SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(lpMsg));
}
