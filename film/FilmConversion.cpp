#include "film/FilmConversion.h"

#include <array>
#include <stdexcept>

#include "film/ConversionInput.h"
#include "film/ConversionOutput.h"

namespace film {

ConversionResult ConvertFilm(ConversionInput& input, FilmEnvelope envelope, const std::string& outputName,
                             ConversionOutput& output)
{
    // Refusals leave both files exactly as they were.
    if (outputName.size() > MaximumOutputNameLength)
        return ConversionResult::NameTooLong;
    if (envelope != FilmEnvelope::MacBinary)
        return ConversionResult::NotMacBinary;

    output.Close();  // left open by an earlier conversion that failed part-way
    input.SeekFromStart(FilmDataOffset(envelope));
    output.Create(outputName);

    // Everything after the envelope is film data (the fork lengths it records are ignored), so only a
    // read that delivers nothing ends the copy.
    std::array<char, ConversionBlockSize> block;
    while (const std::size_t count = input.Read(block.data(), block.size()))
        output.Write(block.data(), count);

    input.Close();
    output.Close();
    return ConversionResult::Converted;
}

std::string ConversionMessage(ConversionResult result, const std::string& outputName)
{
    switch (result) {
    case ConversionResult::Converted:
        return "Conversion complete.\n\nFile written to " + outputName + ".";
    case ConversionResult::NameTooLong:
        return "The Output file name must be 31 characters or less.\nMyth will not be able to read the file otherwise.";
    case ConversionResult::NotMacBinary:
        return "This is not a Macintosh Myth film.\n"
               "This program requires a film from the Macintosh version of Myth for conversion.";
    }
    throw std::invalid_argument("ConversionMessage: not a conversion result");
}

}  // namespace film
