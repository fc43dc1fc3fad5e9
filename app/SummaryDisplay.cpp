/*
 * Passes the summary's events to the main dialog: only a MacBinary envelope offers conversion, and
 * each envelope is recorded for Convert; each text goes to its label.
 */
#include "app/SummaryDisplay.h"

#include "app/MainDialog.h"
#include "app/ProgramObjects.h"
#include "app/SummaryLabels.h"

void SummaryDisplay::OnEnvelopeKnown(film::FilmEnvelope envelope)
{
    m_dialog.EnableConversion(envelope == film::FilmEnvelope::MacBinary);
    g_envelope = envelope;
}

void SummaryDisplay::OnTextSet(film::SummaryText which, const std::string& text)
{
    m_dialog.SetDlgItemText(SummaryLabelId(which), text.c_str());
}
