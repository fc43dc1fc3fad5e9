// The Qt program offscreen, its settings store (user.reg) in the scratch folder; a box the program brings
// up is answered and recorded rather than shown.
#include "bench/browser/BenchProgram.h"

#include <QApplication>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "framework/testing/UiTestSeams.h"

struct BenchProgram::System {
    System(int& argc, char* argv[]) : application(argc, argv) {}
    QApplication application;
};

BenchProgram::BenchProgram(int& argc, char* argv[])
    : m_scratch(std::filesystem::temp_directory_path() / ("browser-bench-" + std::to_string(getpid())))
{
    std::filesystem::create_directories(m_scratch / "config");
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("XDG_CONFIG_HOME", (m_scratch / "config").c_str(), 1);
    m_system = new System(argc, argv);
    UiTest::AnswerMessageBoxes(true);
}

BenchProgram::~BenchProgram()
{
    delete m_system;
    std::filesystem::remove_all(m_scratch);
}
