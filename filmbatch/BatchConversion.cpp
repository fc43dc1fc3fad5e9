#include "filmbatch/BatchConversion.h"

#include <exception>

#include "framework/include/FileErrorMessage.h"
#include "framework/include/FileNames.h"
#include "film/StopRequest.h"
#include "filmfiles/FilmFileConversion.h"
#include "filmfiles/OneLineMessage.h"
#include "filmfiles/OpenedFilmFile.h"
#include "filmfiles/PathNames.h"

namespace {
using Kind = BatchItemResult::Kind;

// Another program, or another batch into the same folder, can take a free name before the output is moved
// to it: the batch takes the next number, again and again, but not without end.
constexpr int NamingAttempts = 1000;

BatchItemResult Result(Kind kind, const std::string& text, bool fileError = false)
{
    return {kind, {}, OnOneLine(text), fileError};
}

// Why a file is no film to convert in a batch, or nothing.
std::optional<std::string> SkipReason(const film::FileDescription& description)
{
    if (!description.Summary.IsFilm)
        return "Skipped: this file holds no film.";
    // A zero byte 0 is the main dialog's MacBinary envelope, header or not.
    if (description.Layers.empty() && description.Summary.Envelope == film::FilmEnvelope::Bare)
        return "Skipped: this film has no Macintosh wrapper to take off.";
    return std::nullopt;
}
}  // namespace

BatchItemResult FilmBatch::Convert(const std::string& inputPath, const film::StopRequest* stop)
{
    try {
        OpenedFilmFile input(inputPath, {{m_options.dataForkOnly, m_options.ignoreCrc}, false});
        if (const auto skipped = SkipReason(input.Description()))
            return Result(Kind::Skipped, *skipped);
        if (const auto& refused = input.Description().Plan.Refused)
            return Result(Kind::Failed, refused->Reason);
        if (const auto done = m_names.AlreadyConverted(input))
            return {Kind::AlreadyConverted, *done, "Already converted to " + SplitPath(*done).name, false};
        for (int attempt = 0; attempt < NamingAttempts; ++attempt) {
            const BatchOutputNames::Choice name = m_names.For(input);
            const FilmFileConversionOutcome outcome = ConvertOpenedFilmFile(input, name.outputPath, name.replace, stop);
            switch (outcome.result) {
            case FilmFileConversionOutcome::Result::Converted:
                m_names.Made(name.outputPath, outcome.written);
                return {Kind::Converted, name.outputPath, "Converted to " + SplitPath(name.outputPath).name, false};
            case FilmFileConversionOutcome::Result::Refused: return Result(Kind::Failed, outcome.refusal);
            case FilmFileConversionOutcome::Result::NameTaken: break;
            }
        }
        return Result(Kind::Failed, "No free name was left for the output of " + FullFileName(inputPath) + ".");
    } catch (const film::ConversionStopped&) {
        throw;
    } catch (const CFileException& error) {
        return Result(Kind::Failed, FileErrorMessage(error).str(), true);
    } catch (const std::exception& error) {
        // Out of memory, say: the batch goes on with the next file.
        return Result(Kind::Failed, FullFileName(inputPath) + ": " + error.what(), true);
    }
}

void BatchCounts::Add(BatchItemResult::Kind kind)
{
    switch (kind) {
    case Kind::Converted: ++converted; break;
    case Kind::AlreadyConverted: ++alreadyConverted; break;
    case Kind::Skipped: ++skipped; break;
    case Kind::Failed: ++failed; break;
    }
}

std::string BatchCounts::Text() const
{
    return std::to_string(converted) + " converted, " + std::to_string(alreadyConverted) + " already converted, " +
           std::to_string(skipped) + " skipped, " + std::to_string(failed) + " failed";
}
