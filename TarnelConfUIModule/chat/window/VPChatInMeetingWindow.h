#pragma once

#include <memory>

#include "core/VMInvisibleInSharing.h"
#include "ui/Panel.h"

// The floating window of the meeting's chat. It carries the
// invisible-in-sharing marker, so remote control lets the mouse through it.
class VPChatInMeetingWindow : public ui::Panel, public VMInvisibleInSharing {
public:
    static std::shared_ptr<VPChatInMeetingWindow> create(const ui::Rect& contentRect, uint32_t styleMask);

protected:
    VPChatInMeetingWindow(const ui::Rect& contentRect, uint32_t styleMask) : ui::Panel(contentRect, styleMask) { }
};
