#pragma once

#include <algorithm>
#include <climits>
#include <cstring>

#include "qorlib/CFileName.h"
#include "qorlib/QorAssert.h"
#include "qorlib/QorString.h"
#include "qorlib/QorStringConvert.h"

// The string templates compiled into the modules: conversion strings over the
// library's string class, and the string constants the modules share.
namespace Qor {

// Text converted into code page DstCodePage from code page SrcCodePage by the
// library. The buffer gets four bytes per input byte, enough for any
// conversion; the string is cut to the length the library reports.
template <int DstCodePage, int SrcCodePage>
class A2Qor : public CStringT<char> {
public:
    A2Qor(const char* text)
        : A2Qor(text, text ? std::strlen(text) : 0)
    {
    }
    A2Qor(const CStringT<char>& text)
        : A2Qor(text.c_str(), text.GetLength())
    {
    }
    // A null pointer with a length other than 0 stops the program.
    A2Qor(const char* text, size_t length)
    {
        FatalAssert(length ? 0 != text : 1, "nLen ? 0 != p : 1");
        if (length == 0)
            return;
        // The library counts in ints; longer inputs are converted up to that bound.
        const int n = static_cast<int>(std::min<size_t>(length, (INT_MAX - 1) / 4));
        char* buffer = GetBuffer(4 * static_cast<size_t>(n) + 1);
        const int written = qor_str_convert(DstCodePage, buffer, 4 * n, SrcCodePage, text, n);
        ReleaseBuffer(static_cast<size_t>(std::max(written, 0)));
    }
};

// The URL-decoded form of a text (percent escapes decoded); it ends at the
// first zero byte the decoding yields.
class URL2A : public CStringT<char> {
public:
    URL2A(const char* text)
    {
        if (!text)
            return;
        const size_t length = std::strlen(text);
        char* buffer = GetBuffer(length + 1);
        qor_urldec(text, length, buffer, length + 1);
        ReleaseBuffer(std::strlen(buffer));
    }
};

// Appended to a chat session's ID, the mention entry that means everyone.
inline const CStringT<char> kAtAllSuffix(".atall");

} // namespace Qor
