#pragma once

#include <string>
#include <string_view>

// The first of name, then its numbered forms (NumberedName.h: f0.film, f0-2.film, f0-3.film, ...), that
// nothing in folder has, so that an output is never written over a file silently. folder is the program's
// text for a folder, ending with a separator, or empty for the current one. A name counts as taken by
// anything there, a dangling link too.
std::string FreeOutputName(std::string_view folder, std::string_view portableName);
