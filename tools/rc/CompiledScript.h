#pragma once

// Everything a resource script defines, ready to be written out as tables.
#include "framework/qt/resources/ResourceTables.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

namespace Rc {

struct BinaryResource {
    Resources::Type type;
    int id;
    std::vector<std::uint8_t> bytes;
};

struct CompiledScript {
    std::vector<Resources::DialogTemplate> dialogs;
    std::map<int, std::string> strings;
    std::vector<BinaryResource> binaries;
    std::optional<Resources::VersionInfo> version;
    std::vector<std::filesystem::path> filesRead;  // the script, its headers and the picture files
};

// Reads and checks the script; throws Error at the first thing it does not understand.
CompiledScript CompileScript(const std::filesystem::path& script,
                             const std::vector<std::filesystem::path>& includeDirs);

}  // namespace Rc
