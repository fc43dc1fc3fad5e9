/*
 * Names each edit box of a dialog for assistive tools after the caption line to its left.
 * CaptionBeside looks among the dialog's children for visible text statics that end at or before
 * the box's left edge and share rows with it, and keeps the one whose right edge is nearest. It
 * measures that static's lines with DrawTextW in the static's own font and takes the line sharing
 * the most rows with the box. NameEditBoxesByCaptions hands each non-empty name to the annotation
 * service. All rectangles are in the dialog's client coordinates.
 */
#include "app/framework/win32/accessibility/CaptionNames.h"

#include <algorithm>
#include <cwchar>
#include <oleacc.h>
#include <string>
#include <vector>

namespace {

struct CaptionLine {
    std::wstring text;
    LONG top;
    LONG bottom;
};

bool HasClass(HWND window, const wchar_t* name)
{
    wchar_t className[16] = {};
    // A class name longer than 15 characters is cut short, so it never matches the short names
    // compared here.
    return GetClassNameW(window, className, 16) && _wcsicmp(className, name) == 0;
}

std::wstring TextOf(HWND window)
{
    // The buffer has room for the terminator and is then cut to the count GetWindowTextW actually
    // copied.
    std::wstring text(std::size_t(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(window, text.data(), int(text.size()))));
    return text;
}

// A visible static that shows text, not a frame, a rectangle or a picture.
bool IsCaptionText(HWND window)
{
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    const LONG type = style & SS_TYPEMASK;
    // SS_TYPEMASK isolates the static's type, so frames, rectangles and pictures fail here even
    // when they have text.
    const bool textType = type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_LEFTNOWORDWRAP ||
                          type == SS_SIMPLE;
    return HasClass(window, L"Static") && (style & WS_VISIBLE) && textType && GetWindowTextLengthW(window) > 0;
}

RECT RectInDialog(HWND window, HWND dialog)
{
    RECT rect;
    GetWindowRect(window, &rect);
    // Both corners, as two POINTs, are mapped from screen coordinates to the dialog's client
    // coordinates.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

LONG Overlap(LONG top, LONG bottom, const RECT& rect)
{
    // Positive only when rows are shared: top 10 and bottom 20 against a rect from 15 to 30 give
    // 5, while spans that do not meet give zero or less.
    return std::min(bottom, rect.bottom) - std::max(top, rect.top);
}

std::wstring WithoutMnemonics(const std::wstring& text)
{
    std::wstring shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An ampersand is dropped and the character after it kept, so "Save &As" shows "Save As",
        // "&&" shows one "&", and a final lone "&" is dropped.
        if (text[i] == L'&' && ++i == text.size())
            break;
        shown += text[i];
    }
    return shown;
}

std::wstring PlainCaption(std::wstring line)
{
    const auto trim = [](std::wstring& text) {
        const std::size_t first = text.find_first_not_of(L" \t");
        const std::size_t last = text.find_last_not_of(L" \t");
        text = first == std::wstring::npos ? std::wstring() : text.substr(first, last - first + 1);
    };
    trim(line);
    // Only one trailing colon is removed, and trimming again turns "Input :" into "Input".
    if (!line.empty() && line.back() == L':')
        line.pop_back();
    trim(line);
    return line;
}

// The lines as the static paints them, in the dialog's client coordinates: a line that wraps covers the
// rows of all its parts.
std::vector<CaptionLine> LinesOf(HWND caption, HWND dialog)
{
    const RECT area = RectInDialog(caption, dialog);
    const LONG style = GetWindowLongW(caption, GWL_STYLE);
    std::wstring text = TextOf(caption);
    if (!(style & SS_NOPREFIX))
        text = WithoutMnemonics(text);
    // Static types that do not wrap measure each line as a single row.
    const UINT wrap = (style & SS_TYPEMASK) == SS_LEFTNOWORDWRAP || (style & SS_TYPEMASK) == SS_SIMPLE ? 0 : DT_WORDBREAK;

    const HDC dc = GetDC(caption);
    // The measurements use the static's own font, and the DC's earlier object is put back before
    // the DC is released.
    const HGDIOBJ kept = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(caption, WM_GETFONT, 0, 0)));
    std::vector<CaptionLine> lines;
    LONG top = area.top;
    // The loop runs while start is at most the length, so a text ending in a newline gets a final
    // empty line and an empty text gives one line. When no newline remains, find's npos is clamped
    // to the length and start passes the end.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(L'\n', start), text.size());
        const std::wstring line = text.substr(start, end - start);
        // An empty line is as high as one with text.
        const std::wstring measured = line.empty() ? L" " : line;
        // The bounds have the static's width and no height; DT_CALCRECT sets the bottom to the
        // height the wrapped line needs.
        RECT bounds{0, 0, area.right - area.left, 0};
        DrawTextW(dc, measured.c_str(), int(measured.size()), &bounds, DT_CALCRECT | DT_NOPREFIX | wrap);
        lines.push_back({line, top, top + (bounds.bottom - bounds.top)});
        top += bounds.bottom - bounds.top;
        start = end + 1;
    }
    SelectObject(dc, kept);
    ReleaseDC(caption, dc);
    return lines;
}

std::wstring CaptionBeside(HWND edit, HWND dialog)
{
    const RECT rect = RectInDialog(edit, dialog);
    HWND nearest = nullptr;
    LONG nearestRight = 0;
    for (HWND sibling = GetWindow(dialog, GW_CHILD); sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        if (sibling == edit || !IsCaptionText(sibling))
            continue;
        const RECT area = RectInDialog(sibling, dialog);
        const bool toTheLeft = area.right <= rect.left && Overlap(area.top, area.bottom, rect) > 0;
        // The largest right edge is the nearest caption; on a tie, the one met first among the
        // children is kept.
        if (toTheLeft && (!nearest || area.right > nearestRight)) {
            nearest = sibling;
            nearestRight = area.right;
        }
    }
    if (!nearest)
        return {};
    // The line that shares the most rows with the box.
    std::wstring caption;
    LONG most = 0;
    for (const CaptionLine& line : LinesOf(nearest, dialog)) {
        const LONG shared = Overlap(line.top, line.bottom, rect);
        // Lines that are blank after trimming are skipped, and on equal overlap the first line is
        // kept. With "Input:\n\nOutput:" and a box beside the third line's rows, "Output" is
        // chosen.
        if (!PlainCaption(line.text).empty() && shared > most) {
            most = shared;
            caption = line.text;
        }
    }
    return PlainCaption(caption);
}

}  // namespace

void NameEditBoxesByCaptions(HWND dialog)
{
    IAccPropServices* services = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                reinterpret_cast<void**>(&services))))
        return;
    // Only the dialog's direct children are named.
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!HasClass(child, L"Edit"))
            continue;
        const std::wstring name = CaptionBeside(child, dialog);
        // A box with no caption beside it keeps the name the system gives it.
        if (!name.empty())
            services->SetHwndPropStr(child, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME, name.c_str());
    }
    services->Release();
}
