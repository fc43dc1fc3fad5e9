#pragma once

// Where the Character Warning option is kept in the application's profile, and its value on a fresh
// account: warn.
inline constexpr const char* CharacterWarningSection = "Settings";
inline constexpr const char* CharacterWarningEntry = "Extended Character Warning";
inline constexpr int CharacterWarningDefault = 1;
