// A control's text reached through its dialog and the control's number.
#include "framework/include/CWnd.h"

void CWnd::SetDlgItemText(int nID, LPCSTR lpszString)
{
    if (CWnd* item = GetDlgItem(nID))
        item->SetWindowText(lpszString);
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    rString.Empty();
    if (CWnd* item = GetDlgItem(nID))
        item->GetWindowText(rString);
    return rString.GetLength();
}
