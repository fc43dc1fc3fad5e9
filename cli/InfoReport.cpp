/*
 * Turns a FileDescription into info's output for one file: caption-aligned text lines, or a single
 * JSON line, always appended to the caller's buffer. Text values go through TerminalText. JSON
 * texts go through PutUtf8 and PutText, which convert 8-bit bytes to UTF-8 and add a hex copy
 * where the bytes are not already valid UTF-8. Both layouts take the film fields from the
 * TextFields table, so captions and JSON keys stay in step. The outermost wrapper layer also
 * carries the conversion plan's copy warning.
 */
#include "cli/InfoReport.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/include/AnsiText.h"
#include "cli/JsonObject.h"
#include "filmfiles/PathNames.h"
#include "cli/TerminalText.h"

namespace {
using film::FilmEnvelope;
using film::FilmSummary;
using film::SummaryText;
using film::WrapperDescription;
using film::WrapperKind;

// Ties one summary text to its text caption and its JSON key; both layouts walk the same table.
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

// Appended once after the film fields, and only when the summary reports extended characters.
const char* const MaskedNamesNote = "Extended characters in the player names are shown as dashes.\n";

// True for an empty text too, so empty values take the plain-ASCII path everywhere.
bool IsAscii(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A text the summary lacks comes back empty rather than being skipped, so every caption keeps its
// line and every JSON key appears.
std::string_view TextOf(const FilmSummary& summary, SummaryText which)
{
    const std::optional<std::string>& text = summary.Text(which);
    return text ? std::string_view(*text) : std::string_view();
}

void AddLine(std::string& lines, std::string_view caption, std::string_view value)
{
    // Pads so that captions end in one column: "Map:" (4 characters) gets 11 spaces to reach
    // CaptionWidth 15. Captions must not exceed CaptionWidth, since the subtraction is unsigned.
    lines.append(CaptionWidth - caption.size(), ' ');
    lines += caption;
    lines += ' ';
    // Only the value is filtered; captions are the program's own ASCII.
    lines += TerminalText(value);
    lines += '\n';
}

// Finder flags as four hexadecimal digits, as Macintosh tools show them.
std::string UpperHex(std::uint16_t value)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    // Each shift picks one nibble, highest first: 0x0100 gives "0100".
    return {Digits[value >> 12], Digits[(value >> 8) & 0xF], Digits[(value >> 4) & 0xF], Digits[value & 0xF]};
}

// Layers appears only when there is more than one layer or the description was cut off as too
// deep; each other line appears only when its fields are known.
void AddWrapperLines(std::string& lines, std::string_view path, const film::FileDescription& file)
{
    const WrapperDescription& wrapper = file.Outermost();
    AddLine(lines, "Wrapper:", film::WrapperSummary(wrapper, FileNamePart(path)));
    if (file.Layers.size() > 1 || file.TooDeep)
        AddLine(lines, "Layers:", film::LayersText(file));
    if (wrapper.Name)
        AddLine(lines, "Wrapped Name:", *wrapper.Name);
    std::string value;
    // A missing half prints empty, so a type of "TEXT" alone gives "TEXT/". Flags are shown only
    // inside this line, so flags without a type or creator are not printed.
    if (wrapper.Type || wrapper.Creator) {
        value.append(wrapper.Type.value_or("")).append("/").append(wrapper.Creator.value_or(""));
        if (wrapper.FinderFlags)
            value.append(", flags ").append(UpperHex(*wrapper.FinderFlags));
        AddLine(lines, "Type/Creator:", value);
    }
    // Either date alone still prints both parts, with the missing one as "unknown".
    if (wrapper.Created || wrapper.Modified) {
        // assign, not append: the buffer still holds the Type/Creator text.
        value.assign("created ").append(wrapper.Created.value_or("unknown"));
        value.append(", modified ").append(wrapper.Modified.value_or("unknown"));
        AddLine(lines, "Dates:", value);
    }
    // The warning is built here from numbers and fixed words, so it goes in as it is, outside the
    // caption column.
    if (const auto warning = BytesBesideFilmWarning(file.Plan))
        lines.append(*warning).append("\n");
}

// Two lowercase digits per byte, high nibble first: bytes 0xC9 0x0A give "c90a".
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

// An 8-bit text by the program's text rule, which leaves ASCII as it is.
void PutUtf8(JsonObject& object, std::string_view key, std::string_view bytes)
{
    // ASCII skips the conversion, which would leave it unchanged anyway.
    if (IsAscii(bytes))
        object.Text(key, bytes);
    else
        object.Text(key, AnsiToUtf8(bytes));
}

// The same; bytes that are not UTF-8 also as hex, under key + "_hex", so no two texts give the same line.
void PutText(JsonObject& object, std::string_view key, std::string_view bytes)
{
    PutUtf8(object, key, bytes);
    // ASCII is also valid UTF-8, so the IsAscii test only spares the longer validation; both tests
    // must fail for the hex key to appear.
    if (!IsAscii(bytes) && !IsValidUtf8(bytes))
        object.Text(std::string(key) + "_hex", Hex(bytes));
}

// The film header's raw values. map_tag follows PutText's rule. For player names the ASCII and
// UTF-8 decisions are made for the whole list, so the two arrays keep matching indices.
JsonObject HeaderObject(const film::FilmHeader& header)
{
    JsonObject object;
    object.Reserve(256);
    object.Number("game_kind", header.GameKind)
        .Number("netgame_type", header.NetgameType)
        .Number("difficulty", header.Difficulty)
        .Number("players", header.Players)
        .Boolean("teams", header.Teams)
        .Boolean("veterans", header.Veterans);
    PutText(object, "map_tag", header.MapTag);
    const bool allAscii = std::all_of(header.PlayerNames.begin(), header.PlayerNames.end(),
                                      [](const std::string& name) { return IsAscii(name); });
    // All-ASCII names go out as they are, with no conversion and no hex array.
    if (allAscii) {
        object.Texts("player_names", header.PlayerNames);
        return object;
    }
    std::vector<std::string> names;
    std::vector<std::string> hexNames;
    bool allUtf8 = true;
    for (const std::string& name : header.PlayerNames) {
        names.push_back(AnsiToUtf8(name));
        hexNames.push_back(Hex(name));
        // One non-UTF-8 name is enough to emit the hex array, which then lists every name, so
        // player_names_hex[i] matches player_names[i].
        allUtf8 = allUtf8 && IsValidUtf8(name);
    }
    object.Texts("player_names", names);
    if (!allUtf8)
        object.Texts("player_names_hex", hexNames);
    return object;
}

// A wrapper layer; the outermost carries what the main dialog's rule would copy besides the film.
JsonObject WrapperObject(std::string_view path, const WrapperDescription& wrapper, const film::ConversionPlan* plan)
{
    JsonObject object;
    object.Reserve(512);
    // kind is always written. Every other member is written only when its optional is set, or when
    // its list is not empty.
    object.Text("kind", film::WrapperKindKey(wrapper.Kind));
    PutUtf8(object, "summary", film::WrapperSummary(wrapper, FileNamePart(path)));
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
    // The numeric optionals as one table, so each is written under its key only when set; the cast
    // to int64 keeps values below 2^63 unchanged.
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
    // Only the outermost layer is given a plan. With a null plan, or a plan that copies the film
    // alone, no warning is made and the byte counts are left out too.
    if (const auto warning = plan ? BytesBesideFilmWarning(*plan) : std::nullopt) {
        // Each count appears only when it is non-zero: a plan with trailing bytes only gives
        // bytes_after_data_fork and the warning, but no bytes_before_data_fork.
        if (plan->BytesBeforeFilm > 0)
            object.Number("bytes_before_data_fork", static_cast<std::int64_t>(plan->BytesBeforeFilm));
        if (plan->BytesAfterFilm > 0)
            object.Number("bytes_after_data_fork", static_cast<std::int64_t>(plan->BytesAfterFilm));
        object.Text("warning", *warning);
    }
    return object;
}
}  // namespace

