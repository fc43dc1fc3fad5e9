#pragma once

#include <optional>
#include <string>

#include "cli/CommandLine.h"
#include "filmbatch/BatchOutputNames.h"

// Where convert writes the outputs of one run: -o's name as given; with --into or --template names made from
// the template (by default the dialog's "{title}-f") in --into's folder or beside each input, as a browser
// batch gives them: numbered when taken unless --force, and never the name of an output this run has made;
// else the dialog's proposal beside the input. Reading an input for the template's fields opens and closes
// it; its file errors propagate.
class ConvertOutputNames {
public:
    explicit ConvertOutputNames(const ConvertRequest& request);

    BatchOutputNames::Choice For(const std::string& inputPath) const;
    void Made(const std::string& outputPath);

private:
    const ConvertRequest& m_request;
    std::optional<BatchOutputNames> m_fromTemplate;
};
