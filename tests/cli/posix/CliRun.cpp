#include "tests/cli/CliRun.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

extern char** environ;

namespace {
std::string Slurp(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Output goes to files, not pipes, so a long output can never stall the child.
class CapturedOutput {
public:
    explicit CapturedOutput(const std::filesystem::path& folder)
        : m_out(std::filesystem::temp_directory_path() / ("cli-out-" + std::to_string(::getpid()))),
          m_err(std::filesystem::temp_directory_path() / ("cli-err-" + std::to_string(::getpid())))
    {
        posix_spawn_file_actions_init(&m_actions);
        posix_spawn_file_actions_addopen(&m_actions, 1, m_out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&m_actions, 2, m_err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addchdir_np(&m_actions, folder.c_str());
    }
    ~CapturedOutput()
    {
        posix_spawn_file_actions_destroy(&m_actions);
        std::filesystem::remove(m_out);
        std::filesystem::remove(m_err);
    }
    const posix_spawn_file_actions_t* Actions() const { return &m_actions; }
    std::string Out() const { return Slurp(m_out); }
    std::string Err() const { return Slurp(m_err); }

private:
    std::filesystem::path m_out;
    std::filesystem::path m_err;
    posix_spawn_file_actions_t m_actions;
};
}  // namespace

CliResult RunCli(const std::vector<std::string>& arguments, const std::filesystem::path& workingFolder)
{
    std::vector<std::string> argvStrings{REELWRIGHT_CLI_PATH};
    argvStrings.insert(argvStrings.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : argvStrings)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    CapturedOutput output(workingFolder);
    pid_t child = 0;
    if (posix_spawn(&child, REELWRIGHT_CLI_PATH, output.Actions(), nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " REELWRIGHT_CLI_PATH);
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        throw std::runtime_error("lost the child process");

    CliResult result;
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = output.Out();
    result.err = output.Err();
    return result;
}
