// The film browser as a user meets it: a folder of mixed files listed row by row with the main dialog's
// texts, sorted by a header click, filtered, a film opened in the main dialog, a batch with a refusal, an
// error and a cancel, closing during a batch, and the list exported as CSV.
#include <QHeaderView>
#include <QMessageBox>
#include <QTest>
#include <QTableView>
#include <QWindow>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "app/MainDialog.h"
#include "app/ProgramObjects.h"
#include "app/browser/BrowserFolderSetting.h"
#include "app/browser/FilmBrowserDialog.h"
#include "app/browser/ListExport.h"
#include "res/resource.h"
#include "tests/app/ProgramUnderTest.h"
#include "tests/app/TestFilms.h"
#include "tests/support/MacWrappers.h"

namespace {

using FilmBrowserTest = ProgramTest;

// Asks the main dialog to show the browser on the folder, leaving the request's second member
// empty, then takes the dialog's m_browser. That member must be set by ShowFilmBrowser, because it
// is dereferenced unchecked. The wait is an EXPECT, so a read that never finishes is reported but
// the browser is still returned.
CFilmBrowserDialog& OpenBrowser(MainWindow& window, const std::filesystem::path& folder)
{
    window.Dialog().ShowFilmBrowser({folder.string(), {}});
    CFilmBrowserDialog& browser = *window.Dialog().m_browser;
    // Rows are only complete once the folder has been read, so every test that reads the list
    // right after opening depends on this wait.
    EXPECT_TRUE(UiTest::WaitUntil([&] { return !browser.Reading(); }));
    return browser;
}

// The list as shown, top to bottom: each row's texts from File to Result.
std::vector<std::vector<std::string>> Rows(CFilmBrowserDialog& browser)
{
    // Reads the list control item by item, so the result follows the current sort order and
    // filter; a header click or filter text changes what later calls return.
    std::vector<std::vector<std::string>> rows;
    for (int item = 0; item < browser.m_list.GetItemCount(); ++item) {
        std::vector<std::string> texts;
        for (int column = 0; column < BrowserColumnCount; ++column)
            texts.push_back(browser.m_list.GetItemText(item, column).str());
        rows.push_back(texts);
    }
    return rows;
}

// Rebuilds every row on each call and keeps one index, so it always reflects the list as it is at
// that moment.
std::vector<std::string> Column(CFilmBrowserDialog& browser, BrowserColumn column)
{
    std::vector<std::string> texts;
    for (const auto& row : Rows(browser))
        texts.push_back(row[std::size_t(column)]);
    return texts;
}

// Reads a dialog control's text by its resource id and converts the CString with str() for
// comparison.
std::string Text(CFilmBrowserDialog& browser, int id)
{
    CString text;
    browser.GetDlgItemText(id, text);
    return text.str();
}

QTableView& ViewOf(CFilmBrowserDialog& browser)
{
    // The list control is expected to be backed by a QTableView. The cast result is dereferenced
    // unchecked, so any other widget type would crash here.
    return *dynamic_cast<QTableView*>(UiTest::WidgetOf(browser.m_list.m_hWnd));
}

// A click as the window system delivers it, to the top-level window: Qt's modality applies to it, where
// an event sent to the widget itself passes any modal window by.
void ClickAsDelivered(QWidget& target, QPoint at)
{
    // The point is mapped from the target's coordinates to the top-level window's, because the
    // click is sent to the window handle rather than to the target. The window must already be
    // shown so that windowHandle() exists.
    QWidget& window = *target.window();
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, target.mapTo(&window, at));
}

void ClickAsDelivered(HWND control)
{
    // Clicks the centre of the control's widget, which is enough for buttons and edit boxes.
    QWidget& widget = *UiTest::WidgetOf(control);
    ClickAsDelivered(widget, widget.rect().center());
}

// Keys as the window system delivers them, to the focus widget of the control's window.
void TypeAsDelivered(HWND control, const std::string& text)
{
    // Each character is sent as its own key click to the window, so it lands in whichever widget
    // has focus. A caller must focus the control first, as the filter test does with a delivered
    // click.
    QWindow* window = UiTest::WidgetOf(control)->window()->windowHandle();
    for (const char c : text)
        QTest::keyClick(window, c);
}

// The middle of the column's header, in the header's viewport.
QPoint HeaderMiddle(QHeaderView& header, BrowserColumn column)
{
    // Before layout the header may be hidden or have zero height, and then the point computed
    // below would miss every section. The wait is an EXPECT, so a header that never appears is
    // reported but the click still goes ahead.
    EXPECT_TRUE(UiTest::WaitUntil([&] { return header.isVisible() && header.height() > 0; }));
    // Left edge of the section plus half its width, at half the header's height. A section
    // starting at x 120, 80 wide, in a header 24 high gives (160, 12).
    return {header.sectionViewportPosition(int(column)) + header.sectionSize(int(column)) / 2, header.height() / 2};
}

