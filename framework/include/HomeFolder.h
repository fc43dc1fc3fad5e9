#pragma once

#include <string>

// The user's home folder in the program's text (HOME, else the account's; on Windows the user's profile
// folder); empty when the user has none.
std::string HomeFolder();
