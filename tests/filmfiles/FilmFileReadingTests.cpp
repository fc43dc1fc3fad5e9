/*
 * Checks reading one listed file into a record. A good read gives the decoded header summary, the
 * file's size and its modification time. A held, missing or FIFO file gives its error text
 * instead, and an error the listing already found is passed through without opening the file.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "framework/include/CFile.h"
#include "filmfiles/FilmFileReading.h"
#include "filmbatch/FolderListing.h"
#include "tests/support/FilmBytesBuilder.h"
#include "tests/support/HeldFile.h"
#include "tests/support/Scratch.h"

namespace {
FilmFileRecord Read(const std::filesystem::path& file)
{
    // The row holds the path, the display name and an empty listing error.
    return ReadFilmFile({file.string(), file.filename().string(), {}});
}

std::string Film()
{
    return FilmBytesBuilder::RecordedFilm(film::FilmEnvelope::MacBinary, "Crossing").PadFilmTo(300).Bytes();
}
}  // namespace

TEST(FilmFileReading, ReadsTheHeaderSizeAndDateAndHoldsNothingOpen)
{
    ScratchFolder folder;
    WriteBytes(folder / "Crossing.mac", Film());

    const FilmFileRecord record = Read(folder / "Crossing.mac");

    EXPECT_EQ(record.error, "");
    EXPECT_TRUE(record.description.Summary.IsFilm);
    EXPECT_EQ(record.description.Summary.Envelope, film::FilmEnvelope::MacBinary);
    EXPECT_EQ(record.description.Summary.Name, "Crossing");
    EXPECT_EQ(record.size, Film().size());
    ASSERT_TRUE(record.modified);
    // The file was just written, so its modification time lies within a minute of now.
    EXPECT_NEAR(double(*record.modified), double(std::time(nullptr)), 60.0);
    // Every open is exclusive, so this open fails if the reading kept the file.
    CFile again;
    EXPECT_TRUE(again.Open((folder / "Crossing.mac").c_str(), CFile::modeRead));
}

TEST(FilmFileReading, PutsEachFilesErrorInItsRecord)
{
    ScratchFolder folder;
    WriteBytes(folder / "held.mac", Film());
    HeldFile held(folder / "held.mac");
    // The FIFO must give the access-denied text; opening a FIFO for reading in the usual way waits
    // for a writer.
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);

    EXPECT_EQ(Read(folder / "held.mac").error,
              "A sharing violation occurred while accessing " + (folder / "held.mac").string() + ".");
    EXPECT_EQ(Read(folder / "vanished.mac").error, (folder / "vanished.mac").string() + " was not found.");
    EXPECT_EQ(Read(folder / "fifo").error, "Access to " + (folder / "fifo").string() + " was denied.");
    // A missing file reports no size.
    EXPECT_FALSE(Read(folder / "vanished.mac").size);

    // A folder the listing could not read keeps the listing's error and is not opened.
    EXPECT_EQ(ReadFilmFile({(folder / "x").string(), "x", "the listing's error"}).error, "the listing's error");
}
