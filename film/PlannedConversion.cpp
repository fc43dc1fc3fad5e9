#include "film/PlannedConversion.h"

#include <memory>
#include <vector>

#include "film/BinHexForkInput.h"
#include "film/ConversionInput.h"
#include "film/PendingOutput.h"
#include "film/RangeCopy.h"
#include "film/RangeInput.h"

namespace film {

namespace {
// The plan's steps as inputs one inside another, the last giving the bytes to write.
class StepInputs {
public:
    StepInputs(FilmInput& file, const std::vector<ConversionStep>& steps)
    {
        FilmInput* current = &file;
        for (const ConversionStep& step : steps) {
            if (step.What == ConversionStep::Kind::Range) {
                m_inputs.push_back(std::make_unique<RangeInput>(*current, step.Offset, step.Length));
            } else {
                auto decoded = std::make_unique<BinHexForkInput>(*current);
                m_decoded.push_back(decoded.get());
                m_inputs.push_back(std::move(decoded));
            }
            current = m_inputs.back().get();
        }
    }

    FilmInput& Last() { return *m_inputs.back(); }

    // What decoding each BinHex text to its end found, innermost first: its checks come after its forks.
    std::optional<RefusedConversion> CheckDecoded(bool ignoreCrc)
    {
        for (auto decoded = m_decoded.rbegin(); decoded != m_decoded.rend(); ++decoded) {
            const WrapperDescription& found = (*decoded)->DecodeToEnd();
            if (auto refused = DataForkRefusalFor(found, {}, ignoreCrc))
                return refused;
        }
        return std::nullopt;
    }

private:
    std::vector<std::unique_ptr<FilmInput>> m_inputs;
    std::vector<BinHexForkInput*> m_decoded;
};
}  // namespace

std::optional<RefusedConversion> WritePlannedConversion(ConversionInput& input, std::uint64_t fileLength,
                                                        const ConversionPlan& plan, const std::string& outputName,
                                                        ConversionOutput& output, bool ignoreCrc,
                                                        const StopRequest* stop)
{
    if (plan.Refused)
        return plan.Refused;
    if (input.Length() != fileLength)
        input.RaiseChangedWhileCopied();
    StepInputs steps(input, plan.Steps);
    output.Create(outputName);
    PendingOutput pending(output);
    const std::uint64_t copied = CopyBytes(steps.Last(), plan.Length, output, stop);
    // Checked again on this pass: the file may have changed since it was described.
    if (auto refused = steps.CheckDecoded(ignoreCrc))
        return refused;
    if (copied != plan.Length || input.Length() != fileLength)
        input.RaiseChangedWhileCopied();
    pending.Complete();
    return std::nullopt;
}

}  // namespace film
