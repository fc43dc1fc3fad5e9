#pragma once

// How assistive tools name a control that has no text of its own: by the caption beside it
// (app/framework/common/accessibility/CaptionRule.h), measured on the Qt widgets.
#include <QString>

#include "app/framework/qt/windows/WindowRecord.h"

// The caption beside the control; empty when no static text stands to its left at its height.
QString CaptionBeside(const HWND__& control);
// The text a static or group box shows: its mnemonic ampersands are not shown, unless SS_NOPREFIX.
QString ShownText(const HWND__& window);
// Gives each edit box of the dialog the caption beside it as its accessible name; run again whenever a
// caption may have changed.
void NameEditBoxesByCaptions(const HWND__& dialog);
