#pragma once

// The registry functions the program uses (RegOpenKeyExA, RegQueryValueA, HKEY_CLASSES_ROOT, ...): the
// system's own on Windows; elsewhere the framework's stand-in (framework/posix/system).
#include <windows.h>
