#include "cli/ConvertCommand.h"

#include <algorithm>
#include <filesystem>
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
#include "filmbatch/BatchConversion.h"
#include "filmfiles/FilmFileConversion.h"
#include "filmfiles/PathNames.h"
#include "filmfiles/OneLineMessage.h"

namespace {
struct Outcome {
    ExitStatus status;
    std::string message;
    std::string note;  // a second line, if any
};

// Where convert writes the outputs of one run: -o's name as given, or the dialog's proposal beside the
// input; with --into or --template the run is a batch, as the browser converts: names from the template
// (by default the dialog's "{title}-f") in --into's folder or beside each input, films only.
class ConvertRun {
public:
    explicit ConvertRun(const ConvertRequest& request) : m_request(request)
    {
        if (request.output || !(request.into || request.nameTemplate))
            return;
        BatchOptions options;
        options.intoFolder = request.into;
        options.nameTemplate = request.nameTemplate.value_or(OutputNameTemplate());
        options.replaceExisting = request.force;
        options.dataForkOnly = request.dataFork;
        options.ignoreCrc = request.ignoreCrc;
        m_batch.emplace(std::move(options), request.files);
        m_counts.emplace();
    }

    // The batch's counts so far; nothing when the run is no batch.
    const std::optional<BatchCounts>& Counts() const { return m_counts; }

    Outcome Convert(const std::string& inputPath, const film::StopRequest* stop)
    {
        if (m_batch)
            return FromBatch(m_batch->Convert(inputPath, stop));
        const std::string outputPath = m_request.output.value_or(DefaultOutputPath(inputPath));
        const FilmFileConversionOutcome outcome =
            ConvertFilmFile(inputPath, outputPath, {m_request.dataFork, m_request.ignoreCrc, m_request.force}, stop);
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
    Outcome FromBatch(const BatchItemResult& result)
    {
        m_counts->Add(result.kind);
        switch (result.kind) {
        case BatchItemResult::Kind::Converted:
            return {ExitDone, film::ConversionMessage(film::ConversionResult::Converted, result.outputPath), {}};
        case BatchItemResult::Kind::AlreadyConverted:
            return {ExitDone, "Already converted to " + result.outputPath + ".", {}};
        case BatchItemResult::Kind::Skipped: return {ExitRefused, result.resultText, {}};
        case BatchItemResult::Kind::Failed: break;
        }
        return {result.fileError ? ExitFailed : ExitRefused, result.resultText, {}};
    }

    const ConvertRequest& m_request;
    std::optional<FilmBatch> m_batch;
    std::optional<BatchCounts> m_counts;
};
}  // namespace

ExitStatus RunConvert(const ConvertRequest& request, std::ostream& out, std::ostream& err,
                      const film::StopRequest& stop)
{
    ExitStatus status = ExitDone;
    // A folder that is not there fails every film alike: said once, before anything starts.
    std::error_code error;
    if (request.into && !std::filesystem::is_directory(FileSystemPath(*request.into), error)) {
        err << TerminalText("reelwright-cli: " + *request.into + " is not a folder; --into needs one.") << '\n';
        return ExitFailed;
    }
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
    else if (run.Counts())
        out << run.Counts()->Text() << '\n';
    return status;
}
