/*
 * Starts a program with posix_spawnp in its own session and polls it briefly to report how it
 * ended. SpawnSetup owns the spawn attributes and file actions for one StartProgram call and
 * releases them on every return. When the wait runs out, a detached thread takes over reaping the
 * child.
 */
#include "framework/posix/shell/ProgramStart.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// Everything posix_spawnp needs, released however the start ends.
class SpawnSetup {
public:
    SpawnSetup()
    {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~SpawnSetup()
    {
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
};

}  // namespace

ProgramStart StartProgram(const std::vector<std::string>& words, const std::string& folder,
                          std::chrono::milliseconds wait)
{
    if (words.empty() || words.front().empty())
        return {ProgramStart::Outcome::NotStarted, ENOENT};
    std::vector<char*> argv;
    for (const std::string& word : words)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);

    // A program we hand something to lives on by itself: its own session, a clean signal state, and
    // nothing to read from our terminal.
    SpawnSetup setup;
    sigset_t none, reset;
    sigemptyset(&none);
    sigemptyset(&reset);
    // Ignored signals stay ignored across exec, so SIGPIPE is set back to its default in the
    // child, and the child's signal mask starts empty.
    sigaddset(&reset, SIGPIPE);
    posix_spawnattr_setsigmask(&setup.attributes, &none);
    posix_spawnattr_setsigdefault(&setup.attributes, &reset);
    posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (!folder.empty())
        posix_spawn_file_actions_addchdir_np(&setup.actions, folder.c_str());

    pid_t pid = 0;
    // posix_spawnp returns the error number itself rather than setting errno.
    if (const int failed = posix_spawnp(&pid, argv[0], &setup.actions, &setup.attributes, argv.data(), environ))
        return {ProgramStart::Outcome::NotStarted, failed};

    const auto giveUp = std::chrono::steady_clock::now() + wait;
    for (;;) {
        int status = 0;
        // With WNOHANG, a result of 0 means the child is still running. The loop polls every 10
        // ms, and a zero wait still checks once before giving up.
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid && WIFEXITED(status))
            return {ProgramStart::Outcome::Exited, WEXITSTATUS(status)};
        if (ended == pid && WIFSIGNALED(status))
            return {ProgramStart::Outcome::Killed, WTERMSIG(status)};
        if (ended == -1 && errno != EINTR)  // reaped elsewhere: no verdict to be had
            return {ProgramStart::Outcome::StillRunning};
        if (std::chrono::steady_clock::now() >= giveUp)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Reap it whenever it ends, so it never lingers as a zombie.
    std::thread([pid] {
        // The call is retried only when interrupted; any other failure means no child is left to
        // reap.
        while (waitpid(pid, nullptr, 0) == -1 && errno == EINTR) {}
    }).detach();
    return {ProgramStart::Outcome::StillRunning};
}
