#pragma once

// The display that device contexts on windows and the screen draw for. Qt's screens are true colour:
// no RC_PALETTE, and realising a palette does nothing. Another display may stand in, a palette display
// (256 colours) that is told of each palette realised on it, for instance.
class DisplayDevice {
public:
    virtual ~DisplayDevice() = default;

    virtual bool HasPalette() const { return false; }
    // A palette of this many entries was realised on a device context of this display.
    virtual void PaletteRealized(int /*entries*/) {}
};

// The display in use: Qt's unless another was put in its place.
DisplayDevice& CurrentDisplay();
// Puts a display in place of Qt's; nullptr brings Qt's back. The caller keeps it alive meanwhile.
void UseDisplay(DisplayDevice* display);
