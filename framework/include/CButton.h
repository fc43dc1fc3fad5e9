#pragma once

// A push button, check box or group box; clicks reach the parent as BN_CLICKED.
#include "framework/include/CWnd.h"

class CButton : public CWnd {
public:
    CButton();
    ~CButton() override;

    // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE. An automatic check box handed 2 shows checked and
    // reads back 2 until the user clicks it.
    int GetCheck() const;
};
