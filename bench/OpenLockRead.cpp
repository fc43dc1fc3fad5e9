// The least info can do per file with the exclusive-use lock and the check that refuses devices: open,
// fstat, flock, one read of 2 KiB, close, and nothing else. The benchmark puts it beside head and info, so
// the cost of those two system calls shows apart from info's own work.
// Usage: open-lock-read FILE...
#include <array>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char* argv[])
{
    std::array<char, 2048> block;
    int failures = 0;
    for (int i = 1; i < argc; ++i) {
        const int fd = ::open(argv[i], O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        struct stat status {};
        if (fd < 0 || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0 ||
            ::read(fd, block.data(), block.size()) < 0)
            ++failures;
        if (fd >= 0)
            ::close(fd);
    }
    return failures == 0 ? 0 : 1;
}
