/*
 * Chooses and remembers the output names of one batch. For builds a base path from the template
 * and numbers on from the count kept in m_nextNumber for that base. AlreadyConverted looks through
 * the numbered names that ExistingFor lists once per base, and checks each by size, then
 * fingerprint, then bytes. Made adds a written output to m_files and, through m_baseOf, to its
 * base's cached list. That list exists only if AlreadyConverted has already met the base, so a
 * film written after that can be found later as the match for an identical film.
 */
#include "filmbatch/BatchOutputNames.h"

#include <filesystem>

#include "framework/include/FileNames.h"
#include "filmbatch/TemplateOutputPath.h"
#include "filmfiles/NumberedName.h"
#include "filmfiles/OpenedFilmFile.h"
#include "filmfiles/SamePlannedBytes.h"

namespace {
std::string NameNumbered(const std::string& name, unsigned number)
{
    // 1 stands for the plain name, so a base's series runs name, then NumberedName's forms from 2
    // on.
    return number < 2 ? name : NumberedName(name, number);
}

// Anything at the name takes it, a dangling link too; a name we cannot even look at is no free name either.
bool IsTaken(const std::string& path)
{
    // symlink_status does not follow a link, so a dangling link is not not_found. A failed look
    // gives file_type::none, which also counts as taken.
    std::error_code error;
    return std::filesystem::symlink_status(FileSystemPath(path), error).type() != std::filesystem::file_type::not_found;
}
}  // namespace

BatchOutputNames::BatchOutputNames(OutputNameTemplate nameTemplate, std::optional<std::string> intoFolder,
                                   bool replaceExisting, const std::vector<std::string>& inputs)
    : m_nameTemplate(std::move(nameTemplate)),
      m_intoFolder(std::move(intoFolder)),
      m_replaceExisting(replaceExisting),
      m_files(inputs)
{
}

BatchOutputNames::Choice BatchOutputNames::For(const OpenedFilmFile& input)
{
    const auto [folder, name] = TemplateOutputPath(input, m_nameTemplate, m_intoFolder);
    const std::string base = folder + name;
    // try_emplace starts a new base at 1 and hands back a reference into the map, so each
    // increment below carries over to the next call for the same base.
    unsigned& next = m_nextNumber.try_emplace(base, 1).first->second;
    // Only the first choice for a base may replace. Setting next to 2 makes every later film with
    // the same template name numbered. The base is replaced only when m_files finds neither an
    // input nor an output of this run there.
    if (m_replaceExisting && next == 1) {
        next = 2;
        if (m_files.Of(base) == RunFiles::Kind::Other) {
            m_baseOf[base] = base;
            return {base, true};
        }
    }
    // The search has no upper bound; the caller's retry count bounds the whole thing. Example:
    // next is 1 and the plain name is free, so it is returned and next becomes 2. If the caller
    // then gets NameTaken, the next call starts at name-2.
    for (;; ++next) {
        std::string path = folder + NameNumbered(name, next);
        if (!IsTaken(path)) {
            // The number counts as handed out as soon as it is given, even if the conversion then
            // finds the name taken, so a retry never offers it again.
            ++next;
            m_baseOf[path] = base;
            return {std::move(path), false};
        }
    }
}

std::vector<BatchOutputNames::Existing>& BatchOutputNames::ExistingFor(const std::string& folder,
                                                                       const std::string& name)
{
    const auto [entry, added] = m_existing.try_emplace(folder + name);
    if (added) {
        // Up to the first number that is not there: a batch numbers without gaps.
        for (unsigned number = 1;; ++number) {
            const std::string path = folder + NameNumbered(name, number);
            std::error_code error;
            const auto size = std::filesystem::file_size(FileSystemPath(path), error);
            // Stops only at a name where nothing is. Something whose size cannot be read, such as
            // a folder, stays in the list with UINT64_MAX as its size, and the scan goes on to the
            // next number.
            if (error && !IsTaken(path))
                break;
            entry->second.push_back({path, error ? UINT64_MAX : size, std::nullopt});
        }
    }
    return entry->second;
}

std::optional<std::string> BatchOutputNames::AlreadyConverted(OpenedFilmFile& input)
{
    const auto [folder, name] = TemplateOutputPath(input, m_nameTemplate, m_intoFolder);
    const std::uint64_t length = input.Description().Plan.Length;
    // The plan's fingerprint is computed at most once, and only when some existing file has the
    // planned length. If it cannot be made, no name counts as already converted.
    std::optional<std::uint64_t> planned;  // read only when some file is the right size
    for (Existing& existing : ExistingFor(folder, name)) {
        if (existing.size != length)
            continue;
        if (!planned && !(planned = PlannedBytesFingerprint(input)))
            return std::nullopt;
        if (!existing.fingerprint)
            existing.fingerprint = FileFingerprint(existing.path);
        // Asked last: the look at the name costs more than the fingerprints already at hand.
        if (existing.fingerprint != planned || m_files.Of(existing.path) == RunFiles::Kind::Input ||
            !HoldsPlannedBytes(input, existing.path))
            continue;
        // The match is recorded as an output of the run, so no later film of the batch replaces
        // it.
        if (const auto identity = IdentityOfName(existing.path))
            m_files.AddOutput(existing.path, *identity);
        return existing.path;
    }
    return std::nullopt;
}

void BatchOutputNames::Made(const std::string& outputPath, const FileIdentity& identity)
{
    m_files.AddOutput(outputPath, identity);
    // Without a cached list for the base there is nothing to append. The file_size overload that
    // takes an error_code gives UINT64_MAX on failure, the same marker ExistingFor uses.
    if (const auto base = m_baseOf.find(outputPath); base != m_baseOf.end()) {
        if (const auto existing = m_existing.find(base->second); existing != m_existing.end()) {
            std::error_code error;
            existing->second.push_back(
                {outputPath, std::filesystem::file_size(FileSystemPath(outputPath), error), std::nullopt});
        }
    }
}
