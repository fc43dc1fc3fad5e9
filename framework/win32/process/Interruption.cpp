#include "framework/include/Interruption.h"

// Nothing to arrange: an unfinished output is marked for deletion from its start, so the system removes it
// when Ctrl+C, Ctrl+Break or a closed console ends the process.
void RemoveUnfinishedOutputsOnInterrupt() {}
