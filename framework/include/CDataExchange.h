#pragma once

// Data exchange between a dialog's members and its controls, run by UpdateData through DoDataExchange.
#include "framework/include/CWnd.h"

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate;  // TRUE: controls to members
    CWnd* m_pDlgWnd;

    // The control's window; throws std::invalid_argument when the dialog has no such control.
    HWND PrepareCtrl(int nIDC);
};

// Attaches the control to rControl the first time (running its PreSubclassWindow); later calls do nothing.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
// The control's text: shown through the text rule, read back as UTF-8.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// A check box's state 0, 1 or 2. A value outside 0..2 is taken as 0 (and set to 0) when it is put in.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
