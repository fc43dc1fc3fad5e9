/*
 * Finds, for a dialog's edit, list view or caption static, the caption line beside it and sets it
 * as the control's accessible name. CaptionBeside gathers the visible text statics among the
 * siblings, lets NearestCaptionLeftOf pick one, lays out its lines with the static's own font and
 * lets CaptionLineBeside take the line level with the control. CaptionName falls back, for list
 * views only, to the static just before them in z-order. NameControlsByCaptions sets the names
 * and, for caption statics, installs a server that reports their current text as value.
 */
#include "framework/win32/accessibility/CaptionNames.h"

#include <algorithm>
#include <commctrl.h>
#include <cwchar>
#include <oleacc.h>
#include <vector>

#include "framework/common/accessibility/CaptionRule.h"

namespace {

bool HasClass(HWND window, const wchar_t* name)
{
    wchar_t className[16] = {};
    return GetClassNameW(window, className, 16) && _wcsicmp(className, name) == 0;
}

std::u16string TextOf(HWND window)
{
    // Sized for the text and its terminator, then cut to the count actually copied.
    std::wstring text(std::size_t(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(window, text.data(), int(text.size()))));
    // Copies wchar_t to char16_t unit by unit; both hold UTF-16 on Windows.
    return std::u16string(text.begin(), text.end());
}

// The text a static shows: its mnemonic ampersands are not shown, unless SS_NOPREFIX.
std::u16string ShownText(HWND window)
{
    const std::u16string text = TextOf(window);
    // E.g. "&Name:" shows as "Name:" unless the static has SS_NOPREFIX.
    return GetWindowLongW(window, GWL_STYLE) & SS_NOPREFIX ? text : WithoutMnemonics(text);
}

// A visible static that shows text, not a frame, a rectangle or a picture.
bool IsCaptionText(HWND window)
{
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    // Frames, rectangles, icons and bitmaps fall outside these text types; a text static with no
    // text is not a caption either.
    const LONG type = style & SS_TYPEMASK;
    const bool textType =
        type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_LEFTNOWORDWRAP || type == SS_SIMPLE;
    return HasClass(window, L"Static") && (style & WS_VISIBLE) && textType && GetWindowTextLengthW(window) > 0;
}

CaptionArea AreaInDialog(HWND window, HWND dialog)
{
    RECT rect;
    GetWindowRect(window, &rect);
    // Two points, the rectangle's corners, mapped from screen to the dialog's client coordinates.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return {int(rect.left), int(rect.top), int(rect.right), int(rect.bottom)};
}

// The lines as the static paints them, in the dialog's client coordinates: a line that wraps covers the
// rows of all its parts.
std::vector<CaptionLine> LinesOf(HWND caption, HWND dialog)
{
    const CaptionArea area = AreaInDialog(caption, dialog);
    const LONG type = GetWindowLongW(caption, GWL_STYLE) & SS_TYPEMASK;
    // Left-no-wordwrap and simple statics paint each line on one row; the other text types wrap.
    const UINT wrap = type == SS_LEFTNOWORDWRAP || type == SS_SIMPLE ? 0 : DT_WORDBREAK;
    const std::u16string text = ShownText(caption);

    const HDC dc = GetDC(caption);
    // Measures with the static's own font, so lines wrap as they paint; the previous object is put
    // back before the DC is released.
    const HGDIOBJ kept = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(caption, WM_GETFONT, 0, 0)));
    std::vector<CaptionLine> lines;
    int top = area.top;
    // Runs once more when start equals the size, so "a\nb" gives two lines and text ending in "\n"
    // gets a final empty line; npos is clamped to the size.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(u'\n', start), text.size());
        const std::u16string line = text.substr(start, end - start);
        // An empty line is as high as one with text.
        const std::wstring measured = line.empty() ? L" " : std::wstring(line.begin(), line.end());
        // The static's width with zero height: DT_CALCRECT moves the bottom down to the wrapped
        // height.
        RECT bounds{0, 0, area.right - area.left, 0};
        DrawTextW(dc, measured.c_str(), int(measured.size()), &bounds, DT_CALCRECT | DT_NOPREFIX | wrap);
        // Lines stack downwards: two 16-pixel lines in a static at top 40 cover 40-56 and 56-72.
        lines.push_back({line, top, top + int(bounds.bottom - bounds.top)});
        top += bounds.bottom - bounds.top;
        start = end + 1;
    }
    SelectObject(dc, kept);
    ReleaseDC(caption, dc);
    return lines;
}

