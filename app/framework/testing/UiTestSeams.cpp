/*
 * Lets tests steer the prompts and read what they recorded. The setters store in the single
 * SeamState what the next prompts should answer, and the getters return what the prompts recorded
 * until ForgetShownBoxes clears it.
 */
#include "app/framework/testing/UiTestSeams.h"

#include "app/framework/testing/SeamState.h"
#include "app/framework/qt/windows/WindowRecord.h"

SeamState& Seams()
{
    static SeamState state;
    return state;
}

namespace UiTest {

void AnswerNextFileDialog(const std::string& path)
{
    // A set outer optional holding a path means OK with that path. A set one holding nothing means
    // Cancel. While it is unset, the dialog is shown.
    Seams().nextFileDialog = std::optional<std::string>(path);
}

void CancelNextFileDialog()
{
    Seams().nextFileDialog = std::optional<std::string>();
}

const std::vector<FileDialogShown>& FileDialogsShown()
{
    return Seams().fileDialogs;
}

void AnswerMessageBoxes(bool atOnce)
{
    Seams().answerMessageBoxes = atOnce;
}

const std::vector<MessageBoxShown>& MessageBoxesShown()
{
    return Seams().messageBoxes;
}

const std::vector<UINT>& BeepsSounded()
{
    return Seams().beeps;
}

void ForgetShownBoxes()
{
    // The pending answers, nextFileDialog and answerMessageBoxes, are left as they are.
    Seams().messageBoxes.clear();
    Seams().beeps.clear();
    Seams().fileDialogs.clear();
}

QWidget* WidgetOf(HWND window)
{
    return Windows::WidgetOf(window);
}

}  // namespace UiTest
