#include "cli/ConvertCommand.h"

#include <algorithm>
#include <optional>
#include <ostream>

#include "framework/include/CFile.h"
#include "framework/include/FileErrorMessage.h"
#include "framework/include/FileNames.h"
#include "cli/FileErrorNote.h"
#include "cli/InterruptedRun.h"
#include "cli/TerminalText.h"
#include "film/FilmConversion.h"
#include "film/StopRequest.h"
#include "filmbatch/BatchOutputNames.h"
#include "filmfiles/FilmFileConversion.h"
#include "filmfiles/OpenedFilmFile.h"
#include "filmfiles/PathNames.h"
#include "filmfiles/OneLineMessage.h"

namespace {
struct Outcome {
    ExitStatus status;
    std::string message;
    std::string note;  // a second line, if any
};

// Where convert writes the outputs of one run: -o's name as given; with --into or --template names made
// from the template (by default the dialog's "{title}-f") in --into's folder or beside each input, as a
// browser batch gives them; else the dialog's proposal beside the input.
class ConvertRun {
public:
    explicit ConvertRun(const ConvertRequest& request) : m_request(request)
    {
        if (!request.output && (request.into || request.nameTemplate))
            m_fromTemplate.emplace(request.nameTemplate.value_or(OutputNameTemplate()), request.into, request.force);
    }

    Outcome Convert(const std::string& inputPath, const film::StopRequest* stop)
    {
        std::string outputPath;
        const FilmFileConversionOutcome outcome = ConvertNamed(inputPath, outputPath, stop);
        switch (outcome.result) {
        case FilmFileConversionOutcome::Result::Converted:
            return {ExitDone, film::ConversionMessage(film::ConversionResult::Converted, outputPath), {}};
        case FilmFileConversionOutcome::Result::NameTaken:
            return {ExitRefused, FullFileName(outputPath) + " already exists; use --force to replace it.", {}};
        case FilmFileConversionOutcome::Result::Refused: break;
        }
        // What the user can do about a CRC that does not match.
        return {
            ExitRefused, outcome.refusal + (outcome.crcMismatch ? " Use --ignore-crc to convert it anyway." : ""), {}};
    }

private:
    // A template's name needs the film's header: the input is opened first, and written from that opening.
    FilmFileConversionOutcome ConvertNamed(const std::string& inputPath, std::string& outputPath,
                                           const film::StopRequest* stop)
    {
        if (!m_fromTemplate) {
            outputPath = m_request.output.value_or(DefaultOutputPath(inputPath));
            return ConvertFilmFile(inputPath, outputPath, {m_request.dataFork, m_request.ignoreCrc, m_request.force},
                                   stop);
        }
        OpenedFilmFile input(inputPath, {{m_request.dataFork, m_request.ignoreCrc}, false});
        const BatchOutputNames::Choice name = m_fromTemplate->For(input);
        outputPath = name.outputPath;
        FilmFileConversionOutcome outcome = ConvertOpenedFilmFile(input, outputPath, name.replace, stop);
        if (outcome.result == FilmFileConversionOutcome::Result::Converted)
            m_fromTemplate->Made(outputPath);
        return outcome;
    }

    const ConvertRequest& m_request;
    std::optional<BatchOutputNames> m_fromTemplate;
};
}  // namespace

ExitStatus RunConvert(const ConvertRequest& request, std::ostream& out, std::ostream& err,
                      const film::StopRequest& stop)
{
    ExitStatus status = ExitDone;
    ConvertRun run(request);
    std::size_t finished = 0;
    for (const std::string& inputPath : request.files) {
        if (stop.Requested())
            break;
        Outcome outcome;
        try {
            outcome = run.Convert(inputPath, &stop);
        } catch (const film::ConversionStopped&) {
            break;  // its output discarded: not a file finished, and no line
        } catch (const CFileException& error) {
            outcome = {ExitFailed, FileErrorMessage(error).str(), FileErrorNote(error)};
        }
        // Nor is a file that failed once a stop was asked: the interruption removed its output in progress,
        // which may be why.
        if (outcome.status == ExitFailed && stop.Requested())
            break;
        std::ostream& stream = outcome.status == ExitDone ? out : err;
        stream << TerminalText(inputPath + ": " + OnOneLine(outcome.message)) << '\n';
        if (!outcome.note.empty())
            stream << TerminalText(inputPath + ": " + outcome.note) << '\n';
        status = std::max(status, outcome.status);
        ++finished;
    }
    if (stop.Requested())
        ReportInterruption(err, finished, request.files.size());
    return status;
}
