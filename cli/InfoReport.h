#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "film/FileDescription.h"

// The version of the JSON lines' layout (docs/info.schema.json); raised when a field changes meaning or goes.
inline constexpr int InfoJsonFormat = 1;

// How info prints one file, appended to out: a block of lines under the dialog's captions for people, or
// one JSON object on one line for scripts. Paths and film texts are 8-bit bytes, shown by the program's
// text rule. Appending lets info keep one buffer for thousands of files.
void AppendSummaryAsText(std::string& out, std::string_view path, const film::FileDescription& file);
void AppendSummaryAsJson(std::string& out, std::string_view path, const film::FileDescription& file);
void AppendErrorAsJson(std::string& out, std::string_view path, const std::string& message);

// What a conversion by the main dialog's rule would copy besides the film: "N bytes after the film (resource
// fork or padding) would be copied", or "N bytes before and M bytes after the film would be copied" when a
// secondary header comes first; nothing when it copies the film alone.
std::optional<std::string> BytesBesideFilmWarning(const film::ConversionPlan& plan);
