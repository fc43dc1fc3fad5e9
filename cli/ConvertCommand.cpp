#include "cli/ConvertCommand.h"

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "app/framework/include/CFile.h"
#include "app/framework/include/FileErrorMessage.h"
#include "app/framework/include/FileNames.h"
#include "cli/OutputNaming.h"
#include "cli/PathNames.h"
#include "cli/TerminalText.h"
#include "film/FilmConversion.h"
#include "filmfiles/ConversionOutputOnFile.h"
#include "filmfiles/FilmInputOnFile.h"

namespace {
using film::ConversionMessage;
using film::ConversionResult;

struct Outcome {
    ExitStatus status;
    std::string message;
};

// The program's messages are written for a message box; on a terminal each file gets one line.
std::string OnOneLine(const std::string& message)
{
    std::string line;
    for (char c : message) {
        if (c != '\n')
            line += c;
        else if (!line.empty() && line.back() != ' ')
            line += ' ';
    }
    return line;
}

Outcome Refused(const std::string& message) { return {ExitRefused, message}; }

bool IsSameFile(const std::string& a, const std::string& b)
{
    std::error_code error;  // a path that does not exist is no other file
    return std::filesystem::equivalent(FileSystemPath(a), FileSystemPath(b), error);
}

Outcome ConvertOne(const std::string& inputPath, const std::string& outputPath, bool force)
{
    // The game reads the file's own name; the folder it lies in is no concern of the game's.
    const PathParts output = SplitPath(outputPath);
    if (output.name.size() > film::MaximumOutputNameLength)
        return Refused(output.name + ": " + ConversionMessage(ConversionResult::NameTooLong, output.name));

    CFile inputFile;
    inputFile.OpenOrThrow(inputPath.c_str(), CFile::modeRead | CFile::shareExclusive | CFile::typeBinary);
    FilmInputOnFile input(inputFile);
    const film::FilmEnvelope envelope = film::ClassifyEnvelope(input);
    if (envelope != film::FilmEnvelope::MacBinary)
        return Refused(ConversionMessage(ConversionResult::NotMacBinary, output.name));

    // The file layer refuses an output that is the open input as well; this says why in plain words.
    if (IsSameFile(inputPath, outputPath))
        return Refused(outputPath + " is the input file itself; it is never overwritten.");

    CFile outputFile;
    using Existing = ConversionOutputOnFile::ExistingFile;
    ConversionOutputOnFile outputOnFile(outputFile, force ? Existing::Replace : Existing::Refuse, output.folder);
    ConversionResult result;
    try {
        result = film::ConvertFilm(input, envelope, output.name, outputOnFile);
    } catch (const CFileException& error) {
        // The name was taken before the conversion began, or while it ran (another conversion, say).
        if (error.m_cause != CFileException::fileExists)
            throw;
        return Refused(outputPath + " already exists; use --force to replace it.");
    }
    if (result != ConversionResult::Converted)
        return Refused(ConversionMessage(result, output.name));
    return {ExitDone, ConversionMessage(result, outputPath)};
}
}  // namespace

ExitStatus RunConvert(const ConvertRequest& request, std::ostream& out, std::ostream& err)
{
    ExitStatus status = ExitDone;
    for (const std::string& inputPath : request.files) {
        Outcome outcome;
        try {
            outcome = ConvertOne(inputPath, OutputPathFor(request, inputPath), request.force);
        } catch (const CFileException& error) {
            outcome = {ExitFailed, FileErrorMessage(error).str()};
        }
        (outcome.status == ExitDone ? out : err) << TerminalText(inputPath + ": " + OnOneLine(outcome.message)) << '\n';
        status = std::max(status, outcome.status);
    }
    return status;
}
