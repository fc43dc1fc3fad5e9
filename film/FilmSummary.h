#pragma once

#include <optional>
#include <string>

#include "film/FilmLayout.h"

namespace film {

class FilmInput;

// The nine display texts, in the order the dialog's information labels list them.
enum class SummaryText { Name, MacBinaryName, Map, NetgameType, Players, Difficulty, Teams, Veterans, PlayerNames };

// The decoded header of one opened file. Texts are raw 8-bit bytes from the film; a text stays empty
// (no value) until decoding sets it.
struct FilmSummary {
    FilmEnvelope Envelope = FilmEnvelope::Bare;
    bool IsFilm = false;
    bool HasExtendedCharacters = false;
    std::optional<std::string> Name;
    std::optional<std::string> MacBinaryName;
    std::optional<std::string> Map;
    std::optional<std::string> NetgameType;
    std::optional<std::string> Players;
    std::optional<std::string> Difficulty;
    std::optional<std::string> Teams;
    std::optional<std::string> Veterans;
    std::optional<std::string> PlayerNames;

    std::optional<std::string>& Text(SummaryText which);
    const std::optional<std::string>& Text(SummaryText which) const;
};

// Lets a caller act while decoding runs: the dialog enables conversion once the envelope is known and
// shows each text as soon as it is set, so a failure later on leaves what was already decoded on screen.
class FilmSummaryObserver {
public:
    virtual ~FilmSummaryObserver() = default;
    // Envelope known and both tags read; IsFilm is not decided yet.
    virtual void OnEnvelopeKnown(FilmEnvelope /*envelope*/) {}
    // Called every time a text is set (a text may be set twice, e.g. Players then "Single").
    virtual void OnTextSet(SummaryText /*which*/, const std::string& /*text*/) {}
};

// Decodes the header of a freshly opened stream into summary. File errors propagate; summary then holds
// the texts set before the failure.
void ReadFilmSummary(FilmInput& stream, FilmSummary& summary, FilmSummaryObserver* observer = nullptr);
// The same for a film that starts filmOffset bytes into stream, whatever its byte 0 says: a film found
// inside a wrapper. A MacBinary envelope's name is read at its place in stream.
void ReadFilmSummaryAt(FilmInput& stream, FilmEnvelope envelope, std::uint64_t filmOffset, FilmSummary& summary);

extern const char* const ExtendedCharacterWarning;

}  // namespace film
