#pragma once

#include <string>

#include "cli/CommandLine.h"

// Where convert writes the output of inputPath: -o's name as given; with --into or --template a name made
// from the template (by default the dialog's "{title}-f") in --into's folder or beside the input, numbered
// when taken unless --force; else the dialog's proposal beside the input. Reading the input for the
// template's fields opens and closes it; its file errors propagate.
std::string OutputPathFor(const ConvertRequest& request, const std::string& inputPath);
