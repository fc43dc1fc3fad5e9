#include "cli/InfoReport.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "app/framework/include/AnsiText.h"
#include "cli/JsonObject.h"
#include "filmbatch/PathNames.h"
#include "cli/TerminalText.h"

namespace {
using film::FilmEnvelope;
using film::FilmSummary;
using film::SummaryText;
using film::WrapperDescription;
using film::WrapperKind;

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

constexpr std::size_t CaptionWidth =
    15;  // "MacBinary Name:", the longest; captions stand right-aligned as in the dialog

const char* const MaskedNamesNote = "Extended characters in the player names are shown as dashes.\n";

std::string TextOf(const FilmSummary& summary, SummaryText which)
{
    return summary.Text(which).value_or("");
}

void AddLine(std::string& lines, std::string_view caption, std::string_view value)
{
    lines.append(CaptionWidth - caption.size(), ' ');
    lines += caption;
    lines += ' ';
    // Most values are printable ASCII, which the terminal rule leaves as they are.
    if (std::all_of(value.begin(), value.end(), [](char c) { return c >= 0x20 && c < 0x7F; }))
        lines += value;
    else
        lines += TerminalText(value);
    lines += '\n';
}

// Finder flags as four hexadecimal digits, as Macintosh tools show them.
std::string UpperHex(std::uint16_t value)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    return {Digits[value >> 12], Digits[(value >> 8) & 0xF], Digits[(value >> 4) & 0xF], Digits[value & 0xF]};
}

void AddWrapperLines(std::string& lines, const std::string& path, const WrapperDescription& wrapper)
{
    AddLine(lines, "Wrapper:", film::WrapperSummary(wrapper, SplitPath(path).name));
    if (wrapper.Name)
        AddLine(lines, "Wrapped Name:", *wrapper.Name);
    if (wrapper.Type || wrapper.Creator) {
        std::string typeAndCreator = wrapper.Type.value_or("") + "/" + wrapper.Creator.value_or("");
        if (wrapper.FinderFlags)
            typeAndCreator += ", flags " + UpperHex(*wrapper.FinderFlags);
        AddLine(lines, "Type/Creator:", typeAndCreator);
    }
    if (wrapper.Created || wrapper.Modified)
        AddLine(lines, "Dates:",
                "created " + wrapper.Created.value_or("unknown") + ", modified " +
                    wrapper.Modified.value_or("unknown"));
    if (const auto warning = BytesAfterFilmWarning(wrapper))
        lines += *warning + "\n";
}

std::string Hex(std::string_view bytes)
{
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        hex += Digits[static_cast<unsigned char>(c) >> 4];
        hex += Digits[static_cast<unsigned char>(c) & 0xF];
    }
    return hex;
}

// An 8-bit text by the program's text rule; bytes that are not UTF-8 also as hex, under key + "_hex", so
// no two texts give the same line.
void PutText(JsonObject& object, std::string_view key, std::string_view bytes)
{
    object.Text(key, AnsiToUtf8(bytes));
    if (!IsValidUtf8(bytes))
        object.Text(std::string(key) + "_hex", Hex(bytes));
}

JsonObject HeaderObject(const film::FilmHeader& header)
{
    JsonObject object;
    object.Number("game_kind", header.GameKind)
        .Number("netgame_type", header.NetgameType)
        .Number("difficulty", header.Difficulty)
        .Number("players", header.Players)
        .Boolean("teams", header.Teams)
        .Boolean("veterans", header.Veterans);
    PutText(object, "map_tag", header.MapTag);
    std::vector<std::string> names;
    std::vector<std::string> hexNames;
    bool allUtf8 = true;
    for (const std::string& name : header.PlayerNames) {
        names.push_back(AnsiToUtf8(name));
        hexNames.push_back(Hex(name));
        allUtf8 = allUtf8 && IsValidUtf8(name);
    }
    object.Texts("player_names", names);
    if (!allUtf8)
        object.Texts("player_names_hex", hexNames);
    return object;
}

