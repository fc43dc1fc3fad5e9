/*
 * Writes one wrapper's data fork to a new output file, or returns why it does not. ConvertDataFork
 * first asks DataForkRefusalFor, which checks the output name length before the wrapper checks the
 * planner also makes. It then decodes a BinHex file again from its start, or copies a byte range
 * for the other kinds. Both paths create the output, hold it in a PendingOutput, and complete it
 * only at the end. The input is closed only on success.
 */
#include "film/DataForkConversion.h"

#include <memory>

#include "film/BinHexDecoder.h"
#include "film/ConversionInput.h"
#include "film/ConversionOutput.h"
#include "film/FilmConversion.h"
#include "film/PendingOutput.h"
#include "film/RangeCopy.h"
#include "utf8/TextCharacters.h"

namespace film {

namespace {
DataForkResult Refused(DataForkRefusal refusal, std::string reason)
{
    return {refusal, std::move(reason)};
}

DataForkResult Damaged(const WrapperDescription& wrapper)
{
    return Refused(DataForkRefusal::Damaged,
                   "The " + WrapperKindText(wrapper) + " wrapper is damaged: " + wrapper.Problem->Text + ".");
}

DataForkResult CrcMismatch(const WrapperDescription& wrapper)
{
    return Refused(DataForkRefusal::CrcMismatch,
                   "The " + WrapperKindText(wrapper) + " wrapper's CRC does not match: the file is damaged.");
}

}  // namespace

std::optional<DataForkResult> DataForkRefusalFor(const WrapperDescription& wrapper, std::string_view fileName,
                                                 const std::string& outputName, bool ignoreCrc)
{
    // Counts characters, not UTF-8 bytes, so a 31-character name with accented letters still
    // passes.
    if (utf8::CharacterCount(outputName) > MaximumOutputNameLength)
        return Refused(DataForkRefusal::NameTooLong, ConversionMessage(ConversionResult::NameTooLong, outputName));
    switch (wrapper.Kind) {
    case WrapperKind::None:
        return Refused(DataForkRefusal::NoWrapper,
                       wrapper.Problem ? "This file has no Macintosh wrapper: " + wrapper.Problem->Text + "."
                                       : std::string("This file has no Macintosh wrapper to take a data fork from."));
    case WrapperKind::AppleDouble:
        return Refused(DataForkRefusal::HoldsNoFilm,
                       "This file holds no film: it is " + WrapperSummary(wrapper, fileName) + ".");
    default: break;
    }
    if (wrapper.Problem)
        return Damaged(wrapper);
    if (wrapper.CrcOk == false && !ignoreCrc)
        return CrcMismatch(wrapper);
    if (wrapper.Kind == WrapperKind::AppleSingle && !wrapper.DataForkOffset)
        return Refused(DataForkRefusal::NoDataFork, "This AppleSingle file holds no data fork.");
    return std::nullopt;
}

namespace {
DataForkResult CopyDataFork(ConversionInput& input, const WrapperDescription& wrapper, const std::string& outputName,
                            ConversionOutput& output)
{
    const std::uint64_t from = *wrapper.DataForkOffset;
    // end is one past the fork's last byte in the file.
    const std::uint64_t end = from + *wrapper.DataForkLength;
    input.SeekFromStart(from);
    const std::uint64_t length = input.Length();
    // A length differing from the one recorded when the wrapper was described means the file
    // changed in between.
    if (length != wrapper.FileLength)
        input.RaiseChangedWhileCopied();
    output.Create(outputName);
    PendingOutput pending(output);
    CopyInputRange(input, from, end, length, output);
    // Reached only if the copy returned normally. A throw earlier leaves the output uncompleted.
    pending.Complete();
    input.Close();
    return {};
}

DataForkResult DecodeDataFork(ConversionInput& input, const std::string& outputName, ConversionOutput& output,
                              bool ignoreCrc)
{
    constexpr std::size_t Piece = 64 * 1024;
    // The whole file is read again from byte 0, because the decoder must see the BinHex text from
    // its start. Decoded bytes go straight to the output through the callback.
    input.SeekFromStart(0);
    output.Create(outputName);
    PendingOutput pending(output);
    BinHexDecoder decoder([&](const char* bytes, std::size_t count) { output.Write(bytes, count); });
    const auto piece = std::make_unique_for_overwrite<char[]>(Piece);
    // Reads 64 KiB pieces until the input runs out or the decoder refuses more.
    for (std::size_t count; (count = input.Read(piece.get(), Piece)) > 0;) {
        if (!decoder.Feed(std::string_view(piece.get(), count)))
            break;
    }
    decoder.Finish();
    // Checked again on this pass: the file may have changed since it was described.
    const WrapperDescription& decoded = decoder.Description();
    // Any Problem is reported as damage. A decode that stops without a Problem but never finishes
    // means the BinHex text was not found this time.
    if (decoded.Problem || !decoder.Finished())
        return decoded.Problem ? Damaged(decoded) : Refused(DataForkRefusal::NoWrapper, "The BinHex line is gone.");
    // The CRC verdict is known only after decoding, so the output is already written. Returning
    // here skips Complete and leaves the input open.
    if (decoded.CrcOk == false && !ignoreCrc)
        return CrcMismatch(decoded);
    pending.Complete();
    input.Close();
    return {};
}
}  // namespace

DataForkResult ConvertDataFork(ConversionInput& input, const WrapperDescription& wrapper, std::string_view fileName,
                               const std::string& outputName, ConversionOutput& output, bool ignoreCrc)
{
    // Returned before either file is touched.
    if (auto refusal = DataForkRefusalFor(wrapper, fileName, outputName, ignoreCrc))
        return *refusal;
    if (wrapper.Kind == WrapperKind::BinHex)
        return DecodeDataFork(input, outputName, output, ignoreCrc);
    return CopyDataFork(input, wrapper, outputName, output);
}

}  // namespace film
