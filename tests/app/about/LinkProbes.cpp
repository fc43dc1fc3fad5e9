/*
 * Probes of a link control by window handle: what the dialog's colour answer leaves in a device
 * context, the window text, the client centre, and whether resting the pointer brings up a given
 * tooltip.
 */
#include "tests/app/about/LinkProbes.h"

#include "framework/testing/UiTestSeams.h"

ColorAnswer AskColors(HWND dialog, HWND control)
{
    CClientDC dc(CWnd::FromHandle(control));
    ColorAnswer answer{};
    // The dialog's WM_CTLCOLORSTATIC result is the brush. Text colour, background mode and font
    // are whatever the handler set on dc, so they are read only after the message returns.
    answer.brush = reinterpret_cast<HBRUSH>(SendMessageA(
        dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), reinterpret_cast<LPARAM>(control)));
    answer.textColor = dc.GetTextColor();
    answer.backgroundMode = dc.GetBkMode();
    dc.GetCurrentFont()->GetLogFont(&answer.font);
    return answer;
}

std::string TextOf(HWND window)
{
    CString text;
    CWnd::FromHandle(window)->GetWindowText(text);
    return text.str();
}

POINT CentreOf(HWND window)
{
    CRect client;
    CWnd::FromHandle(window)->GetClientRect(&client);
    return client.CenterPoint();
}

bool TipShows(HWND control, const std::string& text)
{
    // A move to where the pointer already is would reach no one.
    UiTest::MovePointerTo(control, POINT{1, 1});
    // The first move to (1, 1) makes this move to the centre a real change, so the control sees
    // the pointer arrive.
    UiTest::MovePointerTo(control, CentreOf(control));
    // Polls until the shown tooltip text equals `text`, giving up at the 3000 limit.
    return UiTest::WaitUntil([&] { return UiTest::ToolTipShown() == text; }, 3000);
}
