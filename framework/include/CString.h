/*
 * Holds a byte string in a std::string behind the framework's string interface. Every constructor,
 * assignment, append and concatenation that takes a C string treats nullptr as empty, so the
 * conversion to const char* always gives a terminated string, valid until the object changes or is
 * destroyed.
 */
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// 8-bit text, as the program handles it: bytes with no character-set conversion. What a control shows
// is decided by the text rule (AnsiText.h).
class CString {
public:
    CString() = default;
    CString(const char* text) : m_text(text ? text : "") {}
    // The argument is moved into the member, so passing an rvalue copies no bytes.
    CString(std::string text) : m_text(std::move(text)) {}
    CString(std::string_view text) : m_text(text) {}

    // Counts bytes, not characters, narrowed to int.
    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    operator const char*() const { return m_text.c_str(); }
    const std::string& str() const { return m_text; }

    CString& operator=(const char* text)
    {
        m_text = text ? text : "";
        return *this;
    }
    CString& operator+=(const CString& other)
    {
        m_text += other.m_text;
        return *this;
    }
    CString& operator+=(const char* text)
    {
        m_text += text ? text : "";
        return *this;
    }
    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_text + b.m_text); }
    friend CString operator+(const CString& a, const char* b) { return CString(a.m_text + (b ? b : "")); }
    friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.m_text); }
    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    // A null b compares equal only to an empty string.
    friend bool operator==(const CString& a, const char* b) { return a.m_text == (b ? b : ""); }

    // printf-style formatting into this string.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
    std::string m_text;
};
