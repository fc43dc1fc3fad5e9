/*
 * Drives the program under test as a user would. MainWindow holds the main dialog's handle and
 * reads or works its controls through the UiTest seams. ProgramTest runs one start of the program,
 * as main() does, and hands the shown dialog to a user callback. Its constructor and destructor
 * set up and undo the program's globals, the automatic box answers and the current folder, because
 * every test shares them. The registry helpers read and write the Character Warning value, and
 * WhileRealBoxIsUp reaches a real modal box by polling the top-level windows.
 */
#include "tests/app/ProgramUnderTest.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "app/MainDialog.h"
#include "app/ProgramObjects.h"
#include "framework/include/Registry.h"
#include "app/SummaryLabels.h"
#include "res/resource.h"
#include "tests/support/ModalRun.h"

namespace {

// The key and value the program stores Character Warning under; StoredWarning, SettingsKeyExists
// and StoreWarning all use these two names.
constexpr const char* SettingsKey = "Software\\Quorbel Software\\Reelwright\\Settings";
constexpr const char* WarningValue = "Extended Character Warning";

}  // namespace

CMainDialog& MainWindow::Dialog() const
{
    // The reference dynamic_cast throws std::bad_cast if the permanent window object for the
    // handle is not a CMainDialog.
    return dynamic_cast<CMainDialog&>(*CWnd::FromHandlePermanent(m_dialog));
}

std::string MainWindow::Text(int id) const
{
    CString text;
    CWnd::FromHandle(m_dialog)->GetDlgItemText(id, text);
    return text.str();
}

bool MainWindow::Enabled(int id) const
{
    return CWnd::FromHandle(m_dialog)->GetDlgItem(id)->IsWindowEnabled();
}

int MainWindow::WarningCheck() const
{
    return int(SendMessageA(*CWnd::FromHandle(m_dialog)->GetDlgItem(IDC_CHAR_WARNING), BM_GETCHECK, 0, 0));
}

std::vector<std::string> MainWindow::Labels() const
{
    std::vector<std::string> labels;
    // Read in SummaryLabelIds order, so two Labels() results compare label by label.
    for (const int id : SummaryLabelIds)
        labels.push_back(Text(id));
    return labels;
}

void MainWindow::Open(const std::filesystem::path& file)
{
    // The answer is queued before the click, because the Open button shows its file dialog during
    // the click.
    UiTest::AnswerNextFileDialog(file.string());
    Click(IDC_OPEN);
}

std::string MainWindow::DropFiles(const std::vector<std::filesystem::path>& files, int onControl)
{
    UiTest::Drag drag;
    for (const std::filesystem::path& file : files)
        drag.urls.push_back(QUrl::fromLocalFile(QString::fromStdString(file.string())).toString().toStdString());
    // Move comes first among the offered actions, as from a file manager that proposes a move; the
    // dialog's reply is what DragAndDrop returns.
    drag.offered = {"move", "copy", "link"};
    CWnd* dialog = CWnd::FromHandle(m_dialog);
    CRect area;
    if (onControl) {
        dialog->GetDlgItem(onControl)->GetWindowRect(&area);
        // The control's screen rectangle is turned into client coordinates and the drop goes to
        // its centre; a control at (10,20)-(110,40) gets the drop at (60,30).
        dialog->ScreenToClient(&area);
    } else {
        // Its centre is (2,2).
        area = CRect(0, 0, 4, 4);  // the dialog's corner, outside every control
    }
    return UiTest::DragAndDrop(m_dialog, POINT{area.left + area.Width() / 2, area.top + area.Height() / 2}, drag);
}

void MainWindow::CancelOpen()
{
    UiTest::CancelNextFileDialog();
    Click(IDC_OPEN);
}

void MainWindow::Click(int id)
{
    UiTest::ClickControl(m_dialog, id);
}

void MainWindow::Keys(const std::string& keys)
{
    UiTest::PressKeys(m_dialog, keys);
}

void MainWindow::Focus(int id)
{
    CWnd::FromHandle(m_dialog)->GetDlgItem(id)->SetFocus();
}

void MainWindow::ReplaceOutput(const std::string& text)
{
    Focus(IDC_OUTPUT);
    // Selecting everything first makes Delete or the typed text replace the old text instead of
    // adding to it.
    Keys("Ctrl+A");
    if (text.empty())
        Keys("Delete");
    else
        UiTest::TypeText(*CWnd::FromHandle(m_dialog)->GetDlgItem(IDC_OUTPUT), text);
}

