#pragma once

#include <string>

#include "base/Object.h"

// The data of the emoji picker's page of system emoji, and the check whether
// the system's colour emoji font can draw a string.
//
// Not built yet: only what the chat pane asks of it, answering NO.
class VMSysEmojiMgr : public base::Object {
public:
    // Whether the colour emoji font has a glyph for every character of the
    // string; NO for an empty string, one longer than 30 UTF-16 units, or
    // without the emoji table.
    virtual bool isInEmojiFont(const std::string& /*text*/) { return false; }

protected:
    VMSysEmojiMgr() = default;
};
