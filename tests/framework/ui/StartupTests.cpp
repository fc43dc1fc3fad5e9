// The framework's main(): it hands the command line to the application object before anything needs a
// display; without a display it says so in one line and fails instead of letting Qt abort; with one it
// names the application after its executable and runs InitInstance.
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct ProbeRun {
    int exitCode;
    QString out;
    QString err;
};

ProbeRun RunProbe(const QProcessEnvironment& environment, const QStringList& arguments = {})
{
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(STARTUP_PROBE), arguments);
    EXPECT_TRUE(probe.waitForFinished(20000));
    return {probe.exitCode(), QString::fromUtf8(probe.readAllStandardOutput()),
            QString::fromUtf8(probe.readAllStandardError())};
}

TEST(Startup, WithoutADisplayOneLineAndFailure)
{
    QProcessEnvironment bare;
    bare.insert("PATH", "/usr/bin:/bin");
    const ProbeRun run = RunProbe(bare);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("display", Qt::CaseInsensitive)) << run.err.toStdString();
}

TEST(Startup, WithADisplayInitInstanceRunsUnderTheExecutablesName)
{
    QProcessEnvironment offscreen;
    offscreen.insert("PATH", "/usr/bin:/bin");
    offscreen.insert("QT_QPA_PLATFORM", "offscreen");
    const ProbeRun run = RunProbe(offscreen);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "ui_startup_probe\n");
}

// Options begin with '-' (given without it), "-" alone is a file, "--" ends the options; the first file
// is the one to open. InitApplication ends the program with ExitInstance's status before a display is
// looked for.
TEST(Startup, CommandLineReachesTheApplicationBeforeAnyDisplay)
{
    QProcessEnvironment bare;
    bare.insert("PATH", "/usr/bin:/bin");
    const ProbeRun run = RunProbe(bare, {"--end", "-x", "first film", "-", "--", "--not-an-option", "--"});
    EXPECT_EQ(run.exitCode, 3) << run.err.toStdString();
    EXPECT_EQ(run.out, "option -end\n"
                       "option x\n"
                       "file first film\n"
                       "file -\n"
                       "file --not-an-option\n"
                       "file -- (last)\n"
                       "open first film\n");
    EXPECT_EQ(run.err, "");
}

// Qt takes none of the program's arguments as options of its own.
TEST(Startup, QtTakesNoArgumentsOfItsOwn)
{
    QProcessEnvironment offscreen;
    offscreen.insert("PATH", "/usr/bin:/bin");
    offscreen.insert("QT_QPA_PLATFORM", "offscreen");
    const ProbeRun run = RunProbe(offscreen, {"-platform", "xcb", "-reverse"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "option platform\nfile xcb\noption reverse (last)\nopen xcb\nui_startup_probe\n");
}

}  // namespace
