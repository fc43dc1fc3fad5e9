/*
 * Checks listing a folder into rows that each hold a display name, a path and an error. Rows are
 * sorted by name, and subfolders are included only when asked, without following a link back up. A
 * folder that cannot be listed gives a single error row. A name that is not UTF-8 is shown as
 * UTF-8 while its path keeps the raw bytes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "filmbatch/FolderListing.h"
#include "tests/support/Scratch.h"

namespace fs = std::filesystem;

namespace {
// Appends (error) to a row that carries an error, so one list comparison also checks which rows
// failed.
std::vector<std::string> DisplayNames(const std::vector<ListedFile>& rows)
{
    std::vector<std::string> names;
    for (const ListedFile& row : rows)
        names.push_back(row.displayName + (row.error.empty() ? "" : " (error)"));
    return names;
}

// b.film, a.film, sub/c.film, sub/deeper/d.film, a link to a file, and a link from sub back to the top.
void MakeFolder(const ScratchFolder& folder)
{
    WriteBytes(folder / "b.film", "b");
    WriteBytes(folder / "a.film", "a");
    WriteBytes(folder / "sub/c.film", "c");
    WriteBytes(folder / "sub/deeper/d.film", "d");
    // A relative link, pointing to a.film in the same folder.
    fs::create_symlink("a.film", folder / "link to a");
    // Following this link would list the tree again without end.
    fs::create_directory_symlink("..", folder / "sub/loop");
}
}  // namespace

TEST(FolderListing, ListsTheFolderByNameAndItsSubfoldersOnlyWhenAsked)
{
    ScratchFolder folder;
    MakeFolder(folder);

    const std::vector<ListedFile> top = ListFolder(folder.Path().string(), false);
    // The link to a file is listed under its own name, and without recursion sub gets no row.
    EXPECT_EQ(DisplayNames(top), (std::vector<std::string>{"a.film", "b.film", "link to a"}));
    EXPECT_EQ(top[0].path, (folder / "a.film").string());

    // The link from sub back to the top is not followed: no file is listed twice, and the listing ends.
    EXPECT_EQ(DisplayNames(ListFolder(folder.Path().string(), true)),
              (std::vector<std::string>{"a.film", "b.film", "link to a", "sub/c.film", "sub/deeper/d.film"}));
}

TEST(FolderListing, GivesAFolderThatCannotBeListedItsRow)
{
    ScratchFolder folder;
    const std::vector<ListedFile> rows = ListFolder((folder / "gone").string(), true);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].error, (folder / "gone").string() + " was not found.");

    WriteBytes(folder / "not a folder", "x");
    const std::vector<ListedFile> file = ListFolder((folder / "not a folder").string(), false);
    ASSERT_EQ(file.size(), 1u);
    // Only that an error is given is checked here, not its wording.
    EXPECT_FALSE(file[0].error.empty());
}

TEST(FolderListing, ShowsANameThatIsNotUtf8ByTheTextRuleAndKeepsItsBytesToOpenIt)
{
    ScratchFolder folder;
    const std::string latin1Name = "Schl\xe4gerei.mac";
    WriteBytes(folder.Path() / latin1Name, "x");

    const std::vector<ListedFile> rows = ListFolder(folder.Path().string(), false);
    ASSERT_EQ(rows.size(), 1u);
    // The lone byte 0xE4 becomes the two bytes 0xC3 0xA4 in the display name, while the path keeps
    // 0xE4 so the file can still be opened.
    EXPECT_EQ(rows[0].displayName, "Schl\xc3\xa4gerei.mac");
    EXPECT_EQ(rows[0].path, folder.Path().string() + "/" + latin1Name);
}

TEST(FolderListing, ListsGivenFilesByTheirOwnNames)
{
    // The display name is the part after the last slash, and a path with no slash is its own name.
    const std::vector<ListedFile> rows = ListFiles({"/films/one.mac", "two"});
    EXPECT_EQ(DisplayNames(rows), (std::vector<std::string>{"one.mac", "two"}));
    EXPECT_EQ(rows[0].path, "/films/one.mac");
}