std::optional<std::string> BytesBesideFilmWarning(const film::ConversionPlan& plan)
{
    // Leading bytes always take the two-count form: 128 before and 0 after reads "128 bytes before
    // and 0 bytes after the film would be copied".
    if (plan.BytesBeforeFilm > 0)
        return std::to_string(plan.BytesBeforeFilm) + " bytes before and " + std::to_string(plan.BytesAfterFilm) +
               " bytes after the film would be copied";
    // Trailing bytes alone take the one-count form.
    if (plan.BytesAfterFilm > 0)
        return std::to_string(plan.BytesAfterFilm) + " bytes after the film (resource fork or padding) would be copied";
    return std::nullopt;
}

// The path comes first on its own line, then the envelope and film lines. The nine film fields and
// the masked-names note appear only for a film; the wrapper lines appear in every case.
void AppendSummaryAsText(std::string& lines, std::string_view path, const film::FileDescription& file)
{
    const FilmSummary& summary = file.Summary;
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
    AddWrapperLines(lines, path, file);
}

// Unlike the text layout, the film fields are written even when the file is not a film, as empty
// strings where the summary lacks them, so every success line has the same keys.
void AppendSummaryAsJson(std::string& out, std::string_view path, const film::FileDescription& file)
{
    const FilmSummary& summary = file.Summary;
    JsonObject object;
    object.Reserve(1024);  // a film's line with its header and wrapper, without growing on the way
    PutUtf8(object, "file", path);
    object.Text("envelope", summary.Envelope == FilmEnvelope::MacBinary ? "macbinary" : "bare")
        .Boolean("is_film", summary.IsFilm)
        .Boolean("has_extended_characters", summary.HasExtendedCharacters);
    for (const TextField& field : TextFields)
        PutUtf8(object, field.jsonKey, TextOf(summary, field.which));
    // The same test as PutText but without the ASCII shortcut, and file_hex lands after the film
    // fields rather than next to file.
    if (!IsValidUtf8(path))
        object.Text("file_hex", Hex(path));
    // header appears only when the description has one.
    if (file.Header)
        object.Object("header", HeaderObject(*file.Header));
    // The outermost layer is the wrapper: its object is made once.
    std::vector<JsonObject> layers;
    layers.reserve(file.Layers.size());
    const JsonObject wrapper = WrapperObject(path, file.Outermost(), &file.Plan);
    // Deeper layers get no plan, so the copy warning appears only in wrapper and its copy at
    // layers[0].
    for (std::size_t layer = 0; layer < file.Layers.size(); ++layer)
        layers.push_back(layer == 0 ? wrapper : WrapperObject(path, file.Layers[layer], nullptr));
    // format ends every line, success or error, so a script can check the layout version on any
    // line.
    object.Object("wrapper", wrapper).Objects("layers", layers).Number("format", InfoJsonFormat);
    object.AppendTo(out);
    out += '\n';
}

// An error line carries only file, error and format, plus file_hex when needed; path and message
// are converted without the ASCII shortcut.
void AppendErrorAsJson(std::string& out, std::string_view path, const std::string& message)
{
    JsonObject object;
    object.Text("file", AnsiToUtf8(path)).Text("error", AnsiToUtf8(message));
    if (!IsValidUtf8(path))
        object.Text("file_hex", Hex(path));
    object.Number("format", InfoJsonFormat).AppendTo(out);
    out += '\n';
}
