// Times the Open command of the running main dialog on a 256 MiB film and on a small one, and counts the
// bytes it reads: the summary comes from the header alone, so neither figure should grow with the film.
// Usage: open_film_bench [OPENS]   (opens per film, default 50)
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "framework/include/Framework.h"
#include "framework/testing/UiTestSeams.h"
#include "res/resource.h"

namespace {

// Bytes read by this process so far, from the kernel's count (every read call, whatever the file).
long long BytesRead()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return -1;
}

// What reading the count itself adds to the count.
long long CountingCost()
{
    const long long first = BytesRead();
    return BytesRead() - first;
}

// A MacBinary netgame film of the given film length; all but its header is a hole in the file.
void WriteFilm(const std::filesystem::path& file, std::uintmax_t filmLength)
{
    std::string header(128 + 400, '\0');
    const auto put = [&](std::size_t at, const std::string& bytes) { header.replace(at, bytes.size(), bytes); };
    put(2, "Bench");
    put(128 + 0, "Bench");
    put(128 + 32, "reco");
    put(128 + 60, "myth");
    put(128 + 112, "crbr");
    header[128 + 141] = 2;
    put(128 + 172, "Alice");
    put(128 + 280, "Bob");
    std::ofstream(file, std::ios::binary) << header;
    std::filesystem::resize_file(file, 128 + filmLength);
}

// Wall time suffers from whatever else the machine runs; the processor time of this thread, the program's
// own time, much less.
double ProcessorMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct Figures {
    double firstMs;  // wall time of the first open of the film, with whatever the program had not yet touched
    double medianMs;
    double worstMs;
    double worstProcessorMs;
    long long mostBytes;  // the most bytes one open read
};

// Opens the film through the Open button, its file dialog answered at once.
Figures TimeOpens(HWND dialog, const std::filesystem::path& film, int opens)
{
    const long long countingCost = CountingCost();
    std::vector<double> ms;
    double worstProcessorMs = 0;
    long long mostBytes = 0;
    for (int i = 0; i < opens; ++i) {
        UiTest::AnswerNextFileDialog(film.string());
        const long long before = BytesRead();
        const double processorStart = ProcessorMs();
        const auto start = std::chrono::steady_clock::now();
        UiTest::ClickControl(dialog, IDC_OPEN);
        const auto end = std::chrono::steady_clock::now();
        worstProcessorMs = std::max(worstProcessorMs, ProcessorMs() - processorStart);
        mostBytes = std::max(mostBytes, BytesRead() - before - countingCost);
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    const double first = ms.front();
    std::sort(ms.begin(), ms.end());
    return {first, ms[ms.size() / 2], ms.back(), worstProcessorMs, mostBytes};
}

}  // namespace

int main(int argc, char* argv[])
{
    const int opens = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::filesystem::path work =
        std::filesystem::temp_directory_path() / ("open-film-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(work);
    setenv("XDG_CONFIG_HOME", (work / "config").c_str(), 1);
    QApplication application(argc, argv);

    const auto large = work / "Large.mac";
    const auto small = work / "Small.mac";
    WriteFilm(large, std::uintmax_t(256) << 20);
    WriteFilm(small, 1024);

    UiTest::AtNextModal([&](HWND dialog) {
        CString name;
        std::printf("%d opens of each film; wall time: first, median, worst; processor time: worst\n", opens);
        std::printf("%-24s %10s %10s %10s %10s %11s\n", "film", "first", "median", "worst", "processor", "bytes read");
        for (const auto& film : {large, small}) {
            const Figures figures = TimeOpens(dialog, film, opens);
            CWnd::FromHandle(dialog)->GetDlgItemText(IDC_NAME, name);
            const std::string label =
                film.filename().string() + " (" + std::to_string(std::filesystem::file_size(film) >> 10) + " KiB)";
            std::printf("%-24s %7.3f ms %7.3f ms %7.3f ms %7.3f ms %11lld   (Name label: %s)\n", label.c_str(),
                        figures.firstMs, figures.medianMs, figures.worstMs, figures.worstProcessorMs, figures.mostBytes,
                        name.str().c_str());
        }
        UiTest::PressKeys(dialog, "Escape");
    });
    AfxGetApp()->InitInstance();
    std::filesystem::remove_all(work);
    return EXIT_SUCCESS;
}
