#pragma once

#include "framework/include/CFile.h"
#include "framework/include/CString.h"
#include "film/FilmLayout.h"

// The program's static objects (defined together so they are built in this order and torn down in reverse).
extern CFile g_inputFile;      // the film chosen by Open; open from Open to conversion or close
extern CFile g_outputFile;     // the converted film, open only while it is written
extern CString g_strAppTitle;  // the program's name, the title of its own message boxes
// The envelope of the file the last Open classified; it alone decides whether Convert proceeds.
extern film::FilmEnvelope g_envelope;
