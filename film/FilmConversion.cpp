#include "film/FilmConversion.h"

#include <stdexcept>

#include "film/ConversionInput.h"
#include "film/PendingOutput.h"
#include "film/RangeCopy.h"
#include "utf8/TextCharacters.h"

namespace film {

ConversionResult ConvertFilm(ConversionInput& input, FilmEnvelope envelope, const std::string& outputName,
                             ConversionOutput& output)
{
    // Refusals leave both files exactly as they were.
    if (!IsNameTheGameReads(outputName))
        return ConversionResult::NameTooLong;
    if (envelope != FilmEnvelope::MacBinary)
        return ConversionResult::NotMacBinary;

    const std::uint64_t dataOffset = FilmDataOffset(envelope);
    input.SeekFromStart(dataOffset);
    const std::uint64_t length = input.Length();
    output.Create(outputName);
    PendingOutput pending(output);

    // Everything after the envelope is film data (the fork lengths it records are ignored), up to where the
    // file ended when the copy began.
    const std::uint64_t filmLength = length > dataOffset ? length - dataOffset : 0;
    if (CopyBytes(input, filmLength, output) != filmLength || input.Length() != length)
        input.RaiseChangedWhileCopied();
    pending.Complete();
    // Closed only now: a conversion that fails keeps the input open for another try.
    input.Close();
    return ConversionResult::Converted;
}

bool IsNameTheGameReads(std::string_view name)
{
    return utf8::CharacterCount(name) <= MaximumOutputNameLength;
}

std::string ConversionMessage(ConversionResult result, const std::string& outputName)
{
    switch (result) {
    case ConversionResult::Converted: return "Conversion complete.\n\nFile written to " + outputName + ".";
    case ConversionResult::NameTooLong:
        return "The Output file name must be 31 characters or less.\nMyth will not be able to read the file otherwise.";
    case ConversionResult::NotMacBinary:
        return "This is not a Macintosh Myth film.\n"
               "This program requires a film from the Macintosh version of Myth for conversion.";
    }
    throw std::invalid_argument("ConversionMessage: not a conversion result");
}

}  // namespace film
