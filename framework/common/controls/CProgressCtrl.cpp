/*
 * Drives a progress bar through PBM_ messages: SetRange32 sends both bounds, GetRange reads them
 * back through a PBRANGE, and SetPos and GetPos move and read the position.
 */
#include "framework/include/CProgressCtrl.h"

#include "framework/include/CommCtrl.h"

CProgressCtrl::CProgressCtrl() = default;

CProgressCtrl::~CProgressCtrl() = default;

void CProgressCtrl::SetRange32(int nLower, int nUpper)
{
    SendMessage(PBM_SETRANGE32, WPARAM(nLower), LPARAM(nUpper));
}

void CProgressCtrl::GetRange(int& nLower, int& nUpper)
{
    PBRANGE range{};
    // The PBRANGE is filled with both bounds; the message's return value is ignored.
    SendMessage(PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
    nLower = range.iLow;
    nUpper = range.iHigh;
}

int CProgressCtrl::SetPos(int nPos)
{
    return int(SendMessage(PBM_SETPOS, WPARAM(nPos), 0));
}

int CProgressCtrl::GetPos()
{
    return int(SendMessage(PBM_GETPOS, 0, 0));
}
