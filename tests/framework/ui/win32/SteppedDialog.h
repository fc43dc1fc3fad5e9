#pragma once

// A dialog of the program's resources that runs a case in steps through its own modal loop, one step per
// tick of a timer: the system hands a timer's message over only when no input is waiting, so the keys a
// step types have been handled, by the dialog manager and the controls, when the next step looks.
#include <functional>
#include <initializer_list>
#include <vector>

#include "framework/include/Framework.h"

class SteppedDialog : public CDialog {
public:
    explicit SteppedDialog(UINT id) : CDialog(id) {}

    std::vector<std::function<void()>> m_steps;  // the dialog ends with IDOK after the last

protected:
    BOOL OnInitDialog() override;
    afx_msg LRESULT OnTick(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    std::size_t m_next = 0;
};

// The key pressed and let go with the others held, as the keyboard sends them, into the system's input.
void PressKey(WORD key, std::initializer_list<WORD> held = {});
