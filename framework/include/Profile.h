#pragma once

// Settings kept in the registry, as an application's profile: the value `entry` of the key
// HKEY_CURRENT_USER\Software\<company>\<application>\<section>. Opening the section creates it and the keys
// above it, for reading as for writing.
#include <string>

#include "framework/include/WinDef.h"

// The setting as a signed number (dword:ffffffff reads -1). The default when the value is missing, is not
// a REG_DWORD of four bytes (a short string reads as the default too), or the registry fails.
int ProfileGetInt(LPCSTR company, LPCSTR application, LPCSTR section, LPCSTR entry, int defaultValue);
// Stores the setting as a REG_DWORD. FALSE when the registry fails; nothing else is reported.
BOOL ProfileWriteInt(LPCSTR company, LPCSTR application, LPCSTR section, LPCSTR entry, int value);

// A text setting (REG_SZ); the default when the value is missing, is not a REG_SZ, or the registry fails.
std::string ProfileGetString(LPCSTR company, LPCSTR application, LPCSTR section, LPCSTR entry,
                             const std::string& defaultValue);
// Stores the setting as a REG_SZ. FALSE when the registry fails.
BOOL ProfileWriteString(LPCSTR company, LPCSTR application, LPCSTR section, LPCSTR entry, const std::string& value);
