/*
 * Turns what a film summary decoder reports into strings a test can compare. Each SummaryText gets
 * its label, and the observer appends one line per envelope or text event, in the order the calls
 * arrive.
 */
#include "tests/film/SummaryRecording.h"

using namespace film;

const char* SummaryTextName(SummaryText which)
{
    switch (which) {
    case SummaryText::Name: return "Name";
    case SummaryText::MacBinaryName: return "MacBinaryName";
    case SummaryText::Map: return "Map";
    case SummaryText::NetgameType: return "NetgameType";
    case SummaryText::Players: return "Players";
    case SummaryText::Difficulty: return "Difficulty";
    case SummaryText::Teams: return "Teams";
    case SummaryText::Veterans: return "Veterans";
    case SummaryText::PlayerNames: return "PlayerNames";
    }
    // A value outside the nine named cases falls through the switch to this mark.
    return "?";
}

void RecordingObserver::OnEnvelopeKnown(FilmEnvelope envelope)
{
    Events.push_back(envelope == FilmEnvelope::MacBinary ? "Envelope MacBinary" : "Envelope Bare");
}

void RecordingObserver::OnTextSet(SummaryText which, const std::string& text)
{
    Events.push_back(std::string(SummaryTextName(which)) + "=" + text);
}
