#pragma once

// A static text that does not fit its rectangle (a long film name, many player names) shows its whole
// text in a tooltip while the pointer rests on it. Most statics let the pointer through to the dialog,
// so the dialog asks for them.
class QWidget;

void ShowCutTextInTips(QWidget* dialog);
