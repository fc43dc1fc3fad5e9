#pragma once

// What the test seams have been told and what they recorded.
#include <optional>
#include <string>
#include <vector>

#include "app/framework/testing/UiTestSeams.h"

struct SeamState {
    bool answerMessageBoxes = false;
    std::vector<UiTest::MessageBoxShown> messageBoxes;
    std::vector<UINT> beeps;
    // Set: the next file dialog answers without showing; a path means OK with it, nullopt Cancel.
    std::optional<std::optional<std::string>> nextFileDialog;
    std::vector<UiTest::FileDialogShown> fileDialogs;
};

SeamState& Seams();
