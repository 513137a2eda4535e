#pragma once

#include <memory>

#include "ui/Panel.h"

// A pop-up's panel: non-activating whatever style is asked for, transparent
// around its background, not movable, at the pop-up window level. It can
// become key (for its close button) and is left out of accessibility.
class VPHUDWindow : public ui::Panel {
public:
    static std::shared_ptr<VPHUDWindow> create(const ui::Rect& contentRect);

    bool canBecomeKeyWindow() const override { return true; }
    bool accessibilityIsIgnored() const { return true; }
    // Kept out of what a remote controller of this computer is sent.
    void invisibleInSharing() { }

protected:
    explicit VPHUDWindow(const ui::Rect& contentRect);
};
