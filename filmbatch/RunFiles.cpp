/*
 * Keeps what one run reads and writes as two sets each of identities and of comparison keys. Of
 * looks up the identity of whatever is now at the path and checks inputs before outputs, so a path
 * that is both is an Input. Key makes the folder absolute and folds the name's case when
 * IgnoresCase finds the folder case-blind. That answer is cached per folder once a name with
 * letters has settled it.
 */
#include "filmbatch/RunFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "framework/include/FileNames.h"
#include "filmfiles/PathNames.h"

namespace {
char SwappedCase(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    // The cast keeps bytes above 127 from reaching islower as negative values, which the C library
    // does not allow.
    return static_cast<char>(std::islower(byte) ? std::toupper(byte) : std::tolower(byte));
}

std::string Folded(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return text;
}

std::string AbsoluteFolder(const std::string& folder)
{
    std::error_code error;
    const std::filesystem::path absolute =
        std::filesystem::absolute(FileSystemPath(folder.empty() ? "." : folder), error).lexically_normal();
    // If the folder cannot be made absolute, its text is used as given. An empty folder means the
    // current one.
    return error ? folder : ProgramFileName(absolute);
}
}  // namespace

RunFiles::RunFiles(const std::vector<std::string>& inputs)
{
    for (const std::string& input : inputs)
        Add(m_inputs, m_inputNames, input, IdentityOfName(input));
}

void RunFiles::AddOutput(const std::string& path, const FileIdentity& identity)
{
    Add(m_outputs, m_outputNames, path, identity);
}

void RunFiles::Add(std::set<FileIdentity>& identities, std::set<std::string>& names, const std::string& path,
                   const std::optional<FileIdentity>& identity)
{
    if (identity)
        identities.insert(*identity);
    names.insert(Key(path));
}

RunFiles::Kind RunFiles::Of(const std::string& path)
{
    const std::optional<FileIdentity> identity = IdentityOfName(path);
    // Nothing at the path means Other, even when its name was recorded as an input or output.
    if (!identity)
        return Kind::Other;
    const std::string key = Key(path);
    if (m_inputs.count(*identity) != 0 || m_inputNames.count(key) != 0)
        return Kind::Input;
    if (m_outputs.count(*identity) != 0 || m_outputNames.count(key) != 0)
        return Kind::Output;
    return Kind::Other;
}

std::string RunFiles::Key(const std::string& path)
{
    const PathParts parts = SplitPath(path);
    const std::string folder = AbsoluteFolder(parts.folder);
    // Example: Out/A.film in a folder that ignores case gives the absolute Out, then /, then
    // a.film.
    return folder + "/" + (IgnoresCase(folder, parts.name) ? Folded(parts.name) : parts.name);
}

// Asked once a folder: whether the name in other case finds a file the folder does not list under that
// spelling. A name without letters cannot tell; such a folder is asked again with the next name.
bool RunFiles::IgnoresCase(const std::string& folder, const std::string& name)
{
    if (const auto known = m_foldersIgnoringCase.find(folder); known != m_foldersIgnoringCase.end())
        return known->second;
    std::string swapped = name;
    std::transform(swapped.begin(), swapped.end(), swapped.begin(), SwappedCase);
    // A name with no letters reads the same in both cases and tells nothing, so nothing is cached.
    if (swapped == name)
        return false;
    const std::filesystem::path folderPath = FileSystemPath(folder);
    std::error_code error;
    // If the swapped spelling finds nothing but the name as given does, the folder minds case. If
    // neither is there, it stays unknown.
    if (!std::filesystem::exists(folderPath / FileSystemPath(swapped), error)) {
        if (std::filesystem::exists(folderPath / FileSystemPath(name), error))
            m_foldersIgnoringCase[folder] = false;
        return false;
    }
    // The swapped spelling was found. If the folder also lists it under that spelling, it is a
    // second file. If not, the system matched it to the same file, so the folder ignores case.
    // Example: name A.film, swapped a.FILM found, listing holds only A.film, so the folder ignores
    // case.
    bool listed = false;
    for (const auto& entry : std::filesystem::directory_iterator(folderPath, error))
        listed = listed || ProgramFileName(entry.path().filename()) == swapped;
    const bool ignores = !listed;
    m_foldersIgnoringCase[folder] = ignores;
    return ignores;
}
