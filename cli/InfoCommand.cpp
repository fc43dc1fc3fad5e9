#include "cli/InfoCommand.h"

#include <ostream>

#include "app/framework/include/CFile.h"
#include "app/framework/include/FileErrorMessage.h"
#include "cli/FileErrorNote.h"
#include "cli/InfoReport.h"
#include "cli/ReadAheadFilmInput.h"
#include "cli/TerminalText.h"
#include "film/FilmSummary.h"
#include "filmfiles/FilmInputOnFile.h"

namespace {
film::FilmSummary ReadSummaryOf(const std::string& path)
{
    CFile file;
    file.OpenOrThrow(path.c_str(), CFile::modeRead | CFile::shareExclusive | CFile::typeBinary);
    FilmInputOnFile input(file);
    ReadAheadFilmInput reader(input);
    film::FilmSummary summary;
    film::ReadFilmSummary(reader, summary);
    return summary;
}
}  // namespace

ExitStatus RunInfo(const InfoRequest& request, std::ostream& out, std::ostream& err)
{
    ExitStatus status = ExitDone;
    bool first = true;
    for (const std::string& path : request.files) {
        try {
            const film::FilmSummary summary = ReadSummaryOf(path);
            if (request.json)
                out << SummaryAsJson(path, summary);
            else
                out << (first ? "" : "\n") << SummaryAsText(path, summary);
            first = false;
        } catch (const CFileException& error) {
            const std::string message = FileErrorMessage(error).str();
            if (request.json) {
                out << ErrorAsJson(path, message);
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
