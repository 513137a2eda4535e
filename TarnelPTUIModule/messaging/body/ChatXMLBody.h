#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The XML body of an app or robot message read into plain lists, before any
// colour or image is made of it: what the messenger delivers is outside text,
// so this part stands alone (and is fuzzed alone).
namespace chat_xml {

using Text = std::optional<std::string>;

// One text run of a message card.
struct Run {
    // The node's text; line breaks within it are U+2028 LINE SEPARATOR.
    std::string value;
    bool isBold { false };
    // The colour its style asks for, as six hex digits when it named a
    // colour keyword, else as the style wrote it; unread yet.
    Text color;
    Text url;
    bool isFooter { false };
    // Action buttons: the node's text and its onclick command.
    Text title;
    Text action;
};
using Runs = std::vector<Run>;

struct Body {
    // The text is no well-formed XML, or it is past the bounds of outside XML
    // (more than kMaxXmlElementTags element tags, kMaxXmlAttributesPerElement
    // attributes in one element or kMaxXmlAttributes in all: Common's
    // XmlElementTags.h) and is not read; then every list is nil.
    bool failed { false };
    bool isOnlyMessage { false };
    Text message;
    Text tmpID;
    Text imageURL;
    std::optional<Runs> titleArray;
    std::optional<Runs> summaryArray;
    std::optional<Runs> buddyArray;
    std::optional<Runs> actionArray;
};

Body readBody(std::string_view text);

// The text of a colour keyword of CSS 2.1 (any case) as six hex digits; the
// text itself when it is no keyword.
std::string colorKeywordValue(std::string_view text);

} // namespace chat_xml
