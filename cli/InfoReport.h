#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "film/FilmHeader.h"
#include "film/FilmSummary.h"
#include "film/Wrapper.h"

// What info reads of one file: the dialog's summary, the wrapper, and for a film read for JSON the
// header's raw values.
struct InfoOfFile {
    film::FilmSummary summary;
    film::WrapperDescription wrapper;
    std::optional<film::FilmHeader> header;
};

// The version of the JSON lines' layout (docs/info.schema.json); raised when a field changes meaning or goes.
inline constexpr int InfoJsonFormat = 1;

// How info prints one file, appended to out: a block of lines under the dialog's captions for people, or
// one JSON object on one line for scripts. Paths and film texts are 8-bit bytes, shown by the program's
// text rule. Appending lets info keep one buffer for thousands of files.
void AppendSummaryAsText(std::string& out, std::string_view path, const InfoOfFile& info);
void AppendSummaryAsJson(std::string& out, std::string_view path, const InfoOfFile& info);
void AppendErrorAsJson(std::string& out, std::string_view path, const std::string& message);

// "N bytes after the film (resource fork or padding) would be copied", or nothing when there are none.
std::optional<std::string> BytesAfterFilmWarning(const film::WrapperDescription& wrapper);
