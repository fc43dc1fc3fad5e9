/*
 * Reads a button's check state by sending BM_GETCHECK to its window.
 */
#include "framework/include/CButton.h"

#include "framework/common/windows/SystemWindows.h"

CButton::CButton() = default;

CButton::~CButton() = default;

int CButton::GetCheck() const
{
    return int(SendWindowMessage(m_hWnd, BM_GETCHECK, 0, 0));
}
