#pragma once

// Turns the pointer and keyboard events of a dialog and its controls into what the program sees:
// WM_SETCURSOR as the pointer moves, and every mouse and key message offered to PreTranslateMessage
// before it is dispatched. It also tells the keyboard cues which of the two the user used last.
class QWidget;

void BridgeEvents(QWidget* widget);
