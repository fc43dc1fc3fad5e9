#include "film/FilmConversion.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "film/ConversionInput.h"
#include "film/ConversionOutput.h"
#include "film/TextCharacters.h"

namespace film {

namespace {

// Discards the output unless it was completed, so that nothing that ends the conversion early (a
// refusal, a file error, any exception) leaves a half-written file.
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

}  // namespace

ConversionResult ConvertFilm(ConversionInput& input, FilmEnvelope envelope, const std::string& outputName,
                             ConversionOutput& output)
{
    // Refusals leave both files exactly as they were.
    if (CharacterCount(outputName) > MaximumOutputNameLength)
        return ConversionResult::NameTooLong;
    if (envelope != FilmEnvelope::MacBinary)
        return ConversionResult::NotMacBinary;

    const std::uint64_t dataOffset = FilmDataOffset(envelope);
    input.SeekFromStart(dataOffset);
    const std::uint64_t length = input.Length();
    output.Create(outputName);
    PendingOutput pending(output);

    // Everything after the envelope is film data (the fork lengths it records are ignored), up to where the
    // file ended when the copy began. A short read does not end the copy; a read that delivers nothing
    // before that end, or a file that goes on past it, means the file changed under the copy.
    const auto block = std::make_unique_for_overwrite<char[]>(ConversionBlockSize);
    const std::uint64_t end = std::max(length, dataOffset);
    std::uint64_t position = dataOffset;
    while (position < end) {
        const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(ConversionBlockSize, end - position));
        const std::size_t count = input.Read(block.get(), wanted);
        if (count == 0)
            break;
        output.Write(block.get(), count);
        position += count;
    }
    if (position != end || input.Length() != length)
        input.RaiseChangedWhileCopied();

    pending.Complete();
    // Closed only now: a conversion that fails keeps the input open for another try.
    input.Close();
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
