#pragma once

// The palette a DIB section is shown with on a palette display.
#include "framework/include/Framework.h"

// Makes in `palette` (empty) the DIB section's colour table as palette entries, in the table's order and
// with no flags; a DIB of more than 256 colours gets a halftone palette instead. `palette` stays empty
// when none could be made.
void MakeDibPalette(CBitmap& dib, CPalette& palette);
