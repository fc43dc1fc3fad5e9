#include "framework/include/CToolTipCtrl.h"

#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <optional>
#include <windowsx.h>

#include "framework/qt/windows/QtText.h"
#include "framework/qt/windows/WindowRecord.h"

namespace {

constexpr int kInitialDelayMs = 500;

// A tool without an id of its own is its whole window and learns of the pointer by itself: the tip is
// the widget's own tooltip, which assistive tools also read as the window's description.
void ShowOverWholeWindow(const ToolTipTool& tool)
{
    if (QWidget* widget = Windows::WidgetOf(tool.window); widget && tool.id == 0)
        widget->setToolTip(ToQt(tool.text));
}

// The tooltip's own window never shows; it holds the pending tip and shows it through QToolTip. A window
// of its own kind, as a tooltip is on Windows, not a child: so assistive tools, which list a dialog's
// children, never meet it as a nameless object among the dialog's controls.
class ToolTipWindow : public QWidget {
public:
    explicit ToolTipWindow(QWidget* parent) : QWidget(parent, Qt::ToolTip)
    {
        hide();
        m_delay.setSingleShot(true);
        m_delay.setInterval(kInitialDelayMs);
        QObject::connect(&m_delay, &QTimer::timeout, this, [this] { Show(); });
    }

    ~ToolTipWindow() override
    {
        // Tools that are whole windows lose their tip with the tooltip.
        if (const HWND__* record = Windows::Find(Windows::FromWidget(this))) {
            for (ToolTipTool tool : record->tools) {
                tool.text.clear();
                ShowOverWholeWindow(tool);
            }
        }
    }

    // The pointer rests over the tool at this screen position.
    void Arm(const ToolTipTool& tool, QPoint screen)
    {
        m_screen = screen;
        if (m_armed && m_armed->window == tool.window && m_armed->id == tool.id)
            return;
        Hide();
        m_armed = tool;
        m_delay.start();
    }

    void Hide()
    {
        m_delay.stop();
        if (m_armed && m_shown)
            QToolTip::hideText();
        m_armed.reset();
        m_shown = false;
    }

    void Retext(const ToolTipTool& tool)
    {
        if (!m_armed || m_armed->window != tool.window || m_armed->id != tool.id)
            return;
        m_armed = tool;
        if (m_shown)
            Show();
    }

private:
    void Show()
    {
        QWidget* toolWidget = Windows::WidgetOf(m_armed ? m_armed->window : nullptr);
        if (!toolWidget)
            return;
        const RECT& r = m_armed->rect;
        const QRect area(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
        QToolTip::showText(m_screen, ToQt(m_armed->text), toolWidget, area);
        m_shown = true;
    }

    QTimer m_delay;
    std::optional<ToolTipTool> m_armed;
    QPoint m_screen;
    bool m_shown = false;
};

ToolTipWindow* TipWindow(HWND hWnd)
{
    HWND__* window = Windows::Find(hWnd);
    return window && window->kind == WindowKind::ToolTip ? static_cast<ToolTipWindow*>(window->widget.data()) : nullptr;
}

ToolTipTool* FindTool(HWND tip, HWND toolWindow, UINT_PTR id)
{
    HWND__* window = Windows::Find(tip);
    if (!window)
        return nullptr;
    for (ToolTipTool& tool : window->tools) {
        if (tool.window == toolWindow && tool.id == id)
            return &tool;
    }
    return nullptr;
}

}  // namespace

CToolTipCtrl::CToolTipCtrl() = default;

CToolTipCtrl::~CToolTipCtrl() = default;

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle)
{
    if (m_hWnd || !pParentWnd || !Windows::WidgetOf(pParentWnd->m_hWnd))
        return FALSE;
    auto* widget = new ToolTipWindow(Windows::WidgetOf(pParentWnd->m_hWnd));
    HWND hWnd = Windows::Register(widget, WindowKind::ToolTip, nullptr, 0, dwStyle, 0);
    Windows::Find(hWnd)->owner = pParentWnd->m_hWnd;
    return Attach(hWnd);
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    HWND__* window = Windows::Find(m_hWnd);
    if (!window || !pWnd || !pWnd->m_hWnd || FindTool(m_hWnd, pWnd->m_hWnd, nIDTool))
        return FALSE;
    RECT area{};
    if (lpRectTool)
        area = *lpRectTool;
    else
        pWnd->GetClientRect(&area);
    window->tools.push_back({pWnd->m_hWnd, nIDTool, area, lpszText ? lpszText : ""});
    ShowOverWholeWindow(window->tools.back());
    return TRUE;
}

void CToolTipCtrl::UpdateTipText(LPCSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool)
{
    ToolTipTool* tool = pWnd ? FindTool(m_hWnd, pWnd->m_hWnd, nIDTool) : nullptr;
    if (!tool)
        return;
    tool->text = lpszText ? lpszText : "";
    ShowOverWholeWindow(*tool);
    if (ToolTipWindow* tip = TipWindow(m_hWnd))
        tip->Retext(*tool);
}

void CToolTipCtrl::GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool) const
{
    const ToolTipTool* tool = pWnd ? FindTool(m_hWnd, pWnd->m_hWnd, nIDTool) : nullptr;
    str = tool ? CString(tool->text) : CString();
}

int CToolTipCtrl::GetToolCount() const
{
    const HWND__* window = Windows::Find(m_hWnd);
    return window ? int(window->tools.size()) : 0;
}

void CToolTipCtrl::RelayEvent(LPMSG lpMsg)
{
    ToolTipWindow* tip = TipWindow(m_hWnd);
    const HWND__* window = Windows::Find(m_hWnd);
    if (!tip || !lpMsg)
        return;
    switch (lpMsg->message) {
    case WM_MOUSEMOVE: {
        const POINT at{GET_X_LPARAM(lpMsg->lParam), GET_Y_LPARAM(lpMsg->lParam)};
        for (const ToolTipTool& tool : window->tools) {
            if (tool.window == lpMsg->hwnd && CRect(tool.rect).PtInRect(at)) {
                tip->Arm(tool, QPoint(lpMsg->pt.x, lpMsg->pt.y));
                return;
            }
        }
        tip->Hide();
        return;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: tip->Hide(); return;
    default: return;
    }
}
