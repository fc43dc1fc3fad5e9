#pragma once

#include <string>

#include "framework/include/CFileException.h"

// A line the tool adds under a file error where the framework's text leaves a terminal user guessing; empty
// for the other causes. A sharing violation comes from another program's lock, often Reelwright's own
// window holding the film it shows.
std::string FileErrorNote(const CFileException& error);
