/*
 * Starts reelwright-cli from REELWRIGHT_CLI_PATH with fork and execv, sending its standard output
 * and error to fresh temporary files. Once the program ends it collects the exit status and both
 * outputs. The argv array and the refusal filter are built before fork, so the child makes only
 * async-signal-safe calls. RunCli joins construction and Wait, and the destructor kills and reaps
 * a child that was never waited for.
 */
#include "tests/cli/posix/CliProcess.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
std::string Slurp(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::filesystem::path CaptureFile(const char* stream)
{
    // mkstemp creates the file under a unique name; the descriptor is closed at once because only
    // the name is kept, and the child reopens it.
    std::string pattern = (std::filesystem::temp_directory_path() / "cli-").string() + stream + "-XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd == -1)
        throw std::runtime_error("cannot make a file to capture the program's output");
    ::close(fd);
    return pattern;
}
}  // namespace

CliProcess::CliProcess(const std::vector<std::string>& arguments, const std::filesystem::path& workingFolder,
                       const CliOptions& options)
    : m_out(CaptureFile("out")), m_err(CaptureFile("err"))
{
    // argv[0] is the program's own path, and argvStrings owns the strings that the char pointers
    // in argv refer to.
    std::vector<std::string> argvStrings{REELWRIGHT_CLI_PATH};
    argvStrings.insert(argvStrings.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : argvStrings)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const RefusalFilter filter(options.refused);

    // Between fork and exec only async-signal-safe calls: everything above is made before.
    m_pid = ::fork();
    if (m_pid == -1)
        throw std::runtime_error("cannot start " REELWRIGHT_CLI_PATH);
    if (m_pid == 0) {
        // As from an interactive shell, whatever the test runs under: the signals a test sends or a closed
        // pipe raises act, even where a shell started the tests in the background with them ignored.
        struct sigaction byDefault {};
        byDefault.sa_handler = SIG_DFL;
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGXFSZ})
            ::sigaction(signal, &byDefault, nullptr);
        // A signal blocked in the test's mask would stay blocked across exec, so the mask is
        // emptied.
        sigset_t none;
        ::sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        if (options.fileSizeLimit != -1) {
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            // Only the soft limit changes; the hard limit read by getrlimit is kept, and setrlimit
            // fails if the request exceeds it.
            limit.rlim_cur = static_cast<rlim_t>(options.fileSizeLimit);
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                ::_exit(127);
        }
        // The capture files already exist and are empty, so opening them without O_CREAT is
        // enough.
        const int out = options.standardOutput != -1 ? options.standardOutput : ::open(m_out.c_str(), O_WRONLY);
        const int err = ::open(m_err.c_str(), O_WRONLY);
        // Exit status 127 marks a child that could not set itself up or exec, before the program
        // ran at all.
        if (out == -1 || err == -1 || ::dup2(out, 1) == -1 || ::dup2(err, 2) == -1 ||
            ::chdir(workingFolder.c_str()) != 0 || !filter.Install())
            ::_exit(127);
        ::execv(REELWRIGHT_CLI_PATH, argv.data());
        ::_exit(127);
    }
}

CliProcess::~CliProcess()
{
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    std::filesystem::remove(m_out);
    std::filesystem::remove(m_err);
}

CliResult CliProcess::Wait()
{
    int status = 0;
    if (::waitpid(m_pid, &status, 0) != m_pid)
        throw std::runtime_error("lost the child process");
    // Reset so the destructor neither kills nor reaps a process that has already been collected.
    m_pid = -1;
    CliResult result;
    // A death by signal follows the shell's convention: SIGKILL, 9, gives 137.
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = Slurp(m_out);
    result.err = Slurp(m_err);
    return result;
}

// With REELWRIGHT_INFO_JSON_LINES naming a file, the output of every info --json run is added to it, for
// check-info-schema.sh to validate against the published schema.
void KeepJsonLines(const std::vector<std::string>& arguments, const std::string& out)
{
    const char* keep = std::getenv("REELWRIGHT_INFO_JSON_LINES");
    // Only runs whose first argument is info and that have --json anywhere among their arguments
    // are kept.
    if (keep == nullptr || arguments.empty() || arguments[0] != "info" ||
        std::find(arguments.begin(), arguments.end(), "--json") == arguments.end())
        return;
    std::ofstream(keep, std::ios::binary | std::ios::app) << out;
}

CliResult RunCli(const std::vector<std::string>& arguments, const std::filesystem::path& workingFolder,
                 const CliOptions& options)
{
    // The temporary CliProcess is destroyed after Wait has read both files; with m_pid at -1 it
    // only removes them.
    CliResult result = CliProcess(arguments, workingFolder, options).Wait();
    KeepJsonLines(arguments, result.out);
    return result;
}

// The two-argument form runs with default options: nothing refused, output captured and no
// file-size limit.
CliResult RunCli(const std::vector<std::string>& arguments, const std::filesystem::path& workingFolder)
{
    return RunCli(arguments, workingFolder, {});
}
