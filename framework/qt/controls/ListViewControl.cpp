/*
 * Implements a list view as a QTableView over a table model, answering the LVM_ messages and
 * reporting to the parent through WM_NOTIFY. Each row keeps its texts as program bytes and
 * converts one only when it is shown or read; item data, columns and row order live in the model,
 * while selection and the focused row live in the view's selection model. Text colours and tips
 * are asked of the parent through NM_CUSTOMDRAW and LVN_GETINFOTIPA each time the view wants a
 * row's data. ConnectListViewNotifications has to run once the view is registered so that column
 * clicks, double clicks and selection changes reach the parent.
 */
#include "framework/qt/controls/ListViewControl.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <cstring>
#include <functional>
#include <numeric>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/include/CommCtrl.h"
#include "framework/qt/windows/QtText.h"
#include "framework/qt/windows/VirtualKeys.h"

namespace {

// Every change goes through Qt's begin and end calls or change signals, so the view and its
// persistent indexes (the selection and the current row) follow it.
class ListViewModel final : public QAbstractTableModel {
public:
    struct Column {
        QString heading;
        // Only LVCFMT_RIGHT changes how a column is drawn; every other format keeps the default
        // alignment.
        int format = LVCFMT_LEFT;
    };
    // A row keeps its texts as the program gave them, one string of 8-bit texts each ended by a NUL (which
    // no text given as a C string holds): one allocation a row rather than one a text, and a text becomes
    // Qt's only when the view shows or asks for it.
    struct Row {
        // The program's item data, handed back in notifications and compared by Sort.
        LPARAM param = 0;
        std::string texts;

        // Skips one NUL per earlier column to find where the text starts; a column past the stored
        // texts gives an empty view. With texts "ab\0c\0", column 1 starts at 3 and ends at 4,
        // giving "c"; column 2 finds no NUL after 5 and gives an empty text.
        std::string_view Text(std::size_t column) const
        {
            std::size_t start = 0;
            for (; column > 0; --column) {
                start = texts.find('\0', start);
                if (start == std::string::npos)
                    return {};
                ++start;
            }
            const std::size_t end = texts.find('\0', start);
            return end == std::string::npos ? std::string_view() : std::string_view(texts).substr(start, end - start);
        }
        // Missing columns are padded with empty texts first. On an empty row, setting column 2 to
        // "x" appends a NUL for each of columns 0 and 1 and one more as the end, then places the
        // text to give "\0\0x\0".
        void SetText(std::size_t column, std::string_view text)
        {
            std::size_t start = 0;
            for (std::size_t c = 0; c < column; ++c) {
                std::size_t end = texts.find('\0', start);
                if (end == std::string::npos) {
                    texts.push_back('\0');
                    end = texts.size() - 1;
                }
                start = end + 1;
            }
            std::size_t end = texts.find('\0', start);
            if (end == std::string::npos) {
                texts.push_back('\0');
                end = texts.size() - 1;
            }
            texts.replace(start, end - start, text);
        }
        // A column inserted before column: every text from there on moves one to the right.
        void InsertEmptyText(std::size_t column)
        {
            // A NUL is inserted where the column's text starts, making an empty text there. With
            // "ab\0c\0" and column 1 the result is "ab\0\0c\0"; a row whose texts end before the
            // column is left as it is and reads as empty there anyway.
            std::size_t start = 0;
            for (; column > 0; --column) {
                start = texts.find('\0', start);
                if (start == std::string::npos)
                    return;  // the row has no text there: nothing moves
                ++start;
            }
            if (start < texts.size())
                texts.insert(start, 1, '\0');
        }
    };

    // The colour of a row's text, as the parent answers NM_CUSTOMDRAW; none for the default.
    std::function<QVariant(int row, LPARAM param)> foreground;
    // A row's tip, as the parent answers LVN_GETINFOTIP; none for no tip.
    std::function<QVariant(int row, LPARAM param)> tip;

