#pragma once

#include <cstddef>
#include <string>

namespace film {

// What a conversion writes through: a new file that takes its name only once it is complete, so whatever
// had the name stays as it was until then, and for good when the conversion stops early. Failures are
// exceptions of the implementation; film code never catches them.
class ConversionOutput {
public:
    virtual ~ConversionOutput() = default;

    // Begins the output that is to be named `name`; nothing changes under that name yet.
    virtual void Create(const std::string& name) = 0;
    // Writes all count bytes or throws.
    virtual void Write(const void* data, std::size_t count) = 0;
    // Makes the output complete and lasting under its name. A failure leaves no output.
    virtual void Complete() = 0;
    // Drops the output begun by Create; whatever had the name stays as it was.
    virtual void Discard() noexcept = 0;
};

}  // namespace film
