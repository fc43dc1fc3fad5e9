#include "filmbatch/TemplateOutputPath.h"

#include <filesystem>

#include "framework/include/FileNames.h"
#include "filmfiles/FileDates.h"
#include "filmfiles/FilmFileReading.h"
#include "filmbatch/FreeOutputName.h"
#include "filmfiles/PathNames.h"

namespace {
std::string FolderWithSeparator(const std::string& folder)
{
    // The system's own separator, so the name reads as the system writes paths (a backslash on Windows).
    const char separator = static_cast<char>(std::filesystem::path::preferred_separator);
    return folder.empty() || FileNameSeparators.find(folder.back()) != std::string_view::npos ? folder
                                                                                              : folder + separator;
}
}  // namespace

std::string TemplateOutputPath(const std::string& inputPath, const OutputNameTemplate& nameTemplate,
                               const std::optional<std::string>& intoFolder, bool replaceExisting)
{
    const film::FilmSummary summary = ReadFilmFileContents(inputPath).summary;
    const std::optional<std::int64_t> modified = ModificationTime(inputPath);
    const std::string name = nameTemplate.NameFor(
        OutputNameFieldsOf(FileTitle(inputPath), summary, modified ? LocalDate(*modified) : std::string()));
    const std::string folder = intoFolder ? FolderWithSeparator(*intoFolder) : SplitPath(inputPath).folder;
    return folder + (replaceExisting ? name : FreeOutputName(folder, name));
}
