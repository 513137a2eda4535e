#pragma once

#include <optional>
#include <string>

#include "ui/AttributedString.h"

// What a text send or an edit save hands to the pane's flattening step: the
// plain text, the rich text (trimmed in place by the step), whether it saves
// an edit, and the edited message's XMPP guid.
struct VMChatSendInfo {
    // Used when the rich text is missing or empty.
    std::optional<std::string> body;
    std::optional<ui::AttributedString> attrString;
    bool isEdit { false };
    std::optional<std::string> guid;
};
