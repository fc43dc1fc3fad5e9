/*
 * Finds a control's caption by screen geometry and reduces caption text to plain words. Two areas
 * overlap vertically when SharedRows is positive. NearestCaptionLeftOf picks, among areas lying
 * wholly left of the control and sharing rows with it, the one with the rightmost edge.
 * CaptionLineBeside picks the nonempty caption line sharing the most rows.
 */
#include "framework/common/accessibility/CaptionRule.h"

#include <algorithm>

namespace {

int SharedRows(int top, int bottom, const CaptionArea& area)
{
    // Zero or less means no overlap: rows 0 to 10 and rows 10 to 20 share 0.
    return std::min(bottom, area.bottom) - std::max(top, area.top);
}

std::u16string_view Trimmed(std::u16string_view text)
{
    const std::u16string_view blanks = u" \t\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::u16string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

std::size_t NearestCaptionLeftOf(const CaptionArea& control, std::span<const CaptionArea> captions)
{
    std::size_t nearest = captions.size();
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const CaptionArea& area = captions[i];
        const bool toTheLeft = area.right <= control.left && SharedRows(area.top, area.bottom, control) > 0;
        // Only a strictly larger right edge replaces the pick, so ties keep the earlier area.
        if (toTheLeft && (nearest == captions.size() || area.right > captions[nearest].right))
            nearest = i;
    }
    return nearest;
}

std::u16string CaptionLineBeside(const CaptionArea& control, std::span<const CaptionLine> lines)
{
    std::u16string caption;
    int most = 0;
    for (const CaptionLine& line : lines) {
        const int shared = SharedRows(line.top, line.bottom, control);
        std::u16string plain = PlainCaption(line.text);
        if (!plain.empty() && shared > most) {
            most = shared;
            caption = std::move(plain);
        }
    }
    return caption;
}

std::u16string WithoutMnemonics(std::u16string_view text)
{
    std::u16string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An ampersand is dropped and the character after it kept, so "&&" gives "&" and a
        // trailing ampersand vanishes.
        if (text[i] == u'&' && ++i == text.size())
            break;
        shown += text[i];
    }
    return shown;
}

std::u16string PlainCaption(std::u16string_view shownLine)
{
    std::u16string_view plain = Trimmed(shownLine);
    if (!plain.empty() && plain.back() == u':')
        plain.remove_suffix(1);
    return std::u16string(Trimmed(plain));
}