    // A flat table: only the invisible root has rows.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        // At least one column is reported, so row texts show before any column has been inserted.
        return parent.isValid() ? 0 : std::max(1, int(m_columns.size()));
    }
    // The foreground and tip callbacks reach the parent on every request, so they run as often as
    // the view paints or hovers a row.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        if (role == Qt::DisplayRole)
            return ToQt(m_rows[std::size_t(index.row())].Text(std::size_t(index.column())));
        if (role == Qt::ToolTipRole && tip)
            return tip(index.row(), m_rows[std::size_t(index.row())].param);
        if (role == Qt::ForegroundRole && foreground)
            return foreground(index.row(), m_rows[std::size_t(index.row())].param);
        if (role == Qt::TextAlignmentRole && std::size_t(index.column()) < m_columns.size() &&
            (m_columns[std::size_t(index.column())].format & LVCFMT_RIGHT))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || std::size_t(section) >= m_columns.size())
            return {};
        return m_columns[std::size_t(section)].heading;
    }

    int InsertColumn(int index, Column column)
    {
        // The index is clamped to 0 through the column count: with columns A and B, inserting at 9
        // appends at 2, and rows are untouched because none holds a text there.
        index = std::clamp(index, 0, int(m_columns.size()));
        // The first column is there before any is inserted (the rows' own text); it takes the first heading.
        if (m_columns.empty()) {
            m_columns.push_back(std::move(column));
            emit headerDataChanged(Qt::Horizontal, 0, 0);
            return 0;
        }
        beginInsertColumns({}, index, index);
        m_columns.insert(m_columns.begin() + index, std::move(column));
        for (Row& row : m_rows)
            row.InsertEmptyText(std::size_t(index));
        endInsertColumns();
        return index;
    }
    int InsertRow(int index, Row row)
    {
        // A negative index is clamped to 0 and inserts at the top; one past the end appends.
        index = std::clamp(index, 0, rowCount());
        beginInsertRows({}, index, index);
        m_rows.insert(m_rows.begin() + index, std::move(row));
        endInsertRows();
        return index;
    }
    bool SetText(int row, int column, std::string_view text)
    {
        // Bounds are checked against columnCount, so column 0 can be set before any column is
        // inserted.
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return false;
        m_rows[std::size_t(row)].SetText(std::size_t(column), text);
        emit dataChanged(index(row, column), index(row, column));
        return true;
    }
    // Read back as UTF-8, as the view shows it.
    std::string Text(int row, int column) const
    {
        // The row must exist, as callers check with RowAt first; a column past the row's texts
        // reads as empty.
        return AnsiToUtf8(m_rows[std::size_t(row)].Text(std::size_t(column)));
    }
    Row* RowAt(int row) { return row >= 0 && row < rowCount() ? &m_rows[std::size_t(row)] : nullptr; }
    // Gives false for a row outside the list and removes nothing then.
    bool RemoveRow(int row)
    {
        if (!RowAt(row))
            return false;
        beginRemoveRows({}, row, row);
        m_rows.erase(m_rows.begin() + row);
        endRemoveRows();
        return true;
    }
    // Only the rows go; columns and headings stay.
    void Clear()
    {
        beginResetModel();
        m_rows.clear();
        endResetModel();
    }
    // Orders the rows by the program's comparison of their item data; selection and focus move with them.
    void Sort(PFNLVCOMPARE compare, LPARAM data)
    {
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        std::vector<int> order(m_rows.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return compare(m_rows[std::size_t(a)].param, m_rows[std::size_t(b)].param, data) < 0;
        });
        std::vector<int> newRowOf(order.size());
        std::vector<Row> sorted;
        sorted.reserve(m_rows.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            newRowOf[std::size_t(order[i])] = int(i);
            sorted.push_back(std::move(m_rows[std::size_t(order[i])]));
        }
        m_rows = std::move(sorted);
        // The persistent indexes still hold the old row numbers here, which newRowOf turns into
        // the new ones before layoutChanged.
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        for (const QModelIndex& old : before)
            after.push_back(index(newRowOf[std::size_t(old.row())], old.column()));
        changePersistentIndexList(before, after);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

