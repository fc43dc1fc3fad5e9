#pragma once

// The program set up for the benchmark as its system starts it, around the program's own code: a settings
// store of its own, so the user's is not touched, and a scratch folder, both gone with the object. One
// implementation a system (posix/, win32/).
#include <filesystem>

class BenchProgram {
public:
    BenchProgram(int& argc, char* argv[]);
    ~BenchProgram();
    BenchProgram(const BenchProgram&) = delete;
    BenchProgram& operator=(const BenchProgram&) = delete;
    const std::filesystem::path& Scratch() const { return m_scratch; }

private:
    std::filesystem::path m_scratch;
    struct System;
    System* m_system;
};
