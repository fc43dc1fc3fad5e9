#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "film/ConversionOutput.h"
#include "film/memory/FailingCalls.h"

namespace film {

// A conversion's output kept in memory, for tests, the fuzzer and the benchmarks: the bytes under the
// output's name, and the output in progress beside them until it is completed or discarded. It can be
// told to fail at a chosen call. Written to with no output in progress, it throws MemoryFileError.
class MemoryConversionOutput : public ConversionOutput {
public:
    enum class Operation { Create, Write, Complete };

    // Nothing has the output's name yet.
    MemoryConversionOutput() = default;
    // A file of the output's name holds `existing`.
    explicit MemoryConversionOutput(std::string existing) : m_bytes(std::move(existing)) {}

    // After successfulCalls more calls of operation, every further one throws MemoryFileError without
    // doing anything.
    void FailAfter(Operation operation, std::size_t successfulCalls);

    // What has the output's name: the last output completed, or what was there before.
    const std::string& Bytes() const { return m_bytes; }
    // The name given to the last Create, whatever became of that output; empty when none was.
    const std::string& CreatedName() const { return m_createdName; }
    // Whether an output was begun and neither completed nor discarded.
    bool InProgress() const { return m_inProgress.has_value(); }
    // The length of every write, in order.
    const std::vector<std::size_t>& WriteLengths() const { return m_writeLengths; }

    void Create(const std::string& name) override;
    void Write(const void* data, std::size_t count) override;
    void Complete() override;
    void Discard() noexcept override { m_inProgress.reset(); }

private:
    std::string m_bytes;
    std::optional<std::string> m_inProgress;
    std::string m_createdName;
    std::vector<std::size_t> m_writeLengths;
    FailingCalls m_creates;
    FailingCalls m_writes;
    FailingCalls m_completions;
};

}  // namespace film
