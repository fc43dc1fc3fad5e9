#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "film/BinHexDecoder.h"
#include "film/FilmInput.h"

namespace film {

// The data fork of a BinHex text, read as a file is read, decoded as it is asked for: a wrapper inside
// BinHex, or the film a conversion writes. The fork's first bytes, when the text was decoded once already
// to describe it, come from that decoding; a read further on decodes the text again from its start,
// holding only what has not been read yet. The text's input stays the caller's.
class BinHexForkInput final : public FilmInput {
public:
    // decodedStart: the fork's first bytes as an earlier decoding of the same text gave them (may be empty).
    explicit BinHexForkInput(FilmInput& text, std::string decodedStart = {});

    std::size_t Read(void* buffer, std::size_t count) override;
    void SeekFromStart(std::uint64_t position) override { m_position = position; }
    void SeekFromCurrent(std::int64_t offset) override;

    // Decodes the rest of the text and gives what this decoding found: a fault, a CRC that does not match.
    const WrapperDescription& DecodeToEnd();

private:
    void Restart();
    // Feeds the text until the decoded bytes reach past position, or the fork or the text ends.
    void DecodeUpTo(std::uint64_t position);

    FilmInput& m_text;
    std::string m_decodedStart;
    std::optional<BinHexDecoder> m_decoder;
    std::uint64_t m_textPosition = 0;
    bool m_textEnded = false;
    std::string m_pending;             // decoded bytes not yet read
    std::uint64_t m_pendingStart = 0;  // the fork offset of m_pending's first byte
    std::uint64_t m_position = 0;
};

}  // namespace film
