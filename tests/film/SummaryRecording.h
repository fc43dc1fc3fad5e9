#pragma once

#include <array>
#include <string>
#include <vector>

#include "film/FilmSummary.h"

// The nine texts in label order.
inline constexpr std::array<film::SummaryText, 9> AllSummaryTexts = {
    film::SummaryText::Name,        film::SummaryText::MacBinaryName, film::SummaryText::Map,
    film::SummaryText::NetgameType, film::SummaryText::Players,       film::SummaryText::Difficulty,
    film::SummaryText::Teams,       film::SummaryText::Veterans,      film::SummaryText::PlayerNames,
};

const char* SummaryTextName(film::SummaryText which);

// Writes down what the decoder reports, as "Envelope MacBinary" and "Players=2".
class RecordingObserver : public film::FilmSummaryObserver {
public:
    void OnEnvelopeKnown(film::FilmEnvelope envelope) override;
    void OnTextSet(film::SummaryText which, const std::string& text) override;

    std::vector<std::string> Events;
};
