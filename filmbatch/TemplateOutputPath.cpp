/*
 * Works out where a batch output goes: intoFolder with a trailing separator, or the input's own
 * folder, joined to the template's name. The template fills its name from the file's title, its
 * description's summary and its modification date as a local date.
 */
#include "filmbatch/TemplateOutputPath.h"

#include <filesystem>

#include "framework/include/FileNames.h"
#include "filmfiles/FileDates.h"
#include "filmfiles/OpenedFilmFile.h"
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

TemplateOutput TemplateOutputPath(const OpenedFilmFile& input, const OutputNameTemplate& nameTemplate,
                                  const std::optional<std::string>& intoFolder)
{
    const std::string& inputPath = input.Path();
    // SplitPath's folder part already ends with its separator, or is empty for a plain name.
    return {intoFolder ? FolderWithSeparator(*intoFolder) : SplitPath(inputPath).folder,
            nameTemplate.NameFor(
                OutputNameFieldsOf(FileTitle(inputPath), input.Description().Summary, LocalDate(input.Modified())))};
}
