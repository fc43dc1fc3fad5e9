#pragma once

#include <functional>

#include "framework/include/CWnd.h"
#include "film/FilmSummary.h"

// Shows a film in the main dialog while its header is decoded: conversion is offered or withdrawn as soon
// as the envelope is known, and each label gets its text the moment the text is set, so a read that fails
// part-way leaves on screen what was decoded before it.
class SummaryDisplay : public film::FilmSummaryObserver {
public:
    // enableConversion offers conversion (TRUE) or withdraws it (FALSE).
    SummaryDisplay(CWnd& dialog, std::function<void(BOOL)> enableConversion)
        : m_dialog(dialog), m_enableConversion(std::move(enableConversion))
    {
    }

    void OnEnvelopeKnown(film::FilmEnvelope envelope) override;
    void OnTextSet(film::SummaryText which, const std::string& text) override;

private:
    CWnd& m_dialog;
    std::function<void(BOOL)> m_enableConversion;
};
