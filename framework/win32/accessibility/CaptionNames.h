#pragma once

// How assistive tools name a control that has no text of its own: by the caption beside it
// (framework/common/accessibility/CaptionRule.h), measured on the system's windows. The system's own rule
// takes the static text before an edit box in the tab order, which names the Input box after the group box
// above it, and names a static text by its text, so an information label would be read as its value alone.
#include <string>

#include "framework/include/WinDef.h"

// The caption beside the control; empty when no static text stands to its left at its height.
std::wstring CaptionBeside(HWND control);
// The name the control is given: the caption beside it; a list view without one, which usually has its
// label above it, takes the static text just before it in the dialog's child order, read plain, as the
// system's own rule does. Empty when neither names it.
std::wstring CaptionName(HWND control);
// Tells the system's annotation service the name of each edit box, list view and static text that has a
// caption (CaptionName); such a static's text, which the program changes, is then given as its value.
void NameControlsByCaptions(HWND dialog);
