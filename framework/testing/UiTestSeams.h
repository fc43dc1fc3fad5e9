#pragma once

// Seams for tests: answer the file dialog and message boxes without showing them, drive windows as a
// user would, and look at what painting did. Not for the program itself. On the system's own windows
// (win32/) only AtNextModal, PressKeys (named keys without modifiers) and WaitUntil exist so far: what the
// benchmarks drive the program with.
#include <functional>
#include <string>
#include <vector>

#include "framework/include/WinUser.h"

class QWidget;

namespace UiTest {

// File dialog. The next CFileDialog::DoModal answers at once, without showing: IDOK with path (and the
// current directory changed as after a real choice), or IDCANCEL.
void AnswerNextFileDialog(const std::string& path);
void CancelNextFileDialog();
struct FileDialogShown {
    HWND owner;
    bool open;
    std::string filter;  // as the program gave it, e.g. "Myth Files|*.*||"
    DWORD flags;
};
// Every file dialog asked for (answered by a seam or shown), oldest first.
const std::vector<FileDialogShown>& FileDialogsShown();

// Message boxes. While answering is on, every box answers IDOK at once and is recorded instead of shown.
void AnswerMessageBoxes(bool atOnce);
struct MessageBoxShown {
    HWND owner;
    std::string title;  // as the program gave it (8-bit)
    std::string text;
    UINT type;  // MB_ flags: buttons and icon
};
const std::vector<MessageBoxShown>& MessageBoxesShown();
// MessageBeep calls, with their type.
const std::vector<UINT>& BeepsSounded();
void ForgetShownBoxes();  // clears the file-dialog, message-box and beep records

// Driving windows. Each delivers real Qt events and returns when they have been handled.
void ClickControl(HWND dialog, int id);  // a left click in the middle of the control
// Keys as Qt writes them ("Return", "Escape", "Alt+O", "Alt+F4", "Alt+Space", "F1"), to the window's
// focus widget.
void PressKeys(HWND window, const std::string& keys);
void TypeText(HWND control, const std::string& utf8);
void PressCloseBox(HWND window);                // what the title bar's close button does
void MovePointerTo(HWND window, POINT client);  // a mouse move; WM_SETCURSOR and PreTranslateMessage see it
// A drag from another program: what it carries and the actions it offers ("copy", "move", "link"), the
// first of which it proposes.
struct Drag {
    std::vector<std::string> urls;  // text/uri-list, e.g. "file:///tmp/a film"
    std::string text;               // text/plain
    std::vector<std::string> offered = {"copy", "move", "link"};
};
// Drags it over the window's point (client coordinates, a control's area included) and drops it there,
// through the top-level window's own drag handling as the windowing system delivers it: enter, move,
// drop; then handles the events the drop posted. Returns what the source is told: "copy", "move", "link",
// or "" when the drag was refused.
std::string DragAndDrop(HWND window, POINT client, const Drag& drag);
// Opens the window's system menu as Alt+Space does and chooses the entry with that command id; false
// when there is no such enabled entry.
bool ChooseSystemMenuEntry(HWND window, UINT id);
// Runs action(dialog) once the next modal dialog has run OnInitDialog and is shown.
void AtNextModal(std::function<void(HWND dialog)> action);
// Handles events until done() or the timeout; returns done().
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 5000);

// Ends every modal loop (dialogs, message and file boxes) still running after the given time, so that a
// forgotten box fails a test instead of hanging it.
class ModalWatchdog {
public:
    explicit ModalWatchdog(int timeoutMs = 10000);
    ModalWatchdog(const ModalWatchdog&) = delete;
    ModalWatchdog& operator=(const ModalWatchdog&) = delete;
    ~ModalWatchdog();
    bool Fired() const;

private:
    struct State;
    State* m_state;
};

// Painting
int GdiObjectCount();  // live device contexts and GDI objects the program made (stock objects aside)
// Make device contexts on windows and the screen report a 256-colour palette display (RC_PALETTE).
void SetPaletteDisplay(bool palette);
// The entry count of each palette realised on a palette display, oldest first.
const std::vector<int>& PalettesRealized();
void ForgetPalettesRealized();
struct Capture {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;  // rows top to bottom
    COLORREF At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};
// The window's client area as it paints now (children included), even when minimised.
Capture CaptureClient(HWND window);

// Cursors and tooltips
HCURSOR CursorShownOver(HWND window);  // the cursor the window shows now
POINT HotSpot(HCURSOR cursor);
std::string ToolTipShown();  // the text of the tooltip on screen (UTF-8), empty when none

// The widget behind a window, for tests that use Qt directly.
QWidget* WidgetOf(HWND window);

}  // namespace UiTest
