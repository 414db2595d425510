#pragma once
// CString: a string of bytes. Cells and lines keep the file's bytes as they are; nothing here decodes them.

#include "WinDefs.h"

#include <compare>
#include <cstring>
#include <string>
#include <string_view>

class CString
{
public:
    CString() = default;
    CString(const char* text) : m_data(text ? text : "") {}
    CString(const char* text, int length) : m_data(text, static_cast<std::size_t>(length)) {}
    CString(char ch, int repeat = 1) : m_data(static_cast<std::size_t>(repeat), ch) {}
    CString(std::string text) : m_data(std::move(text)) {}
    explicit CString(std::string_view text) : m_data(text) {}

    CString& operator=(LPCTSTR text)
    {
        m_data.assign(text ? text : "");
        return *this;
    }
    // Takes the bytes, reusing the room the string already has.
    CString& operator=(std::string_view text)
    {
        m_data.assign(text);
        return *this;
    }

    int GetLength() const { return static_cast<int>(m_data.size()); }
    BOOL IsEmpty() const { return m_data.empty(); }
    void Empty() { m_data.clear(); }
    char GetAt(int index) const { return m_data[static_cast<std::size_t>(index)]; }
    char operator[](int index) const { return GetAt(index); }

    operator LPCTSTR() const { return m_data.c_str(); }
    const std::string& str() const { return m_data; }
    std::string_view view() const { return m_data; }

    // Index of the next occurrence at or after start, or -1 (also when start lies at or past the end).
    int Find(char ch, int start = 0) const
    {
        if (start < 0 || start >= GetLength())
            return -1;
        // Inline: a load finds the tabs between short fields twenty million times, and the calls around
        // the search would cost as much as the search.
        const char* const data = m_data.data();
        const void* found = std::memchr(data + start, static_cast<unsigned char>(ch), m_data.size() - start);
        return found ? static_cast<int>(static_cast<const char*>(found) - data) : -1;
    }
    int Find(LPCTSTR sub, int start = 0) const;
    CString Mid(int first, int count) const;
    CString Mid(int first) const;
    CString Left(int count) const;
    CString Right(int count) const;

    int Replace(LPCTSTR oldText, LPCTSTR newText);
    void Format(LPCTSTR format, ...) __attribute__((format(printf, 2, 3)));
    // Loads string id from the string table; FALSE (and the string emptied) when there is none.
    BOOL LoadString(UINT id);

    CString& operator+=(char ch)
    {
        m_data += ch;
        return *this;
    }
    CString& operator+=(const CString& text)
    {
        m_data += text.m_data;
        return *this;
    }
    CString& operator+=(LPCTSTR text)
    {
        m_data += text;
        return *this;
    }

    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_data + b.m_data); }
    friend CString operator+(const CString& a, LPCTSTR b) { return CString(a.m_data + b); }
    friend CString operator+(LPCTSTR a, const CString& b) { return CString(a + b.m_data); }
    friend CString operator+(const CString& a, char b) { return CString(a.m_data + b); }

    friend bool operator==(const CString& a, const CString& b) { return a.m_data == b.m_data; }
    friend bool operator==(const CString& a, LPCTSTR b) { return a.m_data == b; }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) { return a.m_data <=> b.m_data; }

private:
    std::string m_data;
};
