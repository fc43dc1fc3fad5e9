// Interruptions held around a change to the outputs in progress: a signal waits on the thread that holds
// them, and a removal running on another thread (a handler there) waits for the change to be whole.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <thread>
#include <unistd.h>

#include "framework/posix/files/UnfinishedOutputs.h"
#include "tests/support/Scratch.h"

namespace {

std::atomic<bool> g_handled{false};

void NoteSignal(int)
{
    g_handled.store(true);
}

TEST(InterruptionsHeld, ASignalWaitsUntilTheChangeIsOver)
{
    struct sigaction noting {};
    noting.sa_handler = NoteSignal;
    struct sigaction previous {};
    ASSERT_EQ(sigaction(SIGTERM, &noting, &previous), 0);
    {
        const InterruptionsHeld held;
        raise(SIGTERM);
        EXPECT_FALSE(g_handled.load());
    }
    EXPECT_TRUE(g_handled.load());
    sigaction(SIGTERM, &previous, nullptr);
}

TEST(InterruptionsHeld, ARemovalOnAnotherThreadWaitsForTheChangeThenRemovesWhatItMade)
{
    ScratchFolder folder;
    const int folderFd = open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_NE(folderFd, -1);
    std::atomic<bool> removed{false};
    std::thread remover;
    int entry = -1;
    {
        const InterruptionsHeld held;
        remover = std::thread([&] {
            RemoveUnfinishedOutputs();
            removed.store(true);
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(removed.load());
        WriteBytes(folder / "partial", "unfinished");
        entry = RememberUnfinishedOutput(folderFd, "partial");
    }
    remover.join();

    EXPECT_FALSE(std::filesystem::exists(folder / "partial"));
    ForgetUnfinishedOutput(entry);
    close(folderFd);
}

}  // namespace
