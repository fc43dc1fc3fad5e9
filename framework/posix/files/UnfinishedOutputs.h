#pragma once

// The temporary names of outputs still being written, so that a process interrupted by a signal can remove
// them before it ends. Outputs written unnamed (O_TMPFILE) need no entry: they vanish with the process.

// Remembers `name` in the folder open as `folder`; returns the entry, or -1 when the table is full (the
// name is then not removed on an interruption).
int RememberUnfinishedOutput(int folder, const char* name);
void ForgetUnfinishedOutput(int entry);
// Removes every file remembered. Async-signal-safe.
void RemoveUnfinishedOutputs();
