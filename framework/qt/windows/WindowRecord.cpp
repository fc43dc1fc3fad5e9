/*
 * Keeps the window registry: a table that owns each HWND__ under its handle, plus a reverse map
 * from widget to handle. Register fills a record, links it into its parent's children and connects
 * the widget's destroyed signal to Forget, so a record lasts exactly as long as its widget. Both
 * maps are function-local statics created on first use.
 */
#include "framework/qt/windows/WindowRecord.h"

#include <algorithm>
#include <unordered_map>

#include "framework/include/WinGdi.h"

namespace {

std::unordered_map<HWND, std::unique_ptr<HWND__>>& Table()
{
    static std::unordered_map<HWND, std::unique_ptr<HWND__>> table;
    return table;
}

std::unordered_map<const QObject*, HWND>& ByWidget()
{
    static std::unordered_map<const QObject*, HWND> byWidget;
    return byWidget;
}

void Forget(HWND hWnd, const QObject* widget)
{
    auto found = Table().find(hWnd);
    if (found == Table().end())
        return;
    // The record is moved out before erasing so it survives the cleanup. It is freed on return,
    // which also deletes any temporary object.
    std::unique_ptr<HWND__> record = std::move(found->second);
    Table().erase(found);
    ByWidget().erase(widget);
    // Clearing m_hWnd keeps later calls on the attached object, and the temporary's destructor,
    // from acting on a handle that is gone.
    if (record->permanent)
        record->permanent->m_hWnd = nullptr;
    if (record->temporary)
        record->temporary->m_hWnd = nullptr;
    // The font is deleted only when the record owns it.
    if (record->ownsFont)
        DeleteObject(record->font);
    // If the parent is already gone, there is no children list to update.
    if (HWND__* parent = Windows::Find(record->parent))
        std::erase(parent->children, hWnd);
}

}  // namespace

namespace Windows {

HWND Register(QWidget* widget, WindowKind kind, HWND parent, int id, DWORD style, DWORD exStyle)
{
    auto record = std::make_unique<HWND__>();
    // The handle is the record's own address, which stays unique while the record exists.
    HWND hWnd = record.get();
    record->widget = widget;
    record->kind = kind;
    record->parent = parent;
    record->id = id;
    record->style = style;
    record->exStyle = exStyle;
    Table().emplace(hWnd, std::move(record));
    ByWidget()[widget] = hWnd;
    if (HWND__* parentRecord = Find(parent))
        parentRecord->children.push_back(hWnd);
    // The destroyed object passed in is the same pointer used as the key in the reverse map.
    QObject::connect(widget, &QObject::destroyed, [hWnd](QObject* gone) { Forget(hWnd, gone); });
    return hWnd;
}

HWND__* Find(HWND hWnd)
{
    // A null handle returns nullptr without searching the table.
    if (!hWnd)
        return nullptr;
    auto found = Table().find(hWnd);
    return found == Table().end() ? nullptr : found->second.get();
}

HWND FromWidget(const QObject* widget)
{
    auto found = ByWidget().find(widget);
    return found == ByWidget().end() ? nullptr : found->second;
}

QWidget* WidgetOf(HWND hWnd)
{
    HWND__* record = Find(hWnd);
    return record ? record->widget.data() : nullptr;
}

}  // namespace Windows
