/*
 * Tells whether an existing file already holds a film's planned conversion bytes, by running the
 * planned conversion into outputs that write no file. FingerprintOutput hashes the bytes it is
 * given. ComparingOutput reads an opened file alongside and throws Differs at the first mismatch,
 * at a short file, or at bytes left over when the conversion completes. FileFingerprint hashes a
 * file in conversion-sized blocks, so the two fingerprints can be compared before the exact check.
 */
#include "filmfiles/SamePlannedBytes.h"

#include <cstring>
#include <filesystem>

#include "framework/include/CFile.h"
#include "framework/include/FileNames.h"
#include "film/ConversionOutput.h"
#include "film/FilmConversion.h"
#include "film/PlannedConversion.h"
#include "filmfiles/OpenedFilmFile.h"

namespace {
class Fingerprint {
public:
    void Add(const void* data, std::size_t count)
    {
        // Each byte is XORed in before the multiply, FNV-1a's order; the multiply wraps modulo
        // 2^64.
        for (const auto* byte = static_cast<const unsigned char*>(data); count-- > 0; ++byte)
            m_value = (m_value ^ *byte) * 0x100000001B3;
    }
    std::uint64_t Value() const { return m_value; }

private:
    std::uint64_t m_value = 0xCBF29CE484222325;
};

// Takes a conversion's bytes as an output would, into a fingerprint.
class FingerprintOutput final : public film::ConversionOutput {
public:
    void Create(const std::string&) override {}
    void Write(const void* data, std::size_t count) override { m_fingerprint.Add(data, count); }
    void Complete() override {}
    void Discard() noexcept override {}
    std::uint64_t Value() const { return m_fingerprint.Value(); }

private:
    Fingerprint m_fingerprint;
};

struct Differs {};

// Takes a conversion's bytes as an output would, comparing each with the file's next; the first that
// differs ends the comparison.
class ComparingOutput final : public film::ConversionOutput {
public:
    explicit ComparingOutput(CFile& file) : m_file(file) {}

    void Create(const std::string&) override {}
    void Write(const void* data, std::size_t count) override
    {
        m_buffer.resize(count);
        // A short read means the file ends before the conversion's bytes do, which also counts as
        // a difference.
        if (ReadUpTo(m_buffer.data(), count) != count || std::memcmp(m_buffer.data(), data, count) != 0)
            throw Differs();
    }
    void Complete() override
    {
        char extra;
        // Any byte left after the conversion's last one means the file is longer than the output
        // would be.
        if (ReadUpTo(&extra, 1) != 0)
            throw Differs();
    }
    void Discard() noexcept override {}

private:
    std::size_t ReadUpTo(char* buffer, std::size_t count)
    {
        std::size_t got = 0;
        // Loops because one Read can return fewer bytes than asked; a zero return ends it at end
        // of file.
        for (std::size_t n; got < count && (n = m_file.Read(buffer + got, count - got)) > 0;)
            got += n;
        return got;
    }

    CFile& m_file;
    std::string m_buffer;
};

std::optional<film::RefusedConversion> Write(OpenedFilmFile& input, film::ConversionOutput& output)
{
    return film::WritePlannedConversion(input.Input(), input.Size(), input.Description().Plan, input.Path(), output,
                                        input.Choices().Conversion.IgnoreCrc);
}
}  // namespace

std::optional<std::uint64_t> PlannedBytesFingerprint(OpenedFilmFile& input)
{
    FingerprintOutput output;
    // A plan already refused is never run; a refusal returned by the run itself also gives
    // nothing.
    if (input.Description().Plan.Refused || Write(input, output))
        return std::nullopt;
    return output.Value();
}

std::optional<std::uint64_t> FileFingerprint(const std::string& path)
{
    CFile file;
    if (!file.Open(path.c_str(), CFile::modeRead | CFile::shareExclusive | CFile::typeBinary))
        return std::nullopt;
    Fingerprint fingerprint;
    std::string block(film::ConversionBlockSize, '\0');
    for (std::size_t count; (count = file.Read(block.data(), block.size())) > 0;)
        fingerprint.Add(block.data(), count);
    return fingerprint.Value();
}

bool HoldsPlannedBytes(OpenedFilmFile& input, const std::string& path)
{
    if (input.Description().Plan.Refused)
        return false;
    CFile file;
    if (!file.Open(path.c_str(), CFile::modeRead | CFile::shareExclusive | CFile::typeBinary))
        return false;
    ComparingOutput comparing(file);
    try {
        return !Write(input, comparing);
    } catch (const Differs&) {
        return false;
    }
}