private:
    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
};

// Declared before the view, whose constructor installs them; their bodies come after Notify.
QVariant RowForeground(HWND hWnd, int row, LPARAM param);
QVariant RowTip(HWND hWnd, int row, LPARAM param);

// A table view, so that assistive tools read a table (rows, columns, headers), shown and moved through as the
// system's list: no grid, rows of one height, Tab leaving the list, Home and End going to the first and last
// row, Left and Right scrolling.
class ListViewControl final : public QTableView {
public:
    // Tab key navigation is off so Tab leaves the list; selection is by whole rows, several at a
    // time with Shift and Ctrl, and cells are never edited.
    explicit ListViewControl(QWidget* parent) : QTableView(parent)
    {
        setModel(&m_model);
        setShowGrid(false);
        setWordWrap(false);
        setTabKeyNavigation(false);
        setCornerButtonEnabled(false);
        setSelectionMode(QAbstractItemView::ExtendedSelection);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        verticalHeader()->hide();
        // One height for every row: the view need not measure 10,000 of them.
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        QHeaderView* columns = horizontalHeader();
        columns->setSectionsClickable(true);
        columns->setSectionsMovable(false);
        columns->setStretchLastSection(false);
        columns->setHighlightSections(false);
        columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Each callback looks the handle up when it runs, so it works once the view is registered
        // even though the view is made before it has a handle.
        m_model.foreground = [this](int row, LPARAM param) {
            return RowForeground(Windows::FromWidget(this), row, param);
        };
        m_model.tip = [this](int row, LPARAM param) {
            // Tips are asked of the parent only while LVS_EX_INFOTIP is set in extendedStyle.
            return (extendedStyle & LVS_EX_INFOTIP) ? RowTip(Windows::FromWidget(this), row, param) : QVariant();
        };
        FitRowHeight();
    }
    ListViewModel& Model() { return m_model; }
    // Set by LVM_SETEXTENDEDLISTVIEWSTYLE; only LVS_EX_INFOTIP is read here.
    DWORD extendedStyle = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override
    {
        QTableView::changeEvent(event);
        // Row height depends on the font and the style, so it is measured again when either
        // changes.
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            FitRowHeight();
    }
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        switch (action) {
        case MoveHome:
        // Ctrl is added so Home and End go to the first and last row rather than the first and
        // last cell of the current row.
        case MoveEnd: return QTableView::moveCursor(action, modifiers | Qt::ControlModifier);
        case MoveLeft:
        case MoveRight:
            // Left and Right scroll one step and return the current index, so neither the current
            // cell nor the selection moves.
            horizontalScrollBar()->triggerAction(action == MoveLeft ? QAbstractSlider::SliderSingleStepSub
                                                                    : QAbstractSlider::SliderSingleStepAdd);
            return currentIndex();
        default: return QTableView::moveCursor(action, modifiers);
        }
    }
    // Typing finds a row by its first column, whichever cell was clicked last.
    void keyboardSearch(const QString& search) override
    {
        const QModelIndex current = currentIndex();
        // The current index moves to column 0 without touching the selection, so the base search
        // matches first-column texts.
        if (current.isValid() && current.column() != 0)
            selectionModel()->setCurrentIndex(current.siblingAtColumn(0), QItemSelectionModel::NoUpdate);
        QTableView::keyboardSearch(search);
    }

private:
    // Measures one item whose sample text has both tall and descending letters, in the current
    // style and font, and makes that every row's height; the minimum section size is lowered to 1
    // so the header's own minimum cannot raise a smaller measured height.
    void FitRowHeight()
    {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.features |= QStyleOptionViewItem::HasDisplay;
        option.text = QStringLiteral("Xg");
        const int height = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height();
        verticalHeader()->setMinimumSectionSize(1);
        verticalHeader()->setDefaultSectionSize(height);
    }

    ListViewModel m_model;
};

