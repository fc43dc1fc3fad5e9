#pragma once

#include <linux/filter.h>
#include <vector>

// System calls that the kernel is made to refuse for a program the tests start, as an older kernel, another
// file system or an unprivileged user would refuse them, so that the file layer's fallbacks run for real.
struct RefusedCalls {
    bool unnamedFiles = false;      // opening with O_TMPFILE: EOPNOTSUPP, as on a file system without them
    bool noReplaceRename = false;   // renameat2 with flags: EINVAL, as on a file system without it
    bool linkByDescriptor = false;  // linkat with AT_EMPTY_PATH: ENOENT, as for a user without the privilege
    bool hardLinks = false;         // every linkat: EPERM, as on FAT, exFAT or NTFS through FUSE
};

// A seccomp filter that refuses those calls.
class RefusalFilter {
public:
    explicit RefusalFilter(const RefusedCalls& calls);

    // Installs the filter, if anything is refused, in the calling process and every program it executes,
    // with async-signal-safe calls only: meant for a child between fork and exec. Returns false when it
    // could not.
    bool Install() const;

private:
    std::vector<sock_filter> m_program;
};
