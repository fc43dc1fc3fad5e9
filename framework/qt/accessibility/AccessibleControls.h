#pragma once

// What assistive tools see of a dialog's controls. Static texts, frames and group boxes are widgets of
// the framework's own and get interfaces from here; push buttons, check boxes and edit boxes are Qt's
// and keep Qt's interfaces, an edit box named by the caption beside it.
#include <QString>

struct HWND__;

// Once, before the first dialog is made: the framework's controls get their interfaces, and changes of
// their texts are announced.
void InstallAccessibleControls();
// After the dialog's controls are made: names its edit boxes.
void DescribeDialogControls(const HWND__& dialog);
// A static's or group box's text has changed from before (as shown) to what it is now: captions may name
// other controls now, and assistive tools hear of the new text.
void AnnounceTextChange(const HWND__& window, const QString& before);
