#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The draft of a chat input box as it is stored with the session: the UTF-8
// text of a compact JSON array whose elements are, in text order, a string
// per run of plain text and an object per kept token:
//   {"type": "at", "name": name, "jid": JID}   a mention
//   {"type": "emoji", "index": 0 ... 19}         a built-in emoji
//   {"type": "file", "path": path}               a picture kept as a file
// The stored text comes back from the messenger, so reading it trusts nothing.
namespace input_draft {

struct Element {
    enum class Kind { Text, At, Emoji, File };
    Kind kind { Kind::Text };
    // The plain text, the mention's name or the file's path.
    std::string text;
    std::string jid;
    int index { 0 };
};

// The empty string for no elements.
std::string write(const std::vector<Element>& elements);
// Nil for text that is not a JSON array (a nesting too deep included).
// Elements that lack what they need are left out: a mention without name or
// JID, an emoji outside the table, a file without a path, anything unknown.
std::optional<std::vector<Element>> read(std::string_view draft);

} // namespace input_draft
