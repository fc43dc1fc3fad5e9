#include "framework/include/Interruption.h"

#include "framework/posix/files/UnfinishedOutputs.h"

#include <csignal>
#include <initializer_list>

namespace {

void EndAfterRemovingOutputs(int signal)
{
    RemoveUnfinishedOutputs();
    // The handler was reset on entry; raised again, the signal ends the process with its usual status.
    raise(signal);
}

}  // namespace

void RemoveUnfinishedOutputsOnInterrupt()
{
    struct sigaction action {};
    action.sa_handler = EndAfterRemovingOutputs;
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
    // Past a file-size limit a write then fails (EFBIG) instead of ending the process: a disk-full error,
    // reported, with the output discarded.
    std::signal(SIGXFSZ, SIG_IGN);
}
