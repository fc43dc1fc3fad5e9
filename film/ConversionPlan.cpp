/*
 * Works out which bytes of a described file a conversion writes, or why it writes none.
 * PlanConversion calls PlanSteps, which refuses a file wrapped too deep, then picks one of two
 * paths. With no layer or a lone outermost MacBinary, and DataForkOnly unset, it keeps the main
 * dialog's rule of bytes 128 to the end. Otherwise it checks each layer with DataForkRefusalFor
 * and lets AddDataFork take that layer's data fork from what the earlier steps gave. A plan that
 * ends up writing no bytes is then turned into a NoFilmData refusal.
 */
#include "film/ConversionPlan.h"

#include "film/FileDescription.h"
#include "film/FilmConversion.h"

namespace film {

namespace {
RefusedConversion Damaged(const WrapperDescription& wrapper)
{
    // Dereferences Problem, so this is called only once a wrapper's Problem is known to be set.
    return {ConversionRefusal::Damaged,
            "The " + WrapperKindText(wrapper) + " wrapper is damaged: " + wrapper.Problem->Text + "."};
}

ConversionPlan Refused(RefusedConversion refused)
{
    ConversionPlan plan;
    // Steps stay empty and Length stays 0, so a refused plan carries no bytes to write.
    plan.Refused = std::move(refused);
    return plan;
}

// Bytes 128 to the end of the file: the main dialog's rule for a file whose byte 0 is zero.
ConversionPlan AfterMacBinaryHeader(std::uint64_t fileLength)
{
    ConversionPlan plan;
    const std::uint64_t from = FilmLayout::MacBinaryHeaderLength;
    // The subtraction is guarded against unsigned wrap: a 1128-byte file gives offset 128 and
    // length 1000, while a 100-byte file gives length 0, which PlanConversion later refuses as
    // NoFilmData.
    plan.Length = fileLength > from ? fileLength - from : 0;
    plan.Steps.push_back({ConversionStep::Kind::Range, from, plan.Length});
    return plan;
}

// Takes one layer's data fork from what the steps so far give; two ranges in a row make one.
void AddDataFork(ConversionPlan& plan, const WrapperDescription& wrapper)
{
    // Dereferences the layer's optionals. PlanSteps calls this only for a layer DataForkRefusalFor
    // let through.
    plan.Length = *wrapper.DataForkLength;
    if (wrapper.Kind == WrapperKind::BinHex) {
        plan.Steps.push_back({ConversionStep::Kind::BinHexDataFork, 0, 0});
    } else if (!plan.Steps.empty() && plan.Steps.back().What == ConversionStep::Kind::Range) {
        // An inner offset counts from the start of the outer data fork, so the two add up. A
        // MacBinary fork at 128 holding an AppleSingle fork at 50 of 900 bytes becomes one range
        // at 178 of 900.
        ConversionStep& range = plan.Steps.back();
        range.Offset += *wrapper.DataForkOffset;
        range.Length = plan.Length;
    } else {
        // After a BinHex step, the range applies to the decoded fork rather than to the file.
        plan.Steps.push_back({ConversionStep::Kind::Range, *wrapper.DataForkOffset, plan.Length});
    }
}

std::string NoFilmDataReason(const FileDescription& file, const ConversionPlan& plan)
{
    if (file.FileLength == 0)
        return "This file is empty: it holds no film to write.";
    // A single step at byte 128 with at most one layer is the dialog-rule path. With no layer, the
    // header wording is avoided because no MacBinary layer was recognised.
    if (plan.Steps.size() == 1 && plan.Steps.front().Offset == FilmLayout::MacBinaryHeaderLength &&
        file.Layers.size() <= 1)
        return file.Layers.empty() ? "This file holds no film data: nothing follows its first 128 bytes."
                                   : "This file holds no film data: nothing follows its MacBinary header.";
    // Names the innermost wrapper, whose empty data fork left nothing.
    return "This file holds no film data: the data fork of its " + WrapperKindText(file.Layers.back()) +
           " wrapper is empty.";
}

ConversionPlan PlanSteps(const FileDescription& file, const ConversionChoices& choices, std::string_view fileName)
{
    // Checked before anything else, so a file past MaximumWrapperLayers is never planned from its
    // partial layer list.
    if (file.TooDeep)
        return Refused({ConversionRefusal::TooDeep, "This file is wrapped more than " +
                                                        std::to_string(MaximumWrapperLayers) +
                                                        " times over; it is not taken apart."});
    const std::vector<WrapperDescription>& layers = file.Layers;
    // The dialog rule goes only by the envelope verdict on byte 0, not by the layer's data fork
    // length. Any bytes the layer records around its fork are reported in BytesBeforeFilm and
    // BytesAfterFilm.
    const bool dialogRule = !choices.DataForkOnly &&
                            (layers.empty() || (layers.size() == 1 && layers.front().Kind == WrapperKind::MacBinary));
    if (dialogRule) {
        if (file.Summary.Envelope != FilmEnvelope::MacBinary)
            return Refused(
                {ConversionRefusal::NotMacBinary, ConversionMessage(ConversionResult::NotMacBinary, std::string())});
        ConversionPlan plan = AfterMacBinaryHeader(file.FileLength);
        if (!layers.empty()) {
            plan.BytesBeforeFilm = layers.front().BytesBeforeDataFork();
            plan.BytesAfterFilm = layers.front().BytesAfterDataFork();
        }
        return plan;
    }
    if (layers.empty())
        return Refused(*DataForkRefusalFor(file.Outermost(), fileName, choices.IgnoreCrc));
    ConversionPlan plan;
    // Layers are taken outermost first. The first refusal ends planning and discards the steps
    // built so far.
    for (const WrapperDescription& layer : layers) {
        if (auto refused = DataForkRefusalFor(layer, fileName, choices.IgnoreCrc))
            return Refused(std::move(*refused));
        AddDataFork(plan, layer);
    }
    return plan;
}
}  // namespace

std::optional<RefusedConversion> DataForkRefusalFor(const WrapperDescription& wrapper, std::string_view fileName,
                                                    bool ignoreCrc)
{
    // The order sets which refusal wins. A missing wrapper or an AppleDouble is named before any
    // damage, and damage before a CRC mismatch.
    switch (wrapper.Kind) {
    case WrapperKind::None:
        return RefusedConversion{ConversionRefusal::NoWrapper,
                                 wrapper.Problem
                                     ? "This file has no Macintosh wrapper: " + wrapper.Problem->Text + "."
                                     : std::string("This file has no Macintosh wrapper to take a data fork from.")};
    case WrapperKind::AppleDouble:
        return RefusedConversion{ConversionRefusal::HoldsNoFilm,
                                 "This file holds no film: it is " + WrapperSummary(wrapper, fileName) + "."};
    default: break;
    }
    if (wrapper.Problem)
        return Damaged(wrapper);
    // A CRC mismatch refuses only when ignoreCrc is false.
    if (wrapper.CrcOk == false && !ignoreCrc)
        return RefusedConversion{ConversionRefusal::CrcMismatch,
                                 "The " + WrapperKindText(wrapper) +
                                     " wrapper's CRC does not match: the file is damaged."};
    if (wrapper.Kind == WrapperKind::AppleSingle && !wrapper.DataForkOffset)
        return RefusedConversion{ConversionRefusal::NoDataFork, "This AppleSingle file holds no data fork."};
    return std::nullopt;
}

ConversionPlan PlanConversion(const FileDescription& file, const ConversionChoices& choices, std::string_view fileName)
{
    ConversionPlan plan = PlanSteps(file, choices, fileName);
    // Refused plans pass through unchanged, and only a plan that would write zero bytes gets a
    // reason here.
    if (!plan.Refused && plan.Length == 0)
        return Refused({ConversionRefusal::NoFilmData, NoFilmDataReason(file, plan)});
    return plan;
}

}  // namespace film
