/*
 * Capture records the client size and each found control's rectangle in client coordinates. Apply
 * moves each control by how far the client area has grown past that size, as its rule's anchor
 * bits say. Until Capture has found a control, Apply does nothing.
 */
#include "app/browser/WindowLayout.h"

void WindowLayout::Capture(CWnd& dialog, const std::vector<Rule>& rules)
{
    CRect client;
    dialog.GetClientRect(&client);
    m_cx = client.Width();
    m_cy = client.Height();
    m_placed.clear();
    for (const Rule& rule : rules) {
        CWnd* control = dialog.GetDlgItem(rule.id);
        if (!control)
            continue;
        CRect rect;
        control->GetWindowRect(&rect);
        dialog.ScreenToClient(&rect);
        m_placed.push_back({rule, rect});
    }
}

void WindowLayout::Apply(CWnd& dialog, int cx, int cy) const
{
    // Never smaller than the template: a minimised window reports nothing to lay out.
    if (m_placed.empty() || cx <= 0 || cy <= 0)
        return;
    // Growth only counts. With a captured width of 400, a cx of 520 gives a dx of 120, while a cx
    // of 300 gives 0, which puts controls back where the template had them.
    const int dx = cx > m_cx ? cx - m_cx : 0;
    const int dy = cy > m_cy ? cy - m_cy : 0;
    for (const Placed& placed : m_placed) {
        CWnd* control = dialog.GetDlgItem(placed.rule.id);
        if (!control)
            continue;
        const unsigned anchor = placed.rule.anchor;
        const int x = placed.rect.left + ((anchor & Right) ? dx : 0);
        const int y = placed.rect.top + ((anchor & Bottom) ? dy : 0);
        const int width = placed.rect.Width() + ((anchor & Width) ? dx : 0);
        const int height = placed.rect.Height() + ((anchor & Height) ? dy : 0);
        control->SetWindowPos(nullptr, x, y, width, height, SWP_NOZORDER);
    }
    dialog.InvalidateRect(nullptr);
}
