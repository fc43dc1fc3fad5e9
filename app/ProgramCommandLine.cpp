/*
 * Reads reelwright's command line into a request, the paths in order and the --browse flag, and
 * holds the usage and version texts printed for Help and Version.
 */
#include "app/ProgramCommandLine.h"

#include <string>

#include "res/ReelwrightVersion.h"

const char* const ProgramUsageText =
    "Usage: reelwright [FILE]\n"
    "       reelwright FOLDER | FILE FILE... | --browse\n"
    "       reelwright --help | --version\n"
    "\n"
    "Shows what a Myth film's header says and writes a film wrapped in a MacBinary\n"
    "envelope without it. With FILE, the dialog opens that film as soon as it is shown.\n"
    "With a FOLDER, or more than one FILE, the film browser opens over the dialog\n"
    "on them; --browse opens it on the folder it showed last.\n"
    "\n"
    "Exit status: 0 done, 1 no display, 2 a usage error.\n";

const char* const ProgramVersionText = "reelwright " REELWRIGHT_VERSION "\n";

// --help wins over everything else on the line, --version over all but --help, as with reelwright-cli;
// of several mistakes the first is reported.
void CProgramCommandLine::ParseParam(LPCSTR pszParam, BOOL bFlag, BOOL bLast)
{
    // Only the first mistake is kept, and only while the request is still Run; a later --help, or
    // --version, still replaces the UsageError.
    const auto mistake = [this](std::string text) {
        if (m_request == Request::Run) {
            m_request = Request::UsageError;
            m_strError = text;
        }
    };
    if (!bFlag) {
        if (m_bBrowse)
            mistake("--browse takes no FILE");
        m_paths.emplace_back(pszParam);
        // Only while the shell command is not yet FileOpen does a path reach the base parser, so
        // the first path alone sets m_strFileName.
        if (m_nShellCommand != FileOpen)
            CCommandLineInfo::ParseParam(pszParam, bFlag, bLast);
        return;
    }
    const std::string option = pszParam;
    // The flag arrives without its first '-': '--help' is '-help' and '-h' is 'h'.
    if (option == "-help" || option == "h")
        m_request = Request::Help;
    else if (option == "-version" && m_request != Request::Help)
        m_request = Request::Version;
    else if (option == "-browse" && !m_paths.empty())
        mistake("--browse takes no FILE");
    else if (option == "-browse")
        m_bBrowse = true;
    else if (option != "-version")
        mistake("unknown option '-" + option + "'");
}
