#pragma once

// The framework's stand-in for the system header that Windows programs take their Win32 names from, for
// systems that have none. The build puts this folder on the include path there; on Windows <windows.h> is
// the system's own.
#include "app/framework/base/system/windef.h"
#include "app/framework/base/system/winerror.h"
