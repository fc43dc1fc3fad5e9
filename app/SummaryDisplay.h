#pragma once

#include "film/FilmSummary.h"

class CMainDialog;

// Shows a film in the main dialog while its header is decoded: conversion is offered or withdrawn as soon
// as the envelope is known, and each label gets its text the moment the text is set, so a read that fails
// part-way leaves on screen what was decoded before it.
class SummaryDisplay : public film::FilmSummaryObserver {
public:
    explicit SummaryDisplay(CMainDialog& dialog) : m_dialog(dialog) {}

    void OnEnvelopeKnown(film::FilmEnvelope envelope) override;
    void OnTextSet(film::SummaryText which, const std::string& text) override;

private:
    CMainDialog& m_dialog;
};
