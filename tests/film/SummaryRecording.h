#pragma once

#include <array>
#include <string>
#include <vector>

#include "film/FilmSummary.h"

// The nine texts in label order.
inline constexpr std::array<SummaryText, 9> AllSummaryTexts = {
    SummaryText::Name,       SummaryText::MacBinaryName, SummaryText::Map,
    SummaryText::NetgameType, SummaryText::Players,      SummaryText::Difficulty,
    SummaryText::Teams,      SummaryText::Veterans,      SummaryText::PlayerNames,
};

const char* SummaryTextName(SummaryText which);

// Writes down what the decoder reports, as "Envelope MacBinary" and "Players=2".
class RecordingObserver : public FilmSummaryObserver {
public:
    void OnEnvelopeKnown(FilmEnvelope envelope) override;
    void OnTextSet(SummaryText which, const std::string& text) override;

    std::vector<std::string> Events;
};
