#include "cli/ConvertCommand.h"

#include <algorithm>
#include <ostream>

#include "framework/include/CFile.h"
#include "framework/include/FileErrorMessage.h"
#include "framework/include/FileNames.h"
#include "cli/FileErrorNote.h"
#include "cli/OutputNaming.h"
#include "cli/TerminalText.h"
#include "film/FilmConversion.h"
#include "filmfiles/FilmFileConversion.h"
#include "filmfiles/OneLineMessage.h"

namespace {
struct Outcome {
    ExitStatus status;
    std::string message;
    std::string note;  // a second line, if any
};

Outcome ConvertOne(const std::string& inputPath, const BatchOutputNames::Choice& name, const ConvertRequest& request)
{
    const std::string& outputPath = name.outputPath;
    const FilmFileConversionOutcome outcome =
        ConvertFilmFile(inputPath, outputPath, {request.dataFork, request.ignoreCrc, name.replace});
    switch (outcome.result) {
    case FilmFileConversionOutcome::Result::Converted:
        return {ExitDone, film::ConversionMessage(film::ConversionResult::Converted, outputPath), {}};
    case FilmFileConversionOutcome::Result::NameTaken:
        return {ExitRefused, FullFileName(outputPath) + " already exists; use --force to replace it.", {}};
    case FilmFileConversionOutcome::Result::Refused: break;
    }
    // What the user can do about a CRC that does not match.
    return {ExitRefused, outcome.refusal + (outcome.crcMismatch ? " Use --ignore-crc to convert it anyway." : ""), {}};
}
}  // namespace

ExitStatus RunConvert(const ConvertRequest& request, std::ostream& out, std::ostream& err)
{
    ExitStatus status = ExitDone;
    ConvertOutputNames names(request);
    for (const std::string& inputPath : request.files) {
        Outcome outcome;
        try {
            const BatchOutputNames::Choice name = names.For(inputPath);
            outcome = ConvertOne(inputPath, name, request);
            if (outcome.status == ExitDone)
                names.Made(name.outputPath);
        } catch (const CFileException& error) {
            outcome = {ExitFailed, FileErrorMessage(error).str(), FileErrorNote(error)};
        }
        std::ostream& stream = outcome.status == ExitDone ? out : err;
        stream << TerminalText(inputPath + ": " + OnOneLine(outcome.message)) << '\n';
        if (!outcome.note.empty())
            stream << TerminalText(inputPath + ": " + outcome.note) << '\n';
        status = std::max(status, outcome.status);
    }
    return status;
}
