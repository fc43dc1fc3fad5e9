/*
 * Wraps the system button control and reads its check state with BM_GETCHECK.
 */
#include "app/framework/include/CButton.h"

CButton::CButton() = default;

CButton::~CButton() = default;

int CButton::GetCheck() const
{
    return int(SendMessageW(m_hWnd, BM_GETCHECK, 0, 0));
}
