#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace web {

struct HtmlToken {
    enum class Kind { Text, StartTag, EndTag };
    Kind kind { Kind::Text };
    std::string name; // lower case tag name
    std::vector<std::pair<std::string, std::string>> attributes; // lower case names, decoded values
    std::string text; // decoded text
    bool selfClosing { false };

    std::string attribute(std::string_view attributeName) const;
};

// Splits markup into text and tags. Comments, doctypes and processing
// instructions are dropped; the contents of script and style are dropped as
// well; a '<' that starts no tag is text; an unterminated tag ends the input.
std::vector<HtmlToken> tokenizeHtml(std::string_view html);

// Replaces the common named entities and numeric references; others stay as written.
std::string decodeHtmlEntities(std::string_view text);

} // namespace web
