#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/AdapterText.h"
#include "qorlib/QorString.h"

// How the messenger facade passes texts and lists: a nil text goes as the
// empty text, a list goes in order, and lists coming back leave out empty
// texts unless asked to keep them.
namespace messenger_text {

using QorText = Qor::CStringT<char>;

inline QorText toQor(const std::optional<std::string>& text) { return qorTextFromString(text.value_or(std::string())); }

inline bool isEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

// The text to read or compare, a nil text as the empty one, without a copy.
inline std::string_view viewOf(const std::optional<std::string>& text) { return text ? std::string_view(*text) : std::string_view(); }

inline std::vector<QorText> toQorList(const std::vector<std::string>& texts)
{
    std::vector<QorText> list;
    list.reserve(texts.size());
    for (const std::string& text : texts)
        list.push_back(qorTextFromString(text));
    return list;
}

inline std::vector<std::string> fromQorList(const std::vector<QorText>& list, bool keepEmpty = false)
{
    std::vector<std::string> texts;
    for (const QorText& text : list) {
        if (keepEmpty || !text.str().empty())
            texts.push_back(text.str());
    }
    return texts;
}

} // namespace messenger_text
