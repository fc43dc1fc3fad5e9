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

// How far into a file the BinHex line is looked for: a line that starts within the first 2 KiB, wherever it ends.
inline constexpr std::size_t BinHexLineSearchStart = 2048;
inline constexpr std::size_t BinHexLineSearchReach = BinHexLineSearchStart + BinHexLineStart.size() - 1;
// Whether head (a file's first bytes, up to BinHexLineSearchReach of them) holds the start of the BinHex line at
// an offset below BinHexLineSearchStart.
bool HasBinHexLine(std::string_view head);

// Decodes BinHex 4.0 text as it is fed, holding only a few bytes and one line: the 6-bit characters between
// the two ':', the run-length encoding, then the header, the data fork, the resource fork and the CRC after
// each. The data fork's bytes go to the sink as they are decoded. Text before the BinHex line and after the
// closing ':' is ignored; between them, as mail leaves it, a line that is not BinHex text (a header, a quote,
// a "cut here" mark) is skipped whole, with CR, LF or CRLF line ends.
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

    // How the rest of the current line after the BinHex line is taken.
    enum class LineHandling {
        Judging,    // held until its end tells whether it is BinHex text
        Skipping,   // it is not
        Streaming,  // longer than a line is held, and BinHex text as far as it was held: decoded as it comes
    };

    void TakeLineCharacter(char c);
    void TakeTextCharacter(char c);
    void EndLine();
    bool TakeLine(std::string_view line);
    void TakeStreamedCharacter(char c);
    void TakeClosingColon();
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
    std::string m_line;  // the current text line, or its start
    LineHandling m_lineHandling = LineHandling::Judging;
    std::uint64_t m_lineNumber = 1;
    char m_previous = '\0';    // so that CRLF counts as one line end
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
