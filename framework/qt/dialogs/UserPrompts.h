#pragma once

// What the framework puts before the user to tell or ask him something: message boxes, the beep that
// goes with them, and the file dialog. The program shows Qt's (QMessageBox, QFileDialog); another set of
// prompts may stand in for them, one that answers without showing, for instance.
#include <optional>
#include <string>

#include "framework/include/WinUser.h"

// A file dialog as CFileDialog asks for it.
struct FileDialogRequest {
    HWND owner;
    bool open;             // Open, else Save As
    std::string filter;    // as the program gave it, e.g. "Myth Files|*.*||"
    DWORD flags;           // OFN_ flags
    std::string fileName;  // proposed, may be empty
    std::string defaultExtension;
    bool folder = false;  // a folder is chosen (CFolderPickerDialog), fileName the one to start in
};

class UserPrompts {
public:
    virtual ~UserPrompts() = default;

    // The id of the button that ended the box (IDOK, IDYES, ...). The owner is disabled meanwhile.
    virtual int ShowMessageBox(HWND owner, const std::string& title, const std::string& text, UINT type);
    virtual void Beep(UINT type);
    // The full path of the file chosen; nullopt when the dialog was cancelled.
    virtual std::optional<std::string> ChooseFile(const FileDialogRequest& request);
};

// The prompts in use: Qt's unless others were put in their place.
UserPrompts& Prompts();
// Puts prompts in place of Qt's; nullptr brings Qt's back. The caller keeps them alive meanwhile.
void UsePrompts(UserPrompts* prompts);
