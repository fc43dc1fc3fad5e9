#pragma once

// What an interruption (Ctrl+C, SIGTERM, SIGHUP; on Windows Ctrl+C, Ctrl+Break, a closed console, a logoff
// or shutdown) does to a program that writes outputs. Either way, the outputs still being written are
// removed, so nothing half-written is left behind, and a signal the program was started with ignored stays
// ignored. A write past the file-size limit (SIGXFSZ) fails as a full disk does instead of ending the
// program.

// The program ends at once, as the interruption would have ended it.
void RemoveUnfinishedOutputsOnInterrupt();

// The program stops in its own time: the first interruption calls requestStop, from a signal handler (on
// Windows from the console's own thread), so it may do no more than set an atomic flag; the program then
// stops at its next safe point, says how far it got, and calls EndIfInterrupted. A second interruption
// ends it at once, as RemoveUnfinishedOutputsOnInterrupt would, for a program stuck in a slow read.
void StopOnInterrupt(void (*requestStop)());

// The interruption that asked the program to stop, by name ("SIGTERM"; on Windows "Ctrl+C"), or nullptr.
const char* InterruptionName();

// Once a program asked to stop has stopped and said so: ends it as the interruption would have, killed by
// the same signal, which a shell reports as 128 + its number and which stops a script's loop too (on
// Windows, 128 + the signal's number is the exit status). Returns when nothing asked the program to stop.
void EndIfInterrupted();
