/*
 * Runs a case's steps inside the dialog's own modal loop and types keys into the system for them.
 * OnInitDialog starts timer 1 at 200 ms. Each WM_TIMER runs the next step, and the tick after the
 * last step kills the timer and ends the dialog with IDOK.
 */
#include "tests/framework/ui/win32/SteppedDialog.h"

BEGIN_MESSAGE_MAP(SteppedDialog, CDialog)
ON_MESSAGE(WM_TIMER, OnTick)
END_MESSAGE_MAP()

BOOL SteppedDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetTimer(m_hWnd, 1, 200, nullptr);
    return TRUE;
}

LRESULT SteppedDialog::OnTick(WPARAM, LPARAM)
{
    if (m_next < m_steps.size()) {
        m_steps[m_next++]();
        return 0;
    }
    KillTimer(m_hWnd, 1);
    EndDialog(IDOK);
    return 0;
}

void PressKey(WORD key, std::initializer_list<WORD> held)
{
    std::vector<INPUT> keys;
    const auto add = [&](WORD code, DWORD flags) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = code;
        input.ki.dwFlags = flags;
        keys.push_back(input);
    };
    // Held keys go down before the key and come up after it, so the key is seen with them pressed,
    // as in Shift+Down.
    for (const WORD code : held)
        add(code, 0);
    add(key, 0);
    add(key, KEYEVENTF_KEYUP);
    for (const WORD code : held)
        add(code, KEYEVENTF_KEYUP);
    SendInput(UINT(keys.size()), keys.data(), sizeof(INPUT));
}
