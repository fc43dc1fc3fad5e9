#pragma once

#include <string>
#include <vector>

#include "app/browser/BrowserRow.h"

// The rows as CSV (RFC 4180, UTF-8): a header row with the columns' headings, then one record a row with
// its texts as the list shows them. A cell that begins with =, +, -, @, a tab or a carriage return gets a
// leading apostrophe: film and player names come from other people's films, and a spreadsheet would run
// such a cell as a formula (which can fetch addresses or start programs) instead of showing it.
std::string ListAsCsv(const std::vector<const BrowserRow*>& rows);

// Writes ListAsCsv to path as every output is written (aside, flushed, moved into place); a file error
// propagates as CFileException.
void WriteListAsCsv(const std::string& path, const std::vector<const BrowserRow*>& rows);
