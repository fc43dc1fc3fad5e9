#pragma once

#include <optional>
#include <string>

#include "filmfiles/OutputNameTemplate.h"

class OpenedFilmFile;

// Where the output of an opened input named from nameTemplate goes: in intoFolder, or beside the input
// when none, the name numbered when it is taken (FreeOutputName.h) unless replaceExisting. The template's
// fields are the film's header, as the input's description gives it, and its modification date.
std::string TemplateOutputPath(const OpenedFilmFile& input, const OutputNameTemplate& nameTemplate,
                               const std::optional<std::string>& intoFolder, bool replaceExisting);