ListViewControl* ViewOf(const HWND__& window)
{
    // Gives null for any widget that is not a list view.
    return dynamic_cast<ListViewControl*>(window.widget.data());
}

// Fills in the sender's handle and id; the caller sets the code. The message is sent, so the
// parent may write into the structure before this returns, which is how custom draw and tips get
// their answers. Gives 0 when the window has no parent.
LRESULT Notify(HWND hWnd, NMHDR& header)
{
    const HWND__* window = Windows::Find(hWnd);
    if (!window || !window->parent)
        return 0;
    header.hwndFrom = hWnd;
    header.idFrom = UINT_PTR(window->id);
    return SendMessageA(window->parent, WM_NOTIFY, WPARAM(window->id), reinterpret_cast<LPARAM>(&header));
}

// Custom drawing as the system's list view asks for it, once for the list and once for the row, where the
// view asks for a row's text colour.
QVariant RowForeground(HWND hWnd, int row, LPARAM param)
{
    NMLVCUSTOMDRAW draw{};
    draw.nmcd.hdr.code = NM_CUSTOMDRAW;
    draw.nmcd.dwDrawStage = CDDS_PREPAINT;
    // Unless the list-level answer asks for CDRF_NOTIFYITEMDRAW, the row stage is never sent.
    if (!(Notify(hWnd, draw.nmcd.hdr) & CDRF_NOTIFYITEMDRAW))
        return {};
    draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
    draw.nmcd.dwItemSpec = DWORD_PTR(row);
    draw.nmcd.lItemlParam = param;
    draw.clrText = CLR_DEFAULT;
    // The colour is used only when the parent answers CDRF_NEWFONT and wrote a colour other than
    // CLR_DEFAULT.
    if (!(Notify(hWnd, draw.nmcd.hdr) & CDRF_NEWFONT) || draw.clrText == CLR_DEFAULT)
        return {};
    // A COLORREF holds red in its low byte, then green, then blue: 0x00FF8000 gives red 0, green
    // 128 and blue 255.
    return QColor(int(draw.clrText & 0xFF), int((draw.clrText >> 8) & 0xFF), int((draw.clrText >> 16) & 0xFF));
}

void ListViewControl::keyPressEvent(QKeyEvent* event)
{
    // Only keys that VirtualKey maps to a non-zero code are reported, and the report goes before
    // the view moves, so the parent sees the key while the old row is still current.
    if (const WORD key = VirtualKey(event->key())) {
        NMLVKEYDOWN keyDown{};
        keyDown.hdr.code = LVN_KEYDOWN;
        keyDown.wVKey = key;
        Notify(Windows::FromWidget(this), keyDown.hdr);
    }
    QTableView::keyPressEvent(event);
}

// The row's tip, asked of the parent as the system's list view asks for it with LVS_EX_INFOTIP.
QVariant RowTip(HWND hWnd, int row, LPARAM param)
{
    // The parent writes into a 1024-byte buffer; its last byte is forced to NUL afterwards in case
    // the answer filled it, and an empty answer means no tip.
    char text[1024] = {};
    NMLVGETINFOTIPA request{};
    request.hdr.code = LVN_GETINFOTIPA;
    request.pszText = text;
    request.cchTextMax = int(sizeof text);
    request.iItem = row;
    request.lParam = param;
    Notify(hWnd, request.hdr);
    text[sizeof text - 1] = '\0';
    return text[0] ? QVariant(ToQt(text)) : QVariant();
}

