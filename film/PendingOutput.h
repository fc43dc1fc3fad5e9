#pragma once

#include "film/ConversionOutput.h"

namespace film {

// Discards the output unless it was completed, so that nothing that ends a conversion early (a refusal,
// a file error, any exception) leaves a half-written file.
class PendingOutput {
public:
    explicit PendingOutput(ConversionOutput& output) : m_output(output) {}
    ~PendingOutput()
    {
        if (!m_completed)
            m_output.Discard();
    }
    PendingOutput(const PendingOutput&) = delete;
    PendingOutput& operator=(const PendingOutput&) = delete;

    void Complete()
    {
        m_output.Complete();
        m_completed = true;
    }

private:
    ConversionOutput& m_output;
    bool m_completed = false;
};

}  // namespace film
