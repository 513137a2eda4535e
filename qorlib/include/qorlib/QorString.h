#pragma once

#include <compare>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <strings.h>
#include <type_traits>

#include "qorlib/QorAssert.h"

namespace Qor {

// The library's string: a byte string that crosses every interface of the
// library and of the business layer. Text is UTF-8 unless a conversion class
// says otherwise. A null C string reads as the empty string everywhere.
template <class T>
class CStringT {
    static_assert(std::is_same_v<T, char>, "the library's strings are byte strings");

public:
    CStringT() = default;
    CStringT(const T* text) { assign(text); }
    // The characters from `first` up to, not including, `last`.
    CStringT(const T* first, const T* last)
    {
        if (first && last > first)
            m_text.assign(first, last);
    }
    CStringT(const T* text, size_t length)
    {
        if (text)
            m_text.assign(text, length);
    }
    explicit CStringT(std::basic_string_view<T> text)
        : m_text(text)
    {
    }
    CStringT(const CStringT&) = default;
    CStringT(CStringT&&) noexcept = default;
    CStringT& operator=(const CStringT&) = default;
    CStringT& operator=(CStringT&&) noexcept = default;
    virtual ~CStringT() = default;

    CStringT& operator=(const T* text)
    {
        assign(text);
        return *this;
    }
    CStringT& operator+=(const T* text)
    {
        if (text)
            m_text += text;
        return *this;
    }
    CStringT& operator+=(const CStringT& other)
    {
        m_text += other.m_text;
        return *this;
    }

    size_t GetLength() const { return m_text.size(); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    const T* c_str() const { return m_text.c_str(); }
    const T* GetString() const { return m_text.c_str(); }
    const std::basic_string<T>& str() const { return m_text; }
    std::basic_string_view<T> view() const { return m_text; }

    // 0 when both are empty (null counts as empty), 1 when only this one is,
    // -1 when `text` is null and this one is not, else strcasecmp's answer.
    int CompareNoCase(const T* text) const
    {
        const bool otherEmpty = !text || !*text;
        if (IsEmpty())
            return otherEmpty ? 0 : 1;
        if (!text)
            return -1;
        return strcasecmp(m_text.c_str(), text);
    }
    int Compare(const T* text) const { return m_text.compare(text ? text : ""); }

    // Only tab, line feed, carriage return and space count as white space.
    CStringT& TrimLeft()
    {
        m_text.erase(0, m_text.find_first_not_of(kWhiteSpace));
        return *this;
    }
    CStringT& TrimRight()
    {
        const size_t last = m_text.find_last_not_of(kWhiteSpace);
        m_text.erase(last == std::basic_string<T>::npos ? 0 : last + 1);
        return *this;
    }
    CStringT& Trim() { return TrimRight().TrimLeft(); }

    // At most nCount characters from nFirst; empty at or past the end. Callers
    // never pass negative values: doing so stops the program.
    CStringT Mid(int nFirst, int nCount) const
    {
        FatalAssert((int)nFirst >= 0, "(int)nFirst >= 0");
        FatalAssert((int)nCount >= 0, "(int)nCount >= 0");
        const size_t first = static_cast<size_t>(nFirst);
        if (nCount == 0 || first >= m_text.size())
            return CStringT();
        return CStringT(std::basic_string_view<T>(m_text).substr(first, static_cast<size_t>(nCount)));
    }

    // A writable buffer of at least minLength characters (plus the terminator);
    // ReleaseBuffer then fixes the length to what was written.
    T* GetBuffer(size_t minLength)
    {
        if (m_text.size() < minLength)
            m_text.resize(minLength);
        return m_text.data();
    }
    void ReleaseBuffer(size_t newLength)
    {
        if (newLength < m_text.size())
            m_text.resize(newLength);
    }

    friend bool operator==(const CStringT& a, const CStringT& b) { return a.m_text == b.m_text; }
    friend std::strong_ordering operator<=>(const CStringT& a, const CStringT& b) { return a.m_text <=> b.m_text; }

private:
    static constexpr const T* kWhiteSpace = "\t\n\r ";

    void assign(const T* text)
    {
        if (text)
            m_text.assign(text);
        else
            m_text.clear();
    }

    std::basic_string<T> m_text;
};

// A copy of `a` followed by `b` (null or empty adds nothing).
template <class T>
CStringT<T> operator+(const CStringT<T>& a, const T* b)
{
    CStringT<T> result(a);
    result += b;
    return result;
}

template <class T>
CStringT<T> operator+(const CStringT<T>& a, const CStringT<T>& b)
{
    CStringT<T> result(a);
    result += b;
    return result;
}

} // namespace Qor
