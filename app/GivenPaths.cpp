/*
 * Sorts the paths given on the command line or dropped on the dialog: one path that is not a
 * folder becomes the film to open; one folder, or several paths, becomes the browser's source,
 * made full.
 */
#include "app/GivenPaths.h"

#include <filesystem>

#include "framework/include/FileNames.h"

GivenPaths UseOfGivenPaths(const std::vector<std::string>& paths)
{
    if (paths.empty())
        return {};
    std::error_code failed;
    // A failed check, such as a missing path, counts as not a folder, so the path opens as a film
    // and that open reports the problem.
    if (paths.size() == 1 && !std::filesystem::is_directory(FileSystemPath(paths.front()), failed))
        return {paths.front(), std::nullopt};
    FilmBrowserSource source;
    if (paths.size() == 1) {
        source.folder = FullFileName(paths.front());
        // "films/" names the folder "films"; a root ("/", "C:\") keeps its separator.
        while (source.folder.size() > 1 && FileNameSeparators.find(source.folder.back()) != std::string::npos &&
               FileNameSeparators.find(source.folder[source.folder.size() - 2]) == std::string::npos)
            source.folder.pop_back();
    } else {
        for (const std::string& path : paths)
            source.files.push_back(FullFileName(path));
    }
    return {std::nullopt, std::move(source)};
}