void NotifyStateChange(HWND hWnd, ListViewModel& model, int row, UINT newState, UINT oldState)
{
    NMLISTVIEW change{};
    change.hdr.code = LVN_ITEMCHANGED;
    change.iItem = row;
    change.uNewState = newState;
    change.uOldState = oldState;
    change.uChanged = LVIF_STATE;
    // The item data is filled in only for a row that exists.
    if (const ListViewModel::Row* item = model.RowAt(row))
        change.lParam = item->param;
    Notify(hWnd, change.hdr);
}

// A selection holds one index per cell, so the set collapses them to one entry per row.
std::set<int> RowsOf(const QItemSelection& selection)
{
    std::set<int> rows;
    for (const QModelIndex& index : selection.indexes())
        rows.insert(index.row());
    return rows;
}

bool IsSelected(const ListViewControl& view, int row)
{
    return view.selectionModel()->isRowSelected(row, {});
}

// Only the selected and focused bits are acted on, and focus can be given but not taken, since
// only a set LVIS_FOCUSED moves the current index. Row -1 selects or deselects every row in one
// call and ignores focus; another row outside the list gives FALSE.
LRESULT SetItemState(ListViewControl& view, int row, const LVITEMA& item)
{
    ListViewModel& model = view.Model();
    const auto apply = [&](int r) {
        const QModelIndex index = model.index(r, 0);
        if (item.stateMask & LVIS_SELECTED)
            view.selectionModel()->select(
                index, ((item.state & LVIS_SELECTED) ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                           QItemSelectionModel::Rows);
        if ((item.stateMask & LVIS_FOCUSED) && (item.state & LVIS_FOCUSED))
            view.selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    };
    if (row == -1) {
        if (item.stateMask & LVIS_SELECTED) {
            const QItemSelection all(model.index(0, 0), model.index(model.rowCount() - 1, model.columnCount() - 1));
            view.selectionModel()->select(
                all, ((item.state & LVIS_SELECTED) ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                         QItemSelectionModel::Rows);
        }
        return TRUE;
    }
    if (!model.RowAt(row))
        return FALSE;
    apply(row);
    return TRUE;
}

// Only the selected and focused bits asked for in mask are reported; the focused bit needs a valid
// current index on this row.
UINT ItemState(const ListViewControl& view, int row, UINT mask)
{
    UINT state = 0;
    if ((mask & LVIS_SELECTED) && IsSelected(view, row))
        state |= LVIS_SELECTED;
    if ((mask & LVIS_FOCUSED) && view.selectionModel()->currentIndex().row() == row &&
        view.selectionModel()->currentIndex().isValid())
        state |= LVIS_FOCUSED;
    return state;
}

// The search starts at after+1, so -1 starts at row 0; with both flags a row must be selected and
// also current, and with neither the first row after is taken. Rows 1 and 3 selected, after 1 and
// LVNI_SELECTED give 3; nothing found gives -1.
int NextItem(const ListViewControl& view, int after, UINT flags)
{
    const int count = view.model()->rowCount();
    for (int row = std::max(after + 1, 0); row < count; ++row) {
        if ((flags & LVNI_SELECTED) && !IsSelected(view, row))
            continue;
        if ((flags & LVNI_FOCUSED) && view.selectionModel()->currentIndex().row() != row)
            continue;
        return row;
    }
    return -1;
}

// Copies at most cchTextMax-1 bytes and always ends with a NUL, returning the count copied; a
// 10-byte text into cchTextMax 4 copies 3 and returns 3. No buffer, or a size of zero or less,
// copies nothing and returns 0.
LRESULT CopyText(const std::string& bytes, LVITEMA& item)
{
    if (!item.pszText || item.cchTextMax <= 0)
        return 0;
    const std::size_t length = std::min(bytes.size(), std::size_t(item.cchTextMax - 1));
    std::memcpy(item.pszText, bytes.data(), length);
    item.pszText[length] = '\0';
    return LRESULT(length);
}

}  // namespace

QWidget* MakeListView(QWidget* parent)
{
    auto* view = new ListViewControl(parent);
    view->setAcceptDrops(false);  // what is dropped on the list goes to the window that accepts files
    return view;
}

// Each connection uses the view as its context, so it ends when the view is destroyed; without a
// list view nothing is connected.
void ConnectListViewNotifications(HWND hWnd)
{
    HWND__* window = Windows::Find(hWnd);
    ListViewControl* view = window ? ViewOf(*window) : nullptr;
    if (!view)
        return;
    QObject::connect(view->horizontalHeader(), &QHeaderView::sectionClicked, view, [hWnd](int column) {
        NMLISTVIEW click{};
        click.hdr.code = LVN_COLUMNCLICK;
        click.iItem = -1;
        click.iSubItem = column;
        Notify(hWnd, click.hdr);
    });
    QObject::connect(view, &QAbstractItemView::doubleClicked, view, [hWnd](const QModelIndex& index) {
        NMITEMACTIVATE activate{};
        activate.hdr.code = NM_DBLCLK;
        activate.iItem = index.row();
        activate.iSubItem = index.column();
        Notify(hWnd, activate.hdr);
    });
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, view,
                     [hWnd, view](const QItemSelection& selected, const QItemSelection& deselected) {
                         // Since a row is deselected cell by cell, a row is reported deselected
                         // only once none of its cells remain selected; deselections are reported
                         // before selections.
                         for (const int row : RowsOf(deselected))
                             if (!IsSelected(*view, row))
                                 NotifyStateChange(hWnd, view->Model(), row, 0, LVIS_SELECTED);
                         for (const int row : RowsOf(selected))
                             NotifyStateChange(hWnd, view->Model(), row, LVIS_SELECTED, 0);
                     });
}

