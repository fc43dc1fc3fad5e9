// The framework's main(): without a display it says so in one line and fails instead of letting Qt
// abort; with one it names the application after its executable and runs InitInstance.
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct ProbeRun {
    int exitCode;
    QString out;
    QString err;
};

ProbeRun RunProbe(const QProcessEnvironment& environment)
{
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(STARTUP_PROBE), {});
    EXPECT_TRUE(probe.waitForFinished(20000));
    return {probe.exitCode(), QString::fromUtf8(probe.readAllStandardOutput()), QString::fromUtf8(probe.readAllStandardError())};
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

}  // namespace
