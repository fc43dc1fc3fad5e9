#include "cli/OutputNaming.h"

#include <variant>

#include "app/framework/include/FileNames.h"
#include "cli/PathNames.h"
#include "filmbatch/FileDates.h"
#include "filmbatch/FilmFileReading.h"
#include "filmbatch/FreeOutputName.h"

namespace {
std::string FolderOf(const ConvertRequest& request, const std::string& inputPath)
{
    if (!request.into)
        return SplitPath(inputPath).folder;
    const std::string& folder = *request.into;
    return FileNameSeparators.find(folder.back()) == std::string_view::npos ? folder + '/' : folder;
}
}  // namespace

std::string OutputPathFor(const ConvertRequest& request, const std::string& inputPath)
{
    if (request.output)
        return *request.output;
    if (!request.into && !request.nameTemplate)
        return DefaultOutputPath(inputPath);

    const OutputNameTemplate nameTemplate =
        request.nameTemplate ? *request.nameTemplate
                             : std::get<OutputNameTemplate>(OutputNameTemplate::Parse(DefaultOutputNameTemplate));
    const film::FilmSummary summary = ReadFilmFileContents(inputPath).summary;
    const std::optional<std::int64_t> modified = ModificationTime(inputPath);
    const std::string name = nameTemplate.NameFor(
        OutputNameFieldsOf(FileTitle(inputPath), summary, modified ? LocalDate(*modified) : std::string()));
    const std::string folder = FolderOf(request, inputPath);
    return folder + (request.force ? name : FreeOutputName(folder, name));
}
