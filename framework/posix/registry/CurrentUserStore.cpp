#include "framework/posix/registry/CurrentUserStore.h"

#include "framework/posix/registry/RegistryExportFormat.h"
#include "framework/include/WinError.h"
#include "framework/posix/registry/XdgDirectories.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <cstdio>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <utility>
#include <vector>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRootName = "HKEY_CURRENT_USER";
// Far more than a profile of settings; a bigger file is not ours.
constexpr off_t kLargestStore = 1 << 20;
constexpr auto kLockWait = std::chrono::seconds(2);

// A descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd != -1)
            close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

// Creates the folder and any missing above it, private to the user as the XDG rules ask.
bool MakeFolder(const fs::path& folder)
{
    fs::path partial;
    for (const fs::path& part : folder) {
        partial /= part;
        if (mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    std::error_code failed;
    return fs::is_directory(folder, failed);
}

// An exclusive lock on the store's folder while it lives, waiting a little for another program to finish
// with it. Where the file system has no such locks, the store goes on without one: only a lock that stays
// held elsewhere counts as a failure.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) : m_fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        const auto giveUp = std::chrono::steady_clock::now() + kLockWait;
        while (m_fd.get() != -1 && flock(m_fd.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR)
                return;
            if (std::chrono::steady_clock::now() > giveUp) {
                m_busy = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    bool Busy() const { return m_busy; }

private:
    Descriptor m_fd;
    bool m_busy = false;
};

// Tells the user, on standard error, what becomes of the settings when the store fails them: nothing else
// would say why a choice is not kept. Each line once in a run.
void Report(const std::string& line)
{
    static std::mutex guard;
    static std::set<std::string> reported;
    const std::lock_guard<std::mutex> lock(guard);
    if (reported.insert(line).second)
        std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, line.c_str());
}

void ReportUnreadable(const fs::path& file, int error)
{
    Report("cannot read the settings in " + file.string() + " (" + std::strerror(error) + "); the defaults are used");
}

void ReportUnsaved(const fs::path& file, int error)
{
    Report("cannot save the settings in " + file.string() + " (" + std::strerror(error) + ")");
}

enum class Presence { Missing, Empty, OutOfResources, Unreadable, There };

// Opens the store for reading: -1 when it is not there, cannot be opened (`openError` says why), or is not
// a regular file of sensible size.
int OpenStore(const fs::path& file, Presence& presence, int& openError)
{
    Descriptor fd(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    openError = fd.get() == -1 ? errno : 0;
    if (openError == ENOENT)
        presence = Presence::Missing;
    else if (openError == EMFILE || openError == ENFILE || openError == ENOMEM)
        presence = Presence::OutOfResources;
    else if (openError != 0)
        presence = Presence::Unreadable;
    else
        presence = Presence::There;
    struct stat status {};
    if (fd.get() == -1 || fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > kLargestStore)
        return -1;
    if (status.st_size == 0)
        presence = Presence::Empty;
    return fd.release();
}

// The lines of a file, read a block at a time into one buffer that grows only for a line longer than it,
// so a large store is never held whole. Gives the lines as LinesOf gives those of a text.
class FileLines {
public:
    explicit FileLines(int fd) : m_fd(fd), m_buffer(64 * 1024) {}

    bool operator()(std::string_view& line)
    {
        for (;;) {
            const auto unread = m_buffer.begin() + static_cast<std::ptrdiff_t>(m_begin);
            const auto end = m_buffer.begin() + static_cast<std::ptrdiff_t>(m_end);
            if (const auto lineBreak = std::find(unread, end, '\n'); lineBreak != end) {
                line = std::string_view(&*unread, static_cast<std::size_t>(lineBreak - unread));
                m_begin = static_cast<std::size_t>(lineBreak - m_buffer.begin()) + 1;
                return true;
            }
            if (m_atEnd) {
                if (m_lastGiven)
                    return false;
                m_lastGiven = true;  // what follows the last line break, empty when the file ends with one
                line = std::string_view(m_buffer.data() + m_begin, m_end - m_begin);
                m_begin = m_end;
                return true;
            }
            ReadMore();
        }
    }

    bool Failed() const { return m_failed; }
    int Error() const { return m_error; }

private:
    void ReadMore()
    {
        // The unfinished line moves to the front; a line that fills the buffer makes it larger.
        std::memmove(m_buffer.data(), m_buffer.data() + m_begin, m_end - m_begin);
        m_end -= m_begin;
        m_begin = 0;
        if (m_end == m_buffer.size())
            m_buffer.resize(m_buffer.size() * 2);
        ssize_t n;
        do
            n = read(m_fd, m_buffer.data() + m_end, m_buffer.size() - m_end);
        while (n < 0 && errno == EINTR);
        if (n > 0)
            m_end += static_cast<std::size_t>(n);
        else
            m_atEnd = true;
        if (n < 0) {
            m_failed = m_lastGiven = true;
            m_error = errno;
        }
    }

    int m_fd;
    std::vector<char> m_buffer;
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
    bool m_atEnd = false;
    bool m_lastGiven = false;
    bool m_failed = false;
    int m_error = 0;
};

// Renames a damaged store out of the way under a name that says what it is; false if it stays in place.
bool SetAside(const fs::path& file)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = file.string() + ".damaged-" + stamp;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string target = attempt == 0 ? base : base + "-" + std::to_string(attempt);
        std::error_code taken;
        if (fs::exists(target, taken) || taken)
            continue;
        return rename(file.c_str(), target.c_str()) == 0;
    }
    return false;
}

bool WriteAll(int fd, const std::string& text)
{
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t n = write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// The file a name leads to through symbolic links: a store kept elsewhere (a folder of dotfiles, say) is
// changed where it lives, and the link stays a link. A name that is no link leads to itself.
fs::path FileBehindLinks(const fs::path& name)
{
    fs::path file = name;
    // As many links as the kernel follows in one path; a loop ends there and the last link is replaced.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code failed;
        if (!fs::is_symlink(file, failed))
            break;
        const fs::path target = fs::read_symlink(file, failed);
        if (failed)
            break;
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return file;
}

bool ReplaceAtomically(const fs::path& file, const std::string& text)
{
    std::string temporary = file.string() + ".new-XXXXXX";
    Descriptor fd(mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() == -1)
        return false;
    const bool written = WriteAll(fd.get(), text) && fsync(fd.get()) == 0 && close(fd.release()) == 0 &&
                         rename(temporary.c_str(), file.c_str()) == 0;
    if (!written) {
        unlink(temporary.c_str());
        return false;
    }
    // The rename itself is durable once the folder is flushed.
    Descriptor folder(open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() != -1)
        fsync(folder.get());
    return true;
}

}  // namespace

fs::path CurrentUserStore::DefaultFile()
{
    const fs::path configHome = CurrentXdgDirectories().configHome;
    return configHome.empty() ? configHome : configHome / "reelwright" / "user.reg";
}

// Interprets the store's text, read under the lock, with `interpret` (which gives nullopt for a text not of
// the form); a missing or empty store reads as an empty export. Gives nullopt as well when the file cannot
// be opened or read (it is left as it is, and the user told), or is damaged (and then set aside).
// `writable` turns false when writing would replace what the file holds: it could not be read, or could
// not be set aside.
template <typename Interpret> auto CurrentUserStore::ReadLocked(Interpret interpret, bool& writable) const
{
    using Interpreted = decltype(interpret(RegistryExportLines()));
    Presence presence = Presence::Missing;
    int openError = 0;
    const Descriptor fd(OpenStore(m_file, presence, openError));
    if (presence == Presence::Missing || presence == Presence::Empty) {
        static const std::string emptyExport = FormatRegistryExport(RegistryHive(), kRootName);
        return interpret(LinesOf(emptyExport));
    }
    writable = presence == Presence::There;
    if (presence == Presence::Unreadable)
        ReportUnreadable(m_file, openError);
    if (!writable)
        return Interpreted();
    if (fd.get() != -1) {
        FileLines lines(fd.get());
        Interpreted interpreted = interpret(std::ref(lines));
        if (lines.Failed()) {
            ReportUnreadable(m_file, lines.Error());
            writable = false;
            return Interpreted();
        }
        if (interpreted)
            return interpreted;
    }
    writable = SetAside(FileBehindLinks(m_file));
    return Interpreted();
}

RegistryExportAnswer CurrentUserStore::LookUp(std::string_view keyPath, std::string_view valueName) const
{
    const RegistryExportAnswer nothing{keyPath.empty(), std::nullopt};
    std::error_code failed;
    if (m_file.empty() || !fs::is_directory(m_file.parent_path(), failed))
        return nothing;
    const FolderLock lock(m_file.parent_path());
    if (lock.Busy())
        return nothing;
    bool writable = true;
    return ReadLocked(
               [&](const RegistryExportLines& lines) {
                   return LookUpRegistryExport(lines, kRootName, keyPath, valueName);
               },
               writable)
        .value_or(nothing);
}

LONG CurrentUserStore::Change(const std::function<bool(RegistryHive&)>& change) const
{
    if (m_file.empty()) {
        Report("cannot save the settings: there is no home folder (HOME is not set)");
        return ERROR_PATH_NOT_FOUND;
    }
    if (!MakeFolder(m_file.parent_path())) {
        ReportUnsaved(m_file, errno);
        return ERROR_PATH_NOT_FOUND;
    }
    const FolderLock lock(m_file.parent_path());
    if (lock.Busy()) {
        ReportUnsaved(m_file, EWOULDBLOCK);
        return ERROR_LOCK_VIOLATION;
    }
    bool writable = true;
    RegistryHive hive =
        ReadLocked([](const RegistryExportLines& lines) { return ParseRegistryExport(lines, kRootName); }, writable)
            .value_or(RegistryHive());
    if (!writable)
        return ERROR_REGISTRY_IO_FAILED;
    if (!change(hive))
        return ERROR_SUCCESS;
    if (!ReplaceAtomically(FileBehindLinks(m_file), FormatRegistryExport(hive, kRootName))) {
        ReportUnsaved(m_file, errno);
        return ERROR_REGISTRY_IO_FAILED;
    }
    return ERROR_SUCCESS;
}
