/*
 * Presents the data fork of BinHex text as a seekable FilmInput. Read serves the fork's start from
 * an earlier decoding, then decodes the text piece by piece into a window of pending bytes. Bytes
 * before the read position are dropped as decoding advances. A read that goes back before the
 * window makes Restart decode again from the text's first byte.
 */
#include "film/BinHexForkInput.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace film {

namespace {
constexpr std::size_t TextPiece = 64 * 1024;
}  // namespace

BinHexForkInput::BinHexForkInput(FilmInput& text, std::string decodedStart)
    : m_text(text), m_decodedStart(std::move(decodedStart))
{
}

void BinHexForkInput::Restart()
{
    m_pending.clear();
    m_pendingStart = 0;
    m_textPosition = 0;
    m_textEnded = false;
    // The sink appends each decoded piece to m_pending, which the decoder is allowed to fill.
    m_decoder.emplace([this](const char* bytes, std::size_t count) { m_pending.append(bytes, count); });
}

void BinHexForkInput::DecodeUpTo(std::uint64_t position)
{
    // Bytes before m_pendingStart were dropped, so they can only be had by decoding again from the
    // start.
    if (!m_decoder || position < m_pendingStart)
        Restart();
    const auto piece = std::make_unique_for_overwrite<char[]>(TextPiece);
    while (m_pendingStart + m_pending.size() <= position && !m_textEnded) {
        // What lies before the position will not be asked for again, unless a read goes back.
        const auto passed =
            static_cast<std::size_t>(std::min<std::uint64_t>(position - m_pendingStart, m_pending.size()));
        m_pending.erase(0, passed);
        m_pendingStart += passed;
        // The text input is the caller's and may have moved, so it is positioned again before each
        // read.
        m_text.SeekFromStart(m_textPosition);
        const std::size_t count = m_text.Read(piece.get(), TextPiece);
        m_textPosition += count;
        // Either the text ran out or the decoder wants no more. Finish then records any
        // truncation.
        if (count == 0 || !m_decoder->Feed(std::string_view(piece.get(), count))) {
            m_decoder->Finish();
            m_textEnded = true;
        }
    }
}

std::size_t BinHexForkInput::Read(void* buffer, std::size_t count)
{
    auto* out = static_cast<char*>(buffer);
    std::size_t delivered = 0;
    if (m_position < m_decodedStart.size()) {
        delivered = std::min(count, static_cast<std::size_t>(m_decodedStart.size() - m_position));
        std::memcpy(out, m_decodedStart.data() + m_position, delivered);
        m_position += delivered;
    }
    while (delivered < count) {
        DecodeUpTo(m_position);
        // Decoding ended before reaching the position, so the read comes up short.
        if (m_position < m_pendingStart || m_position >= m_pendingStart + m_pending.size())
            break;
        const auto offset = static_cast<std::size_t>(m_position - m_pendingStart);
        const std::size_t n = std::min(count - delivered, m_pending.size() - offset);
        std::memcpy(out + delivered, m_pending.data() + offset, n);
        delivered += n;
        m_position += n;
    }
    return delivered;
}

void BinHexForkInput::SeekFromCurrent(std::int64_t offset)
{
    m_position = MovedPosition(m_position, offset);
}

const WrapperDescription& BinHexForkInput::DecodeToEnd()
{
    // The position is never reached, so the loop runs until the text ends, dropping decoded bytes
    // as it goes.
    DecodeUpTo(UINT64_MAX);
    return m_decoder->Description();
}

}  // namespace film
