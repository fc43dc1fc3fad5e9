// Message boxes and file dialogs answered at once and recorded, in place of Qt's.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/qt/dialogs/UserPrompts.h"
#include "framework/testing/InstalledStandIn.h"
#include "framework/testing/UiTestSeams.h"

namespace {

class AnsweredPrompts : public UserPrompts {
public:
    int ShowMessageBox(HWND owner, const std::string& title, const std::string& text, UINT type) override
    {
        if (!answerMessageBoxes)
            return UserPrompts::ShowMessageBox(owner, title, text, type);
        messageBoxes.push_back({owner, title, text, type});
        const UINT buttons = type & MB_TYPEMASK;
        return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
    }

    void Beep(UINT type) override
    {
        if (answerMessageBoxes)
            beeps.push_back(type);
        UserPrompts::Beep(type);
    }

    std::optional<std::string> ChooseFile(const FileDialogRequest& request) override
    {
        fileDialogs.push_back({request.owner, request.open, request.filter, request.flags});
        if (!nextFileDialog)
            return UserPrompts::ChooseFile(request);
        return *std::exchange(nextFileDialog, std::nullopt);
    }

    bool answerMessageBoxes = false;
    std::vector<UiTest::MessageBoxShown> messageBoxes;
    std::vector<UINT> beeps;
    // Set: the next file dialog answers without showing; a path means OK with it, nullopt Cancel.
    std::optional<std::optional<std::string>> nextFileDialog;
    std::vector<UiTest::FileDialogShown> fileDialogs;
};

AnsweredPrompts& Answered()
{
    return InstalledStandIn<AnsweredPrompts>(UsePrompts);
}

// In place from the start, so that every box and dialog a test brings up is recorded.
[[maybe_unused]] const AnsweredPrompts& g_inUse = Answered();

}  // namespace

namespace UiTest {

void AnswerNextFileDialog(const std::string& path)
{
    Answered().nextFileDialog = std::optional<std::string>(path);
}

void CancelNextFileDialog()
{
    Answered().nextFileDialog = std::optional<std::string>();
}

const std::vector<FileDialogShown>& FileDialogsShown()
{
    return Answered().fileDialogs;
}

void AnswerMessageBoxes(bool atOnce)
{
    Answered().answerMessageBoxes = atOnce;
}

const std::vector<MessageBoxShown>& MessageBoxesShown()
{
    return Answered().messageBoxes;
}

const std::vector<UINT>& BeepsSounded()
{
    return Answered().beeps;
}

void ForgetShownBoxes()
{
    Answered().messageBoxes.clear();
    Answered().beeps.clear();
    Answered().fileDialogs.clear();
}

}  // namespace UiTest
