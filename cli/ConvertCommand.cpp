#include "cli/ConvertCommand.h"

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "app/framework/include/CFile.h"
#include "app/framework/include/FileErrorMessage.h"
#include "app/framework/include/FileNames.h"
#include "cli/FileErrorNote.h"
#include "cli/OutputNaming.h"
#include "cli/PathNames.h"
#include "cli/TerminalText.h"
#include "film/DataForkConversion.h"
#include "film/FilmConversion.h"
#include "film/TextCharacters.h"
#include "film/Wrapper.h"
#include "filmfiles/ConversionOutputOnFile.h"
#include "filmfiles/FilmInputOnFile.h"

namespace {
using film::ConversionMessage;
using film::ConversionResult;

struct Outcome {
    ExitStatus status;
    std::string message;
    std::string note;  // a second line, if any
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

Outcome Refused(const std::string& message)
{
    return {ExitRefused, message, {}};
}

bool IsSameFile(const std::string& a, const std::string& b)
{
    std::error_code error;  // a path that does not exist is no other file
    return std::filesystem::equivalent(FileSystemPath(a), FileSystemPath(b), error);
}

// A refusal of the wrapper, with what the user can do about a CRC that does not match.
Outcome Refused(const film::DataForkResult& result)
{
    return Refused(result.Reason + (result.Refusal == film::DataForkRefusal::CrcMismatch
                                        ? " Use --ignore-crc to convert it anyway."
                                        : ""));
}

Outcome ConvertOne(const std::string& inputPath, const std::string& outputPath, const ConvertRequest& request)
{
    // The game reads the file's own name; the folder it lies in is no concern of the game's.
    const PathParts output = SplitPath(outputPath);
    if (film::CharacterCount(output.name) > film::MaximumOutputNameLength)
        return Refused(output.name + ": " + ConversionMessage(ConversionResult::NameTooLong, output.name));

    CFile inputFile;
    inputFile.OpenOrThrow(inputPath.c_str(), CFile::modeRead | CFile::shareExclusive | CFile::typeBinary);
    FilmInputOnFile input(inputFile);
    const film::WrapperDescription wrapper = film::ReadWrapper(input, input.Length());
    // A BinHex or AppleSingle film has only its data fork to give, and an AppleDouble file none; a MacBinary
    // file keeps the dialog's rule (bytes 128 to the end) unless the data fork alone is asked for.
    const bool dataFork = request.dataFork || wrapper.Kind == film::WrapperKind::BinHex ||
                          wrapper.Kind == film::WrapperKind::AppleSingle ||
                          wrapper.Kind == film::WrapperKind::AppleDouble;
    const std::string inputName = SplitPath(inputPath).name;
    film::FilmEnvelope envelope = film::FilmEnvelope::Bare;
    if (dataFork) {
        if (auto refusal = film::DataForkRefusalFor(wrapper, inputName, output.name, request.ignoreCrc))
            return Refused(*refusal);
    } else {
        input.SeekFromStart(0);
        envelope = film::ClassifyEnvelope(input);
        if (envelope != film::FilmEnvelope::MacBinary)
            return Refused(ConversionMessage(ConversionResult::NotMacBinary, output.name));
    }

    // The file layer refuses an output that is the open input as well; this says why in plain words.
    if (IsSameFile(inputPath, outputPath))
        return Refused(FullFileName(outputPath) + " is the input file itself; it is never overwritten.");

    CFile outputFile;
    using Existing = ConversionOutputOnFile::ExistingFile;
    ConversionOutputOnFile outputOnFile(outputFile, request.force ? Existing::Replace : Existing::Refuse,
                                        output.folder);
    ConversionResult result;
    try {
        if (dataFork) {
            const film::DataForkResult written =
                film::ConvertDataFork(input, wrapper, inputName, output.name, outputOnFile, request.ignoreCrc);
            if (written.Refusal)
                return Refused(written);
            result = ConversionResult::Converted;
        } else {
            result = film::ConvertFilm(input, envelope, output.name, outputOnFile);
        }
    } catch (const CFileException& error) {
        // The name was taken before the conversion began, or while it ran (another conversion, say).
        if (error.m_cause != CFileException::fileExists)
            throw;
        return Refused(FullFileName(outputPath) + " already exists; use --force to replace it.");
    }
    if (result != ConversionResult::Converted)
        return Refused(ConversionMessage(result, output.name));
    return {ExitDone, ConversionMessage(result, outputPath), {}};
}
}  // namespace

ExitStatus RunConvert(const ConvertRequest& request, std::ostream& out, std::ostream& err)
{
    ExitStatus status = ExitDone;
    for (const std::string& inputPath : request.files) {
        Outcome outcome;
        try {
            outcome = ConvertOne(inputPath, OutputPathFor(request, inputPath), request);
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