void ClickHeader(CFilmBrowserDialog& browser, BrowserColumn column)
{
    QHeaderView& header = *ViewOf(browser).horizontalHeader();
    // Sends the click straight to the header's viewport. This bypasses the top-level window, so
    // any modal window in front of it is ignored.
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, HeaderMiddle(header, column));
}

void ClickHeaderAsDelivered(CFilmBrowserDialog& browser, BrowserColumn column)
{
    QHeaderView& header = *ViewOf(browser).horizontalHeader();
    // The same click, sent through the top-level window so that Qt's modality rules decide whether
    // it arrives.
    ClickAsDelivered(*header.viewport(), HeaderMiddle(header, column));
}

std::string SizedFile(std::size_t size)
{
    // Gives a file of exactly `size` bytes that is no film, so only the Size column tells such
    // files apart.
    return std::string(size, 'x');
}

TEST_F(FilmBrowserTest, ListsEveryFileWithTheMainDialogsTextsAndDimsWhatIsNoFilm)
{
    // Five files: a MacBinary film, a bare film, a text file, an AppleDouble companion named with
    // the "._" prefix, and the bare film wrapped in BinHex.
    const TestFile mac = MacBinaryNetgameFilm();
    const TestFile bare = BareSinglePlayerFilm();
    WriteFile("films/Hill Fight.mac", mac.bytes);
    WriteFile("films/Solo.film", bare.bytes);
    WriteFile("films/notes.txt", "not a film");
    WriteFile("films/._Hill Fight.mac", AppleSingleFile(true, 2, {{9, FinderInfo(MacFile{})}}));
    MacFile wrapped;
    wrapped.dataFork = bare.bytes;
    WriteFile("films/Solo.hqx", BinHexText(wrapped));
    RunProgram([&](MainWindow& window) {
        CFilmBrowserDialog& browser = OpenBrowser(window, Scratch() / "films");
        // Focus starts on the list, so keys such as Ctrl+A work without a click.
        EXPECT_EQ(CWnd::GetFocus(), &browser.m_list);
        CString caption;
        browser.GetWindowText(caption);
        EXPECT_EQ(caption.str(), "Film Browser - films");
        EXPECT_EQ(RememberedBrowserFolder(), (Scratch() / "films").string()) << "for Browse Films next time";
        EXPECT_EQ(Text(browser, IDC_BROWSER_FOLDER), (Scratch() / "films").string());

        // The File sort puts "._" first and "notes.txt" before "Solo.film". In byte order 'S'
        // would come before 'n', so the expected order shows that names are compared without
        // regard to case.
        ClickHeader(browser, BrowserColumn::File);
        const auto rows = Rows(browser);
        // ASSERT rather than EXPECT, because rows[0] to rows[4] are indexed below.
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_EQ(
            Column(browser, BrowserColumn::File),
            (std::vector<std::string>{"._Hill Fight.mac", "Hill Fight.mac", "notes.txt", "Solo.film", "Solo.hqx"}));
        // The film's columns: the main dialog's labels but the MacBinary name.
        const std::vector<std::string> hill(rows[1].begin() + 2, rows[1].begin() + 10);
        // The film row's slice covers columns 2 to 9, which is eight texts. The main dialog's
        // labels with their second entry removed must match them one for one.
        std::vector<std::string> expected = mac.labels;
        expected.erase(expected.begin() + 1);
        EXPECT_EQ(hill, expected);
        EXPECT_EQ(rows[1][std::size_t(BrowserColumn::Size)], std::to_string(mac.bytes.size()));
        // rfind at position 0 tests only that the text starts with "MacBinary"; more may follow
        // it.
        EXPECT_EQ(rows[1][std::size_t(BrowserColumn::Envelope)].rfind("MacBinary", 0), 0u);
        EXPECT_EQ(rows[3][std::size_t(BrowserColumn::Envelope)], "None");
        EXPECT_EQ(rows[3][std::size_t(BrowserColumn::Name)], bare.labels[0]);
        EXPECT_EQ(rows[4][std::size_t(BrowserColumn::Envelope)], "BinHex 4.0");
        EXPECT_EQ(rows[0][std::size_t(BrowserColumn::Envelope)], "AppleDouble 2");
        // A file that is no film gets an empty Name rather than a placeholder.
        EXPECT_EQ(rows[2][std::size_t(BrowserColumn::Name)], "");

        // Dimmed: the companion and the text file; the films and the BinHex film are not.
        const QAbstractItemModel& model = *ViewOf(browser).model();
        // A row counts as dimmed when the model supplies a ForegroundRole value for its first
        // column. The list is in File order: companion, film, text, bare film, BinHex film.
        const std::vector<bool> dimmed = {true, false, true, false, false};
        for (int row = 0; row < 5; ++row)
            EXPECT_EQ(model.index(row, 0).data(Qt::ForegroundRole).isValid(), dimmed[std::size_t(row)]) << row;
        // Three films are Hill Fight.mac, Solo.film and Solo.hqx; two of them, the MacBinary and
        // the BinHex file, are wrapped. The companion and the text file count in neither number.
        EXPECT_EQ(Text(browser, IDC_BROWSER_STATUS), "3 films, 2 wrapped films, 0 selected");

        // Select All also takes the dimmed rows, so the selected count reaches all five rows, not
        // just the three films.
        UiTest::PressKeys(browser.m_list.m_hWnd, "Ctrl+A");
        EXPECT_EQ(browser.m_list.GetSelectedCount(), 5u);
        EXPECT_EQ(Text(browser, IDC_BROWSER_STATUS), "3 films, 2 wrapped films, 5 selected");
    });
}

