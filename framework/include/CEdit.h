#pragma once

// A one-line edit box; every change of its text reaches the parent as EN_CHANGE.
#include "framework/include/CWnd.h"

class CEdit : public CWnd {
public:
    CEdit();
    ~CEdit() override;
};
