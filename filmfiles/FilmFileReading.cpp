#include "filmfiles/FilmFileReading.h"

#include "framework/include/CFile.h"
#include "framework/include/FileErrorMessage.h"
#include "film/FilmBytesInput.h"
#include "film/ReadAheadFilmInput.h"
#include "filmfiles/FileDates.h"
#include "filmfiles/FilmInputOnFile.h"

// One read of the file for a bare or MacBinary film: the header, the wrapper's header and the raw values
// all lie in the first block, where the reader would otherwise make a seek and a read for each field.
FilmFileContents ReadFilmFileContents(const std::string& path, bool withHeader)
{
    CFile file;
    file.OpenOrThrow(path.c_str(), CFile::modeRead | CFile::shareExclusive | CFile::typeBinary);
    FilmInputOnFile input(file);
    FilmFileContents contents;
    contents.size = file.GetLengthAtOpen();
    contents.modified = file.GetModifiedAtOpen();
    film::ReadAheadFilmInput reader(input, contents.size);
    film::ReadFilmSummary(reader, contents.summary);
    film::WrapperAndFilm wrapped = film::ReadWrapperAndFilm(reader, contents.size);
    contents.wrapper = std::move(wrapped.Wrapper);
    if (wrapped.FilmStart) {
        // BinHex and AppleSingle hold the film where only the wrapper knows; the envelope stays the main
        // dialog's verdict on the file itself, as info gives it.
        const film::FilmEnvelope envelope = contents.summary.Envelope;
        film::FilmBytesInput inner(*wrapped.FilmStart);
        film::ReadFilmSummary(inner, contents.summary);
        if (withHeader && contents.summary.IsFilm)
            contents.header = film::ReadFilmHeader(inner, contents.summary.Envelope);
        contents.summary.Envelope = envelope;
    } else if (withHeader && contents.summary.IsFilm) {
        contents.header = film::ReadFilmHeader(reader, contents.summary.Envelope);
    }
    file.Close();
    return contents;
}

FilmFileRecord ReadFilmFile(ListedFile file)
{
    FilmFileRecord record{std::move(file), {}, {}, {}, {}, {}};
    record.error = record.file.error;
    if (!record.error.empty())
        return record;
    try {
        FilmFileContents contents = ReadFilmFileContents(record.file.path);
        record.summary = std::move(contents.summary);
        record.wrapper = std::move(contents.wrapper);
        record.size = contents.size;
        record.modified = contents.modified;  // from the open's own look at the file, not another question
    } catch (const CFileException& error) {
        record.error = FileErrorMessage(error).str();
        record.modified = ModificationTime(record.file.path);
    }
    return record;
}
