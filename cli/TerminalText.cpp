#include "cli/TerminalText.h"

#include <algorithm>

#include "framework/include/AnsiText.h"

namespace {
constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

bool IsControlByte(unsigned char byte)
{
    return byte < 0x20 || byte == 0x7F;
}
// In UTF-8 the C1 controls U+0080 to U+009F are the two-byte sequences C2 80 to C2 9F.
bool IsC1Control(std::string_view utf8, std::size_t at)
{
    return static_cast<unsigned char>(utf8[at]) == 0xC2 && at + 1 < utf8.size() &&
           static_cast<unsigned char>(utf8[at + 1]) >= 0x80 && static_cast<unsigned char>(utf8[at + 1]) <= 0x9F;
}
}  // namespace

std::string TerminalText(std::string_view bytes)
{
    // Most film texts and paths are plain printable ASCII, which every rule leaves as it is.
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0x20 && c < 0x7F; }))
        return std::string(bytes);
    const std::string utf8 = AnsiToUtf8(bytes);
    std::string printable;
    printable.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        if (IsControlByte(static_cast<unsigned char>(utf8[at]))) {
            printable += ReplacementCharacter;
        } else if (IsC1Control(utf8, at)) {
            printable += ReplacementCharacter;
            ++at;
        } else {
            printable += utf8[at];
        }
    }
    return printable;
}
