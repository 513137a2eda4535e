#pragma once

#include <memory>

#include "ui/Window.h"

// The chat search drop-down's window: borderless whatever style is asked,
// shadowed, clear and not opaque around its rounded content. It answers
// invisibleInSharing, so the meeting's remote control can switch its mouse
// handling.
class VMChatSearchMenuWindow : public ui::Window {
public:
    static std::shared_ptr<VMChatSearchMenuWindow> create(const ui::Rect& contentRect, uint32_t styleMask);
    void invisibleInSharing() { }

protected:
    explicit VMChatSearchMenuWindow(const ui::Rect& contentRect);
};