void MainWindow::PressCloseBox()
{
    // Marked before closing, so RunProgramWith does not send Escape to a dialog that is gone.
    m_ended = true;
    UiTest::PressCloseBox(m_dialog);
}

void MainWindow::LeaveWithKeys(const std::string& keys)
{
    m_ended = true;
    Keys(keys);
}

void MainWindow::ChooseCloseInSystemMenu()
{
    m_ended = true;
    EXPECT_TRUE(UiTest::ChooseSystemMenuEntry(m_dialog, SC_CLOSE));
}

ProgramTest::ProgramTest() : m_startFolder(std::filesystem::current_path())
{
    // Each test starts with boxes answered and recorded, and with no boxes recorded from earlier
    // tests.
    UiTest::AnswerMessageBoxes(true);
    UiTest::ForgetShownBoxes();
}

ProgramTest::~ProgramTest()
{
    // What the end of a run does to the static objects, so the next test starts afresh.
    g_inputFile.Close();
    // Closing both files frees any film the program held, so a later test can open or hold it
    // again.
    g_outputFile.Close();
    g_envelope = film::FilmEnvelope::Bare;
    UiTest::AnswerMessageBoxes(false);
    // Undoes any move of the current folder, such as Open moving to the chosen film's folder.
    std::filesystem::current_path(m_startFolder);
}

std::filesystem::path ProgramTest::WriteFile(const std::filesystem::path& relative, const std::string& bytes) const
{
    const std::filesystem::path file = Scratch() / relative;
    WriteBytes(file, bytes);
    return file;
}

std::string ProgramTest::ReadFile(const std::filesystem::path& file)
{
    return ReadBytes(file);
}

void ProgramTest::RunProgramWith(const std::vector<std::string>& arguments,
                                 const std::function<void(MainWindow&)>& user)
{
    // The program's own path puts it in Scratch()/bin, where it looks for its installed files.
    std::vector<std::string> words{(Scratch() / "bin" / "reelwright").string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of words, which must outlive AfxWinInit and the run.
    for (std::string& word : words)
        argv.push_back(word.data());
    AfxWinInit(int(argv.size()), argv.data());
    CWinApp* app = AfxGetApp();
    ASSERT_TRUE(app->InitApplication());
    app->m_pszHelpFilePath = (Scratch() / "bin" / "reelwright.HLP").string();  // as main() sets it

    RunWhileShown([] { EXPECT_FALSE(AfxGetApp()->InitInstance()); },
                  [&](HWND dialog) {
                      MainWindow window(dialog);
                      user(window);
                      // A callback that did not end the program leaves it with Escape, so
                      // InitInstance can return.
                      if (!window.Ended())
                          window.LeaveWithKeys("Escape");
                  },
                  15000);
}

std::optional<DWORD> ProgramTest::StoredWarning()
{
    HKEY key = nullptr;
    // A missing key reads as no stored value.
    if (RegOpenKeyExA(HKEY_CURRENT_USER, SettingsKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return std::nullopt;
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof value;
    const LONG status = RegQueryValueExA(key, WarningValue, nullptr, &type, reinterpret_cast<LPBYTE>(&value), &size);
    RegCloseKey(key);
    // A value of another type or size also reads as none, so only a four-byte REG_DWORD is
    // returned.
    if (status != ERROR_SUCCESS || type != REG_DWORD || size != sizeof value)
        return std::nullopt;
    return value;
}

bool ProgramTest::SettingsKeyExists()
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, SettingsKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

void ProgramTest::StoreWarning(DWORD value)
{
    HKEY key = nullptr;
    // Creates the key if it is missing. If the key cannot be had, the test fails here.
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, SettingsKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExA(key, WarningValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

void WhileRealBoxIsUp(const std::function<void()>& bringUp, const std::function<void(QMessageBox&)>& whileUp)
{
    // The polling runs on a timer because bringUp blocks inside the box's own event loop, and the
    // timer fires from within that loop.
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        // Found among the windows, not as Qt's active modal widget: a box over a window that owns
        // another goes without Qt's modality.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible())
                continue;
            // The timer is stopped before whileUp runs, so a box still visible on a later tick is
            // not handled twice.
            watcher.stop();
            whileUp(*box);
            return;
        }
    });
    watcher.start(20);
    // Started last, because bringUp returns only after the box has closed.
    bringUp();
}
