#pragma once

// Makes an interrupted program (Ctrl+C, SIGTERM, SIGHUP) remove the outputs it is still
// writing before it ends, so nothing half-written is left behind; it then ends as the signal would have
// ended it. A signal the program was started with ignored stays ignored. A write past the file-size limit
// (SIGXFSZ) fails as a full disk does instead of ending the program.
void RemoveUnfinishedOutputsOnInterrupt();
