#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "filmbatch/RunFiles.h"
#include "filmfiles/OutputNameTemplate.h"

class OpenedFilmFile;

// The names one batch gives its outputs, alike for the browser and convert --into/--template: made from the
// template in the folder (or beside each input), numbered when taken unless replaceExisting. A name that
// holds an input of the batch, or an output it has made, is never replaced, however it is spelled: the
// film is numbered instead. Numbering goes on from the last number the batch took for a name, so a
// thousand films of one map cost a thousand looks, not half a million.
class BatchOutputNames {
public:
    struct Choice {
        std::string outputPath;
        bool replace;  // whether a file already at outputPath may be replaced
    };

    BatchOutputNames(OutputNameTemplate nameTemplate, std::optional<std::string> intoFolder, bool replaceExisting,
                     const std::vector<std::string>& inputs);

    // Where the output of input goes. Asked again for the same input after its name was taken meanwhile
    // (another program, another batch), it gives the next free number.
    Choice For(const OpenedFilmFile& input);
    // The template's name or one of its numbered forms that already holds exactly what converting input
    // would write; it then counts as made by this batch.
    std::optional<std::string> AlreadyConverted(OpenedFilmFile& input);
    void Made(const std::string& outputPath, const FileIdentity& identity);

private:
    // The outputs of one of the template's names, in the order of their numbers, with their sizes: what is
    // there when the batch first meets the name, then what the batch makes.
    struct Existing {
        std::string path;
        std::uint64_t size;
        std::optional<std::uint64_t> fingerprint;  // once asked
    };
    std::vector<Existing>& ExistingFor(const std::string& folder, const std::string& name);

    OutputNameTemplate m_nameTemplate;
    std::optional<std::string> m_intoFolder;
    bool m_replaceExisting;
    RunFiles m_files;
    std::map<std::string, unsigned> m_nextNumber;  // by folder and name
    std::map<std::string, std::vector<Existing>> m_existing;
    std::map<std::string, std::string> m_baseOf;  // an output's path: its folder and template name
};
