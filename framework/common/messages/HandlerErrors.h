#pragma once

// Where an exception from a message handler ends: in front of the user, never beyond the message loop.
#include <functional>

// Runs work; an exception that leaves it is shown in the framework's error box (a file error with the
// file-error text, anything else in a plain error box) and goes no further.
void RunGuarded(const std::function<void()>& work);
