#pragma once

#include <memory>

#include "ui/Window.h"

// The profile card's borderless, transparent, shadowed window at the normal
// level; it becomes key, so that its text can be selected.
class VMUserProfileWindow : public ui::Window {
public:
    static constexpr double kWidth = 300;
    static constexpr double kInitialHeight = 150;

    static std::shared_ptr<VMUserProfileWindow> create();
    bool canBecomeKeyWindow() const override { return true; }
    bool acceptsFirstResponder() override { return true; }
    // Marks the card as one that meeting screen sharing leaves out.
    void invisibleInSharing() { }

protected:
    VMUserProfileWindow();
};
