/*
 * Moves values between a dialog's members and its controls in the direction m_bSaveAndValidate
 * gives: nonzero reads the controls into the members, zero writes the members into the controls.
 * Each DDX_ function finds its control by ID through PrepareCtrl, which throws
 * std::invalid_argument when the dialog or the control is missing.
 */
#include "framework/include/CDataExchange.h"

#include <stdexcept>
#include <string>

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
{
}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    CWnd* control = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(nIDC) : nullptr;
    if (!control)
        throw std::invalid_argument("The dialog has no control " + std::to_string(nIDC) + ".");
    return control->m_hWnd;
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // A control object that already has a window keeps it, so repeated exchanges attach it only
    // once.
    if (rControl.m_hWnd)
        return;
    if (!rControl.SubclassWindow(pDX->PrepareCtrl(nIDC)))
        throw std::logic_error("Control " + std::to_string(nIDC) + " is attached to another object already.");
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    CWnd* control = CWnd::FromHandle(pDX->PrepareCtrl(nIDC));
    if (pDX->m_bSaveAndValidate)
        control->GetWindowText(value);
    else
        control->SetWindowText(value);
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = int(SendMessageA(control, BM_GETCHECK, 0, 0));
        return;
    }
    // An out-of-range value such as 5 is reset to unchecked, both in the member and in the button.
    if (value < BST_UNCHECKED || value > BST_INDETERMINATE)
        value = BST_UNCHECKED;
    SendMessageA(control, BM_SETCHECK, WPARAM(value), 0);
}
