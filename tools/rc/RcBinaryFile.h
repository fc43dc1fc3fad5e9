#pragma once

// The picture files that ICON, CURSOR and BITMAP statements name, in the form their resources keep.
#include "tools/rc/RcError.h"
#include "framework/qt/resources/ResourceTables.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Rc {

// An .ico or .cur file as it is; a .bmp without its 14-byte file header. Throws Error (at `where`) for a
// file that cannot be read or is not of the stated kind.
std::vector<std::uint8_t> LoadBinaryResource(Resources::Type type, const std::filesystem::path& file,
                                             const SourceLocation& where);

}  // namespace Rc
