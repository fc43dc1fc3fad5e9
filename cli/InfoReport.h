#pragma once

#include <string>

#include "film/FilmSummary.h"

// How info prints one file: a block of lines under the dialog's captions for people, or one JSON object
// on one line for scripts. Paths and film texts are 8-bit bytes, shown by the program's text rule.
std::string SummaryAsText(const std::string& path, const film::FilmSummary& summary);
std::string SummaryAsJson(const std::string& path, const film::FilmSummary& summary);
std::string ErrorAsJson(const std::string& path, const std::string& message);
