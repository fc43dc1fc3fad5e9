#pragma once

#include <cstddef>
#include <string>

namespace film {

// What a conversion writes through. Failures are exceptions of the implementation; film code never
// catches them.
class ConversionOutput {
public:
    virtual ~ConversionOutput() = default;

    // Creates (or empties) the named file and opens it for writing only, for exclusive use.
    virtual void Create(const std::string& name) = 0;
    // Writes all count bytes or throws.
    virtual void Write(const void* data, std::size_t count) = 0;
    // Closing an output that is not open does nothing.
    virtual void Close() = 0;
};

}  // namespace film
