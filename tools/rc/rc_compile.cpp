// The build's resource compiler: reads a resource script and writes the C++ tables the program reads its
// dialogs, strings, pictures and version block from.
//
//   rc_compile [-I dir]... [--depfile file] -o output.cpp script.rc
//
// On any error it prints "file:line: error: ..." and exits with 1, leaving no output behind.
#include "tools/rc/CompiledScript.h"
#include "tools/rc/TableWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Arguments {
    std::vector<fs::path> includeDirs;
    fs::path output;
    fs::path depfile;
    fs::path script;
};

bool ParseArguments(int argc, char** argv, Arguments& args)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "-I" && hasValue) args.includeDirs.emplace_back(argv[++i]);
        else if (arg == "-o" && hasValue) args.output = argv[++i];
        else if (arg == "--depfile" && hasValue) args.depfile = argv[++i];
        else if (!arg.empty() && arg[0] != '-' && args.script.empty()) args.script = arg;
        else return false;
    }
    return !args.output.empty() && !args.script.empty();
}

std::string MakeEscaped(const fs::path& path)
{
    std::string out;
    for (const char c : fs::absolute(path).lexically_normal().string()) {
        if (c == ' ' || c == '#' || c == '\\') out += '\\';
        if (c == '$') out += '$';
        out += c;
    }
    return out;
}

// Writes beside the target and renames, so an interrupted build never leaves a half-written file that
// looks up to date.
void WriteFile(const fs::path& path, const std::string& content)
{
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << content;
        if (!out.flush()) throw std::runtime_error(path.string() + ": error: cannot write the file");
    }
    fs::rename(temporary, path);
}

}  // namespace

int main(int argc, char** argv)
{
    Arguments args;
    if (!ParseArguments(argc, argv, args)) {
        std::cerr << "usage: rc_compile [-I dir]... [--depfile file] -o output.cpp script.rc\n";
        return 2;
    }
    try {
        const Rc::CompiledScript script = Rc::CompileScript(args.script, args.includeDirs);
        if (!args.depfile.empty()) {
            std::string rule = MakeEscaped(args.output) + ":";
            for (const fs::path& input : script.filesRead) rule += " " + MakeEscaped(input);
            WriteFile(args.depfile, rule + "\n");
        }
        WriteFile(args.output, Rc::WriteTables(script, args.script.filename().string()));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        std::error_code ignored;
        fs::remove(args.output, ignored);
        fs::remove(args.output.string() + ".tmp", ignored);
        return 1;
    }
    return 0;
}
