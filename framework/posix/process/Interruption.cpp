#include "framework/include/Interruption.h"

#include "framework/posix/files/UnfinishedOutputs.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <initializer_list>

namespace {

void (*g_requestStop)() = nullptr;
std::atomic<int> g_interruption{0};  // the signal that asked for the stop

void EndNow(int signal)
{
    RemoveUnfinishedOutputsForGood();
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigaction(signal, &byDefault, nullptr);
    // Held while its handler runs, the signal raised again ends the process as the handler returns.
    raise(signal);
}

void OnInterruption(int signal)
{
    const int savedErrno = errno;  // the interrupted code may be about to read it
    int none = 0;
    if (g_requestStop == nullptr || !g_interruption.compare_exchange_strong(none, signal)) {
        EndNow(signal);
    } else {
        // Removed now, not when the program reaches its stop: it may be stuck in a slow read, and a second
        // signal or a SIGKILL then finds nothing left to remove.
        RemoveUnfinishedOutputs();
        g_requestStop();
    }
    errno = savedErrno;
}

void HandleInterruptions()
{
    struct sigaction action {};
    action.sa_handler = OnInterruption;
    // Calls under way carry on (the program stops at its own safe points), and one handler runs at a time.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&action.sa_mask, signal);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
    // Past a file-size limit a write then fails (EFBIG) instead of ending the process: a disk-full error,
    // reported, with the output discarded.
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace

void RemoveUnfinishedOutputsOnInterrupt()
{
    HandleInterruptions();
}

void StopOnInterrupt(void (*requestStop)())
{
    g_requestStop = requestStop;
    HandleInterruptions();
}

const char* InterruptionName()
{
    switch (g_interruption.load()) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    default: return nullptr;
    }
}

void EndIfInterrupted()
{
    const int signal = g_interruption.load();
    if (signal == 0)
        return;
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigaction(signal, &byDefault, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
    std::_Exit(128 + signal);  // not reached: the signal's default action ends the process
}
