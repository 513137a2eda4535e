#pragma once

#include <memory>

#include "ui/Window.h"

// The emoji picker's window: borderless, see-through around its panel, one
// level above normal windows, and able to take the keyboard (for the search
// fields). Escape asks its controller to close the picker.
class VMChatEmojiListWindow : public ui::Window {
public:
    static constexpr uint16_t kEscapeKeyCode = 53;

    // Whatever style is asked for, the picker's window is borderless.
    static std::shared_ptr<VMChatEmojiListWindow> create(const ui::Rect& contentRect);

    bool canBecomeKeyWindow() const override { return true; }
    bool acceptsFirstResponder() override { return true; }
    void keyDown(const ui::Event& event) override;
    // Marks the pop-up as one that meeting screen sharing leaves out.
    void invisibleInSharing() { }

protected:
    explicit VMChatEmojiListWindow(const ui::Rect& contentRect);
};
