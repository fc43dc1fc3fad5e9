#pragma once

// Focus rectangles are a cue for keyboard users, and a window shows them once the keyboard is used in it,
// as Windows does: a dialog opened and used with the mouse looks as it was drawn, one opened from the
// keyboard shows them from the start. Qt keeps this state of a window as WA_KeyboardFocusChange, which
// its own styles read too.
class QColor;
class QPainter;
class QRect;
class QWidget;

// A key or a mouse button went to a control or dialog of this window.
void NoteInput(QWidget* target, bool fromKeyboard);
// A new dialog shows the cues when the input that opened it came from the keyboard.
void ShowCuesIfOpenedFromKeyboard(QWidget* dialog);
// Whether the control has the focus and its window shows the cues.
bool ShowsFocusCue(const QWidget& control);
// The focus rectangle as Windows draws it: every other pixel along the rectangle's edge.
void DrawFocusRectangle(QPainter& painter, const QRect& rect, const QColor& colour);
