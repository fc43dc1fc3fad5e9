// The About box's tests run on real widgets in a Qt application with no display, under an application
// object with the program's name, which titles the message boxes.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "framework/include/Framework.h"

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    CWinApp program("Reelwright");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
