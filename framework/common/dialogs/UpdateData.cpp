// Data exchange between a window's members and its controls, run without the notifications it causes.
#include "app/framework/include/CDataExchange.h"
#include "app/framework/include/CWnd.h"
#include "app/framework/common/windows/NotificationLockout.h"

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    NotificationLockout lockout(m_hWnd);
    CDataExchange exchange(this, bSaveAndValidate);
    DoDataExchange(&exchange);
    return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}
