#pragma once

#include <optional>
#include <string>

#include "filmfiles/OutputNameTemplate.h"

class OpenedFilmFile;

// Where the output of an opened input named from nameTemplate goes: intoFolder, or the input's own folder
// when none (the program's text for it, ending with a separator, or empty for the current one), and the
// name the template gives from the film's header, as the input's description has it, and its modification
// date.
struct TemplateOutput {
    std::string folder;
    std::string name;
};
TemplateOutput TemplateOutputPath(const OpenedFilmFile& input, const OutputNameTemplate& nameTemplate,
                                  const std::optional<std::string>& intoFolder);
