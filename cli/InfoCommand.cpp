/*
 * Walks the request's files in order and checks the stop request before each one, so an
 * interruption lets the file at hand finish and then reports how many were done, counting failed
 * files as finished. Each file's output is built in the reused lines string and written to out in
 * one call. A file error instead becomes a JSON error line on out under --json, or a message and
 * an optional hint on err; either sets ExitFailed and the loop moves on.
 */
#include "cli/InfoCommand.h"

#include <ostream>

#include "framework/include/CFileException.h"
#include "framework/include/FileErrorMessage.h"
#include "cli/FileErrorNote.h"
#include "cli/InfoReport.h"
#include "cli/InterruptedRun.h"
#include "cli/TerminalText.h"
#include "film/StopRequest.h"
#include "filmfiles/OpenedFilmFile.h"

ExitStatus RunInfo(const InfoRequest& request, std::ostream& out, std::ostream& err, const film::StopRequest& stop)
{
    ExitStatus status = ExitDone;
    bool first = true;
    std::string lines;  // one file's, its room kept from file to file
    std::size_t finished = 0;
    for (const std::string& path : request.files) {
        if (stop.Requested())
            break;
        lines.clear();
        try {
            // Opened for exclusive use and described; JSON adds the film header's raw values.
            const OpenedFilmFile file(path, {{}, request.json});
            const film::FileDescription& info = file.Description();
            if (request.json) {
                AppendSummaryAsJson(lines, path, info);
            } else {
                if (!first)
                    lines += '\n';
                AppendSummaryAsText(lines, path, info);
            }
            out.write(lines.data(), static_cast<std::streamsize>(lines.size()));
            // first turns false only after a block is written, so failed files before it never
            // cause a leading blank line.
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
        ++finished;
    }
    if (stop.Requested())
        ReportInterruption(err, finished, request.files.size());
    return status;
}
