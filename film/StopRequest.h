#pragma once

#include <atomic>
#include <stdexcept>

namespace film {

// Asked between the blocks of a copy: when someone wants the conversion to stop (Cancel, a window closed, a
// signal), it stops there, its output discarded. Set from any thread or a signal handler.
class StopRequest {
public:
    void Request() noexcept { m_requested.store(true); }
    bool Requested() const noexcept { return m_requested.load(); }

private:
    std::atomic<bool> m_requested{false};
};

// What a copy throws when asked to stop; the output in progress is discarded as for any failure.
class ConversionStopped : public std::runtime_error {
public:
    ConversionStopped() : std::runtime_error("the conversion was stopped") {}
};

}  // namespace film
