#include "cli/ByteClasses.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {
// Eight bytes in one word: each test below tells whether some byte of the word is of its kind (exactly,
// though not which one), after the well-known bit tricks for finding a zero byte.
constexpr std::uint64_t Ones = 0x0101010101010101;
constexpr std::uint64_t HighBits = 0x8080808080808080;

std::uint64_t Word(const char* at)
{
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

bool HasHighBit(std::uint64_t word)
{
    return (word & HighBits) != 0;
}

// Some byte below n (n at most 0x80).
bool HasLess(std::uint64_t word, std::uint8_t n)
{
    return ((word - Ones * n) & ~word & HighBits) != 0;
}

bool HasByte(std::uint64_t word, std::uint8_t value)
{
    const std::uint64_t zeroWhereEqual = word ^ (Ones * value);
    return ((zeroWhereEqual - Ones) & ~zeroWhereEqual & HighBits) != 0;
}

bool IsPrintable(char c)
{
    return c >= 0x20 && c < 0x7F;
}

constexpr std::array<bool, 256> JsonPlainBytes = [] {
    std::array<bool, 256> plain{};
    for (int byte = 0x20; byte < 256; ++byte)
        plain[static_cast<std::size_t>(byte)] = byte != '"' && byte != '\\';
    return plain;
}();

bool IsJsonPlain(char c)
{
    return JsonPlainBytes[static_cast<unsigned char>(c)];
}

// The length of the prefix whose words pass wordPlain and whose remaining bytes pass bytePlain.
template <class WordTest, class ByteTest>
std::size_t PlainLength(std::string_view bytes, WordTest wordPlain, ByteTest bytePlain)
{
    std::size_t at = 0;
    while (at + 8 <= bytes.size() && wordPlain(Word(bytes.data() + at)))
        at += 8;
    while (at < bytes.size() && bytePlain(bytes[at]))
        ++at;
    return at;
}
}  // namespace

bool IsAscii(std::string_view bytes)
{
    return PlainLength(
               bytes, [](std::uint64_t word) { return !HasHighBit(word); },
               [](char c) { return static_cast<unsigned char>(c) < 0x80; }) == bytes.size();
}

bool IsPrintableAscii(std::string_view bytes)
{
    return PlainLength(
               bytes,
               [](std::uint64_t word) { return !HasHighBit(word) && !HasLess(word, 0x20) && !HasByte(word, 0x7F); },
               IsPrintable) == bytes.size();
}

std::size_t JsonPlainLength(std::string_view bytes)
{
    return PlainLength(
        bytes, [](std::uint64_t word) { return !HasLess(word, 0x20) && !HasByte(word, '"') && !HasByte(word, '\\'); },
        IsJsonPlain);
}
