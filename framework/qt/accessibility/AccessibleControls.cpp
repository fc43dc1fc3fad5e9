/*
 * Gives the framework's static and group box widgets their own accessible interfaces and keeps
 * assistive tools up to date as their texts change. InstallAccessibleControls registers the
 * factory and the text-change observer once. After that, each changed static or group box text
 * goes through AnnounceTextChange, which renames the dialog's captioned controls before sending
 * Qt's accessibility events. SetAccessibleRole stores a role on a static's window record, which
 * AccessibleStatic::role reads on every call.
 */
#include "framework/qt/accessibility/AccessibleControls.h"

#include <QAccessible>

#include "framework/include/Accessibility.h"
#include "framework/qt/accessibility/AccessibleGroupBox.h"
#include "framework/qt/accessibility/AccessibleStatic.h"
#include "framework/qt/accessibility/CaptionNames.h"
#include "framework/qt/controls/ControlWidgets.h"
#include "framework/qt/windows/QtText.h"

namespace {

// Returning nullptr for any other object lets Qt keep its own interface for it, as with push
// buttons and edit boxes.
QAccessibleInterface* FrameworkControl(const QString&, QObject* object)
{
    if (auto* control = dynamic_cast<StaticControl*>(object))
        return new AccessibleStatic(control);
    if (auto* control = dynamic_cast<GroupBoxControl*>(object))
        return new AccessibleGroupBox(control);
    return nullptr;
}

}  // namespace

void InstallAccessibleControls()
{
    // A function-local static runs this lambda on the first call only, so repeated calls never
    // install the factory or the observer twice.
    static const bool installed = [] {
        QAccessible::installFactory(FrameworkControl);
        ObserveShownTextChanges(AnnounceTextChange);
        return true;
    }();
    (void)installed;
}

void DescribeDialogControls(const HWND__& dialog)
{
    NameControlsByCaptions(dialog);
}

void AnnounceTextChange(const HWND__& window, const QString& before)
{
    // Renaming runs before the early return, so edit boxes get their captions' new names even when
    // no assistive tool is active or the text is unchanged.
    if (const HWND__* dialog = Windows::Find(window.parent))
        NameControlsByCaptions(*dialog);
    const QString after = ShownText(window);
    if (!QAccessible::isActive() || !window.widget || after == before)
        return;
    // Only statics get a text update, covering the whole text from offset 0. Group boxes and
    // statics whose name is their own text also get a name change.
    if (window.kind == WindowKind::Static) {
        QAccessibleTextUpdateEvent update(window.widget.data(), 0, before, after);
        QAccessible::updateAccessibility(&update);
    }
    if (window.kind == WindowKind::GroupBox || NamedByItsText(window)) {
        QAccessibleEvent renamed(window.widget.data(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
}

BOOL SetAccessibleRole(HWND hWnd, DWORD role)
{
    HWND__* window = Windows::Find(hWnd);
    // Only statics take a role; a role of 0 makes AccessibleStatic::role fall back to static text
    // or graphic.
    if (!window || window->kind != WindowKind::Static)
        return FALSE;
    window->accessibleRole = role;
    return TRUE;
}

BOOL SetAccessibleName(HWND hWnd, LPCSTR name)
{
    QWidget* widget = Windows::WidgetOf(hWnd);
    if (!widget)
        return FALSE;
    // A null name clears the name, so the interfaces fall back to the control's text or the
    // caption beside it.
    widget->setAccessibleName(ToQt(name ? name : ""));
    return TRUE;
}
