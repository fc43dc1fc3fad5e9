#pragma once

// What stands behind an HWND: the widget, the Win32 facts the program reads and sets (id, style bits,
// font, icons, system menu) and the object attached to it.
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "framework/include/CMenu.h"
#include "framework/include/CWnd.h"

enum class WindowKind { Dialog, Static, PushButton, CheckBox, GroupBox, Edit, ToolTip, Progress, ListView };

struct ToolTipTool {
    HWND window;
    UINT_PTR id;
    RECT rect;  // in the tool window's client coordinates
    std::string text;
};

struct HMENU__ {
    struct Item {
        UINT flags;
        UINT id;
        std::string text;
    };
    std::vector<Item> items;
    CMenu wrapper;  // what CMenu::FromHandle hands out
};

struct HWND__ {
    QPointer<QWidget> widget;
    WindowKind kind = WindowKind::Static;
    int id = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    HWND parent = nullptr;       // controls: the dialog
    HWND owner = nullptr;        // dialogs: the window disabled while they run
    std::vector<HWND> children;  // template order
    CWnd* permanent = nullptr;
    std::unique_ptr<CWnd> temporary;
    HFONT font = nullptr;
    bool ownsFont = false;
    HICON icons[2] = {nullptr, nullptr};  // ICON_SMALL, ICON_BIG
    std::unique_ptr<HMENU__> systemMenu;
    int notifyLockout = 0;        // UpdateData running
    int modalDisabled = 0;        // owners of running modal loops
    bool checkedAsTwo = false;    // a check box handed state 2, until the user clicks it
    bool painting = false;        // inside the widget's paint event
    bool movedByProgram = false;  // a dialog placed by the program is not centred
    HCURSOR cursorShown = nullptr;
    DWORD accessibleRole = 0;  // 0: the role of the window's class
    std::vector<ToolTipTool> tools;
};

namespace Windows {

// Registers a widget as a window; the record goes when the widget is destroyed.
HWND Register(QWidget* widget, WindowKind kind, HWND parent, int id, DWORD style, DWORD exStyle);
// nullptr for a handle that is not (or no longer) a window.
HWND__* Find(HWND hWnd);
HWND FromWidget(const QObject* widget);
QWidget* WidgetOf(HWND hWnd);
// Re-applies the style bits that change behaviour: enabled, visible, alignment, notify, default button.
void ApplyStyle(HWND hWnd);

}  // namespace Windows
