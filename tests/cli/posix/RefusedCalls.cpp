#include "tests/cli/posix/RefusedCalls.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

namespace {

constexpr std::uint32_t NumberOffset = offsetof(seccomp_data, nr);
// O_TMPFILE's own bit: the C library's O_TMPFILE includes O_DIRECTORY, which every open of a folder has.
constexpr std::uint32_t UnnamedFileBit = O_TMPFILE & ~O_DIRECTORY;

// The low half of argument `index`, on x86-64.
constexpr std::uint32_t ArgumentOffset(int index)
{
    return static_cast<std::uint32_t>(offsetof(seccomp_data, args) + 8 * index);
}

sock_filter Load(std::uint32_t offset)
{
    return BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offset);
}
sock_filter Return(std::uint32_t value)
{
    return BPF_STMT(BPF_RET | BPF_K, value);
}

// When the call is `number` and its argument `index` has any of `bits`, it fails with `error`. The
// accumulator holds the call's number before and after.
void RefuseWhenBitsSet(std::vector<sock_filter>& program, long number, int index, std::uint32_t bits, int error)
{
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(number), 0, 4));
    program.push_back(Load(ArgumentOffset(index)));
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, bits, 0, 1));
    program.push_back(Return(SECCOMP_RET_ERRNO | static_cast<std::uint32_t>(error)));
    program.push_back(Load(NumberOffset));
}

}  // namespace

RefusalFilter::RefusalFilter(const RefusedCalls& calls)
{
    if (!calls.unnamedFiles && !calls.noReplaceRename && !calls.linkByDescriptor && !calls.hardLinks)
        return;
    m_program = {
        Load(offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        Return(SECCOMP_RET_ALLOW),
        Load(NumberOffset),
    };
    if (calls.unnamedFiles)
        RefuseWhenBitsSet(m_program, SYS_openat, 2, UnnamedFileBit, EOPNOTSUPP);
    if (calls.noReplaceRename)
        RefuseWhenBitsSet(m_program, SYS_renameat2, 4, ~0u, EINVAL);
    if (calls.linkByDescriptor)
        RefuseWhenBitsSet(m_program, SYS_linkat, 4, AT_EMPTY_PATH, ENOENT);
    if (calls.hardLinks) {
        m_program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(SYS_linkat), 0, 1));
        m_program.push_back(Return(SECCOMP_RET_ERRNO | EPERM));
    }
    m_program.push_back(Return(SECCOMP_RET_ALLOW));
}

bool RefusalFilter::Install() const
{
    if (m_program.empty())
        return true;
    const sock_fprog filter{static_cast<unsigned short>(m_program.size()), const_cast<sock_filter*>(m_program.data())};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}