TEST_F(FilmBrowserTest, ShowsTheFilmInsideBinHexAndAppleSingleAsTheBareFilmsRowShowsIt)
{
    const TestFile bare = MacBinaryNetgameFilm();
    // Drops the 128-byte MacBinary header, leaving the bare film that is then written plain, in
    // BinHex and in AppleSingle.
    const std::string film = bare.bytes.substr(128);
    WriteFile("films/Hill Fight", film);
    MacFile wrapped;
    wrapped.dataFork = film;
    wrapped.resourceFork = "resources";
    WriteFile("films/Hill Fight.hqx", BinHexText(wrapped));
    // In AppleSingle, entry 1 is the data fork and entry 2 the resource fork, so the film sits in
    // the data fork beside a resource fork.
    WriteFile("films/Hill Fight.as", AppleSingleFile(false, 2, {{1, wrapped.dataFork}, {2, wrapped.resourceFork}}));
    RunProgram([&](MainWindow& window) {
        CFilmBrowserDialog& browser = OpenBrowser(window, Scratch() / "films");
        // Keyed by file name, each entry holds the texts from Name through PlayerNames inclusive.
        std::map<std::string, std::vector<std::string>> filmTexts;
        for (const auto& row : Rows(browser))
            filmTexts[row[std::size_t(BrowserColumn::File)]].assign(row.begin() + int(BrowserColumn::Name),
                                                                    row.begin() + int(BrowserColumn::PlayerNames) + 1);
        // Three keys means three distinct file rows; equal names would have collapsed into one
        // entry.
        ASSERT_EQ(filmTexts.size(), 3u);
        std::vector<std::string> expected = bare.labels;
        expected.erase(expected.begin() + 1);  // the main dialog's MacBinary name, no column here
        EXPECT_EQ(filmTexts["Hill Fight"], expected);
        EXPECT_EQ(filmTexts["Hill Fight.hqx"], filmTexts["Hill Fight"]);
        EXPECT_EQ(filmTexts["Hill Fight.as"], filmTexts["Hill Fight"]);
    });
}

TEST_F(FilmBrowserTest, SortsNumbersAsNumbersReversesOnASecondClickAndFilters)
{
    // Sizes 9, 10 and 100 would sort as "10", "100", "9" if compared as text, so the expected a,
    // b, C order shows a numeric sort.
    WriteFile("films/b.film", SizedFile(10));
    WriteFile("films/a.film", SizedFile(9));
    WriteFile("films/C.film", SizedFile(100));
    WriteFile("films/Hill Fight.mac", MacBinaryNetgameFilm().bytes);
    RunProgram([&](MainWindow& window) {
        CFilmBrowserDialog& browser = OpenBrowser(window, Scratch() / "films");
        ClickHeader(browser, BrowserColumn::Size);
        const std::vector<std::string> bySize = Column(browser, BrowserColumn::File);
        // The last entry, the film, is dropped before comparing, so only the three sized files are
        // checked.
        EXPECT_EQ(std::vector<std::string>(bySize.begin(), bySize.end() - 1),
                  (std::vector<std::string>{"a.film", "b.film", "C.film"}));
        ClickHeader(browser, BrowserColumn::Size);
        // A second click on the same header reverses the order, putting the 9-byte file last.
        EXPECT_EQ(Column(browser, BrowserColumn::File).back(), "a.film");
        ClickHeader(browser, BrowserColumn::File);
        EXPECT_EQ(Column(browser, BrowserColumn::File),
                  (std::vector<std::string>{"a.film", "b.film", "C.film", "Hill Fight.mac"}));

        // Any column, without regard to case: "crow" finds the map.
        UiTest::TypeText(browser.GetDlgItem(IDC_FILTER)->m_hWnd, "CROW");
        EXPECT_EQ(Column(browser, BrowserColumn::File), (std::vector<std::string>{"Hill Fight.mac"}));
        // Clearing the filter brings back all four rows.
        browser.SetDlgItemText(IDC_FILTER, "");
        EXPECT_EQ(Rows(browser).size(), 4u);
        // Films Only starts unchecked; checking it leaves only the real film, since the sized
        // files are no films.
        EXPECT_EQ(browser.m_bFilmsOnly, 0);
        UiTest::ClickControl(browser.m_hWnd, IDC_FILMS_ONLY);
        EXPECT_EQ(Column(browser, BrowserColumn::File), (std::vector<std::string>{"Hill Fight.mac"}));
    });
}

