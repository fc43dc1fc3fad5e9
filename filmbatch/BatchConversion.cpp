#include "filmbatch/BatchConversion.h"

#include <exception>

#include "framework/include/FileErrorMessage.h"
#include "framework/include/FileNames.h"
#include "filmfiles/FilmFileConversion.h"
#include "filmfiles/OneLineMessage.h"
#include "filmfiles/OpenedFilmFile.h"
#include "filmfiles/PathNames.h"

namespace {
// A free name can be taken by another program before the output is moved to it; the batch then numbers
// again rather than failing the film, a few times over.
constexpr int NamingAttempts = 4;

BatchItemResult NotConverted(const std::string& text)
{
    return {false, {}, OnOneLine(text)};
}
}  // namespace

BatchItemResult FilmBatch::Convert(const std::string& inputPath)
{
    try {
        OpenedFilmFile input(inputPath, {{m_options.dataForkOnly, false}, false});
        std::string outputPath;
        for (int attempt = 0; attempt < NamingAttempts; ++attempt) {
            const BatchOutputNames::Choice name = m_names.For(input);
            outputPath = name.outputPath;
            const FilmFileConversionOutcome outcome = ConvertOpenedFilmFile(input, outputPath, name.replace);
            switch (outcome.result) {
            case FilmFileConversionOutcome::Result::Converted:
                m_names.Made(outputPath);
                return {true, outputPath, "Converted to " + SplitPath(outputPath).name};
            case FilmFileConversionOutcome::Result::Refused: return NotConverted(outcome.refusal);
            case FilmFileConversionOutcome::Result::NameTaken: break;
            }
        }
        return NotConverted(FullFileName(outputPath) + " already exists.");
    } catch (const CFileException& error) {
        return NotConverted(FileErrorMessage(error).str());
    } catch (const std::exception& error) {
        // Out of memory, say: the batch goes on with the next file.
        return NotConverted(FullFileName(inputPath) + ": " + error.what());
    }
}
