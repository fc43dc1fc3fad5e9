/*
 * Loads icons and cursors from the program's resources, or makes standard Qt shape cursors, and
 * hands out HICON__ records that Keep holds for the program's whole life. Resource icons and
 * cursors are cached by id, so each is decoded once and the same handle comes back each time. The
 * current cursor and the window it applies to are file-level state. SetCursorWindow must name a
 * window before SetCursor can show anything, and SetCursor goes through ShowCursorOn, which sets
 * the widget's pointer.
 */
#include <QBuffer>
#include <QGuiApplication>
#include <QScreen>
#include <QByteArray>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <map>
#include <memory>

#include "framework/include/CWinApp.h"
#include "framework/qt/painting/GdiRecords.h"
#include "framework/qt/resources/IconRecords.h"
#include "framework/qt/resources/ResourceTables.h"

namespace {

// The standard arrow and I-beam ids, answered only when the instance is null.
constexpr WORD kArrowId = 32512;
constexpr WORD kIBeamId = 32513;
constexpr int kIconSize = 32;
constexpr int kSmallIconSize = 16;

// This is the cursor SetCursor last set and returns as the previous one next time.
HCURSOR g_currentCursor = nullptr;
HWND g_cursorWindow = nullptr;

HICON Keep(std::unique_ptr<HICON__> record)
{
    // Never destroyed: what it holds may outlive Qt, which is gone before static objects are.
    static auto* kept = new std::vector<std::unique_ptr<HICON__>>;
    kept->push_back(std::move(record));
    return kept->back().get();
}

HCURSOR ShapeCursor(Qt::CursorShape shape)
{
    auto record = std::make_unique<HICON__>();
    record->cursor = QCursor(shape);
    return Keep(std::move(record));
}

std::vector<QImage> ReadImages(std::span<const std::uint8_t> bytes, const char* format)
{
    QByteArray data(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    std::vector<QImage> images;
    // Tries at least one image even when the reader reports no count. A failed jump to the first
    // image still lets read() try.
    for (int i = 0; i < std::max(1, reader.imageCount()); ++i) {
        if (!reader.jumpToImage(i) && i > 0)
            break;
        QImage image = reader.read();
        if (!image.isNull())
            images.push_back(std::move(image));
    }
    return images;
}

// A .cur file's first directory entry holds the hot spot: bytes 10-11 and 12-13 of the file.
QPoint CursorHotSpot(std::span<const std::uint8_t> bytes)
{
    // The 6-byte file header and one 16-byte directory entry make 22 bytes. The x and y values are
    // little-endian words.
    if (bytes.size() < 22)
        return {};
    return QPoint(bytes[10] | (bytes[11] << 8), bytes[12] | (bytes[13] << 8));
}

HICON LoadResourceIcon(int id)
{
    static std::map<int, HICON> loaded;
    if (auto found = loaded.find(id); found != loaded.end())
        return found->second;
    // A failed load is not cached, so the next call tries again.
    const auto images = ReadImages(Resources::FindData(Resources::Type::Icon, id), "ico");
    if (images.empty())
        return nullptr;
    auto record = std::make_unique<HICON__>();
    for (const QImage& image : images)
        record->icon.addPixmap(QPixmap::fromImage(image));
    return loaded[id] = Keep(std::move(record));
}

HCURSOR LoadResourceCursor(int id)
{
    static std::map<int, HCURSOR> loaded;
    if (auto found = loaded.find(id); found != loaded.end())
        return found->second;
    const auto bytes = Resources::FindData(Resources::Type::Cursor, id);
    const auto images = ReadImages(bytes, "cur");
    if (images.empty())
        return nullptr;
    auto record = std::make_unique<HICON__>();
    record->hotSpot = CursorHotSpot(bytes);
    const QPixmap pixmap = QPixmap::fromImage(images.front());
    record->icon.addPixmap(pixmap);
    record->cursor = QCursor(pixmap, record->hotSpot.x(), record->hotSpot.y());
    return loaded[id] = Keep(std::move(record));
}

bool IsProgramModule(HINSTANCE instance)
{
    return instance && instance == AfxGetResourceHandle();
}

}  // namespace

HCURSOR IBeamCursor()
{
    static const HCURSOR beam = ShapeCursor(Qt::IBeamCursor);
    return beam;
}

void ShowCursorOn(HWND__& window, HCURSOR cursor)
{
    // The window's cursor and the current cursor are recorded even when there is no widget.
    window.cursorShown = cursor;
    g_currentCursor = cursor;
    if (!window.widget)
        return;
    // A null cursor hides the pointer over the widget.
    if (cursor)
        window.widget->setCursor(cursor->cursor);
    else
        window.widget->setCursor(Qt::BlankCursor);
}

QIcon CombinedIcon(HICON small, HICON big)
{
    QIcon combined;
    // The pixmaps of every available size are added, the small icon's first and then the big
    // one's.
    for (HICON icon : {small, big}) {
        if (!icon)
            continue;
        for (const QSize& size : icon->icon.availableSizes())
            combined.addPixmap(icon->icon.pixmap(size));
    }
    return combined;
}

void SetCursorWindow(HWND hWnd)
{
    g_cursorWindow = hWnd;
}

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name)
{
    if (!IS_INTRESOURCE(name))
        return nullptr;
    const WORD id = WORD(reinterpret_cast<UINT_PTR>(name));
    // The program's own module loads from the resources. Any other non-null instance gives
    // nullptr, and a null instance selects a system cursor.
    if (IsProgramModule(instance))
        return LoadResourceCursor(id);
    if (instance)
        return nullptr;
    static const HCURSOR arrow = ShapeCursor(Qt::ArrowCursor);
    switch (id) {
    case kArrowId: return arrow;
    case kIBeamId: return IBeamCursor();
    default: return nullptr;
    }
}

HICON LoadIconA(HINSTANCE instance, LPCSTR name)
{
    if (!IsProgramModule(instance) || !IS_INTRESOURCE(name))
        return nullptr;
    return LoadResourceIcon(WORD(reinterpret_cast<UINT_PTR>(name)));
}

HCURSOR SetCursor(HCURSOR cursor)
{
    HCURSOR previous = g_currentCursor;
    if (HWND__* window = Windows::Find(g_cursorWindow))
        ShowCursorOn(*window, cursor);
    // Set again here so that the cursor is remembered even when no known window is under the
    // pointer.
    g_currentCursor = cursor;
    return previous;
}

BOOL DrawIcon(HDC hDC, int x, int y, HICON icon)
{
    HDC__* dc = Gdi::FindDC(hDC);
    if (!dc || !icon)
        return FALSE;
    std::unique_ptr<QPainter> local;
    // A local painter, if one is made, ends when this function returns.
    QPainter* painter = Gdi::PainterFor(*dc, local);
    if (!painter)
        return FALSE;
    // The icon is always drawn at 32 x 32 with its top left at x, y.
    painter->drawPixmap(x, y, icon->icon.pixmap(QSize(kIconSize, kIconSize)));
    return TRUE;
}

int GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXICON:
    case SM_CYICON: return kIconSize;
    case SM_CXSMICON:
    case SM_CYSMICON: return kSmallIconSize;
    default: break;
    }
    // Icon sizes are fixed. Screen sizes come from the primary screen, and anything else, or
    // having no screen, gives 0.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 0;
    switch (index) {
    case SM_CXSCREEN: return screen->geometry().width();
    case SM_CYSCREEN: return screen->geometry().height();
    default: return 0;
    }
}
