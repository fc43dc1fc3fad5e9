#include "app/SummaryDisplay.h"

#include "app/MainDialog.h"
#include "app/ProgramObjects.h"
#include "app/SummaryLabels.h"

void SummaryDisplay::OnEnvelopeKnown(FilmEnvelope envelope)
{
    m_dialog.EnableConversion(envelope == FilmEnvelope::MacBinary);
    g_envelope = envelope;
}

void SummaryDisplay::OnTextSet(SummaryText which, const std::string& text)
{
    m_dialog.SetDlgItemText(SummaryLabelId(which), text.c_str());
}
