#pragma once

#include <array>
#include <string>

#include "app/browser/BrowserColumns.h"
#include "filmfiles/FilmFileReading.h"

// One file of the browser: what was read of it and what a conversion made of it.
struct BrowserRow {
    FilmFileRecord record;
    std::string result;  // the Result column, once the file has been converted or refused

    // The text of a column as the list shows it: film texts as read (8-bit, shown by the text rule),
    // the size in bytes, the modification time in the user's time zone.
    std::string Text(BrowserColumn column) const;
    // A film, as info says of the file: read where the main dialog reads, or inside its wrappers.
    bool IsFilm() const;
    // Shown dimmed: not a film (an AppleDouble companion holds none), or a file that could not be read.
    bool Dimmed() const;
    // A film in a wrapper: one the wrapper reader knows, or a film the main dialog reads as MacBinary-wrapped
    // (its byte 0) whose header the reader does not take for MacBinary.
    bool WrappedFilm() const;
    // The row's tip: its error, or its wrappers and, for a film only a conversion reaches, that it must be
    // converted to open.
    std::string Tip() const;
};

// Orders two rows by a column: numbers (size) as numbers, times as times, texts by their bytes without
// regard to ASCII case; rows that tie keep their order by file name. Negative, zero or positive.
int CompareRows(const BrowserRow& a, const BrowserRow& b, BrowserColumn column);

// True when any column's text, as shown, holds filter (UTF-8), ASCII letters compared without case. An
// empty filter keeps every row.
bool RowMatches(const BrowserRow& row, const std::string& filter);
