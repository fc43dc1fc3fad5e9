#include "cli/InfoCommand.h"

#include <ostream>

#include "app/framework/include/CFile.h"
#include "app/framework/include/FileErrorMessage.h"
#include "cli/FileErrorNote.h"
#include "cli/InfoReport.h"
#include "cli/ReadAheadFilmInput.h"
#include "cli/TerminalText.h"
#include "film/FilmBytesInput.h"
#include "film/FilmHeader.h"
#include "film/FilmSummary.h"
#include "film/Wrapper.h"
#include "filmfiles/FilmInputOnFile.h"

// One read of the file for a bare or MacBinary film: the header, the wrapper's header and the raw values
// all lie in the first block. A BinHex or AppleSingle file holds its film in its data fork, which is
// decoded as conversion would write it; the envelope stays the main dialog's byte-0 verdict on the file.
InfoOfFile ReadInfoOf(const std::string& path, bool withHeader)
{
    CFile file;
    file.OpenOrThrow(path.c_str(), CFile::modeRead | CFile::shareExclusive | CFile::typeBinary);
    FilmInputOnFile input(file);
    const std::uint64_t length = file.GetLengthAtOpen();
    ReadAheadFilmInput reader(input, length);
    InfoOfFile info;
    film::ReadFilmSummary(reader, info.summary);
    film::WrapperAndFilm wrapped = film::ReadWrapperAndFilm(reader, length);
    info.wrapper = std::move(wrapped.Wrapper);
    if (wrapped.FilmStart) {
        const film::FilmEnvelope envelope = info.summary.Envelope;
        film::FilmBytesInput inner(*wrapped.FilmStart);
        film::ReadFilmSummary(inner, info.summary);
        if (withHeader && info.summary.IsFilm)
            info.header = film::ReadFilmHeader(inner, info.summary.Envelope);
        info.summary.Envelope = envelope;
    } else if (withHeader && info.summary.IsFilm) {
        info.header = film::ReadFilmHeader(reader, info.summary.Envelope);
    }
    return info;
}

ExitStatus RunInfo(const InfoRequest& request, std::ostream& out, std::ostream& err)
{
    ExitStatus status = ExitDone;
    bool first = true;
    std::string lines;  // one file's, its room kept from file to file
    for (const std::string& path : request.files) {
        lines.clear();
        try {
            const InfoOfFile info = ReadInfoOf(path, request.json);
            if (request.json) {
                AppendSummaryAsJson(lines, path, info);
            } else {
                if (!first)
                    lines += '\n';
                AppendSummaryAsText(lines, path, info);
            }
            out.write(lines.data(), static_cast<std::streamsize>(lines.size()));
            first = false;
        } catch (const CFileException& error) {
            const std::string message = FileErrorMessage(error).str();
            if (request.json) {
                AppendErrorAsJson(lines, path, message);
                out.write(lines.data(), static_cast<std::streamsize>(lines.size()));
            } else {
                err << TerminalText(path + ": " + message) << '\n';
                if (const std::string note = FileErrorNote(error); !note.empty())
                    err << TerminalText(path + ": " + note) << '\n';
            }
            status = ExitFailed;
        }
    }
    return status;
}
