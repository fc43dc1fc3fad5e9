// The film browser in the running program, driven through the framework's test seams (nothing of this is
// in the shipped program):
//   list FOLDER ROWS        the browser opened over the main dialog on FOLDER until its list has ROWS rows:
//                           wall time, and resident memory with the empty browser and after the listing;
//   soak FOLDER ROWS OPENS  then OPENS films opened one after another from the browser into the main dialog
//                           (a row selected, Enter), the memory and open descriptors every hundred opens.
#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "app/MainDialog.h"
#include "app/browser/FilmBrowserDialog.h"
#include "app/framework/include/Framework.h"
#include "app/framework/testing/UiTestSeams.h"
#include "res/resource.h"

namespace {

long ResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        long value = 0;
        if (key == "VmRSS:" && status >> value)
            return value;
    }
    return -1;
}

long OpenDescriptors()
{
    long count = 0;
    for ([[maybe_unused]] const auto& fd : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

int Rows(CFilmBrowserDialog& browser)
{
    CWnd* list = browser.GetDlgItem(IDC_FILM_LIST);
    return list ? int(list->SendMessage(LVM_GETITEMCOUNT, 0, 0)) : -1;
}

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "Usage: browser_bench list FOLDER ROWS | soak FOLDER ROWS OPENS\n");
        return 2;
    }
    const std::string mode = argv[1];
    const std::string folder = argv[2];
    const int rows = std::atoi(argv[3]);
    const int opens = mode == "soak" && argc > 4 ? std::atoi(argv[4]) : 0;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A settings store of its own: the user's is not touched.
    const std::filesystem::path config =
        std::filesystem::temp_directory_path() / ("browser-bench-config-" + std::to_string(getpid()));
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    QApplication application(argc, argv);
    int status = 0;

    UiTest::AnswerMessageBoxes(true);
    UiTest::AtNextModal([&](HWND dialogWindow) {
        auto& dialog = static_cast<CMainDialog&>(*CWnd::FromHandle(dialogWindow));
        const std::filesystem::path empty =
            std::filesystem::temp_directory_path() / ("browser-bench-empty-" + std::to_string(getpid()));
        std::filesystem::create_directories(empty);
        dialog.ShowFilmBrowser({empty.string(), {}});
        UiTest::WaitUntil([] { return false; }, 500);  // settle
        const long emptyKiB = ResidentKiB();
        std::filesystem::remove(empty);

        const auto start = std::chrono::steady_clock::now();
        dialog.ShowFilmBrowser({folder, {}});
        CFilmBrowserDialog& browser = *dialog.m_browser;
        const bool listed = UiTest::WaitUntil([&] { return Rows(browser) >= rows; }, 30 * 60 * 1000);
        const double listSeconds = Seconds(start);
        const long listedKiB = ResidentKiB();
        if (!listed) {
            std::printf("the browser showed %d of %d rows; no figure\n", Rows(browser), rows);
            status = 1;
        } else {
            std::printf("listing %d films to the last row: %.3f s\n", rows, listSeconds);
            std::printf("resident memory: empty browser %.1f MiB, after listing %.1f MiB, difference %.1f MiB\n",
                        emptyKiB / 1024.0, listedKiB / 1024.0, (listedKiB - emptyKiB) / 1024.0);
        }

        if (listed && opens > 0) {
            HWND list = browser.GetDlgItem(IDC_FILM_LIST)->m_hWnd;
            UiTest::PressKeys(list, "Home");
            std::printf("%8s %12s %12s\n", "opens", "RSS (MiB)", "descriptors");
            const auto soakStart = std::chrono::steady_clock::now();
            long kiBAt100 = 0, descriptorsAt100 = 0;
            for (int i = 1; i <= opens; ++i) {
                UiTest::PressKeys(list, i % rows == 1 || rows == 1 ? "Home" : "Down");
                UiTest::PressKeys(list, "Return");
                if (i == 1 || i % 100 == 0)
                    std::printf("%8d %12.1f %12ld\n", i, ResidentKiB() / 1024.0, OpenDescriptors());
                if (i == 100) {
                    kiBAt100 = ResidentKiB();
                    descriptorsAt100 = OpenDescriptors();
                }
            }
            std::printf("%d opens in %.1f s; the main dialog shows \"%s\"\n", opens, Seconds(soakStart),
                        dialog.m_strInput.str().c_str());
            if (opens >= 100)
                std::printf("after the first hundred: resident memory %+.1f MiB, open descriptors %+ld\n",
                            (ResidentKiB() - kiBAt100) / 1024.0, OpenDescriptors() - descriptorsAt100);
        }
        UiTest::PressKeys(dialogWindow, "Escape");
    });
    AfxGetApp()->InitInstance();
    std::filesystem::remove_all(config);
    return status;
}
