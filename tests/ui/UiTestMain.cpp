// Runs the framework's tests offscreen, with the user registry in a folder of their own.
#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

#include "app/framework/include/CWinApp.h"

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    char folder[] = "/tmp/reelwright-ui-tests-XXXXXX";
    if (!mkdtemp(folder))
        return EXIT_FAILURE;
    setenv("XDG_CONFIG_HOME", folder, 1);
    QApplication application(argc, argv);
    CWinApp app("Reelwright");
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    std::filesystem::remove_all(folder);
    return status;
}
