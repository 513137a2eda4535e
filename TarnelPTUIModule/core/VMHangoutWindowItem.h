#pragma once

#include <memory>

#include "ui/Panel.h"

// A pop-up panel that stays out of screen shares: the sharing side leaves
// windows that answer invisibleInSharing out of what it sends.
class VMHangoutWindowItem : public ui::Panel {
public:
    static std::shared_ptr<VMHangoutWindowItem> create(const ui::Rect& contentRect, uint32_t styleMask);

    void invisibleInSharing() { }

protected:
    using ui::Panel::Panel;
};
