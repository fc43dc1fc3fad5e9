/*
 * Lists files for the batch browser. FolderLister walks the folder depth-first, adding a row for
 * each entry that is not a folder and an error row for each folder it cannot read. It then sorts
 * all rows by display name, the path relative to the top folder in UTF-8. FolderError maps
 * std::error_code values to the framework's causes, so a folder's error reads like any other file
 * error.
 */
#include "filmbatch/FolderListing.h"

#include <algorithm>
#include <filesystem>

#include "framework/include/AnsiText.h"
#include "framework/include/CFileException.h"
#include "framework/include/FileErrorMessage.h"
#include "framework/include/FileNames.h"

namespace fs = std::filesystem;

namespace {

std::string FolderError(const fs::path& folder, std::error_code error)
{
    // Only these three codes get a specific cause; any other code gives a generic message, with
    // error.value() kept as the system's code.
    int cause = CFileException::genericException;
    if (error == std::errc::permission_denied)
        cause = CFileException::accessDenied;
    else if (error == std::errc::no_such_file_or_directory)
        cause = CFileException::fileNotFound;
    else if (error == std::errc::not_a_directory)
        cause = CFileException::badPath;
    const std::string name = FullFileName(ProgramFileName(folder));
    return FileErrorMessage(CFileException(cause, error.value(), name.c_str())).str();
}

class FolderLister {
public:
    FolderLister(const fs::path& top, bool includeSubfolders) : m_top(top), m_includeSubfolders(includeSubfolders) {}

    std::vector<ListedFile> List()
    {
        ListOne(m_top);
        std::sort(m_rows.begin(), m_rows.end(),
                  [](const ListedFile& a, const ListedFile& b) { return a.displayName < b.displayName; });
        // Moving out empties m_rows, so List is meant to be called once for each lister.
        return std::move(m_rows);
    }

private:
    void ListOne(const fs::path& folder)
    {
        std::error_code error;
        fs::directory_iterator entries(folder, error);
        // An error from the constructor or from any increment ends the loop. Rows already added
        // stay, and the folder gets one error row after them.
        for (; !error && entries != fs::directory_iterator(); entries.increment(error))
            Add(*entries);
        if (error)
            m_rows.push_back({ProgramFileName(folder), DisplayName(folder), FolderError(folder, error)});
    }

    void Add(const fs::directory_entry& entry)
    {
        // The type the folder's own listing gives costs no system call for each file; only a folder, a link
        // or an entry of a file system that does not say its type is asked again.
        std::error_code error;
        // is_directory follows links, so a link to a folder is true here. If it fails (a dangling
        // link, say), the entry is added as a file and its error shows when it is read. If
        // is_symlink fails, the entry is also added as a file.
        if (entry.is_directory(error)) {
            // A link to a folder is left alone, listed or not; a link to a file is the file.
            const bool link = entry.is_symlink(error);
            if (!error) {
                if (m_includeSubfolders && !link)
                    ListOne(entry.path());
                return;
            }
        }
        m_rows.push_back({ProgramFileName(entry.path()), DisplayName(entry.path()), {}});
    }

    std::string DisplayName(const fs::path& path) const
    {
        // The top folder appears only in its own error row, under its own name. Anything else is
        // shown relative to the top: top /a and path /a/b/c.film give b/c.film.
        const fs::path relative = path == m_top ? path.filename() : path.lexically_relative(m_top);
        return AnsiToUtf8(ProgramFileName(relative.empty() ? path : relative));
    }

    fs::path m_top;
    bool m_includeSubfolders;
    std::vector<ListedFile> m_rows;
};

}  // namespace

std::vector<ListedFile> ListFolder(std::string_view folder, bool includeSubfolders)
{
    return FolderLister(FileSystemPath(folder), includeSubfolders).List();
}

std::vector<ListedFile> ListFiles(const std::vector<std::string>& paths)
{
    std::vector<ListedFile> rows;
    for (const std::string& path : paths)
        rows.push_back({path, AnsiToUtf8(ProgramFileName(FileSystemPath(path).filename())), {}});
    return rows;
}
