/*
 * Derives what the browser shows of one file: each column's text, whether the file counts as a
 * film or a wrapped film, its tip, its order against another row and whether a filter matches it.
 * Text is the single source for display, text sorting and filtering, so the three always agree.
 */
#include "app/browser/BrowserRow.h"

#include <algorithm>
#include <cctype>

#include "framework/include/AnsiText.h"
#include "filmfiles/FileDates.h"

namespace {

// The cast to unsigned char keeps bytes above 127 from reaching tolower as negative values, which
// it does not accept.
char FoldCase(char c)
{
    return char(std::tolower(static_cast<unsigned char>(c)));
}

// Returns -1, 0 or 1 from two case-folded lexicographic passes; when neither text is less, they
// are equal. So "ABC" against "abc" gives 0, and "ab" against "abc" gives -1.
int CompareTexts(const std::string& a, const std::string& b)
{
    const auto less = [](char x, char y) { return FoldCase(x) < FoldCase(y); };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), less))
        return -1;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), less))
        return 1;
    return 0;
}

// Uses std::optional's own == and <, so two unknowns tie at 0 and two known values compare as T;
// e.g. 100 against 20 gives 1.
template <class T> int CompareValues(const std::optional<T>& a, const std::optional<T>& b)
{
    // A value nobody knows sorts before every known one.
    if (a == b)
        return 0;
    return a < b ? -1 : 1;
}

// Gives the Players text as a number only when it is all decimal digits, so "8" sorts below "12".
// An empty text or "8+" gives nullopt and leaves the order to the text comparison in CompareRows.
std::optional<long> PlayerCount(const BrowserRow& row)
{
    const std::optional<std::string>& players = row.record.description.Summary.Players;
    if (!players || players->empty() || !std::all_of(players->begin(), players->end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
        }))
        return std::nullopt;
    return std::stol(*players);
}

}  // namespace

std::string BrowserRow::Text(BrowserColumn column) const
{
    const film::FilmSummary& summary = record.description.Summary;
    const film::WrapperDescription& wrapper = record.description.Outermost();
    // Film texts appear only on film rows, and a text the summary lacks shows empty.
    const auto text = [&](film::SummaryText which) {
        return summary.IsFilm ? summary.Text(which).value_or("") : std::string();
    };
    switch (column) {
    case BrowserColumn::File: return record.file.displayName;
    case BrowserColumn::Envelope:
        // A file that could not be read shows its error in Result instead, so Envelope stays
        // empty.
        if (!record.error.empty())
            return "";
        // Several layers, or a nesting too deep to follow, are described as a whole rather than by
        // the outermost wrapper alone.
        if (record.description.Layers.size() > 1 || record.description.TooDeep)
            return film::LayersText(record.description);  // UTF-8, which the text rule shows as it is
        if (wrapper.Kind != film::WrapperKind::None)
            return film::WrapperKindText(wrapper);
        // Reached with at most one layer and no known wrapper kind outside; a film with that one
        // layer, or one the summary calls MacBinary, still shows as MacBinary.
        return WrappedFilm() ? "MacBinary" : "None";
    case BrowserColumn::Name: return text(film::SummaryText::Name);
    case BrowserColumn::Map: return text(film::SummaryText::Map);
    case BrowserColumn::NetgameType: return text(film::SummaryText::NetgameType);
    case BrowserColumn::Players: return text(film::SummaryText::Players);
    case BrowserColumn::Difficulty: return text(film::SummaryText::Difficulty);
    case BrowserColumn::Teams: return text(film::SummaryText::Teams);
    case BrowserColumn::Veterans: return text(film::SummaryText::Veterans);
    case BrowserColumn::PlayerNames: return text(film::SummaryText::PlayerNames);
    case BrowserColumn::Size: return record.size ? std::to_string(*record.size) : "";
    case BrowserColumn::Modified: return record.modified ? LocalDateAndTime(*record.modified) : "";
    // Once a conversion has given a result, it replaces the read error.
    case BrowserColumn::Result: return result.empty() ? record.error : result;
    }
    return "";
}

bool BrowserRow::IsFilm() const
{
    return record.error.empty() && record.description.Summary.IsFilm;
}

bool BrowserRow::WrappedFilm() const
{
    return IsFilm() &&
           (!record.description.Layers.empty() || record.description.Summary.Envelope == film::FilmEnvelope::MacBinary);
}

bool BrowserRow::Dimmed() const
{
    return !IsFilm();
}

std::string BrowserRow::Tip() const
{
    if (!record.error.empty())
        return record.error;
    const film::WrapperDescription& wrapper = record.description.Outermost();
    // A wrapper problem gets a tip even when no wrapper kind was recognised.
    if (wrapper.Kind != film::WrapperKind::None || wrapper.Problem) {
        std::string tip = film::WrapperSummary(wrapper, record.file.displayName);
        if (record.description.Layers.size() > 1 || record.description.TooDeep)
            tip.append("\n").append(film::LayersText(record.description));
        if (record.description.FilmOnlyAConversionReaches())
            tip += "\nConvert it first to open it in the main window.";
        return tip;
    }
    return "";
}

// Players compares by count first and by text when the counts are equal or unknown. Every
// remaining tie falls back to the display name, so two 8-player films order by file name.
int CompareRows(const BrowserRow& a, const BrowserRow& b, BrowserColumn column)
{
    int order = 0;
    switch (column) {
    case BrowserColumn::Size: order = CompareValues(a.record.size, b.record.size); break;
    case BrowserColumn::Modified: order = CompareValues(a.record.modified, b.record.modified); break;
    case BrowserColumn::Players: {
        order = CompareValues(PlayerCount(a), PlayerCount(b));
        if (order == 0)
            order = CompareTexts(a.Text(column), b.Text(column));
        break;
    }
    default: order = CompareTexts(a.Text(column), b.Text(column)); break;
    }
    return order != 0 ? order : CompareTexts(a.record.file.displayName, b.record.file.displayName);
}

// Searches the UTF-8 form of each column's text, the encoding the filter comes in, folding only
// ASCII letters; the first column that contains the filter ends the search.
bool RowMatches(const BrowserRow& row, const std::string& filter)
{
    if (filter.empty())
        return true;
    const auto equal = [](char x, char y) { return FoldCase(x) == FoldCase(y); };
    for (int column = 0; column < BrowserColumnCount; ++column) {
        const std::string shown = AnsiToUtf8(row.Text(BrowserColumn(column)));
        if (std::search(shown.begin(), shown.end(), filter.begin(), filter.end(), equal) != shown.end())
            return true;
    }
    return false;
}
