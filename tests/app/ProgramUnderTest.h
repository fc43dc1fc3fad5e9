#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/include/Framework.h"
#include "framework/testing/UiTestSeams.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/Scratch.h"

class CMainDialog;
class QMessageBox;

// Runs bringUp(), which shows a real message box, and whileUp(box) once that box is shown.
void WhileRealBoxIsUp(const std::function<void()>& bringUp, const std::function<void(QMessageBox&)>& whileUp);

// The main dialog while the program runs, driven and read as a user would.
class MainWindow {
public:
    explicit MainWindow(HWND dialog) : m_dialog(dialog) {}

    HWND Handle() const { return m_dialog; }
    CMainDialog& Dialog() const;
    bool Ended() const { return m_ended; }

    std::string Text(int id) const;  // what the control shows, as UTF-8
    bool Enabled(int id) const;
    int WarningCheck() const;  // the Character Warning check box: BST_UNCHECKED, BST_CHECKED, ...
    // The nine information labels, from Name to Player Names in the summary's order.
    std::vector<std::string> Labels() const;

    void Open(const std::filesystem::path& file);  // Open, choosing the file in the file dialog
    // Drags the files from a file manager that proposes a move and drops them on the control (0: the
    // dialog's background); returns what the file manager is told ("copy", "link", or "" refused).
    std::string DropFiles(const std::vector<std::filesystem::path>& files, int onControl = 0);
    void CancelOpen();  // Open, cancelling the file dialog
    void Click(int id);
    void Keys(const std::string& keys);  // to the control that has the focus
    void Focus(int id);
    void ReplaceOutput(const std::string& text);  // selects the Output box's text and types over it
    // Ways to end the program.
    void PressCloseBox();
    void LeaveWithKeys(const std::string& keys);  // Escape, Alt+F4
    void ChooseCloseInSystemMenu();

private:
    HWND m_dialog;
    bool m_ended = false;
};

// One start of the program: a scratch folder for its films, a registry store of its own, message boxes
// answered and recorded, and the program's static objects as a fresh start has them.
class ProgramTest : public testing::Test {
protected:
    ProgramTest();
    ~ProgramTest() override;

    const std::filesystem::path& Scratch() const { return m_scratch.Path(); }
    // Writes bytes to a file under the scratch folder (making its folders) and returns its full path.
    std::filesystem::path WriteFile(const std::filesystem::path& relative, const std::string& bytes) const;
    static std::string ReadFile(const std::filesystem::path& file);

    // Runs the program's start-up as main() does, with these arguments after the program's name; `user`
    // acts on the main dialog while it is shown. A user that does not end the program leaves it with
    // Escape. The program is taken to run from Scratch()/bin.
    void RunProgram(const std::function<void(MainWindow&)>& user) { RunProgramWith({}, user); }
    void RunProgramWith(const std::vector<std::string>& arguments, const std::function<void(MainWindow&)>& user);

    static const std::vector<UiTest::MessageBoxShown>& Boxes() { return UiTest::MessageBoxesShown(); }

    // The Character Warning value in the registry store; nullopt when there is none.
    static std::optional<DWORD> StoredWarning();
    static bool SettingsKeyExists();
    static void StoreWarning(DWORD value);

private:
    ScratchFolder m_scratch;
    ScopedEnvironment m_configHome{"XDG_CONFIG_HOME", (m_scratch / "config").string()};
    std::filesystem::path m_startFolder;
};