TEST_F(FilmBrowserTest, EnterOpensTheFilmInTheMainDialogAndABinHexFilmIsRefusedWithABeep)
{
    const TestFile mac = MacBinaryNetgameFilm();
    WriteFile("films/Hill Fight.mac", mac.bytes);
    MacFile wrapped;
    wrapped.dataFork = BareSinglePlayerFilm().bytes;
    WriteFile("films/Solo.hqx", BinHexText(wrapped));
    RunProgram([&](MainWindow& window) {
        CFilmBrowserDialog& browser = OpenBrowser(window, Scratch() / "films");
        // After sorting by File, row 0 is Hill Fight.mac and row 1 is Solo.hqx.
        ClickHeader(browser, BrowserColumn::File);
        browser.m_list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        UiTest::PressKeys(browser.m_list.m_hWnd, "Return");
        // The BinHex film is refused: it sounds exactly one beep and leaves the main dialog's
        // input empty.
        EXPECT_EQ(UiTest::BeepsSounded().size(), 1u);
        EXPECT_EQ(window.Text(IDC_INPUT), "");
        // Confirms that row 1 is the BinHex file before its tooltip is read, so the tooltip checks
        // apply to the right row.
        ASSERT_EQ(browser.m_list.GetItemText(1, 0).str(), "Solo.hqx");
        const QString tip = ViewOf(browser).model()->index(1, 3).data(Qt::ToolTipRole).toString();
        EXPECT_TRUE(tip.startsWith("BinHex 4.0")) << tip.toStdString();
        EXPECT_TRUE(tip.contains("Convert it first")) << tip.toStdString();

        // Item -1 applies the change to every item, clearing the whole selection before row 0
        // alone is chosen.
        browser.m_list.SetItemState(-1, 0, LVIS_SELECTED);
        browser.m_list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        UiTest::PressKeys(browser.m_list.m_hWnd, "Return");
        EXPECT_EQ(window.Text(IDC_INPUT), "Hill Fight");
        EXPECT_EQ(window.Labels(), mac.labels);
        EXPECT_TRUE(window.Enabled(IDC_CONVERT));
        // Opening the film sounds no beep of its own; the count is still the one from the refusal.
        EXPECT_EQ(UiTest::BeepsSounded().size(), 1u);
    });
}

// As on Windows, a box disables its owner alone: while the main dialog shows one, the browser it owns is
// sorted, filtered and closed as always and the main dialog takes no click; a box of the browser's own
// keeps the browser from input.
TEST_F(FilmBrowserTest, StaysInUseWhileTheMainDialogShowsABox)
{
    const TestFile mac = MacBinaryNetgameFilm();
    WriteFile("films/Hill Fight.mac", mac.bytes);
    WriteFile("films/notes.txt", "not a film");
    // A film outside the listed folder, opened in the main dialog so that its Convert button has
    // something to convert.
    const auto film = WriteFile("Other.mac", mac.bytes);
    const std::vector<std::string> sorted{"Hill Fight.mac", "notes.txt"};
    RunProgram([&](MainWindow& window) {
        window.Open(film);
        CFilmBrowserDialog& browser = OpenBrowser(window, Scratch() / "films");
        // Sorting once before any box gives the baseline order that the clicks below are compared
        // against.
        ClickHeaderAsDelivered(browser, BrowserColumn::File);
        ASSERT_EQ(Column(browser, BrowserColumn::File), sorted);
        UiTest::AnswerMessageBoxes(false);

        // With this template and every row selected, Convert Selected brings up a box owned by the
        // browser itself.
        browser.SetDlgItemText(IDC_NAME_TEMPLATE, "{nonsense}");
        browser.m_list.SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
        std::vector<std::string> underOwnBox;
        // The first callback raises the box; the second runs while it is up. There the header
        // click must not reach the browser, so the order stays sorted.
        WhileRealBoxIsUp([&] { UiTest::ClickControl(browser.m_hWnd, IDC_CONVERT_SELECTED); },
                         [&](QMessageBox& box) {
                             ClickHeaderAsDelivered(browser, BrowserColumn::File);
                             underOwnBox = Column(browser, BrowserColumn::File);
                             box.accept();
                         });
        EXPECT_EQ(underOwnBox, sorted) << "the browser took a click under its own box";

        // The number of file dialogs shown so far; a click that reached Open would raise it by
        // one.
        const std::size_t dialogsAsked = UiTest::FileDialogsShown().size();
        std::vector<std::string> reversed, filtered;
        // The main dialog's Convert puts up a box. The browser must still re-sort, filter and
        // close while it is up.
        WhileRealBoxIsUp([&] { window.Click(IDC_CONVERT); },
                         [&](QMessageBox& box) {
                             ClickHeaderAsDelivered(browser, BrowserColumn::File);
                             reversed = Column(browser, BrowserColumn::File);
                             // The filter box is clicked first because TypeAsDelivered types into
                             // the focus widget.
                             ClickAsDelivered(browser.GetDlgItem(IDC_FILTER)->m_hWnd);
                             TypeAsDelivered(browser.GetDlgItem(IDC_FILTER)->m_hWnd, "notes");
                             filtered = Column(browser, BrowserColumn::File);

                             UiTest::CancelNextFileDialog();  // should the click reach Open after all
                             ClickAsDelivered(window.Dialog().GetDlgItem(IDC_OPEN)->m_hWnd);
                             EXPECT_EQ(UiTest::FileDialogsShown().size(), dialogsAsked)
                                 << "the main dialog took a click";
                             // Closing the browser while the main dialog's box is up must end the
                             // browser without waiting for the box.
                             UiTest::PressCloseBox(browser.m_hWnd);
                             box.accept();
                         });
        EXPECT_EQ(reversed, (std::vector<std::string>{"notes.txt", "Hill Fight.mac"}));
        EXPECT_EQ(filtered, std::vector<std::string>{"notes.txt"});
        // Either the browser object is gone or its window handle is cleared; both count as closed.
        EXPECT_FALSE(window.Dialog().m_browser && window.Dialog().m_browser->m_hWnd);
        // The conversion behind the accepted box finished, writing Other-f beside Other.mac.
        EXPECT_TRUE(std::filesystem::exists(Scratch() / "Other-f")) << "the main dialog's conversion went on";
        window.CancelOpen();  // takes the answer above if the click did not
        // One file dialog more than before the box, from CancelOpen, shows the main dialog takes
        // input again.
        EXPECT_EQ(UiTest::FileDialogsShown().size(), dialogsAsked + 1) << "the main dialog answers again";
    });
}

