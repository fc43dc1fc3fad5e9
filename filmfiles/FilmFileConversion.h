#pragma once

#include <string>

// One file written without its wrapper, as the command-line tool's convert and the browser's batch both
// write it: the input opened for exclusive use, the output written aside and moved into place.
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
};

// Writes inputPath's film to outputPath: bytes 128 to the end of a MacBinary file (its data fork with
// dataForkOnly), the decoded data fork of a BinHex or AppleSingle film. Refused, with nothing touched: an
// output name longer than the game reads, a bare file (the main dialog's text), an AppleDouble companion,
// a damaged wrapper, an output that is the input itself. NameTaken when the name was taken before the
// output could be moved into place (never without replaceExisting). File errors propagate as
// CFileException; whatever stops a conversion, nothing half-written remains.
FilmFileConversionOutcome ConvertFilmFile(const std::string& inputPath, const std::string& outputPath,
                                          const FilmFileConversionChoices& choices);
