#include "ProgramObjects.h"

#include "FilmToolApp.h"

// The order matters: the file objects outlive nothing that uses them, and an input still open at exit is
// closed when g_inputFile is destroyed.
CFilmToolApp theApp;
CFile g_inputFile;
CFile g_outputFile;
CString g_strAppTitle = "Reelwright";

FilmEnvelope g_envelope = FilmEnvelope::Bare;
