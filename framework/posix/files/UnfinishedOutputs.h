#pragma once

// The temporary names of outputs still being written, so that a process interrupted by a signal can remove
// them before it ends. Outputs written unnamed (O_TMPFILE) need no entry: they vanish with the process.

#include <csignal>

// Remembers `name` in the folder open as `folder`; returns the entry, or -1 when the table is full (the
// name is then not removed on an interruption).
int RememberUnfinishedOutput(int folder, const char* name);
void ForgetUnfinishedOutput(int entry);
// Removes every file remembered, once no change is under way on another thread. Async-signal-safe.
void RemoveUnfinishedOutputs();
// The same for a process about to end: from then on no change begins on any thread, so none can make a
// file after the removal. Async-signal-safe.
void RemoveUnfinishedOutputsForGood();

// While one lives, an interruption waits: SIGINT, SIGTERM and SIGHUP are held back on this thread, and
// RemoveUnfinishedOutputs on another thread waits for it to end. What it covers (a name made and
// remembered, moved and forgotten, removed and forgotten) is one step as far as a signal can see, so no
// signal ever finds a file on disk that the table does not name, nor the table naming a finished output.
// Keep it to a few calls on names: a signal waits for them.
class InterruptionsHeld {
public:
    InterruptionsHeld();
    ~InterruptionsHeld();
    InterruptionsHeld(const InterruptionsHeld&) = delete;
    InterruptionsHeld& operator=(const InterruptionsHeld&) = delete;

private:
    sigset_t m_previous;
};
