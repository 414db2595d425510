#include "String.h"

#include "StringTable.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstring>

int CString::Find(LPCTSTR sub, int start) const
{
    if (start < 0 || start > GetLength())
        return -1;
    const auto at = m_data.find(sub, static_cast<std::size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

CString CString::Mid(int first, int count) const
{
    if (first < 0)
        first = 0;
    if (count < 0 || first >= GetLength())
        return CString();
    return CString(
        std::string_view(m_data).substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Left(int count) const
{
    return Mid(0, count);
}

CString CString::Right(int count) const
{
    if (count >= GetLength())
        return *this;
    return count <= 0 ? CString() : Mid(GetLength() - count);
}

int CString::Replace(LPCTSTR oldText, LPCTSTR newText)
{
    const std::string_view from(oldText);
    if (from.empty())
        return 0;
    const std::string_view to(newText);
    int replaced = 0;
    for (std::size_t at = m_data.find(from); at != std::string::npos; at = m_data.find(from, at + to.size())) {
        m_data.replace(at, from.size(), to);
        ++replaced;
    }
    return replaced;
}

namespace {
// Formats made of text and plain %d conversions only (row numbers, progress texts) are written without
// the C library's formatter, which costs more than the rest of a row's load.
// The formats are a few characters long: a plain loop costs less than the library's searches.
bool IsPlainDecimalFormat(const char* format)
{
    for (const char* at = format; *at; ++at) {
        if (*at != '%')
            continue;
        if (at[1] != '%' && at[1] != 'd')
            return false;
        ++at;
    }
    return true;
}

void FormatPlainDecimals(std::string& out, const char* format, va_list args)
{
    // Put together in a buffer on the stack and copied once, when it fits there.
    char buffer[256];
    std::size_t used = 0;
    const auto append = [&](const char* from, std::size_t length) {
        if (used + length <= sizeof buffer) {
            std::memcpy(buffer + used, from, length);
            used += length;
            return;
        }
        out.append(buffer, used);
        out.append(from, length);
        used = 0;
    };
    const char* run = format; // plain text not yet written
    const char* at = format;
    for (; *at; ++at) {
        if (*at != '%')
            continue;
        append(run, static_cast<std::size_t>(at - run));
        ++at;
        if (*at == '%') {
            append("%", 1);
        } else {
            char digits[16];
            const auto result = std::to_chars(digits, digits + sizeof digits, va_arg(args, int));
            append(digits, static_cast<std::size_t>(result.ptr - digits));
        }
        run = at + 1;
    }
    append(run, static_cast<std::size_t>(at - run));
    out.append(buffer, used);
}
} // namespace

void CString::Format(LPCTSTR format, ...)
{
    va_list args;
    va_start(args, format);
    if (format[0] == '%' && format[1] == 'd' && format[2] == '\0') {
        // A row number: a million of them when rows are numbered.
        char digits[16];
        const auto result = std::to_chars(digits, digits + sizeof digits, va_arg(args, int));
        va_end(args);
        m_data.assign(digits, result.ptr);
        return;
    }
    if (IsPlainDecimalFormat(format)) {
        // Written in place: the string keeps its room from the last time, as a progress text does.
        m_data.clear();
        FormatPlainDecimals(m_data, format, args);
        va_end(args);
        return;
    }
    // Into a string of its own: an argument may be this string's own text.
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length < 0) {
        va_end(args);
        m_data.clear();
        return;
    }
    std::string text(static_cast<std::size_t>(length), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    va_end(args);
    m_data = std::move(text);
}

BOOL CString::LoadString(UINT id)
{
    const char* text = AfxFindString(id);
    m_data = text ? text : "";
    return text != nullptr;
}
