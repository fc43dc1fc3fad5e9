#pragma once

// A progress bar (window class "msctls_progress32"): a range and a position in it.
#include "framework/include/CWnd.h"

class CProgressCtrl : public CWnd {
public:
    CProgressCtrl();
    ~CProgressCtrl() override;

    void SetRange32(int nLower, int nUpper);
    void GetRange(int& nLower, int& nUpper);
    // Returns the previous position; a position outside the range is taken as the nearer end.
    int SetPos(int nPos);
    int GetPos();
};
