#include "cli/InfoReport.h"

#include <array>
#include <cstdio>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/framework/include/AnsiText.h"
#include "cli/PathNames.h"
#include "cli/TerminalText.h"

namespace {
using film::FilmEnvelope;
using film::FilmSummary;
using film::SummaryText;
using film::WrapperDescription;
using film::WrapperKind;
using Json = nlohmann::ordered_json;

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

void AddWrapperLines(std::string& lines, const std::string& path, const WrapperDescription& wrapper)
{
    AddLine(lines, "Wrapper:", film::WrapperSummary(wrapper, SplitPath(path).name));
    if (wrapper.Name)
        AddLine(lines, "Wrapped Name:", *wrapper.Name);
    if (wrapper.Type || wrapper.Creator) {
        char flags[16] = "";
        if (wrapper.FinderFlags)
            std::snprintf(flags, sizeof flags, ", flags %04X", *wrapper.FinderFlags);
        AddLine(lines, "Type/Creator:", wrapper.Type.value_or("") + "/" + wrapper.Creator.value_or("") + flags);
    }
    if (wrapper.Created || wrapper.Modified)
        AddLine(lines, "Dates:", "created " + wrapper.Created.value_or("unknown") + ", modified "
                                     + wrapper.Modified.value_or("unknown"));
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
void PutText(Json& object, const std::string& key, std::string_view bytes)
{
    object[key] = AnsiToUtf8(bytes);
    if (!IsValidUtf8(bytes))
        object[key + "_hex"] = Hex(bytes);
}

Json HeaderObject(const film::FilmHeader& header)
{
    Json object;
    object["game_kind"] = header.GameKind;
    object["netgame_type"] = header.NetgameType;
    object["difficulty"] = header.Difficulty;
    object["players"] = header.Players;
    object["teams"] = header.Teams;
    object["veterans"] = header.Veterans;
    PutText(object, "map_tag", header.MapTag);
    Json names = Json::array();
    Json hexNames = Json::array();
    bool allUtf8 = true;
    for (const std::string& name : header.PlayerNames) {
        names.push_back(AnsiToUtf8(name));
        hexNames.push_back(Hex(name));
        allUtf8 = allUtf8 && IsValidUtf8(name);
    }
    object["player_names"] = std::move(names);
    if (!allUtf8)
        object["player_names_hex"] = std::move(hexNames);
    return object;
}

Json WrapperObject(const std::string& path, const WrapperDescription& wrapper)
{
    Json object;
    object["kind"] = film::WrapperKindKey(wrapper.Kind);
    object["summary"] = AnsiToUtf8(film::WrapperSummary(wrapper, SplitPath(path).name));
    if (wrapper.Version)
        object["version"] = *wrapper.Version;
    if (wrapper.CrcOk)
        object["crc_ok"] = *wrapper.CrcOk;
    if (wrapper.Name)
        PutText(object, "name", *wrapper.Name);
    if (wrapper.Type)
        PutText(object, "type", *wrapper.Type);
    if (wrapper.Creator)
        PutText(object, "creator", *wrapper.Creator);
    if (wrapper.FinderFlags)
        object["finder_flags"] = *wrapper.FinderFlags;
    if (wrapper.DataForkOffset)
        object["data_fork_offset"] = *wrapper.DataForkOffset;
    if (wrapper.DataForkLength)
        object["data_fork_length"] = *wrapper.DataForkLength;
    if (wrapper.ResourceForkLength)
        object["resource_fork_length"] = *wrapper.ResourceForkLength;
    if (wrapper.SecondaryHeaderLength)
        object["secondary_header_length"] = *wrapper.SecondaryHeaderLength;
    if (wrapper.Created)
        object["created"] = *wrapper.Created;
    if (wrapper.Modified)
        object["modified"] = *wrapper.Modified;
    if (!wrapper.Entries.empty()) {
        Json entries = Json::array();
        for (const film::WrapperEntry& entry : wrapper.Entries)
            entries.push_back({{"id", entry.Id}, {"offset", entry.Offset}, {"length", entry.Length}});
        object["entries"] = std::move(entries);
    }
    if (wrapper.Problem) {
        object["problem"] = film::WrapperFaultKey(wrapper.Problem->Fault);
        object["problem_text"] = AnsiToUtf8(wrapper.Problem->Text);
    }
    if (const auto warning = BytesAfterFilmWarning(wrapper)) {
        object["bytes_after_data_fork"] = wrapper.BytesAfterDataFork();
        object["warning"] = *warning;
    }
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
    AddWrapperLines(lines, path, info.wrapper);
    return lines;
}

std::string SummaryAsJson(const std::string& path, const InfoOfFile& info)
{
    const FilmSummary& summary = info.summary;
    Json object;
    object["file"] = AnsiToUtf8(path);
    object["envelope"] = summary.Envelope == FilmEnvelope::MacBinary ? "macbinary" : "bare";
    object["is_film"] = summary.IsFilm;
    object["has_extended_characters"] = summary.HasExtendedCharacters;
    for (const TextField& field : TextFields)
        object[field.jsonKey] = AnsiToUtf8(TextOf(summary, field.which));
    if (!IsValidUtf8(path))
        object["file_hex"] = Hex(path);
    if (info.header)
        object["header"] = HeaderObject(*info.header);
    object["wrapper"] = WrapperObject(path, info.wrapper);
    object["format"] = InfoJsonFormat;
    return object.dump() + '\n';
}

std::string ErrorAsJson(const std::string& path, const std::string& message)
{
    Json object;
    object["file"] = AnsiToUtf8(path);
    object["error"] = AnsiToUtf8(message);
    if (!IsValidUtf8(path))
        object["file_hex"] = Hex(path);
    object["format"] = InfoJsonFormat;
    return object.dump() + '\n';
}
