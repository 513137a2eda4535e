#pragma once

#include <cstdint>
#include <vector>

#include "qorlib/QorString.h"

// One styled range of a message's text, as the messenger keeps it: a text,
// the range's start and end (UTF-16 offsets into the message body), its
// kind, the index of the emoji it shows (0 to 19), the emoji's name and its
// text code.
struct MessageStyleItem_s {
    Qor::CStringT<char> text;
    int32_t start { 0 };
    int32_t end { 0 };
    int32_t kind { 0 };
    int32_t emojiIndex { 0 };
    Qor::CStringT<char> name;
    Qor::CStringT<char> emojiCode;
};

// What a message's extension pointer (IVelaMessage::GetExtension) points at:
// its style items, in order. The messenger owns it; readers copy the items.
struct MessageExtension_s {
    std::vector<MessageStyleItem_s> styleItems;
};
