#include "filmfiles/FilmFileConversion.h"

#include <filesystem>

#include "framework/include/CFile.h"
#include "framework/include/FileNames.h"
#include "film/DataForkConversion.h"
#include "film/FilmConversion.h"
#include "utf8/TextCharacters.h"
#include "film/Wrapper.h"
#include "filmfiles/PathNames.h"
#include "filmfiles/ConversionOutputOnFile.h"
#include "filmfiles/FilmInputOnFile.h"

namespace {
using film::ConversionMessage;
using film::ConversionResult;
using Outcome = FilmFileConversionOutcome;

Outcome Refused(std::string message, bool crcMismatch = false)
{
    return {Outcome::Result::Refused, std::move(message), crcMismatch};
}

Outcome Refused(const film::DataForkResult& result)
{
    return Refused(result.Reason, result.Refusal == film::DataForkRefusal::CrcMismatch);
}

bool IsSameFile(const std::string& a, const std::string& b)
{
    std::error_code error;  // a path that does not exist is no other file
    return std::filesystem::equivalent(FileSystemPath(a), FileSystemPath(b), error);
}
}  // namespace

FilmFileConversionOutcome ConvertFilmFile(const std::string& inputPath, const std::string& outputPath,
                                          const FilmFileConversionChoices& choices)
{
    // The game reads the file's own name; the folder it lies in is no concern of the game's.
    const PathParts output = SplitPath(outputPath);
    if (utf8::CharacterCount(output.name) > film::MaximumOutputNameLength)
        return Refused(output.name + ": " + ConversionMessage(ConversionResult::NameTooLong, output.name));

    CFile inputFile;
    inputFile.OpenOrThrow(inputPath.c_str(), CFile::modeRead | CFile::shareExclusive | CFile::typeBinary);
    FilmInputOnFile input(inputFile);
    const film::WrapperDescription wrapper = film::ReadWrapper(input, input.Length());
    // A BinHex or AppleSingle film has only its data fork to give, and an AppleDouble file none; a MacBinary
    // file keeps the dialog's rule (bytes 128 to the end) unless the data fork alone is asked for.
    const bool dataFork = choices.dataForkOnly || wrapper.Kind == film::WrapperKind::BinHex ||
                          wrapper.Kind == film::WrapperKind::AppleSingle ||
                          wrapper.Kind == film::WrapperKind::AppleDouble;
    const std::string inputName = SplitPath(inputPath).name;
    film::FilmEnvelope envelope = film::FilmEnvelope::Bare;
    if (dataFork) {
        if (auto refusal = film::DataForkRefusalFor(wrapper, inputName, output.name, choices.ignoreCrc))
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
    ConversionOutputOnFile outputOnFile(outputFile, choices.replaceExisting ? Existing::Replace : Existing::Refuse,
                                        output.folder);
    try {
        if (dataFork) {
            const film::DataForkResult written =
                film::ConvertDataFork(input, wrapper, inputName, output.name, outputOnFile, choices.ignoreCrc);
            if (written.Refusal)
                return Refused(written);
            return {};
        }
        const ConversionResult result = film::ConvertFilm(input, envelope, output.name, outputOnFile);
        if (result != ConversionResult::Converted)
            return Refused(ConversionMessage(result, output.name));
        return {};
    } catch (const CFileException& error) {
        // The name was taken before the conversion began, or while it ran (another conversion, say).
        if (error.m_cause != CFileException::fileExists)
            throw;
        return {Outcome::Result::NameTaken, {}, false};
    }
}
