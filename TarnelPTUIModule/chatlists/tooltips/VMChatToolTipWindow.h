#pragma once

#include <cstdint>
#include <memory>

#include "ui/Window.h"

// The borderless, transparent, shadowed window of the chat tooltips, one
// level above normal windows, whatever style its maker asks for.
class VMChatToolTipWindow : public ui::Window {
public:
    static std::shared_ptr<VMChatToolTipWindow> create(const ui::Rect& contentRect);
    // Marks the tooltip as one that meeting screen sharing leaves out.
    void invisibleInSharing() { }

protected:
    explicit VMChatToolTipWindow(const ui::Rect& contentRect);
};
