#pragma once

#include <optional>
#include <string>

#include "filmfiles/OutputNameTemplate.h"

// Where the output of inputPath named from nameTemplate goes: in intoFolder, or beside the input when none,
// the name numbered when it is taken (FreeOutputName.h) unless replaceExisting. The template's fields are
// the input's header, read as Open reads it (the file opened and closed again), and its modification date;
// file errors propagate as CFileException.
std::string TemplateOutputPath(const std::string& inputPath, const OutputNameTemplate& nameTemplate,
                               const std::optional<std::string>& intoFolder, bool replaceExisting);
