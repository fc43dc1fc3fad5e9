#pragma once

#include "framework/include/CFileException.h"
#include "framework/include/CString.h"

// The framework's text for a file failure: the message for its cause, naming the file by the exception's
// path, or "an unnamed file" when it names none.
CString FileErrorMessage(const CFileException& error);
