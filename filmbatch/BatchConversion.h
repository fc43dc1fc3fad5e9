#pragma once

#include <optional>
#include <set>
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

// One batch of the browser: its files converted one at a time with the same options; never throws (every
// error is a file's result text). Each output is named from the template and written as the main dialog
// writes (aside, flushed, moved into place); a name already taken is numbered unless replaceExisting, so
// nothing is replaced that was not meant to be, and an output this batch made is never replaced by a later
// file of it even then (two films on one map with "{map}"): the later one is numbered. A MacBinary file gives
// bytes 128 to the end, or its data fork alone with dataForkOnly; a BinHex or AppleSingle film its decoded
// data fork; a bare file and an AppleDouble companion are refused.
class FilmBatch {
public:
    explicit FilmBatch(BatchOptions options) : m_options(std::move(options)) {}

    BatchItemResult Convert(const std::string& inputPath);

private:
    BatchOptions m_options;
    std::set<std::string> m_outputsMade;
};
