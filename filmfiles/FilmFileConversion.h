#pragma once

#include <string>

#include "framework/include/FileIdentity.h"

class OpenedFilmFile;

// One file written without its wrappers, as the command-line tool's convert and the browser's batch both
// write it: the input opened once for exclusive use, the output written aside and moved into place.
namespace film {
class StopRequest;
}  // namespace film

struct FilmFileConversionChoices {
    bool dataForkOnly = false;     // a MacBinary file's data fork alone, not bytes 128 to the end
    bool ignoreCrc = false;        // convert a wrapper whose CRC does not match
    bool replaceExisting = false;  // else a file of the output's name is never replaced
};

struct FilmFileConversionOutcome {
    enum class Result { Converted, Refused, NameTaken };
    Result result = Result::Converted;
    std::string refusal;       // for Refused, why, as a message box gives it
    bool crcMismatch = false;  // the refusal is a CRC that does not match
    FileIdentity written;      // for Converted, which file the output is
};

// Writes the film of a file opened and described for the conversion (its plan: every wrapper taken off,
// a MacBinary file alone by the main dialog's rule) to outputPath. Refused, with nothing touched: an output
// name longer than the game reads, a plan that writes nothing (its reason), an output that is the input
// itself. NameTaken when the name was taken before the output could be moved into place (never with
// replaceExisting). File errors propagate as CFileException; whatever stops a conversion, nothing
// half-written remains. stop, when given, is asked between blocks; a stop throws film::ConversionStopped.
FilmFileConversionOutcome ConvertOpenedFilmFile(OpenedFilmFile& input, const std::string& outputPath,
                                                bool replaceExisting, const film::StopRequest* stop = nullptr);

// The same for a file not yet open: the name is checked before the file is opened.
FilmFileConversionOutcome ConvertFilmFile(const std::string& inputPath, const std::string& outputPath,
                                          const FilmFileConversionChoices& choices,
                                          const film::StopRequest* stop = nullptr);
