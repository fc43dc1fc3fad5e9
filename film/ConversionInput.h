#pragma once

#include "film/FilmInput.h"

namespace film {

// The film a conversion copies: read as the film reader reads it, and closed once the copy is done.
class ConversionInput : public FilmInput {
public:
    // Closing an input that is not open does nothing.
    virtual void Close() = 0;
};

}  // namespace film
