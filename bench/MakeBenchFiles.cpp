// Makes the files run-benchmarks.sh measures with:
//   make-bench-files films FOLDER COUNT   COUNT films of 2 KiB to 3 KiB: MacBinary and bare, 1 to 8 players
//   make-bench-files wrapped FILE MIB     a MacBinary-wrapped film with MIB MiB of film data
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "bench/BenchFilms.h"

namespace {
void Save(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

void MakeFilms(const std::filesystem::path& folder, int count)
{
    std::filesystem::create_directories(folder);
    for (int i = 0; i < count; ++i) {
        const film::FilmEnvelope envelope = i % 2 == 0 ? film::FilmEnvelope::MacBinary : film::FilmEnvelope::Bare;
        Save(folder / ("film" + std::to_string(i) + (envelope == film::FilmEnvelope::MacBinary ? ".mac" : ".film")),
             BenchFilm(envelope, 1 + i % 8, 2048 + i % 1024));
    }
}

void MakeWrapped(const std::filesystem::path& path, long mebibytes)
{
    std::string block = BenchFilm(film::FilmEnvelope::MacBinary, 4, 1 << 20);
    std::ofstream file(path, std::ios::binary);
    file.write(block.data(), static_cast<std::streamsize>(block.size()));
    block.erase(0, 128);  // the rest is film data only
    for (long i = 1; i < mebibytes; ++i)
        file.write(block.data(), static_cast<std::streamsize>(block.size()));
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}
}  // namespace

int main(int argc, char* argv[])
{
    const std::string what = argc == 4 ? argv[1] : "";
    if (what == "films") {
        MakeFilms(argv[2], std::atoi(argv[3]));
    } else if (what == "wrapped") {
        MakeWrapped(argv[2], std::atol(argv[3]));
    } else {
        std::cerr << "usage: make-bench-files films FOLDER COUNT | wrapped FILE MIB\n";
        return 2;
    }
    return 0;
}
