#pragma once

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string_view>

// What outside XML may hold before the parser the modules use (TinyXML) is
// given it; text past these bounds is refused unread.
//
// Nesting: the parser recurses once per nested element, so text nesting deeply
// enough overflows the stack. Every '<' before a letter, '_' or a byte of a
// multi-byte character could open an element, whatever surrounds it, and the
// parser never nests deeper than that count.
inline constexpr size_t kMaxXmlElementTags = 4096;

// Attributes: the parser compares each attribute of an element with every
// earlier one (a duplicate is an error), so one element of 40,000 attributes
// costs some 800 million comparisons: tens of seconds. No element may hold
// more than kMaxXmlAttributesPerElement attributes, counted as the parser reads
// a start tag, and no text more than kMaxXmlAttributes in all, counted as its
// '=' signs (every attribute holds one of its own, whatever surrounds it):
// the comparisons stay under two million however the text is made.
inline constexpr size_t kMaxXmlAttributesPerElement = 256;
inline constexpr size_t kMaxXmlAttributes = 8192;

inline size_t xmlElementTagCount(std::string_view text)
{
    size_t count = 0;
    for (size_t i = text.find('<'); i != std::string_view::npos && i + 1 < text.size(); i = text.find('<', i + 1)) {
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (std::isalpha(next) || next == '_' || next >= 0x80)
            ++count;
    }
    return count;
}

// Whether the text may be handed to the parser as far as nesting goes.
inline bool isXmlNestingBounded(std::string_view text) { return xmlElementTagCount(text) <= kMaxXmlElementTags; }

namespace xml_reading {

inline bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
inline bool startsElement(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return std::isalpha(byte) || c == '_' || byte >= 0x80;
}
inline bool startsWithCaseless(std::string_view text, size_t at, std::string_view prefix)
{
    if (text.size() - at < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != prefix[i])
            return false;
    return true;
}
inline size_t skipSpace(std::string_view text, size_t i)
{
    while (i < text.size() && isSpace(text[i]))
        ++i;
    return i;
}
// Past the first character at or after i that is space or one of `stops`.
inline size_t skipUntil(std::string_view text, size_t i, std::string_view stops)
{
    while (i < text.size() && !isSpace(text[i]) && stops.find(text[i]) == std::string_view::npos)
        ++i;
    return i;
}
inline size_t pastMark(std::string_view text, size_t i, std::string_view mark)
{
    const size_t at = text.find(mark, i);
    return at == std::string_view::npos ? text.size() : at + mark.size();
}

// One attribute from i, as the parser reads it: a name, '=', and a value in
// quotes (which may hold any character but its quote, '<' and '>' included) or
// up to white space, '/' or '>'. Where the text stops being an attribute the
// parser fails and reads no further; the count then goes on from there.
inline size_t skipAttribute(std::string_view text, size_t i, size_t& attributes)
{
    i = skipSpace(text, skipUntil(text, i, "=/>"));
    if (i == text.size() || text[i] != '=')
        return i;
    i = skipSpace(text, i + 1);
    ++attributes;
    if (i < text.size() && (text[i] == '"' || text[i] == '\''))
        return pastMark(text, i + 1, text.substr(i, 1));
    return skipUntil(text, i, "/>");
}

// The attributes of the start tag whose name starts at i; i moves past them.
inline size_t startTagAttributes(std::string_view text, size_t& i)
{
    size_t attributes = 0;
    i = skipUntil(text, i, "/>");
    while ((i = skipSpace(text, i)) < text.size() && text[i] != '>' && text[i] != '/') {
        const size_t before = i;
        i = skipAttribute(text, i, attributes);
        if (i == before)
            ++i;
    }
    return attributes;
}

// Past the XML declaration whose "<?xml" starts at i. The parser reads its
// version, encoding and standalone attributes (quoted values and all) and
// steps over anything else up to white space or '>'.
inline size_t pastDeclaration(std::string_view text, size_t i)
{
    i += 5;
    while (i < text.size()) {
        if (text[i] == '>')
            return i + 1;
        i = skipSpace(text, i);
        const size_t before = i;
        size_t ignored = 0;
        if (startsWithCaseless(text, i, "version") || startsWithCaseless(text, i, "encoding")
            || startsWithCaseless(text, i, "standalone"))
            i = skipAttribute(text, i, ignored);
        else
            i = skipUntil(text, i, ">");
        if (i == before && i < text.size() && text[i] != '>')
            ++i;
    }
    return i;
}

} // namespace xml_reading

// The most attributes any one element of the text holds, read the way the
// parser reads the text: comments, character data, end tags and declarations
// hold none, and '<' or '>' inside a quoted value neither opens nor closes a
// tag. (A start tag the parser would fail on counts on as far as it goes.)
inline size_t xmlMostAttributesInOneElement(std::string_view text)
{
    using namespace xml_reading;
    size_t most = 0;
    size_t i = 0;
    while ((i = text.find('<', i)) != std::string_view::npos) {
        if (text.substr(i, 4) == "<!--") {
            i = pastMark(text, i + 4, "-->");
        } else if (text.substr(i, 9) == "<![CDATA[") {
            i = pastMark(text, i + 9, "]]>");
        } else if (startsWithCaseless(text, i, "<?xml")) {
            i = pastDeclaration(text, i);
        } else if (i + 1 < text.size() && startsElement(text[i + 1])) {
            ++i;
            most = std::max(most, startTagAttributes(text, i));
        } else {
            // An end tag, a document type or anything else the parser reads up to '>'.
            i = pastMark(text, i + 1, ">");
        }
    }
    return most;
}

inline size_t xmlEqualsSignCount(std::string_view text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '=')); }

// Whether the text may be handed to the parser: nesting and attributes both
// within their bounds. Linear in the text.
inline bool isXmlWithinBounds(std::string_view text)
{
    return isXmlNestingBounded(text) && xmlEqualsSignCount(text) <= kMaxXmlAttributes
        && xmlMostAttributesInOneElement(text) <= kMaxXmlAttributesPerElement;
}
