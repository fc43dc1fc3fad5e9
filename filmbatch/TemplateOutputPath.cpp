#include "filmbatch/TemplateOutputPath.h"

#include "app/framework/include/FileNames.h"
#include "filmbatch/FileDates.h"
#include "filmbatch/FilmFileReading.h"
#include "filmbatch/FreeOutputName.h"
#include "filmbatch/PathNames.h"

namespace {
std::string FolderWithSeparator(const std::string& folder)
{
    return folder.empty() || FileNameSeparators.find(folder.back()) != std::string_view::npos ? folder : folder + '/';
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
