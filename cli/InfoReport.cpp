#include "cli/InfoReport.h"

#include <array>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/framework/include/AnsiText.h"
#include "cli/TerminalText.h"

namespace {
using film::FilmEnvelope;
using film::FilmSummary;
using film::SummaryText;

struct TextField {
    SummaryText which;
    const char* caption;
    const char* jsonKey;
};

// In the order of the dialog's labels.
constexpr std::array<TextField, 9> TextFields{{
    {SummaryText::Name, "Name:", "name"},
    {SummaryText::MacBinaryName, "MacBinary Name:", "macbinary_name"},
    {SummaryText::Map, "Map:", "map"},
    {SummaryText::NetgameType, "Netgame Type:", "netgame_type"},
    {SummaryText::Players, "Players:", "players"},
    {SummaryText::Difficulty, "Difficulty:", "difficulty"},
    {SummaryText::Teams, "Teams:", "teams"},
    {SummaryText::Veterans, "Veterans:", "veterans"},
    {SummaryText::PlayerNames, "Player Names:", "player_names"},
}};

constexpr std::size_t CaptionWidth = 15;  // "MacBinary Name:", the longest; captions stand right-aligned as in the dialog

const char* const MaskedNamesNote = "Extended characters in the player names are shown as dashes.\n";

std::string TextOf(const FilmSummary& summary, SummaryText which) { return summary.Text(which).value_or(""); }

void AddLine(std::string& lines, std::string_view caption, std::string_view value)
{
    lines.append(CaptionWidth - caption.size(), ' ');
    lines += caption;
    lines += ' ';
    lines += TerminalText(value);
    lines += '\n';
}
}  // namespace

std::string SummaryAsText(const std::string& path, const FilmSummary& summary)
{
    std::string lines = TerminalText(path);
    lines += '\n';
    AddLine(lines, "Envelope:", summary.Envelope == FilmEnvelope::MacBinary ? "MacBinary" : "bare");
    AddLine(lines, "Film:", summary.IsFilm ? "yes" : "no");
    if (summary.IsFilm) {
        for (const TextField& field : TextFields)
            AddLine(lines, field.caption, TextOf(summary, field.which));
        if (summary.HasExtendedCharacters)
            lines += MaskedNamesNote;
    }
    return lines;
}

std::string SummaryAsJson(const std::string& path, const FilmSummary& summary)
{
    nlohmann::ordered_json object;
    object["file"] = AnsiToUtf8(path);
    object["envelope"] = summary.Envelope == FilmEnvelope::MacBinary ? "macbinary" : "bare";
    object["is_film"] = summary.IsFilm;
    object["has_extended_characters"] = summary.HasExtendedCharacters;
    for (const TextField& field : TextFields)
        object[field.jsonKey] = AnsiToUtf8(TextOf(summary, field.which));
    return object.dump() + '\n';
}

std::string ErrorAsJson(const std::string& path, const std::string& message)
{
    nlohmann::ordered_json object;
    object["file"] = AnsiToUtf8(path);
    object["error"] = AnsiToUtf8(message);
    return object.dump() + '\n';
}
