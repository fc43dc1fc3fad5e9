// Qt passes accessibility events on only while an accessibility bus listens, which no offscreen test
// has. These tests run on a virtual X display beside the desktop's accessibility bus (AT-SPI), which
// CTest starts for them.
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 30000)) {
        std::fputs("Qt found no accessibility bus to talk to.\n", stderr);
        return EXIT_FAILURE;
    }
    return RUN_ALL_TESTS();
}
