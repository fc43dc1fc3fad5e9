#pragma once

#include <optional>
#include <string>
#include <vector>

#include "filmbatch/BatchOutputNames.h"
#include "filmfiles/OutputNameTemplate.h"

namespace film {
class StopRequest;
}  // namespace film

// How a batch converts the files it is given, one at a time.
struct BatchOptions {
    std::optional<std::string> intoFolder;  // none: beside each film
    OutputNameTemplate nameTemplate;        // default "{title}-f"
    bool replaceExisting = false;
    bool dataForkOnly = false;
    bool ignoreCrc = false;
};

struct BatchItemResult {
    enum class Kind { Converted, AlreadyConverted, Skipped, Failed };
    Kind kind = Kind::Failed;
    std::string outputPath;  // the name written, or found already holding the film
    std::string resultText;  // "Converted to NAME", "Already converted to NAME", why it was skipped or failed
    bool fileError = false;  // failed because a file could not be read or written, not refused
};

// One batch of the browser or of convert --into/--template: its files converted one at a time with the
// same options; never throws but for a stop (every error is a file's result text). Only a film inside at
// least one wrapper (or the main dialog's MacBinary envelope) is converted; anything else is skipped with
// the reason. Each output is named as
// BatchOutputNames.h says and written as the main dialog writes (aside, flushed, moved into place), all
// its wrappers taken off (a MacBinary file alone gives bytes 128 to the end, or its data fork alone with
// dataForkOnly). A film whose output is already there, byte for byte, is already converted: nothing is
// written.
class FilmBatch {
public:
    FilmBatch(BatchOptions options, const std::vector<std::string>& inputs)
        : m_options(std::move(options)),
          m_names(m_options.nameTemplate, m_options.intoFolder, m_options.replaceExisting, inputs)
    {
    }

    // stop, when given, is asked between the blocks of a copy: a stop throws film::ConversionStopped, the
    // output in progress discarded.
    BatchItemResult Convert(const std::string& inputPath, const film::StopRequest* stop = nullptr);

private:
    BatchOptions m_options;
    BatchOutputNames m_names;
};

// Counts of a batch's results, and its last line: "N converted, M already converted, K skipped, L failed".
struct BatchCounts {
    std::size_t converted = 0, alreadyConverted = 0, skipped = 0, failed = 0;

    void Add(BatchItemResult::Kind kind);
    std::string Text() const;
};
