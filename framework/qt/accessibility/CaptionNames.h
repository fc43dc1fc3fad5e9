#pragma once

// How assistive tools name a control that has no text of its own: by the caption beside it
// (framework/common/accessibility/CaptionRule.h), measured on the Qt widgets.
#include <QString>

#include "framework/qt/windows/WindowRecord.h"

// The caption beside the control; empty when no static text stands to its left at its height.
QString CaptionBeside(const HWND__& control);
// Gives each edit box of the dialog the caption beside it as its accessible name, and each list view the
// caption beside it or else the label just before it in the template (a label above a list, as the system
// names it); run again whenever a caption may have changed.
void NameControlsByCaptions(const HWND__& dialog);
