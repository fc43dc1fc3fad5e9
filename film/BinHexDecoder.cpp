#include "film/BinHexDecoder.h"

#include <array>
#include <utility>

#include "film/ByteFields.h"
#include "film/Crc16.h"
#include "film/MacDates.h"

namespace film {

namespace {
constexpr std::string_view Alphabet = "!\"#$%&'()*+,-012345689@ABCDEFGHIJKLMNPQRSTUVXYZ[`abcdefhijklmpqr";
constexpr std::uint8_t NotInAlphabet = 0xFF;
constexpr std::uint8_t RunMarker = 0x90;

constexpr std::array<std::uint8_t, 256> MakeValues()
{
    std::array<std::uint8_t, 256> values{};
    for (auto& value : values)
        value = NotInAlphabet;
    for (std::size_t i = 0; i < Alphabet.size(); ++i)
        values[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::uint8_t>(i);
    return values;
}
constexpr std::array<std::uint8_t, 256> SixBitValues = MakeValues();

bool IsLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool InAlphabet(char c)
{
    return SixBitValues[static_cast<unsigned char>(c)] != NotInAlphabet;
}

// BinHex writes 64 characters a line; a line held to this length is judged by what was held, for text with
// no line breaks at all.
constexpr std::size_t LongestHeldLine = 1024;

// What a line after the BinHex line gives the decoder when it is BinHex text: blanks around it aside, only
// characters of the alphabet, after the ':' that opens the data (on its first line) and before the ':' that
// closes it. Anything else (a mail header, a quote, a "cut here" mark) is no BinHex text, and none of it is
// decoded; BinHex text damaged that way leaves its forks short or their CRCs wrong.
struct DataLine {
    std::string_view characters;
    bool closes = false;
};

std::optional<DataLine> ReadDataLine(std::string_view line, bool opensData)
{
    while (!line.empty() && IsBlank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && IsBlank(line.back()))
        line.remove_suffix(1);
    if (opensData) {
        if (!line.starts_with(':'))
            return std::nullopt;
        line.remove_prefix(1);
    }
    const bool closes = line.ends_with(':');
    if (closes)
        line.remove_suffix(1);
    for (const char c : line) {
        if (!InAlphabet(c))
            return std::nullopt;
    }
    return DataLine{line, closes};
}

// The decoded header: the name's length byte, the name, then these fields after it.
namespace BinHexField {
inline constexpr std::size_t NameLength = 0;
inline constexpr std::size_t Name = 1;
inline constexpr std::size_t MaximumNameLength = 63;
// Counted from the end of the name, whose next byte is the version, which nothing reads.
inline constexpr std::size_t Type = 1;             // 4 bytes
inline constexpr std::size_t Creator = 5;          // 4 bytes
inline constexpr std::size_t Flags = 9;            // 2 bytes
inline constexpr std::size_t DataLength = 11;      // 4 bytes
inline constexpr std::size_t ResourceLength = 15;  // 4 bytes
inline constexpr std::size_t Crc = 19;             // 2 bytes, over everything before it
inline constexpr std::size_t AfterName = 21;
}  // namespace BinHexField

// Fork bytes are handed on in pieces of this size, not one by one.
constexpr std::size_t SinkPiece = 16 * 1024;
}  // namespace

bool HasBinHexLine(std::string_view head)
{
    return head.find(BinHexLineStart) < BinHexLineSearchStart;
}

BinHexDecoder::BinHexDecoder(ForkSink dataForkSink) : m_sink(std::move(dataForkSink)) {}

bool BinHexDecoder::Feed(std::string_view text)
{
    for (const char c : text) {
        if (m_stage == Stage::Done || m_wrapper.Problem)
            return false;
        if (c == '\r' || (c == '\n' && m_previous != '\r'))
            ++m_lineNumber;
        m_previous = c;
        if (m_stage == Stage::SeekingLine)
            TakeLineCharacter(c);
        else if (m_stage == Stage::RestOfLine) {
            if (IsLineEnd(c))
                m_stage = Stage::SeekingColon;
        } else {
            TakeTextCharacter(c);
        }
    }
    FlushFork();
    return m_stage != Stage::Done && !m_wrapper.Problem;
}

void BinHexDecoder::Finish()
{
    if (m_stage != Stage::SeekingLine && m_stage != Stage::RestOfLine && m_stage != Stage::Done && !m_wrapper.Problem)
        EndLine();  // the last line may have no line break
    FlushFork();
    if (m_stage == Stage::Done || m_stage == Stage::SeekingLine || m_wrapper.Problem)
        return;
    if (m_stage == Stage::SeekingColon || m_stage == Stage::RestOfLine)
        Fail(WrapperFault::BinHexNoData, "no ':' begins the data after the BinHex line");
    else
        Fail(WrapperFault::BinHexTruncated, "the BinHex text ends before its forks do");
}

void BinHexDecoder::TakeLineCharacter(char c)
{
    if (IsLineEnd(c)) {
        m_line.clear();
        return;
    }
    if (m_line.size() < BinHexLineStart.size())
        m_line += c;
    if (m_line == BinHexLineStart) {
        m_wrapper.Kind = WrapperKind::BinHex;
        m_wrapper.Version = 4;
        m_stage = Stage::RestOfLine;
        m_line.clear();
    }
}

void BinHexDecoder::TakeTextCharacter(char c)
{
    if (IsLineEnd(c)) {
        EndLine();
        return;
    }
    switch (m_lineHandling) {
    case LineHandling::Skipping: return;
    case LineHandling::Streaming: TakeStreamedCharacter(c); return;
    case LineHandling::Judging:
        m_line += c;
        if (m_line.size() == LongestHeldLine) {
            m_lineHandling = TakeLine(m_line) ? LineHandling::Streaming : LineHandling::Skipping;
            m_line.clear();
        }
        return;
    }
}

void BinHexDecoder::EndLine()
{
    if (m_lineHandling == LineHandling::Judging)
        TakeLine(m_line);
    m_line.clear();
    m_lineHandling = LineHandling::Judging;
}

// Decodes the line if it is BinHex text; returns whether it was.
bool BinHexDecoder::TakeLine(std::string_view line)
{
    const std::optional<DataLine> data = ReadDataLine(line, m_stage == Stage::SeekingColon);
    if (!data)
        return false;
    if (m_stage == Stage::SeekingColon)
        m_stage = Stage::Header;
    for (const char c : data->characters) {
        if (m_stage == Stage::Done || m_wrapper.Problem)
            return true;
        TakeSixBits(SixBitValues[static_cast<unsigned char>(c)]);
    }
    if (data->closes)
        TakeClosingColon();
    return true;
}

// Past the held length a line is BinHex text, and what breaks it is damage.
void BinHexDecoder::TakeStreamedCharacter(char c)
{
    if (c == ':')
        TakeClosingColon();
    else if (InAlphabet(c))
        TakeSixBits(SixBitValues[static_cast<unsigned char>(c)]);
    else if (!IsBlank(c))
        Fail(WrapperFault::BinHexBadCharacter,
             "line " + std::to_string(m_lineNumber) + " holds a character that is not BinHex");
}

void BinHexDecoder::TakeClosingColon()
{
    if (m_stage != Stage::Done && !m_wrapper.Problem)
        Fail(WrapperFault::BinHexTruncated, "the BinHex data ends (at its closing ':') before its forks do");
}

void BinHexDecoder::TakeSixBits(std::uint8_t value)
{
    m_bits = (m_bits << 6) | value;
    m_bitCount += 6;
    if (m_bitCount >= 8) {
        m_bitCount -= 8;
        TakeEncodedByte(static_cast<std::uint8_t>(m_bits >> m_bitCount));
        m_bits &= (1u << m_bitCount) - 1;
    }
}

void BinHexDecoder::TakeEncodedByte(std::uint8_t byte)
{
    if (m_markerSeen) {
        m_markerSeen = false;
        if (byte == 0) {  // the marker itself, escaped
            TakeByte(RunMarker);
            m_lastByte = RunMarker;
            return;
        }
        if (!m_lastByte) {
            Fail(WrapperFault::BinHexBadRepeat, "a repeat marker stands before any byte to repeat");
            return;
        }
        // The count includes the byte already taken.
        for (int i = 1; i < byte && m_stage != Stage::Done && !m_wrapper.Problem; ++i)
            TakeByte(*m_lastByte);
        return;
    }
    if (byte == RunMarker) {
        m_markerSeen = true;
        return;
    }
    TakeByte(byte);
    m_lastByte = byte;
}

void BinHexDecoder::TakeByte(std::uint8_t byte)
{
    switch (m_stage) {
    case Stage::Header: TakeHeaderByte(byte); return;
    case Stage::DataFork:
    case Stage::ResourceFork:
        m_crc = Crc16Xmodem(&byte, 1, m_crc);
        if (m_stage == Stage::DataFork && m_sink) {
            m_piece.push_back(static_cast<char>(byte));
            if (m_piece.size() == SinkPiece)
                FlushFork();
        }
        if (--m_forkLeft == 0) {
            FlushFork();
            m_stage = m_stage == Stage::DataFork ? Stage::DataCrc : Stage::ResourceCrc;
        }
        return;
    case Stage::DataCrc:
    case Stage::ResourceCrc:
        m_crcBytes.push_back(static_cast<char>(byte));
        if (m_crcBytes.size() < 2)
            return;
        if (BigEndianAt(m_crcBytes, 0, 2) != m_crc)
            m_wrapper.CrcOk = false;
        m_crcBytes.clear();
        if (m_stage == Stage::DataCrc) {
            StartFork(Stage::ResourceFork, m_resourceForkLength, Stage::ResourceCrc);
        } else {
            m_stage = Stage::Done;
            if (!m_wrapper.CrcOk)
                m_wrapper.CrcOk = true;
        }
        return;
    default: return;
    }
}

void BinHexDecoder::TakeHeaderByte(std::uint8_t byte)
{
    using namespace BinHexField;
    m_header.push_back(static_cast<char>(byte));
    if (m_header.size() == 1) {
        if (byte == 0 || byte > MaximumNameLength) {
            Fail(WrapperFault::BinHexBadNameLength,
                 "the BinHex name length is " + std::to_string(byte) + ", not 1 to 63");
            return;
        }
        m_headerLength = Name + byte + AfterName;
    }
    if (m_header.size() < m_headerLength)
        return;

    const std::size_t nameLength = ByteAt(m_header, NameLength);
    const std::size_t after = Name + nameLength;
    m_wrapper.Name = m_header.substr(Name, nameLength);
    m_wrapper.Type = m_header.substr(after + Type, 4);
    m_wrapper.Creator = m_header.substr(after + Creator, 4);
    m_wrapper.FinderFlags = static_cast<std::uint16_t>(BigEndianAt(m_header, after + Flags, 2));
    m_dataForkLength = BigEndianAt(m_header, after + DataLength, 4);
    m_resourceForkLength = BigEndianAt(m_header, after + ResourceLength, 4);
    m_wrapper.DataForkLength = m_dataForkLength;
    m_wrapper.ResourceForkLength = m_resourceForkLength;
    if (Crc16Xmodem(m_header.data(), after + Crc) != BigEndianAt(m_header, after + Crc, 2))
        m_wrapper.CrcOk = false;
    StartFork(Stage::DataFork, m_dataForkLength, Stage::DataCrc);
}

void BinHexDecoder::StartFork(Stage fork, std::uint64_t length, Stage crcStage)
{
    m_crc = 0;
    m_forkLeft = length;
    m_stage = length > 0 ? fork : crcStage;
}

void BinHexDecoder::FlushFork()
{
    if (!m_piece.empty()) {
        m_sink(m_piece.data(), m_piece.size());
        m_piece.clear();
    }
}

void BinHexDecoder::Fail(WrapperFault fault, std::string text)
{
    m_wrapper.Problem = WrapperProblem{fault, std::move(text)};
}

}  // namespace film
