#include "framework/posix/files/UnfinishedOutputs.h"

#include <array>
#include <atomic>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A fixed table, written without locks or allocation, so that a signal handler may read it at any moment.
struct Entry {
    enum State { Free, Filling, InUse };
    std::atomic<int> state{Free};
    int folder = -1;
    char name[NAME_MAX + 1]{};
};

// Far more than the program ever writes at once (one output at a time).
std::array<Entry, 16> g_entries;

}  // namespace

int RememberUnfinishedOutput(int folder, const char* name)
{
    if (std::strlen(name) > NAME_MAX)
        return -1;
    for (std::size_t i = 0; i < g_entries.size(); ++i) {
        Entry& entry = g_entries[i];
        int expected = Entry::Free;
        if (!entry.state.compare_exchange_strong(expected, Entry::Filling))
            continue;
        entry.folder = folder;
        std::strcpy(entry.name, name);
        entry.state.store(Entry::InUse);
        return static_cast<int>(i);
    }
    return -1;
}

void ForgetUnfinishedOutput(int entry)
{
    if (entry >= 0)
        g_entries[static_cast<std::size_t>(entry)].state.store(Entry::Free);
}

void RemoveUnfinishedOutputs()
{
    for (Entry& entry : g_entries)
        if (entry.state.load() == Entry::InUse)
            unlinkat(entry.folder, entry.name, 0);
}
