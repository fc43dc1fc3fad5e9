// Data exchange between a window's members and its controls, run without the notifications it causes.
#include "framework/include/CDataExchange.h"
#include "framework/include/CWnd.h"
#include "framework/common/windows/NotificationLockout.h"

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    NotificationLockout lockout(m_hWnd);
    CDataExchange exchange(this, bSaveAndValidate);
    DoDataExchange(&exchange);
    return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}