TEST_F(FilmBrowserTest, ConvertsTheSelectionRefusingABareFilmAndNamingAFileThatVanished)
{
    const TestFile mac = MacBinaryNetgameFilm();
    WriteFile("films/Hill Fight.mac", mac.bytes);
    WriteFile("films/Solo.film", BareSinglePlayerFilm().bytes);
    const auto vanishing = WriteFile("films/Vanished.mac", mac.bytes);
    RunProgram([&](MainWindow& window) {
        CFilmBrowserDialog& browser = OpenBrowser(window, Scratch() / "films");
        // In File order the rows are Hill Fight.mac, Solo.film and Vanished.mac.
        ClickHeader(browser, BrowserColumn::File);
        // The file is removed after the list was read, so its row stays and the batch meets the
        // missing file.
        std::filesystem::remove(vanishing);
        UiTest::PressKeys(browser.m_list.m_hWnd, "Ctrl+A");
        UiTest::ClickControl(browser.m_hWnd, IDC_CONVERT_SELECTED);
        ASSERT_TRUE(UiTest::WaitUntil([&] { return !browser.Converting(); }));

        const std::vector<std::string> results = Column(browser, BrowserColumn::Result);
        ASSERT_EQ(results.size(), 3u);
        EXPECT_EQ(results[0].rfind("Converted to ", 0), 0u) << results[0];
        // The bare film gets some result text, but not a conversion.
        EXPECT_NE(results[1], "");
        EXPECT_EQ(results[1].find("Converted"), std::string::npos) << results[1];
        EXPECT_NE(results[2].find("Vanished.mac"), std::string::npos) << results[2];
        // The output is the MacBinary file without its 128-byte header.
        EXPECT_EQ(ReadFile(Scratch() / "films/Hill Fight-f"), mac.bytes.substr(128));
        EXPECT_EQ(Text(browser, IDC_PROGRESS_TEXT), "3 of 3");
        EXPECT_EQ(
            Text(browser, IDC_BROWSER_STATUS),
            "3 films, 2 wrapped films, 3 selected; last batch: 1 converted, 0 already converted, 1 skipped, 1 failed");
        // After the batch, Convert Selected is enabled again and Cancel is disabled.
        EXPECT_TRUE(browser.GetDlgItem(IDC_CONVERT_SELECTED)->IsWindowEnabled());
        EXPECT_FALSE(browser.GetDlgItem(IDC_CANCEL_CONVERSION)->IsWindowEnabled());

        // Again: the film's output is there already, byte for byte; nothing is written.
        browser.m_list.SetItemState(-1, 0, LVIS_SELECTED);
        // Only the film row is selected, so the second batch holds that one file.
        browser.m_list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        UiTest::ClickControl(browser.m_hWnd, IDC_CONVERT_SELECTED);
        ASSERT_TRUE(UiTest::WaitUntil([&] { return !browser.Converting(); }));
        EXPECT_EQ(Column(browser, BrowserColumn::Result)[0], "Already converted to Hill Fight-f");
        EXPECT_NE(Text(browser, IDC_BROWSER_STATUS)
                      .find("; last batch: 0 converted, 1 already converted, 0 skipped, 0 failed"),
                  std::string::npos);
        // An identical output already present is reported as done, not written again under a
        // numbered name.
        EXPECT_FALSE(std::filesystem::exists(Scratch() / "films/Hill Fight-f-2"));
    });
}

