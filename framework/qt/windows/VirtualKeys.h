#pragma once

#include "framework/include/WinUser.h"

// The virtual-key code Windows gives a Qt key, for the key messages and the list's LVN_KEYDOWN: letters and
// digits are their capitals, and the other keys the program may meet have theirs; 0 for any other key.
WORD VirtualKey(int qtKey);
