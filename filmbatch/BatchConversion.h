#pragma once

#include <optional>
#include <string>

#include "filmbatch/OutputNameTemplate.h"

// How the film browser converts the files it is given, one at a time.
struct BatchOptions {
    std::optional<std::string> intoFolder;  // none: beside each film
    OutputNameTemplate nameTemplate;        // default "{title}-f"
    bool replaceExisting = false;
    bool dataForkOnly = false;
};

struct BatchItemResult {
    bool converted = false;
    std::string outputPath;  // the name written, when converted
    std::string resultText;  // "Converted to NAME", the main dialog's refusal, or the error naming the file
};

// Converts one file as the browser's batch does; never throws (every error is its result text). The output
// is named from the template and written as the main dialog writes (aside, flushed, moved into place); a
// name already taken is numbered unless replaceExisting, so nothing is replaced that was not meant to be.
// A MacBinary file gives bytes 128 to the end, or its data fork alone with dataForkOnly; a BinHex or
// AppleSingle film its decoded data fork; a bare file and an AppleDouble companion are refused.
BatchItemResult ConvertForBatch(const std::string& inputPath, const BatchOptions& options);
