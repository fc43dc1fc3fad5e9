#pragma once

// The Open dialog's file list, readable at first sight: Qt sizes its Size, Type and Date Modified columns
// for short English texts and cuts what a locale writes longer ("386.3 KiB", "17 Feb 2023 11:57:29"). Those
// columns take the width of what they show, the names the rest of a dialog opened half as wide again as
// Qt's own (within the screen).
class QFileDialog;

void ShowFileDetailsWhole(QFileDialog& dialog);
