/*
 * Reads what a listing row shows of a film file: its size, summary and wrapper. A listing error or
 * a CFileException becomes the record's error text rather than a throw.
 */
#include "filmbatch/FilmFileReading.h"

#include "app/framework/include/CFile.h"
#include "app/framework/include/FileErrorMessage.h"
#include "film/FilmBytesInput.h"
#include "filmbatch/FileDates.h"
#include "filmfiles/FilmInputOnFile.h"

FilmFileContents ReadFilmFileContents(const std::string& path)
{
    CFile input;
    // OpenOrThrow throws CFileException on failure, and ReadFilmFile turns that into the row's
    // error.
    input.OpenOrThrow(path.c_str(), CFile::modeRead | CFile::shareExclusive | CFile::typeBinary);
    FilmFileContents contents;
    contents.size = input.GetLength();
    FilmInputOnFile reader(input);
    film::ReadFilmSummary(reader, contents.summary);
    film::WrapperAndFilm wrapped = film::ReadWrapperAndFilm(reader, contents.size);
    contents.wrapper = std::move(wrapped.Wrapper);
    // The file is closed before the inner read, which works from wrapped.FilmStart rather than the
    // file.
    input.Close();
    if (wrapped.FilmStart) {
        // BinHex and AppleSingle hold the film where only the wrapper knows; the envelope stays the main
        // dialog's verdict on the file itself, as info gives it.
        const film::FilmEnvelope envelope = contents.summary.Envelope;
        film::FilmBytesInput inner(*wrapped.FilmStart);
        film::ReadFilmSummary(inner, contents.summary);
        contents.summary.Envelope = envelope;
    }
    return contents;
}

FilmFileRecord ReadFilmFile(ListedFile file)
{
    // A row that already carries a listing error is returned without touching the file.
    FilmFileRecord record{std::move(file), {}, {}, {}, {}, {}};
    record.error = record.file.error;
    if (!record.error.empty())
        return record;
    record.modified = ModificationTime(record.file.path);
    try {
        FilmFileContents contents = ReadFilmFileContents(record.file.path);
        record.summary = std::move(contents.summary);
        record.wrapper = std::move(contents.wrapper);
        record.size = contents.size;
    } catch (const CFileException& error) {
        record.error = FileErrorMessage(error).str();
    }
    return record;
}
