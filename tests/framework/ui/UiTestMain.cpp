// Runs the framework's tests offscreen, with the user registry in a folder of their own.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "framework/include/CWinApp.h"
#include "tests/support/Scratch.h"
#include "tests/support/ScopedEnvironment.h"

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const ScratchFolder configHome;
    const ScopedEnvironment useIt("XDG_CONFIG_HOME", configHome.Path().string());
    QApplication application(argc, argv);
    CWinApp app("Reelwright");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
