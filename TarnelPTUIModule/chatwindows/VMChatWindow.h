#pragma once

#include <memory>

#include "ui/Window.h"

// The chat window's window: Tab, Space and the arrow keys move focus as in
// any window; every other key goes to its controller's retainFocuse when the
// controller is the chat window's. It answers invisibleInSharing, so the
// meeting's remote control can switch its mouse handling.
class VMChatWindow : public ui::Window {
public:
    static std::shared_ptr<VMChatWindow> create(const ui::Rect& contentRect, uint32_t styleMask);

    void invisibleInSharing() { }
    void keyDown(const ui::Event& event) override;

protected:
    VMChatWindow(const ui::Rect& contentRect, uint32_t styleMask)
        : ui::Window(contentRect, styleMask)
    {
    }
};
