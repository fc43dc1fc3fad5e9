/*
 * Implements CString's search, substring and printf-style formatting over a std::string member.
 * Positions and counts are ints that are clamped or range-checked, and a miss is reported as -1.
 */
#include "app/framework/include/CString.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <vector>

int CString::Find(char c, int start) const
{
    // An out-of-range start, negative or at or past the end, finds nothing rather than throwing.
    if (start < 0 || start >= GetLength())
        return -1;
    const auto at = m_text.find(c, static_cast<std::size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char c) const
{
    const auto at = m_text.rfind(c);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

CString CString::Left(int count) const
{
    // Left(-3) gives an empty string, and Left(100) on "abc" gives "abc".
    return CString(m_text.substr(0, static_cast<std::size_t>(std::clamp(count, 0, GetLength()))));
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    first = std::clamp(first, 0, GetLength());
    // On "abcde", Mid(3, 10) clamps count to 2 and gives "de".
    count = std::clamp(count, 0, GetLength() - first);
    return CString(m_text.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list measure;
    // vsnprintf consumes its va_list, so the measuring pass needs its own copy.
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::vector<char> buffer(static_cast<std::size_t>(std::max(length, 0)) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    // A negative length, meaning a formatting error, leaves the text empty.
    m_text.assign(buffer.data(), static_cast<std::size_t>(std::max(length, 0)));
}
