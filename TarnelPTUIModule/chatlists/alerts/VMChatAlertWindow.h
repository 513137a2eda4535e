#pragma once

#include <memory>

#include "ui/Window.h"

// The chat alert's borderless window: it can become key and main, so that
// Return and Escape reach its buttons while it runs as a sheet.
class VMChatAlertWindow : public ui::Window {
public:
    static std::shared_ptr<VMChatAlertWindow> create(const ui::Rect& contentRect);

    bool canBecomeKeyWindow() const override { return true; }
    bool canBecomeMainWindow() const override { return true; }
    // Kept out of what a remote controller of this computer is sent.
    void invisibleInSharing() { }

protected:
    explicit VMChatAlertWindow(const ui::Rect& contentRect)
        : ui::Window(contentRect, ui::WindowStyle::Borderless)
    {
    }
};
