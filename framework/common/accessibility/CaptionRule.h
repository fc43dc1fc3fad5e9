#pragma once

// How assistive tools name a control that has no text of its own, as a reader of the dialog would: by the
// caption that stands to its left at its height. One static text may hold the captions of several
// controls, a line each ("Input:\n\nOutput:"), so only the line beside the control counts, and it is read
// without its mnemonic ampersand and its trailing colon. Each window implementation measures its own
// windows and lines; the choice among them is this one rule.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// A place in the dialog's client area; right and bottom lie just outside it.
struct CaptionArea {
    int left;
    int top;
    int right;
    int bottom;
};

// One line of a caption text as it is shown, with the rows it covers.
struct CaptionLine {
    std::u16string text;
    int top;
    int bottom;
};

// Of the caption texts, the nearest to the left of the control that shares rows with it: its index, or
// captions.size() when none does.
std::size_t NearestCaptionLeftOf(const CaptionArea& control, std::span<const CaptionArea> captions);
// The line of the caption that shares the most rows with the control, read plain; empty when none does.
std::u16string CaptionLineBeside(const CaptionArea& control, std::span<const CaptionLine> lines);
// Text as it is shown where "&" marks a mnemonic: "&Name" is "Name", "Tom && Jerry" is "Tom & Jerry".
std::u16string WithoutMnemonics(std::u16string_view text);
// A caption line as it is read: without the colon that ends it.
std::u16string PlainCaption(std::u16string_view shownLine);
