#pragma once

// The tables that the build's resource compiler generates from reelwright.rc; ResourceTables.h is how the
// program reads them.
#include "framework/qt/resources/ResourceTables.h"

#include <span>
#include <string_view>

namespace Resources::Compiled {

struct StringEntry {
    int id;
    std::string_view text;
};

struct DataEntry {
    Type type;
    int id;
    std::span<const std::uint8_t> bytes;
};

const std::vector<DialogTemplate>& Dialogs();
std::span<const StringEntry> Strings();
std::span<const DataEntry> Data();
const VersionInfo& VersionBlock();

}  // namespace Resources::Compiled
