// The film browser in the running program, driven through the framework's test seams (nothing of this is
// in the shipped program), on Qt (Linux) and on the system's own windows (Windows, or Wine):
//   list FOLDER ROWS        the browser opened over the main dialog on FOLDER until its list has ROWS rows:
//                           wall time, and the memory with the empty browser and after the listing;
//   soak FOLDER ROWS OPENS  then OPENS films opened one after another from the browser into the main dialog
//                           (a row selected, Enter), what the process holds (ProcessFigures.h) every hundred
//                           opens.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/MainDialog.h"
#include "app/browser/FilmBrowserDialog.h"
#include "framework/include/Framework.h"
#include "framework/testing/UiTestSeams.h"
#include "bench/browser/BenchProgram.h"
#include "bench/browser/ProcessFigures.h"
#include "res/resource.h"

namespace {

int Rows(CFilmBrowserDialog& browser)
{
    CWnd* list = browser.GetDlgItem(IDC_FILM_LIST);
    return list ? int(list->SendMessage(LVM_GETITEMCOUNT, 0, 0)) : -1;
}

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double MemoryMiB()
{
    return ProcessFigures().front().value;
}

void PrintRow(const std::string& first, const std::vector<ProcessFigure>& figures)
{
    std::printf("%8s", first.c_str());
    for (const ProcessFigure& figure : figures)
        std::printf(" %18.*f", figure.decimals, figure.value);
    std::printf("\n");
    std::fflush(stdout);  // each row as it comes, to whoever watches a long soak
}

// Opens films one after another, Down and Enter in the list (Home again after the last row), and prints
// what the process holds after the first open and every hundred; then how far each figure moved from
// where it stood after the first hundred.
void Soak(CMainDialog& dialog, CFilmBrowserDialog& browser, int rows, int opens)
{
    HWND list = browser.GetDlgItem(IDC_FILM_LIST)->m_hWnd;
    UiTest::PressKeys(list, "Home");
    std::printf("%8s", "opens");
    for (const ProcessFigure& figure : ProcessFigures())
        std::printf(" %18s", figure.name);
    std::printf("\n");
    const auto start = std::chrono::steady_clock::now();
    std::vector<ProcessFigure> atHundred;
    std::vector<double> lowest, highest;
    for (int i = 1; i <= opens; ++i) {
        UiTest::PressKeys(list, i % rows == 1 || rows == 1 ? "Home" : "Down");
        UiTest::PressKeys(list, "Return");
        if (i != 1 && i % 100 != 0)
            continue;
        const std::vector<ProcessFigure> figures = ProcessFigures();
        PrintRow(std::to_string(i), figures);
        if (i == 100) {
            atHundred = figures;
            for (const ProcessFigure& figure : figures) {
                lowest.push_back(figure.value);
                highest.push_back(figure.value);
            }
        }
        for (std::size_t f = 0; f < atHundred.size(); ++f) {
            lowest[f] = std::min(lowest[f], figures[f].value);
            highest[f] = std::max(highest[f], figures[f].value);
        }
    }
    std::printf("%d opens in %.1f s; the main dialog shows \"%s\"\n", opens, Seconds(start),
                dialog.m_strInput.str().c_str());
    if (atHundred.empty())
        return;
    const std::vector<ProcessFigure> end = ProcessFigures();
    std::printf("after the first hundred (at the end; lowest and highest on the way):\n");
    for (std::size_t f = 0; f < end.size(); ++f)
        std::printf("  %-18s %+.*f (%+.*f to %+.*f)\n", end[f].name, end[f].decimals, end[f].value - atHundred[f].value,
                    end[f].decimals, lowest[f] - atHundred[f].value, end[f].decimals, highest[f] - atHundred[f].value);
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
    BenchProgram program(argc, argv);
    int status = 0;

    UiTest::AtNextModal([&](HWND dialogWindow) {
        auto& dialog = static_cast<CMainDialog&>(*CWnd::FromHandle(dialogWindow));
        const std::filesystem::path empty = program.Scratch() / "empty";
        std::filesystem::create_directories(empty);
        dialog.ShowFilmBrowser({empty.string(), {}});
        UiTest::WaitUntil([] { return false; }, 500);  // settle
        const double emptyMiB = MemoryMiB();

        const auto start = std::chrono::steady_clock::now();
        dialog.ShowFilmBrowser({folder, {}});
        CFilmBrowserDialog& browser = *dialog.m_browser;
        const bool listed = UiTest::WaitUntil([&] { return Rows(browser) >= rows; }, 30 * 60 * 1000);
        const double listSeconds = Seconds(start);
        const double listedMiB = MemoryMiB();
        if (!listed) {
            std::printf("the browser showed %d of %d rows; no figure\n", Rows(browser), rows);
            status = 1;
        } else {
            std::printf("listing %d films to the last row: %.3f s\n", rows, listSeconds);
            std::printf("memory (%s): empty browser %.1f MiB, after listing %.1f MiB, difference %.1f MiB\n",
                        ProcessFigures().front().name, emptyMiB, listedMiB, listedMiB - emptyMiB);
        }
        if (listed && opens > 0)
            Soak(dialog, browser, rows, opens);
        std::fflush(stdout);
        UiTest::PressKeys(dialogWindow, "Escape");
    });
    AfxGetApp()->InitInstance();
    return status;
}