// A large film first, so the batch is still on it when Cancel is pressed or the window closes.
std::filesystem::path WriteLargeFilm(const std::filesystem::path& file)
{
    // The MacBinary film's bytes head a file that is then grown to 192 MiB, so converting it takes
    // long enough to be interrupted.
    std::string head = MacBinaryNetgameFilm().bytes;
    // This helper writes directly rather than through WriteFile, so it creates the folder itself.
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream is flushed and closed at the end of this statement, before resize_file
    // runs. Otherwise buffered bytes could be written after the resize.
    std::ofstream(file, std::ios::binary).write(head.data(), std::streamsize(head.size()));
    // 192 << 20 is 201,326,592 bytes. Growing the file zero-fills the new bytes, so the expected
    // output is 201,326,592 - 128 = 201,326,464 bytes.
    std::filesystem::resize_file(file, 192u << 20);
    return file;
}

std::vector<std::string> Leftovers(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    // Collects names containing the marker text; an empty result means no part-written file
    // remains in the folder.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find("reelwright-partial") != std::string::npos)
            names.push_back(entry.path().filename().string());
    return names;
}

TEST_F(FilmBrowserTest, CancelStopsInsideTheCurrentFileAndClosingDuringABatchLeavesOnlyWholeFiles)
{
    WriteLargeFilm(Scratch() / "films/A Large.mac");
    WriteFile("films/B.mac", MacBinaryNetgameFilm().bytes);
    WriteFile("films/C.mac", MacBinaryNetgameFilm().bytes);
    RunProgram([&](MainWindow& window) {
        CFilmBrowserDialog& browser = OpenBrowser(window, Scratch() / "films");
        // Sorting by File puts the large film first, so the batch is still on it when Cancel is
        // pressed.
        ClickHeader(browser, BrowserColumn::File);
        UiTest::PressKeys(browser.m_list.m_hWnd, "Ctrl+A");
        UiTest::ClickControl(browser.m_hWnd, IDC_CONVERT_SELECTED);
        // Cancel is enabled while a batch runs.
        EXPECT_TRUE(browser.GetDlgItem(IDC_CANCEL_CONVERSION)->IsWindowEnabled());
        UiTest::ClickControl(browser.m_hWnd, IDC_CANCEL_CONVERSION);
        // The timeout is raised for this test, since the large file may take long to stop or
        // finish.
        ASSERT_TRUE(UiTest::WaitUntil([&] { return !browser.Converting(); }, 30000));
        // The large film stops between two blocks (or, on a fast machine, was done); nothing after it begins.
        const std::vector<std::string> results = Column(browser, BrowserColumn::Result);
        // The machine's speed decides whether the large film finished; every check below branches
        // on this flag.
        const bool firstDone = std::filesystem::exists(Scratch() / "films/A Large-f");
        const std::string status = Text(browser, IDC_BROWSER_STATUS);
        EXPECT_NE(
            status.find(
                firstDone
                    ? "; last batch: Cancelled after 1 of 3: 1 converted, 0 already converted, 0 skipped, 0 failed"
                    : "; last batch: Cancelled after 0 of 3: 0 converted, 0 already converted, 0 skipped, 0 failed"),
            std::string::npos)
            << status;
        EXPECT_EQ(results[0].rfind("Converted to ", 0) == 0, firstDone) << results[0];
        // The two later files were never started, so their Result texts stay empty.
        EXPECT_EQ(results[1], "");
        EXPECT_EQ(results[2], "");
        if (firstDone) {
            // A finished output must be whole: the full size minus the 128-byte header.
            EXPECT_EQ(std::filesystem::file_size(Scratch() / "films/A Large-f"), (192u << 20) - 128u);
        }
        EXPECT_FALSE(std::filesystem::exists(Scratch() / "films/B-f"));
        EXPECT_TRUE(Leftovers(Scratch() / "films").empty());

        // Closed in the middle: the window goes at once, and the file under way is finished or gone.
        std::filesystem::remove(Scratch() / "films/A Large-f");  // none when it was not begun
        // The selection from Ctrl+A still stands, so this starts the same three-file batch again.
        UiTest::ClickControl(browser.m_hWnd, IDC_CONVERT_SELECTED);
        const auto closing = std::chrono::steady_clock::now();
        UiTest::PressCloseBox(browser.m_hWnd);
        // Closing must not wait for the large file's conversion to complete.
        EXPECT_LT(std::chrono::steady_clock::now() - closing, std::chrono::seconds(5)) << "the window waited";
        EXPECT_FALSE(window.Dialog().m_browser && window.Dialog().m_browser->m_hWnd);
        const auto output = Scratch() / "films/A Large-f";
        // Either the output is whole or it does not exist; a short file would fail here.
        if (std::filesystem::exists(output)) {
            EXPECT_EQ(std::filesystem::file_size(output), (192u << 20) - 128u);
        }
        EXPECT_FALSE(std::filesystem::exists(Scratch() / "films/B-f"));
        EXPECT_TRUE(Leftovers(Scratch() / "films").empty());
    });
}

