// What painting did: live GDI objects, palettes realised on a palette display, the pixels of a window,
// the cursor and tooltip shown.
#include <QImage>
#include <QToolTip>
#include <QWidget>
#include <vector>

#include "framework/qt/painting/DisplayDevice.h"
#include "framework/qt/painting/GdiRecords.h"
#include "framework/qt/resources/IconRecords.h"
#include "framework/qt/windows/WindowRecord.h"
#include "framework/testing/InstalledStandIn.h"
#include "framework/testing/UiTestSeams.h"

namespace {

// A display that reports a palette when asked to and records each palette realised on it.
class RecordingDisplay : public DisplayDevice {
public:
    // Reports whatever SetPaletteDisplay last set; false until a test turns it on, so by default
    // no palette display is claimed.
    bool HasPalette() const override { return palette; }
    void PaletteRealized(int entries) override { realized.push_back(entries); }

    bool palette = false;
    std::vector<int> realized;
};

// The first call makes the RecordingDisplay and installs it through UseDisplay; every later call
// returns that same object, so the flag and the record carry over between tests until changed or
// forgotten.
RecordingDisplay& Display()
{
    return InstalledStandIn<RecordingDisplay>(UseDisplay);
}

}  // namespace

namespace UiTest {

int GdiObjectCount()
{
    return Gdi::LiveObjectCount() + Gdi::LiveDCCount();
}

void SetPaletteDisplay(bool palette)
{
    Display().palette = palette;
}

const std::vector<int>& PalettesRealized()
{
    return Display().realized;
}

void ForgetPalettesRealized()
{
    Display().realized.clear();
}

Capture CaptureClient(HWND window)
{
    Capture capture;
    QWidget* widget = Windows::WidgetOf(window);
    if (!widget)
        return capture;
    // grab() paints the widget with its children into a pixmap; converting to RGB32 makes pixel()
    // return 0xffRRGGBB whatever the source format was.
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    capture.width = image.width();
    capture.height = image.height();
    // Sized in size_t so width times height cannot overflow int for a large window.
    capture.pixels.reserve(std::size_t(capture.width) * std::size_t(capture.height));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // RGB() keeps red in the low byte, the reverse of QRgb, so each channel is taken apart
            // and put back rather than copied; pixels go row by row, as Capture::At reads them.
            capture.pixels.push_back(RGB(BYTE(qRed(pixel)), BYTE(qGreen(pixel)), BYTE(qBlue(pixel))));
        }
    }
    return capture;
}

HCURSOR CursorShownOver(HWND window)
{
    const HWND__* record = Windows::Find(window);
    // nullptr when the handle has no window record.
    return record ? record->cursorShown : nullptr;
}

POINT HotSpot(HCURSOR cursor)
{
    // A null cursor gives {0, 0} rather than failing.
    return cursor ? POINT{cursor->hotSpot.x(), cursor->hotSpot.y()} : POINT{0, 0};
}

std::string ToolTipShown()
{
    return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
}

}  // namespace UiTest
