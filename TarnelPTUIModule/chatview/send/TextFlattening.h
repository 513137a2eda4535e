#pragma once

#include <string>
#include <vector>

#include "business/MessageStyleRecords.h"
#include "ui/AttributedString.h"

// The rich text of an input box made into what the messenger sends: mention
// tokens become their visible text and add their JIDs, built-in emoji become
// their code characters and add a style item each; other attachments stay
// as object characters.
namespace chat_send {

struct FlattenedText {
    std::string body;
    // One JID per mention token, in text order.
    std::vector<std::string> atList;
    // One item per emoji cell, positions in UTF-16 units of the body.
    std::vector<MessageStyleItem_s> emojiItems;
};

FlattenedText flatten(const ui::AttributedString& text);

// Removes white space and line ends at both ends, keeping the attributes of
// what stays.
void trimInPlace(ui::AttributedString& text);

// The picture an attachment shows: its cell's image, else its own; null for none.
ui::ImageRef attachmentImage(const ui::TextAttachment& attachment);

// Whether the text holds nothing but white space and line ends.
bool isBlank(std::string_view text);

} // namespace chat_send
