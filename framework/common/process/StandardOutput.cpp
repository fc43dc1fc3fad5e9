/*
 * Gives one process-wide std::ostream over a 64 KiB buffer, which WriteStandardOutput drains to
 * descriptor 1. After the first failed or empty write, the buffer keeps that errno and writes
 * nothing more. FlushStandardOutput flushes the stream and turns the kept errno into a message.
 */
#include "framework/include/StandardOutput.h"

#include "framework/common/process/StandardOutputWrites.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <streambuf>

namespace {

// A buffer in front of standard output that stops at the first failed write and keeps its errno.
class DescriptorBuffer : public std::streambuf {
public:
    DescriptorBuffer() { setp(m_buffer.data(), m_buffer.data() + m_buffer.size()); }

    int Failure() const { return m_failure; }

protected:
    int_type overflow(int_type c) override
    {
        // When the buffer is full, it is drained first and then c goes into the emptied buffer; a
        // failure reports eof.
        if (!Drain())
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            sputc(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }

    int sync() override { return Drain() ? 0 : -1; }

private:
    bool Drain()
    {
        const char* at = pbase();
        while (m_failure == 0 && at < pptr()) {
            std::size_t n = 0;
            // A write that places no bytes would loop forever, so it is recorded as ENOSPC.
            if (const int failure = WriteStandardOutput(at, static_cast<std::size_t>(pptr() - at), n))
                m_failure = failure;
            else if (n == 0)
                m_failure = ENOSPC;
            at += n;
        }
        // The buffer is reset even after a failure, so any bytes still unwritten are discarded.
        setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
        return m_failure == 0;
    }

    std::array<char, 64 * 1024> m_buffer;
    int m_failure = 0;
};

DescriptorBuffer& Buffer()
{
    static DescriptorBuffer buffer;
    return buffer;
}

}  // namespace

std::ostream& StandardOutput()
{
    static std::ostream stream(&Buffer());
    return stream;
}

bool FlushStandardOutput(std::string& problem)
{
    StandardOutput().flush();
    const int failure = Buffer().Failure();
    if (failure == 0)
        return true;
    // A broken pipe returns false but leaves problem empty.
    problem = failure == EPIPE ? "" : std::string("cannot write to standard output: ") + std::strerror(failure);
    return false;
}
