#include "app/ProgramObjects.h"

#include "app/FilmToolApp.h"

// Built in this order before the framework starts and destroyed in reverse after it ends; a film still
// open then (the dialog was left with Escape) is closed by its file object's destructor.
CFilmToolApp theApp;
CFile g_inputFile;
CFile g_outputFile;
CString g_strAppTitle = "Reelwright";

film::FilmEnvelope g_envelope = film::FilmEnvelope::Bare;
