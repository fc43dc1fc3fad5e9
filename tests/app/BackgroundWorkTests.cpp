#include "app/browser/BackgroundWork.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

// The window asks whether the work still runs after each take; a result queued just after a take must keep
// the answer "running", or the window would end with rows (or a batch's results) still to come.
TEST(BackgroundWork, CountsAsRunningUntilTheWindowHasTakenTheLastResult)
{
    BackgroundWork<int> work;
    work.Start(nullptr, WM_APP, [](const auto& deliver, const auto&) {
        deliver(1);
        deliver(2);
    });
    while (!work.Ended())
        std::this_thread::yield();

    work.Finish();
    EXPECT_TRUE(work.Running()) << "two results are still queued";
    EXPECT_EQ(work.TakeResults(), (std::vector<int>{1, 2}));
    work.Finish();
    EXPECT_FALSE(work.Running());
}