// The row string is allocated once, sized for every text plus its NUL; returns the row's index, or
// -1 when the window is not a list view.
int InsertListViewRow(HWND hWnd, int index, const std::vector<std::string>& texts, LPARAM param)
{
    HWND__* window = Windows::Find(hWnd);
    ListViewControl* view = window ? ViewOf(*window) : nullptr;
    if (!view)
        return -1;
    ListViewModel& model = view->Model();
    // Texts for columns the list does not have are dropped, as the system's list drops them.
    const std::size_t columns = std::min(texts.size(), std::size_t(model.columnCount()));
    ListViewModel::Row row{param, {}};
    std::size_t length = 0;
    for (std::size_t column = 0; column < columns; ++column)
        length += texts[column].size() + 1;
    row.texts.reserve(length);
    for (std::size_t column = 0; column < columns; ++column) {
        // A text ends at a NUL, as a C string given to the system's list does.
        const std::string& text = texts[column];
        // A text holding a NUL is cut there; without one, npos makes the whole text count.
        row.texts.append(text.data(), std::min(text.size(), text.find('\0')));
        row.texts.push_back('\0');
    }
    return model.InsertRow(index, std::move(row));
}

// wParam is the row for the messages that take one, and the LVCOLUMNA or LVITEMA in lParam is read
// or written in place.
LRESULT ListViewMessage(HWND__& window, UINT message, WPARAM wParam, LPARAM lParam)
{
    ListViewControl* view = ViewOf(window);
    if (!view)
        return 0;
    ListViewModel& model = view->Model();
    const int row = int(wParam);
    switch (message) {
    case LVM_INSERTCOLUMNA: {
        const auto& column = *reinterpret_cast<const LVCOLUMNA*>(lParam);
        // A missing LVCF_TEXT or a null text gives an empty heading; the width applies only when
        // LVCF_WIDTH is set and it is not negative.
        const int index = model.InsertColumn(
            int(wParam), {(column.mask & LVCF_TEXT) && column.pszText ? ToQt(column.pszText) : QString(),
                          (column.mask & LVCF_FMT) ? column.fmt : LVCFMT_LEFT});
        if ((column.mask & LVCF_WIDTH) && column.cx >= 0)
            view->horizontalHeader()->resizeSection(index, column.cx);
        return index;
    }
    case LVM_SETCOLUMNWIDTH: view->horizontalHeader()->resizeSection(int(wParam), int(lParam)); return TRUE;
    case LVM_GETCOLUMNWIDTH: return view->horizontalHeader()->sectionSize(int(wParam));
    case LVM_INSERTITEMA: {
        const auto& item = *reinterpret_cast<const LVITEMA*>(lParam);
        // The row goes in empty and then gets its text and data, so the view sees it change once
        // after the insert.
        const int index = model.InsertRow(item.iItem, {});
        if ((item.mask & LVIF_TEXT) && item.pszText)
            model.SetText(index, 0, item.pszText);
        if (item.mask & LVIF_PARAM)
            model.RowAt(index)->param = item.lParam;
        return index;
    }
    case LVM_SETITEMTEXTA: {
        const auto& item = *reinterpret_cast<const LVITEMA*>(lParam);
        // A null text empties the subitem; the result is whether the row and column exist.
        return model.SetText(row, item.iSubItem, item.pszText ? item.pszText : "");
    }
    case LVM_GETITEMTEXTA: {
        auto& item = *reinterpret_cast<LVITEMA*>(lParam);
        // A row outside the list copies an empty string and returns 0.
        return CopyText(model.RowAt(row) ? model.Text(row, item.iSubItem) : std::string(), item);
    }
    case LVM_SETITEMA: {
        const auto& item = *reinterpret_cast<const LVITEMA*>(lParam);
        ListViewModel::Row* target = model.RowAt(item.iItem);
        if (!target)
            return FALSE;
        if (item.mask & LVIF_PARAM)
            target->param = item.lParam;
        if ((item.mask & LVIF_TEXT) && item.pszText)
            model.SetText(item.iItem, item.iSubItem, item.pszText);
        // State is applied last, after the data and the text.
        if (item.mask & LVIF_STATE)
            SetItemState(*view, item.iItem, item);
        return TRUE;
    }
    case LVM_GETITEMA: {
        auto& item = *reinterpret_cast<LVITEMA*>(lParam);
        const ListViewModel::Row* source = model.RowAt(item.iItem);
        if (!source)
            return FALSE;
        if (item.mask & LVIF_PARAM)
            item.lParam = source->param;
        if (item.mask & LVIF_STATE)
            item.state = ItemState(*view, item.iItem, item.stateMask);
        if (item.mask & LVIF_TEXT)
            CopyText(model.Text(item.iItem, item.iSubItem), item);
        return TRUE;
    }
    case LVM_GETITEMCOUNT: return model.rowCount();
    case LVM_DELETEITEM: return model.RemoveRow(row);
    case LVM_DELETEALLITEMS: model.Clear(); return TRUE;
    // Counts rows whose every cell is selected, which under row selection is each selected row.
    case LVM_GETSELECTEDCOUNT: return LRESULT(view->selectionModel()->selectedRows().size());
    // Only the low word of lParam carries the LVNI flags.
    case LVM_GETNEXTITEM: return NextItem(*view, row, LOWORD(DWORD(lParam)));
    case LVM_SETITEMSTATE: return SetItemState(*view, row, *reinterpret_cast<const LVITEMA*>(lParam));
    case LVM_GETITEMSTATE: return ItemState(*view, row, UINT(lParam));
    // wParam is the program's sort data, handed to each comparison.
    case LVM_SORTITEMS: model.Sort(reinterpret_cast<PFNLVCOMPARE>(lParam), LPARAM(wParam)); return TRUE;
    case LVM_ENSUREVISIBLE:
        if (!model.RowAt(row))
            return FALSE;
        view->scrollTo(model.index(row, 0));
        return TRUE;
    // Replaces the whole extended style with lParam and returns the previous one.
    case LVM_SETEXTENDEDLISTVIEWSTYLE: return std::exchange(view->extendedStyle, DWORD(lParam));
    default: return 0;
    }
}
