#include "framework/include/CString.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <vector>

// A measuring pass on a copy of the argument list sizes the buffer, then a second pass fills it; a
// negative (error) length gives empty text.
void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::vector<char> buffer(static_cast<std::size_t>(std::max(length, 0)) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    m_text.assign(buffer.data(), static_cast<std::size_t>(std::max(length, 0)));
}
