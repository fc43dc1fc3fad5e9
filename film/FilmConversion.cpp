#include "film/FilmConversion.h"

#include <algorithm>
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
    if (utf8::CharacterCount(outputName) > MaximumOutputNameLength)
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
    CopyInputRange(input, dataOffset, std::max(length, dataOffset), length, output);
    pending.Complete();
    // Closed only now: a conversion that fails keeps the input open for another try.
    input.Close();
    return ConversionResult::Converted;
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
