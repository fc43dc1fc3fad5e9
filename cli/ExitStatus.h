#pragma once

// What the tool's exit status tells a script; when several apply, the highest wins.
enum ExitStatus : int {
    ExitDone = 0,
    ExitRefused = 1,  // a conversion was refused (name too long, bare input, output exists or is the input)
    ExitFailed = 2,   // a usage error, or a file could not be read or written
};
