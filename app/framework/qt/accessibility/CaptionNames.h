#pragma once

// How assistive tools name a control that has no text of its own, as a reader of the dialog would: by
// the caption that stands to its left at its height. One static text may hold the captions of several
// controls, a line each ("Input:\n\nOutput:"), so only the line beside the control counts, and it is
// read without its mnemonic ampersand and its trailing colon.
#include <QString>

#include "app/framework/qt/windows/WindowRecord.h"

// The caption beside the control; empty when no static text stands to its left at its height.
QString CaptionBeside(const HWND__& control);
// Text as it is shown where "&" marks a mnemonic: "&Name" is "Name", "Tom && Jerry" is "Tom & Jerry".
QString WithoutMnemonics(const QString& text);
// A caption line as it is read: without the colon that ends it.
QString PlainCaption(const QString& shownLine);
// The text a static or group box shows: its mnemonic ampersands are not shown, unless SS_NOPREFIX.
QString ShownText(const HWND__& window);
// Gives each edit box of the dialog the caption beside it as its accessible name; run again whenever a
// caption may have changed.
void NameEditBoxesByCaptions(const HWND__& dialog);
