#pragma once

// The dialog's own window: the dialog manager's keys (Enter for the default button, Escape for Cancel
// without WM_CLOSE, Alt+F4 and the close box for WM_CLOSE, F1 for Help), the system menu and painting
// through WM_PAINT. Shift+F10 and the Menu key open the focused control's context menu: an edit box's
// own, else the system menu, which so stays in reach where the window manager keeps Alt+Space.
#include <QDialog>

#include "framework/qt/resources/ResourceTables.h"
#include "framework/include/WinUser.h"

class DialogWindow : public QDialog {
public:
    DialogWindow(QWidget* owner, Qt::WindowFlags flags);
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    HWND Handle() const;
};

// The dialog and its controls from the template, hidden, owned by owner (which may be none).
HWND CreateDialogWindow(const Resources::DialogTemplate& dialog, HWND owner);
// A template at 0,0 (or with DS_CENTER) is centred over its owner, else the screen; other templates
// stand at their position from the owner's client area. Either way within the work area. A dialog the
// program has placed itself stays where it is.
void PlaceDialog(HWND hWnd, const Resources::DialogTemplate& dialog);
// The first visible, enabled control with WS_TABSTOP gets the focus.
void FocusFirstTabStop(HWND hWnd);
