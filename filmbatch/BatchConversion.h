#pragma once

#include <optional>
#include <string>

#include "filmbatch/BatchOutputNames.h"
#include "filmfiles/OutputNameTemplate.h"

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
// error is a file's result text). Each output is named as BatchOutputNames.h says and written as the main
// dialog writes (aside, flushed, moved into place). A MacBinary file gives
// bytes 128 to the end, or its data fork alone with dataForkOnly; a BinHex or AppleSingle film its decoded
// data fork; a bare file and an AppleDouble companion are refused.
class FilmBatch {
public:
    explicit FilmBatch(BatchOptions options)
        : m_options(std::move(options)),
          m_names(m_options.nameTemplate, m_options.intoFolder, m_options.replaceExisting)
    {
    }

    BatchItemResult Convert(const std::string& inputPath);

private:
    BatchOptions m_options;
    BatchOutputNames m_names;
};
