#include "cli/InfoCommand.h"

#include <ostream>

#include "framework/include/CFileException.h"
#include "framework/include/FileErrorMessage.h"
#include "cli/FileErrorNote.h"
#include "cli/InfoReport.h"
#include "cli/TerminalText.h"
#include "filmfiles/FilmFileReading.h"

InfoOfFile ReadInfoOf(const std::string& path, bool withHeader)
{
    FilmFileContents contents = ReadFilmFileContents(path, withHeader);
    return {std::move(contents.summary), std::move(contents.wrapper), std::move(contents.header)};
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
