#pragma once

// The controls of a dialog template as widgets, and what their window classes do by themselves.
#include <QString>
#include <QWidget>
#include <string>

#include "framework/qt/resources/DialogUnits.h"
#include "framework/qt/resources/ResourceTables.h"
#include "framework/qt/windows/WindowRecord.h"

// A static control. It paints itself through WM_PAINT, so that an attached object may take over.
class StaticControl : public QWidget {
public:
    explicit StaticControl(QWidget* parent);
    QString text;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// A group box as Windows draws it: an etched frame with the title set into its top edge, nothing filled,
// so that the controls inside sit on the dialog's own background.
class GroupBoxControl : public QWidget {
public:
    explicit GroupBoxControl(QWidget* parent);
    QString text;

protected:
    void paintEvent(QPaintEvent* event) override;
};

HWND CreateControl(const Resources::ControlTemplate& control, HWND dialog, const DialogBaseUnits& units);
// Sends the control's notification (BN_CLICKED, STN_CLICKED, ...) to its parent as WM_COMMAND.
void NotifyParent(HWND hWnd, UINT code);
// A static that draws a frame or a filled rectangle rather than text.
bool IsFrameStatic(const HWND__& window);
// How a static's text is laid out in its rectangle: alignment, wrapping, mnemonics.
int StaticTextFlags(const HWND__& window);
// The class painting of a static control into a paint device context: frames, or text in the colours,
// font and background the parent gives in answer to WM_CTLCOLORSTATIC.
void PaintStatic(HWND hWnd, HDC hDC);

// The text a static or group box shows: its mnemonic ampersands are not shown, unless SS_NOPREFIX.
QString ShownText(const HWND__& window);
// Told when the text a static or group box shows has changed from `before`, so that what watches the
// controls (assistive tools) hears of it; the controls know nothing of who listens. One at a time.
using ShownTextObserver = void (*)(const HWND__& window, const QString& before);
void ObserveShownTextChanges(ShownTextObserver observer);

void SetWindowTextOf(HWND__& window, std::string_view bytes);
std::string WindowTextOf(const HWND__& window);  // UTF-8
int CheckStateOf(const HWND__& window);
// The messages of a progress bar (PBM_...).
LRESULT ProgressBarMessage(HWND__& window, UINT message, WPARAM wParam, LPARAM lParam);
void SetCheckStateOf(HWND__& window, int state);
