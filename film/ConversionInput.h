#pragma once

#include <cstdint>

#include "film/FilmInput.h"

namespace film {

// The film a conversion copies: read as the film reader reads it, measured before and after the copy so
// that a file changed meanwhile is not taken for a film copied whole, and closed once the output is complete.
class ConversionInput : public FilmInput {
public:
    // The file's length as it stands now.
    virtual std::uint64_t Length() = 0;
    // Raises the implementation's file error for this file: its length changed while it was copied.
    [[noreturn]] virtual void RaiseChangedWhileCopied() = 0;
    // Closing an input that is not open does nothing.
    virtual void Close() = 0;
};

}  // namespace film
