#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "film/Wrapper.h"

namespace film {

// How the line every BinHex 4.0 file carries before its data begins: "(This file must be converted with
// BinHex 4.0)" as BinHex writes it, though other tools end it otherwise (macutils: "; you knew that already.)").
inline constexpr std::string_view BinHexLineStart = "(This file must be converted";

// Decodes BinHex 4.0 text as it is fed, holding only a few bytes: the 6-bit characters between the two
// ':', the run-length encoding, then the header, the data fork, the resource fork and the CRC after each.
// The data fork's bytes go to the sink as they are decoded. Text before the BinHex line (mail headers) and
// after the closing ':' is ignored.
class BinHexDecoder {
public:
    using ForkSink = std::function<void(const char* bytes, std::size_t count)>;

    explicit BinHexDecoder(ForkSink dataForkSink = {});

    // Returns false once decoding is over (finished or failed); more text is then not wanted.
    bool Feed(std::string_view text);
    // The text has ended: what was not complete by now is truncated.
    void Finish();

    // Kind BinHex from the BinHex line on; the fields as far as they were decoded; the CRC verdict once
    // all three were read.
    const WrapperDescription& Description() const { return m_wrapper; }
    bool Finished() const { return m_stage == Stage::Done; }

private:
    enum class Stage {
        SeekingLine,
        RestOfLine,
        SeekingColon,
        Header,
        DataFork,
        DataCrc,
        ResourceFork,
        ResourceCrc,
        Done
    };

    void TakeLineCharacter(char c);
    void TakeDataCharacter(char c);
    void TakeSixBits(std::uint8_t value);
    void TakeEncodedByte(std::uint8_t byte);
    void TakeByte(std::uint8_t byte);
    void TakeHeaderByte(std::uint8_t byte);
    void StartFork(Stage fork, std::uint64_t length, Stage crcStage);
    void FlushFork();
    void Fail(WrapperFault fault, std::string text);

    ForkSink m_sink;
    WrapperDescription m_wrapper;
    Stage m_stage = Stage::SeekingLine;
    std::string m_line;  // the current text line while seeking the BinHex line
    std::uint64_t m_lineNumber = 1;
    std::uint32_t m_bits = 0;  // 6-bit groups not yet making a byte
    int m_bitCount = 0;
    std::optional<std::uint8_t> m_lastByte;  // for the run-length marker
    bool m_markerSeen = false;
    std::string m_header;  // header bytes until it is complete
    std::size_t m_headerLength = 0;
    std::uint64_t m_forkLeft = 0;
    std::uint16_t m_crc = 0;
    std::string m_crcBytes;
    std::uint64_t m_dataForkLength = 0;
    std::uint64_t m_resourceForkLength = 0;
    std::string m_piece;  // data fork bytes not yet handed to the sink
};

}  // namespace film
