#include "cli/InfoCommand.h"

#include <ostream>

#include "app/framework/include/CFile.h"
#include "app/framework/include/FileErrorMessage.h"
#include "cli/InfoReport.h"
#include "cli/ReadAheadFilmFile.h"
#include "cli/TerminalText.h"
#include "film/FilmSummary.h"

namespace {
FilmSummary ReadSummaryOf(const std::string& path)
{
    CFile file;
    CFileException error;
    if (!file.Open(path.c_str(), CFile::modeRead | CFile::shareExclusive | CFile::typeBinary, &error))
        throw error;
    ReadAheadFilmFile reader(file);
    FilmSummary summary;
    ReadFilmSummary(reader, summary);
    return summary;
}
}  // namespace

ExitStatus RunInfo(const InfoRequest& request, std::ostream& out, std::ostream& err)
{
    ExitStatus status = ExitDone;
    bool first = true;
    for (const std::string& path : request.files) {
        try {
            const FilmSummary summary = ReadSummaryOf(path);
            if (request.json)
                out << SummaryAsJson(path, summary);
            else
                out << (first ? "" : "\n") << SummaryAsText(path, summary);
            first = false;
        } catch (const CFileException& error) {
            const std::string message = FileErrorMessage(error).str();
            if (request.json)
                out << ErrorAsJson(path, message);
            else
                err << TerminalText(path + ": " + message) << '\n';
            status = ExitFailed;
        }
    }
    return status;
}
