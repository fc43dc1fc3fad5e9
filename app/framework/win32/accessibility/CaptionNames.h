#pragma once

// How assistive tools name an edit box, as a reader of the dialog would: by the caption that stands to its
// left at its height. The system's own rule takes the static text before the box in the tab order, which
// names the Input box after the group box above it; one static text may also hold the captions of several
// boxes, a line each ("Input:\n\nOutput:"). So each box is told its name through the system's annotation
// service: the line beside it, without its mnemonic ampersand and its trailing colon.
#include "app/framework/include/WinDef.h"

void NameEditBoxesByCaptions(HWND dialog);
