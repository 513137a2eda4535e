#pragma once

#include <cctype>
#include <cstddef>
#include <string_view>

// The XML parser the modules use (TinyXML) recurses once per nested element,
// so text nesting deeply enough overflows the stack. Text from outside is
// counted before it is parsed: every '<' before a letter, '_' or a byte of a
// multi-byte character could open an element, whatever surrounds it, and the
// parser never nests deeper than that count.
inline constexpr size_t kMaxXmlElementTags = 4096;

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

// Whether the text may be handed to the parser.
inline bool isXmlNestingBounded(std::string_view text) { return xmlElementTagCount(text) <= kMaxXmlElementTags; }