TEST_F(FilmBrowserTest, ClosingTheMainDialogDuringABatchCancelsItAndLeavesOnlyWholeFiles)
{
    WriteLargeFilm(Scratch() / "films/A Large.mac");
    WriteFile("films/B.mac", MacBinaryNetgameFilm().bytes);
    RunProgram([&](MainWindow& window) {
        CFilmBrowserDialog& browser = OpenBrowser(window, Scratch() / "films");
        ClickHeader(browser, BrowserColumn::File);
        UiTest::PressKeys(browser.m_list.m_hWnd, "Ctrl+A");
        UiTest::ClickControl(browser.m_hWnd, IDC_CONVERT_SELECTED);
        window.PressCloseBox();
        // Closing the main dialog ends the program while the browser's batch is running.
        EXPECT_TRUE(window.Ended());
    });
    // Checked after RunProgram returns, so these checks see the disk as it is after the program
    // ended.
    const auto output = Scratch() / "films/A Large-f";
    if (std::filesystem::exists(output)) {
        EXPECT_EQ(std::filesystem::file_size(output), (192u << 20) - 128u);
    }
    EXPECT_FALSE(std::filesystem::exists(Scratch() / "films/B-f"));
    EXPECT_TRUE(Leftovers(Scratch() / "films").empty());
}

TEST_F(FilmBrowserTest, ExportsTheVisibleRowsAsCsvWithFormulasDefused)
{
    WriteFile("films/Hill Fight.mac", MacBinaryNetgameFilm().bytes);
    WriteFile("films/=HYPERLINK(1).film", "not a film");
    WriteFile("films/other.txt", "not a film");
    RunProgram([&](MainWindow& window) {
        CFilmBrowserDialog& browser = OpenBrowser(window, Scratch() / "films");
        ClickHeader(browser, BrowserColumn::File);
        // The filter "i" is compared without regard to case. It keeps Hill Fight.mac and
        // =HYPERLINK(1).film but not other.txt, which has no i.
        UiTest::TypeText(browser.GetDlgItem(IDC_FILTER)->m_hWnd, "i");
        const auto csv = Scratch() / "list.csv";
        // The path is queued before the click, so the export's save dialog takes it without user
        // input.
        UiTest::AnswerNextFileDialog(csv.string());
        UiTest::ClickControl(browser.m_hWnd, IDC_EXPORT_LIST);
        const std::string text = ReadFile(csv);
        // The header names every column in order, and each line ends in CR LF.
        const std::string header = "File,Envelope,Name,Map,Netgame Type,Players,Difficulty,Teams,Veterans,Player "
                                   "Names,Size,Modified,Result\r\n";
        ASSERT_EQ(text.substr(0, header.size()), header);
        // A cell that starts with '=' is written with a leading apostrophe, so a spreadsheet does
        // not read it as a formula.
        EXPECT_NE(text.find("\r\n'=HYPERLINK(1).film,None,"), std::string::npos) << text;
        EXPECT_NE(text.find("\r\nHill Fight.mac,MacBinary"), std::string::npos) << text;
        // A field that contains a comma is quoted, so it stays one cell.
        EXPECT_NE(text.find("\"Alice, Bob\""), std::string::npos) << text;
        // Rows hidden by the filter are left out of the export.
        EXPECT_EQ(text.find("other.txt"), std::string::npos) << text;
    });
}

}  // namespace

