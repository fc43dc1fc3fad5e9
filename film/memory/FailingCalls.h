#pragma once

#include <cstddef>
#include <optional>

namespace film {

// Counts the calls of one operation of an in-memory stream and makes every call from a chosen one on fail,
// as a failing disk would.
class FailingCalls {
public:
    // After successfulCalls more calls, every further one fails.
    void FailAfter(std::size_t successfulCalls) { m_failFrom = m_calls + successfulCalls; }
    // Counts a call of `operation`, or throws MemoryFileError without counting it if it is one that fails.
    void Count(const char* operation);

private:
    std::size_t m_calls = 0;
    std::optional<std::size_t> m_failFrom;
};

}  // namespace film
