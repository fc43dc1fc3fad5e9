#include "SummaryDisplay.h"

#include "MainDialog.h"
#include "ProgramObjects.h"
#include "SummaryLabels.h"

void SummaryDisplay::OnEnvelopeKnown(FilmEnvelope envelope)
{
    m_dialog.EnableConversion(envelope == FilmEnvelope::MacBinary);
    g_envelope = envelope;
}

void SummaryDisplay::OnTextSet(SummaryText which, const std::string& text)
{
    m_dialog.SetDlgItemText(SummaryLabelId(which), text.c_str());
}
