#pragma once

// Writes a compiled resource script as the C++ source of the tables in CompiledResources.h.
#include "tools/rc/CompiledScript.h"

#include <string>

namespace Rc {

std::string WriteTables(const CompiledScript& script, const std::string& scriptName);

}  // namespace Rc