namespace {

TEST_F(FilmBrowserTest, ChosenFoldersAreListedRememberedAndReceiveTheOutputsNamedByTheTemplate)
{
    const TestFile mac = MacBinaryNetgameFilm();
    WriteFile("first/Other.mac", mac.bytes);
    WriteFile("films/Hill Fight.mac", mac.bytes);
    std::filesystem::create_directories(Scratch() / "out");
    RunProgram([&](MainWindow& window) {
        // Opening on one folder remembers it; choosing another folder below must replace it.
        CFilmBrowserDialog& browser = OpenBrowser(window, Scratch() / "first");
        EXPECT_EQ(RememberedBrowserFolder(), (Scratch() / "first").string());
        UiTest::AnswerNextFileDialog((Scratch() / "films").string());
        UiTest::ClickControl(browser.m_hWnd, IDC_CHOOSE_FOLDER);
        // Choosing a folder starts a new read, so the test waits again before reading rows.
        ASSERT_TRUE(UiTest::WaitUntil([&] { return !browser.Reading(); }));
        EXPECT_EQ(Column(browser, BrowserColumn::File), std::vector<std::string>{"Hill Fight.mac"});
        CString caption;
        browser.GetWindowText(caption);
        EXPECT_EQ(caption.str(), "Film Browser - films");
        EXPECT_EQ(RememberedBrowserFolder(), (Scratch() / "films").string()) << "for Browse Films next time";

        UiTest::AnswerNextFileDialog((Scratch() / "out").string());
        UiTest::ClickControl(browser.m_hWnd, IDC_CHOOSE_OUTPUT);
        EXPECT_EQ(Text(browser, IDC_OUTPUT_FOLDER), (Scratch() / "out").string());
        // For this film, "{map} {players}" gives the output name "Crow's Bridge 2", written in the
        // chosen output folder.
        browser.SetDlgItemText(IDC_NAME_TEMPLATE, "{map} {players}");
        browser.m_list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        UiTest::ClickControl(browser.m_hWnd, IDC_CONVERT_SELECTED);
        ASSERT_TRUE(UiTest::WaitUntil([&] { return !browser.Converting(); }));
        EXPECT_EQ(ReadFile(Scratch() / "out/Crow's Bridge 2"), mac.bytes.substr(128));
        // With an output folder chosen, nothing is written beside the film.
        EXPECT_FALSE(std::filesystem::exists(Scratch() / "films/Hill Fight-f"));
    });
}

// "Into Folder" asks for a folder the first time (and stays off when none is chosen); off, the outputs go
// beside each film again, and on again, into the folder chosen before, without asking.
TEST_F(FilmBrowserTest, IntoFolderSwitchesBetweenTheChosenFolderAndBesideEachFilm)
{
    const TestFile mac = MacBinaryNetgameFilm();
    WriteFile("films/Hill Fight.mac", mac.bytes);
    std::filesystem::create_directories(Scratch() / "out");
    RunProgram([&](MainWindow& window) {
        CFilmBrowserDialog& browser = OpenBrowser(window, Scratch() / "films");
        // Reads the check state of the Into Folder box.
        const auto intoFolder = [&] { return browser.GetDlgItem(IDC_INTO_FOLDER)->SendMessage(BM_GETCHECK); };
        // Selects the one row, converts it and waits. An ASSERT failing inside this lambda leaves
        // only the lambda, not the test.
        const auto convert = [&] {
            browser.m_list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
            UiTest::ClickControl(browser.m_hWnd, IDC_CONVERT_SELECTED);
            ASSERT_TRUE(UiTest::WaitUntil([&] { return !browser.Converting(); }));
        };
        EXPECT_EQ(Text(browser, IDC_OUTPUT_FOLDER), "Beside Each Film");
        // A cancelled folder dialog leaves Into Folder unchecked and outputs still beside each
        // film.
        UiTest::CancelNextFileDialog();
        UiTest::ClickControl(browser.m_hWnd, IDC_INTO_FOLDER);
        EXPECT_EQ(intoFolder(), BST_UNCHECKED);
        EXPECT_EQ(Text(browser, IDC_OUTPUT_FOLDER), "Beside Each Film");

        UiTest::AnswerNextFileDialog((Scratch() / "out").string());
        UiTest::ClickControl(browser.m_hWnd, IDC_INTO_FOLDER);
        EXPECT_EQ(intoFolder(), BST_CHECKED);
        EXPECT_EQ(Text(browser, IDC_OUTPUT_FOLDER), (Scratch() / "out").string());
        convert();
        EXPECT_EQ(ReadFile(Scratch() / "out/Hill Fight-f"), mac.bytes.substr(128));

        // Turning the box off sends outputs beside the film again, without clearing the folder
        // chosen before.
        UiTest::ClickControl(browser.m_hWnd, IDC_INTO_FOLDER);
        EXPECT_EQ(intoFolder(), BST_UNCHECKED);
        EXPECT_EQ(Text(browser, IDC_OUTPUT_FOLDER), "Beside Each Film");
        convert();
        EXPECT_EQ(ReadFile(Scratch() / "films/Hill Fight-f"), mac.bytes.substr(128));

        const std::size_t asked = UiTest::FileDialogsShown().size();
        // Turning it on again reuses the folder chosen before without showing another dialog.
        UiTest::ClickControl(browser.m_hWnd, IDC_INTO_FOLDER);
        EXPECT_EQ(UiTest::FileDialogsShown().size(), asked) << "the folder chosen before is taken";
        EXPECT_EQ(Text(browser, IDC_OUTPUT_FOLDER), (Scratch() / "out").string());
        std::filesystem::remove(Scratch() / "out/Hill Fight-f");
        // The existing output now has different bytes. The conversion is numbered -2 instead of
        // replacing it, unlike an identical output, which is reported as already converted.
        WriteFile("out/Hill Fight-f", "taken");
        convert();
        EXPECT_EQ(ReadFile(Scratch() / "out/Hill Fight-f-2"), mac.bytes.substr(128)) << "numbered, not replaced";
    });
}

}  // namespace
