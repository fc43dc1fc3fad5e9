#include "tests/app/about/DialogControls.h"

HWND ControlOf(HWND dialog, int id)
{
    CWnd* parent = CWnd::FromHandle(dialog);
    CWnd* control = parent ? parent->GetDlgItem(id) : nullptr;
    return control ? control->m_hWnd : nullptr;
}

CRect RectInParent(HWND window)
{
    CWnd* control = CWnd::FromHandle(window);
    CRect rect;
    control->GetWindowRect(&rect);
    control->GetParent()->ScreenToClient(&rect);
    return rect;
}
