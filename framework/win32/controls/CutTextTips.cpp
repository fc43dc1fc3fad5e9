/*
 * ShowCutTextInTips makes one tooltip for a dialog and adds each of its plain text labels as a
 * callback tool; AnswerCutTextTip later answers that tooltip's text requests, measuring the label
 * with IsCut at that moment. The set of tooltips made here is how AnswerCutTextTip tells its own
 * tooltips' requests from any other notification.
 */
#include "framework/win32/controls/CutTextTips.h"

#include <commctrl.h>
#include <set>
#include <string>

namespace {

std::set<HWND>& CutTextTooltips()
{
    static std::set<HWND> tooltips;
    return tooltips;
}

bool IsTextLabel(HWND control)
{
    wchar_t className[16] = {};
    GetClassNameW(control, className, 16);
    if (CompareStringOrdinal(className, -1, L"Static", -1, TRUE) != CSTR_EQUAL)
        return false;
    // Only types that draw text count; icons, bitmaps, frames and owner-drawn statics are never
    // made tools.
    switch (GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) {
    case SS_LEFT:
    case SS_CENTER:
    case SS_RIGHT:
    case SS_LEFTNOWORDWRAP:
    case SS_SIMPLE: return true;
    default: return false;
    }
}

std::wstring TextOf(HWND control)
{
    // One extra character leaves room for the zero GetWindowTextW writes; the resize then drops
    // it.
    std::wstring text(GetWindowTextLengthW(control) + 1, L'\0');
    text.resize(GetWindowTextW(control, text.data(), int(text.size())));
    return text;
}

// Whether the label's text, laid out as the label lays it out, needs more room than the label has.
bool IsCut(HWND control, const std::wstring& text)
{
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    const LONG type = style & SS_TYPEMASK;
    UINT format = DT_CALCRECT | DT_EXPANDTABS;
    // The no-wrap and simple types draw one line, which DT_CALCRECT widens to fit the text; the
    // others wrap and grow in height. A 100-pixel label whose line needs 140 pixels is cut.
    format |= (type == SS_LEFTNOWORDWRAP || type == SS_SIMPLE) ? DT_SINGLELINE : DT_WORDBREAK;
    if (style & SS_NOPREFIX)
        format |= DT_NOPREFIX;
    RECT client{};
    GetClientRect(control, &client);
    RECT needed = client;
    const HDC dc = GetDC(control);
    const HGDIOBJ kept = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
    DrawTextW(dc, text.c_str(), int(text.size()), &needed, format);
    SelectObject(dc, kept);
    ReleaseDC(control, dc);
    return needed.right - needed.left > client.right - client.left ||
           needed.bottom - needed.top > client.bottom - client.top;
}

}  // namespace

void ShowCutTextInTips(HWND dialog)
{
    const HWND tooltip =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, dialog, nullptr, nullptr, nullptr);
    if (!tooltip)
        return;
    CutTextTooltips().insert(tooltip);
    // Wide enough for a label's text on several lines rather than one line across the screen.
    SendMessageW(tooltip, TTM_SETMAXTIPWIDTH, 0, 600);
    for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        if (!IsTextLabel(control))
            continue;
        // The labels let the pointer through to the dialog, so the tool is the label's place on the dialog.
        TTTOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.uFlags = TTF_SUBCLASS;
        tool.hwnd = dialog;
        // The label's handle is the tool id; it comes back as idFrom in the notification.
        tool.uId = reinterpret_cast<UINT_PTR>(control);
        GetWindowRect(control, &tool.rect);
        // Converts from screen to dialog client coordinates, fixed at this call.
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&tool.rect), 2);
        tool.lpszText = LPSTR_TEXTCALLBACKW;
        SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

bool AnswerCutTextTip(LPARAM notification)
{
    auto* info = reinterpret_cast<NMTTDISPINFOW*>(notification);
    if (!info || info->hdr.code != TTN_GETDISPINFOW || !CutTextTooltips().count(info->hdr.hwndFrom))
        return false;
    // Static because the tooltip reads lpszText after this returns; each answer replaces the last.
    static std::wstring shown;
    const auto control = reinterpret_cast<HWND>(info->hdr.idFrom);
    // A destroyed or hidden label answers with no text.
    shown = IsWindow(control) && IsWindowVisible(control) ? TextOf(control) : std::wstring();
    if (!shown.empty() && !IsCut(control, shown))
        shown.clear();
    info->lpszText = shown.data();
    return true;
}