IAccPropServices* AnnotationService()
{
    // The caller owns the returned reference and must release it.
    IAccPropServices* services = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                reinterpret_cast<void**>(&services))))
        return nullptr;
    return services;
}

// Answers for a captioned static's value with the text it shows at the moment it is asked, since the
// program changes that text as films are opened. One object for the whole program, never freed.
class ShownTextAsValue final : public IAccPropServer {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override
    {
        if (riid != IID_IUnknown && riid != IID_IAccPropServer) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = static_cast<IAccPropServer*>(this);
        return S_OK;
    }
    // Fixed counts and nothing freed: the one object is a function static that lasts as long as
    // the program.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE GetPropValue(const BYTE* identity, DWORD length, MSAAPROPID, VARIANT* value,
                                           BOOL* hasProp) override
    {
        *hasProp = FALSE;
        IAccPropServices* services = AnnotationService();
        if (!services)
            return S_OK;
        HWND window = nullptr;
        DWORD objectId = 0;
        DWORD childId = 0;
        // A failed decode or a destroyed window leaves hasProp FALSE and still returns S_OK, so no
        // value is given.
        const HRESULT found = services->DecomposeHwndIdentityString(identity, length, &window, &objectId, &childId);
        services->Release();
        if (FAILED(found) || !IsWindow(window))
            return S_OK;
        // Read at the moment of asking, mnemonics removed, so the value follows the text the
        // program sets later.
        const std::u16string shown = ShownText(window);
        const std::wstring text(shown.begin(), shown.end());
        value->vt = VT_BSTR;
        value->bstrVal = SysAllocStringLen(text.data(), UINT(text.size()));
        *hasProp = value->bstrVal != nullptr;
        return S_OK;
    }
};

}  // namespace

std::wstring CaptionBeside(HWND control)
{
    // The direct parent is taken as the dialog; a window with no parent has no caption.
    const HWND dialog = GetParent(control);
    if (!dialog)
        return {};
    std::vector<HWND> captions;
    std::vector<CaptionArea> areas;
    // Siblings in z-order; captions and areas stay parallel so the index NearestCaptionLeftOf
    // returns picks both.
    for (HWND sibling = GetWindow(dialog, GW_CHILD); sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        if (sibling != control && IsCaptionText(sibling)) {
            captions.push_back(sibling);
            areas.push_back(AreaInDialog(sibling, dialog));
        }
    }
    const CaptionArea area = AreaInDialog(control, dialog);
    const std::size_t nearest = NearestCaptionLeftOf(area, areas);
    // An index equal to the count means no caption lies to the left.
    if (nearest == captions.size())
        return {};
    const std::u16string caption = CaptionLineBeside(area, LinesOf(captions[nearest], dialog));
    return std::wstring(caption.begin(), caption.end());
}

std::wstring CaptionName(HWND control)
{
    std::wstring caption = CaptionBeside(control);
    // A caption found beside the control, or a control other than a list view, ends the search
    // here.
    if (!caption.empty() || !HasClass(control, WC_LISTVIEWW))
        return caption;
    // For a list view, the sibling just before it in z-order must itself be a caption text static.
    const HWND before = GetWindow(control, GW_HWNDPREV);
    if (!before || !IsCaptionText(before))
        return {};
    const std::u16string label = PlainCaption(ShownText(before));
    return std::wstring(label.begin(), label.end());
}

void NameControlsByCaptions(HWND dialog)
{
    // Static so the server pointer handed to the annotation service stays valid for every
    // annotation made.
    static ShownTextAsValue shownText;
    IAccPropServices* services = AnnotationService();
    if (!services)
        return;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const bool label = IsCaptionText(child);
        // Only caption statics, edits and list views are named; any other child is skipped.
        if (!label && !HasClass(child, L"Edit") && !HasClass(child, WC_LISTVIEWW))
            continue;
        const std::wstring name = CaptionName(child);
        if (name.empty())
            continue;
        services->SetHwndPropStr(child, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME, name.c_str());
        if (label) {
            const MSAAPROPID value = PROPID_ACC_VALUE;
            // Only this object's value is served by shownText; its name stays the fixed string set
            // above.
            services->SetHwndPropServer(child, DWORD(OBJID_CLIENT), CHILDID_SELF, &value, 1, &shownText, ANNO_THIS);
        }
    }
    // Released once, after every child has been annotated.
    services->Release();
}
