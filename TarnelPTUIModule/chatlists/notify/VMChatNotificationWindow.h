#pragma once

#include <memory>

#include "ui/Window.h"

// The new-message bubble's window: borderless and non-activating whatever
// style is asked for, transparent around its rounded content, not movable,
// above the menu bar. A mouse-down anywhere on it is a click on the bubble.
class VMChatNotificationWindow : public ui::Window {
public:
    static std::shared_ptr<VMChatNotificationWindow> create(const ui::Rect& contentRect);

    void mouseDown(const ui::Event& event) override;
    // Kept out of what a remote controller of this computer is sent.
    void invisibleInSharing() { }

protected:
    explicit VMChatNotificationWindow(const ui::Rect& contentRect);
};
