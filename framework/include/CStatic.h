#pragma once

// A static control: text, or a frame. It paints itself with the colours, font and background mode its
// parent gives in answer to WM_CTLCOLORSTATIC (asked of the control first, through reflection). With
// SS_NOTIFY it reports clicks as STN_CLICKED; without, mouse messages pass through to the parent.
#include "framework/include/CWnd.h"

class CStatic : public CWnd {
public:
    CStatic();
    ~CStatic() override;
};
