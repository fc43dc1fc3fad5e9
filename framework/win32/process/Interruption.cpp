#include "framework/include/Interruption.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <windows.h>

// An unfinished output is marked for deletion from its start, so the system removes it however the process
// ends: nothing to remove here, only the stop to ask for.
namespace {

void (*g_requestStop)() = nullptr;
std::atomic<DWORD> g_interruption{0};  // the console's event plus one; 0 while none came

BOOL WINAPI OnConsoleEvent(DWORD event)
{
    DWORD none = 0;
    if (!g_interruption.compare_exchange_strong(none, event + 1))
        return FALSE;  // a second one: the system's own handler ends the program at once
    g_requestStop();
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT)
        return TRUE;  // the program goes on to its stop
    // After a closed console, a logoff or a shutdown the system ends the program once this returns, and a
    // few seconds later whatever it does: until then, the program stops and writes what it has.
    Sleep(INFINITE);
    return TRUE;
}

int SignalOf(DWORD event)
{
    switch (event) {
    case CTRL_C_EVENT: return SIGINT;
    case CTRL_BREAK_EVENT: return SIGBREAK;
    default: return SIGTERM;
    }
}

}  // namespace

void RemoveUnfinishedOutputsOnInterrupt() {}

void StopOnInterrupt(void (*requestStop)())
{
    g_requestStop = requestStop;
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

const char* InterruptionName()
{
    switch (g_interruption.load()) {
    case 0: return nullptr;
    case CTRL_C_EVENT + 1: return "Ctrl+C";
    case CTRL_BREAK_EVENT + 1: return "Ctrl+Break";
    case CTRL_CLOSE_EVENT + 1: return "the console's closing";
    case CTRL_LOGOFF_EVENT + 1: return "a logoff";
    default: return "a shutdown";
    }
}

void EndIfInterrupted()
{
    if (const DWORD interruption = g_interruption.load())
        std::exit(128 + SignalOf(interruption - 1));
}
