#include "framework/posix/files/UnfinishedOutputs.h"

#include <array>
#include <atomic>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <pthread.h>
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

// A removal waits for the changes under way and a change for the removals, each counting itself in before
// it looks at the other: with both sequentially consistent, at least one of them sees the other.
std::atomic<int> g_changesUnderway{0};
std::atomic<int> g_removals{0};

void RemoveRemembered()
{
    g_removals.fetch_add(1);
    while (g_changesUnderway.load() != 0) {
        // Another thread is between a call on a name and its entry: a few system calls.
    }
    for (Entry& entry : g_entries)
        if (entry.state.load() == Entry::InUse)
            unlinkat(entry.folder, entry.name, 0);
}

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
    RemoveRemembered();
    g_removals.fetch_sub(1);
}

void RemoveUnfinishedOutputsForGood()
{
    RemoveRemembered();
}

InterruptionsHeld::InterruptionsHeld()
{
    sigset_t interruptions;
    sigemptyset(&interruptions);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&interruptions, signal);
    pthread_sigmask(SIG_BLOCK, &interruptions, &m_previous);
    // Signals are held on this thread only; a handler running on another one is waited out here.
    for (;;) {
        g_changesUnderway.fetch_add(1);
        if (g_removals.load() == 0)
            return;
        g_changesUnderway.fetch_sub(1);
        while (g_removals.load() != 0) {
            // A removal runs on another thread (for good when the process is ending).
        }
    }
}

InterruptionsHeld::~InterruptionsHeld()
{
    g_changesUnderway.fetch_sub(1);
    // A signal that came meanwhile is handled here, on this thread, with the change complete.
    pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
}
