#include "app/SummaryDisplay.h"

#include "app/ProgramObjects.h"
#include "app/SummaryLabels.h"

void SummaryDisplay::OnEnvelopeKnown(film::FilmEnvelope envelope)
{
    m_enableConversion(envelope == film::FilmEnvelope::MacBinary);
    g_envelope = envelope;
}

void SummaryDisplay::OnTextSet(film::SummaryText which, const std::string& text)
{
    m_dialog.SetDlgItemText(SummaryLabelId(which), text.c_str());
}
