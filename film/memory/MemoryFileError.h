#pragma once

#include <stdexcept>

namespace film {

// What the in-memory streams throw: a stream used while closed, or a failure they were told to simulate.
class MemoryFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace film
