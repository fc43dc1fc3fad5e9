#pragma once

#include <optional>
#include <set>
#include <string>

#include "filmfiles/OutputNameTemplate.h"

class OpenedFilmFile;

// The names one batch gives its outputs, alike for the browser and convert --into/--template: made from the
// template in the folder (or beside each input), numbered when taken unless replaceExisting, and never the
// name of an output this batch has made already, even when replacing (two films on one map with "{map}"):
// the later one is numbered instead of replacing the earlier.
class BatchOutputNames {
public:
    struct Choice {
        std::string outputPath;
        bool replace;  // whether a file already at outputPath may be replaced
    };

    BatchOutputNames(OutputNameTemplate nameTemplate, std::optional<std::string> intoFolder, bool replaceExisting)
        : m_nameTemplate(std::move(nameTemplate)),
          m_intoFolder(std::move(intoFolder)),
          m_replaceExisting(replaceExisting)
    {
    }

    // The template's fields come from the input's description (TemplateOutputPath.h).
    Choice For(const OpenedFilmFile& input) const;
    void Made(const std::string& outputPath) { m_made.insert(outputPath); }

private:
    OutputNameTemplate m_nameTemplate;
    std::optional<std::string> m_intoFolder;
    bool m_replaceExisting;
    std::set<std::string> m_made;
};