JsonObject WrapperObject(const std::string& path, const WrapperDescription& wrapper)
{
    JsonObject object;
    object.Text("kind", film::WrapperKindKey(wrapper.Kind))
        .Text("summary", AnsiToUtf8(film::WrapperSummary(wrapper, SplitPath(path).name)));
    if (wrapper.Version)
        object.Number("version", *wrapper.Version);
    if (wrapper.CrcOk)
        object.Boolean("crc_ok", *wrapper.CrcOk);
    if (wrapper.Name)
        PutText(object, "name", *wrapper.Name);
    if (wrapper.Type)
        PutText(object, "type", *wrapper.Type);
    if (wrapper.Creator)
        PutText(object, "creator", *wrapper.Creator);
    const std::pair<const char*, std::optional<std::uint64_t>> numbers[] = {
        {"finder_flags", wrapper.FinderFlags},
        {"data_fork_offset", wrapper.DataForkOffset},
        {"data_fork_length", wrapper.DataForkLength},
        {"resource_fork_length", wrapper.ResourceForkLength},
        {"secondary_header_length", wrapper.SecondaryHeaderLength},
    };
    for (const auto& [key, value] : numbers)
        if (value)
            object.Number(key, static_cast<std::int64_t>(*value));
    if (wrapper.Created)
        object.Text("created", *wrapper.Created);
    if (wrapper.Modified)
        object.Text("modified", *wrapper.Modified);
    if (!wrapper.Entries.empty()) {
        std::vector<JsonObject> entries;
        for (const film::WrapperEntry& entry : wrapper.Entries)
            entries.push_back(
                JsonObject().Number("id", entry.Id).Number("offset", entry.Offset).Number("length", entry.Length));
        object.Objects("entries", entries);
    }
    if (wrapper.Problem)
        object.Text("problem", film::WrapperFaultKey(wrapper.Problem->Fault))
            .Text("problem_text", AnsiToUtf8(wrapper.Problem->Text));
    if (const auto warning = BytesAfterFilmWarning(wrapper))
        object.Number("bytes_after_data_fork", static_cast<std::int64_t>(wrapper.BytesAfterDataFork()))
            .Text("warning", *warning);
    return object;
}
}  // namespace

std::optional<std::string> BytesAfterFilmWarning(const WrapperDescription& wrapper)
{
    const std::uint64_t after = wrapper.BytesAfterDataFork();
    if (after == 0)
        return std::nullopt;
    return std::to_string(after) + " bytes after the film (resource fork or padding) would be copied";
}

std::string SummaryAsText(const std::string& path, const InfoOfFile& info)
{
    const FilmSummary& summary = info.summary;
    std::string lines;
    lines.reserve(1024);  // the block of a film with its wrapper, without growing on the way
    lines += TerminalText(path);
    lines += '\n';
    AddLine(lines, "Envelope:", summary.Envelope == FilmEnvelope::MacBinary ? "MacBinary" : "bare");
    AddLine(lines, "Film:", summary.IsFilm ? "yes" : "no");
    if (summary.IsFilm) {
        for (const TextField& field : TextFields)
            AddLine(lines, field.caption, TextOf(summary, field.which));
        if (summary.HasExtendedCharacters)
            lines += MaskedNamesNote;
    }
    AddWrapperLines(lines, path, info.wrapper);
    return lines;
}

std::string SummaryAsJson(const std::string& path, const InfoOfFile& info)
{
    const FilmSummary& summary = info.summary;
    JsonObject object;
    object.Text("file", AnsiToUtf8(path))
        .Text("envelope", summary.Envelope == FilmEnvelope::MacBinary ? "macbinary" : "bare")
        .Boolean("is_film", summary.IsFilm)
        .Boolean("has_extended_characters", summary.HasExtendedCharacters);
    for (const TextField& field : TextFields)
        object.Text(field.jsonKey, AnsiToUtf8(TextOf(summary, field.which)));
    if (!IsValidUtf8(path))
        object.Text("file_hex", Hex(path));
    if (info.header)
        object.Object("header", HeaderObject(*info.header));
    object.Object("wrapper", WrapperObject(path, info.wrapper)).Number("format", InfoJsonFormat);
    return object.Str() + '\n';
}

std::string ErrorAsJson(const std::string& path, const std::string& message)
{
    JsonObject object;
    object.Text("file", AnsiToUtf8(path)).Text("error", AnsiToUtf8(message));
    if (!IsValidUtf8(path))
        object.Text("file_hex", Hex(path));
    return object.Number("format", InfoJsonFormat).Str() + '\n';
}
