/*
 * Turns a browser source into the window caption and the Folder line. A folder shows by its own
 * name, or by its full text when no name can be taken from it; files given one by one show as
 * their count.
 */
#include "app/browser/BrowserCaption.h"

#include <filesystem>

#include "framework/include/FileNames.h"

namespace {

std::string FileCount(std::size_t count)
{
    return std::to_string(count) + (count == 1 ? " file" : " files");
}

}  // namespace

std::string BrowserCaption(const FilmBrowserSource& source)
{
    if (source.folder.empty())
        return "Film Browser - " + FileCount(source.files.size());
    // "/films/" names the folder "films"; a root has no name of its own and shows whole.
    std::filesystem::path folder = FileSystemPath(source.folder);
    // A trailing separator leaves the path with no file name, so the parent supplies it; a root
    // path is kept as it is.
    if (!folder.has_filename() && folder.has_parent_path() && folder != folder.root_path())
        folder = folder.parent_path();
    const std::string name = ProgramFileName(folder.filename());
    return "Film Browser - " + (name.empty() ? source.folder : name);
}

std::string SourceDescription(const FilmBrowserSource& source)
{
    return source.folder.empty() ? FileCount(source.files.size()) : source.folder;
}
