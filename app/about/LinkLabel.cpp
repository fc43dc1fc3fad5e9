#include "app/about/LinkLabel.h"

#include <utility>

#include "framework/include/Shell.h"

namespace {

constexpr UINT_PTR kAddressTool = 1;

}  // namespace

BEGIN_MESSAGE_MAP(CLinkLabel, CStatic)
ON_CONTROL_REFLECT(STN_CLICKED, OnLinkClicked)
ON_WM_CTLCOLOR_REFLECT()
ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CLinkLabel::CLinkLabel()
    : m_linkColor(RGB(0, 0, 238)),
      m_visitedColor(RGB(85, 26, 139)),
      m_visited(FALSE),
      m_underlined(TRUE),
      m_fitToText(TRUE),
      m_hoverCursor(nullptr)
{
}

CLinkLabel::~CLinkLabel()
{
    m_underlineFont.DeleteObject();
    m_addressTip.DestroyWindow();
}

void CLinkLabel::SetAddress(CString address)
{
    m_address = std::move(address);
    if (!m_hWnd)
        return;  // attaching completes the rest
    FitToText();
    m_addressTip.UpdateTipText(m_address, this, kAddressTool);
}

void CLinkLabel::SetLinkColors(COLORREF linkColor, COLORREF visitedColor)
{
    m_linkColor = linkColor;
    m_visitedColor = visitedColor;
    RepaintAll();
}

COLORREF CLinkLabel::GetUnvisitedColor() const
{
    return m_linkColor;
}

void CLinkLabel::SetVisitedState(BOOL visited)
{
    m_visited = visited;
    RepaintAll();
}

void CLinkLabel::SetUnderlined(BOOL underlined)
{
    m_underlined = underlined;
    RepaintAll();
}

void CLinkLabel::SetHoverCursor(HCURSOR cursor)
{
    m_hoverCursor = cursor;
}

void CLinkLabel::RepaintAll()
{
    InvalidateRect(nullptr, TRUE);
}

void CLinkLabel::PreSubclassWindow()
{
    // Without SS_NOTIFY the static would not report clicks; WS_TABSTOP puts it in the dialog's tab order,
    // where a static reporting clicks takes the focus as the system's link control does.
    SetWindowLongA(m_hWnd, GWL_STYLE, LONG(GetStyle() | SS_NOTIFY | WS_TABSTOP));
    SetAccessibleRole(m_hWnd, ROLE_SYSTEM_LINK);

    if (m_address.IsEmpty())
        GetWindowText(m_address);
    CString text;
    GetWindowText(text);
    if (text.IsEmpty())
        SetWindowText(m_address);

    FitToText();
    m_hoverCursor = LoadCursorA(nullptr, IDC_ARROW);

    // The tool keeps this area even if the window is resized later; the relay in PreTranslateMessage is
    // how the tooltip hears of the pointer.
    CRect client;
    GetClientRect(&client);
    m_addressTip.Create(this);
    m_addressTip.AddTool(this, m_address, &client, kAddressTool);

    CStatic::PreSubclassWindow();
}

void CLinkLabel::FitToText()
{
    if (!m_fitToText)
        return;

    CRect rect;
    GetWindowRect(&rect);
    if (CWnd* parent = GetParent())
        parent->ScreenToClient(&rect);

    // Measured in the context's default font, as it comes, not in the font the text is drawn with.
    CString text;
    GetWindowText(text);
    CDC* dc = GetDC();
    SIZE extent{0, 0};
    GetTextExtentPointA(dc->GetSafeHdc(), text, text.GetLength(), &extent);
    ReleaseDC(dc);

    const DWORD style = GetStyle();
    if (style & SS_CENTERIMAGE) {
        const int inset = (rect.Height() - extent.cy) / 2;
        rect.top += inset;
        rect.bottom -= inset;
    } else {
        rect.bottom = rect.top + extent.cy;
    }
    // Single bits, so every static type with bit 0 set counts as centred.
    if (style & SS_CENTER) {
        const int inset = (rect.Width() - extent.cx) / 2;
        rect.left += inset;
        rect.right -= inset;
    } else if (style & SS_RIGHT) {
        rect.left = rect.right - extent.cx;
    } else {
        rect.right = rect.left + extent.cx;
    }

    SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER);
}

BOOL CLinkLabel::PreTranslateMessage(MSG* pMsg)
{
    m_addressTip.RelayEvent(pMsg);
    // Enter and Space on the focused link open it, as a click does; Enter never reaches the default button.
    if (pMsg->hwnd == m_hWnd && pMsg->message == WM_KEYDOWN &&
        (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_SPACE)) {
        OnLinkClicked();
        return TRUE;
    }
    return CStatic::PreTranslateMessage(pMsg);
}

HBRUSH CLinkLabel::CtlColor(CDC* pDC, UINT)
{
    pDC->SetTextColor(m_visited ? m_visitedColor : m_linkColor);
    if (m_underlined) {
        if (!m_underlineFont.GetSafeHandle())
            MakeUnderlineFont();
        if (m_underlineFont.GetSafeHandle())
            pDC->SelectObject(&m_underlineFont);
    }
    // No background of its own: the dialog's shows through.
    pDC->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

void CLinkLabel::MakeUnderlineFont()
{
    // A window without a font of its own draws in a device context's default, the system font.
    auto font = reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT));
    if (!font)
        font = GetStockObject(SYSTEM_FONT);
    LOGFONT logFont{};
    if (GetObjectA(font, sizeof logFont, &logFont) == 0)
        return;
    logFont.lfUnderline = TRUE;
    m_underlineFont.CreateFontIndirect(&logFont);
}

BOOL CLinkLabel::OnSetCursor(CWnd*, UINT, UINT)
{
    SetCursor(m_hoverCursor);
    return TRUE;
}

void CLinkLabel::OnLinkClicked()
{
    const int result = OpenAddress(m_address, SW_SHOW);
    m_visited = result > kHighestFailureCode;
    if (m_visited) {
        SetVisitedState(TRUE);
    } else {
        // The colour returns to the link colour at the next repaint, whenever that comes.
        MessageBeep(MB_ICONEXCLAMATION);
        ShowOpenError(result);
    }
}
