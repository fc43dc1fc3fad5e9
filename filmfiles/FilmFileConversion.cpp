/*
 * Converts one film file to an output path and reports Converted, Refused or NameTaken rather than
 * failing on expected cases. Both entry points first check that the output's name alone, without
 * its folder, is one the game reads, so a bad name is refused before any file is opened.
 * ConvertFilmFile then opens the input itself. The shared Write refuses a plan the description
 * already refused, or an output that is the input. Otherwise it runs the planned conversion into
 * an output set to refuse or to replace an existing file in the output's folder. Only a fileExists
 * file error becomes NameTaken; every other exception propagates.
 */
#include "filmfiles/FilmFileConversion.h"

#include <filesystem>
#include <optional>

#include "framework/include/CFile.h"
#include "framework/include/FileNames.h"
#include "film/FilmConversion.h"
#include "film/PlannedConversion.h"
#include "filmfiles/ConversionOutputOnFile.h"
#include "filmfiles/OpenedFilmFile.h"
#include "filmfiles/PathNames.h"

namespace {
using Outcome = FilmFileConversionOutcome;

// crcMismatch defaults to false, so the plain-message refusals built here never report a CRC
// problem.
Outcome Refused(std::string message, bool crcMismatch = false)
{
    return {Outcome::Result::Refused, std::move(message), crcMismatch, {}};
}

Outcome Refused(const film::RefusedConversion& refused)
{
    // Keeps the conversion's own reason text; crcMismatch is set only when the refusal is a
    // CrcMismatch.
    return Refused(refused.Reason, refused.Why == film::ConversionRefusal::CrcMismatch);
}

// The game reads the file's own name; the folder it lies in is no concern of the game's.
std::optional<Outcome> NameRefusal(const std::string& outputName)
{
    if (film::IsNameTheGameReads(outputName))
        return std::nullopt;
    return Refused(outputName + ": " + ConversionMessage(film::ConversionResult::NameTooLong, outputName));
}

bool IsSameFile(const std::string& a, const std::string& b)
{
    std::error_code error;  // a path that does not exist is no other file
    // With an error_code, equivalent gives false when either path does not exist, so an output
    // that does not exist yet never matches the input.
    return std::filesystem::equivalent(FileSystemPath(a), FileSystemPath(b), error);
}

Outcome Write(OpenedFilmFile& input, const std::string& outputPath, const PathParts& output, bool replaceExisting,
              const film::StopRequest* stop)
{
    const film::FileDescription& description = input.Description();
    if (description.Plan.Refused)
        return Refused(*description.Plan.Refused);
    // The file layer refuses an output that is the open input as well; this says why in plain words.
    if (IsSameFile(input.Path(), outputPath))
        return Refused(FullFileName(outputPath) + " is the input file itself; it is never overwritten.");

    CFile outputFile;
    using Existing = ConversionOutputOnFile::ExistingFile;
    ConversionOutputOnFile outputOnFile(outputFile, replaceExisting ? Existing::Replace : Existing::Refuse,
                                        output.folder);
    try {
        if (const auto refused =
                film::WritePlannedConversion(input.Input(), input.Size(), description.Plan, output.name, outputOnFile,
                                             input.Choices().Conversion.IgnoreCrc, stop))
            return Refused(*refused);
        // The input is closed only after the output is written, so the exclusive hold on it lasts
        // through the whole conversion.
        input.Input().Close();
        return {Outcome::Result::Converted, {}, false, *outputOnFile.Written()};
    } catch (const CFileException& error) {
        // The name was taken before the conversion began, or while it ran (another conversion, say).
        if (error.m_cause != CFileException::fileExists)
            throw;
        return {Outcome::Result::NameTaken, {}, false, {}};
    }
}
}  // namespace

FilmFileConversionOutcome ConvertOpenedFilmFile(OpenedFilmFile& input, const std::string& outputPath,
                                                bool replaceExisting, const film::StopRequest* stop)
{
    const PathParts output = SplitPath(outputPath);
    if (auto refused = NameRefusal(output.name))
        return *refused;
    return Write(input, outputPath, output, replaceExisting, stop);
}

FilmFileConversionOutcome ConvertFilmFile(const std::string& inputPath, const std::string& outputPath,
                                          const FilmFileConversionChoices& choices, const film::StopRequest* stop)
{
    const PathParts output = SplitPath(outputPath);
    if (auto refused = NameRefusal(output.name))
        return *refused;
    OpenedFilmFile input(inputPath, {{choices.dataForkOnly, choices.ignoreCrc}, false});
    return Write(input, outputPath, output, choices.replaceExisting, stop);
}
