#pragma once

#include <memory>

#include "ui/Panel.h"

class VMMenuWindow;
using VMMenuWindowRef = std::shared_ptr<VMMenuWindow>;

// The popup menu's window: a borderless, non-activating panel on every space
// at the pop-up menu level, clear and not opaque, that can become key so the
// arrow keys and Escape reach its menu (its window controller, a VMMenu).
class VMMenuWindow : public ui::Panel {
public:
    static inline const ui::Rect kContentRect { 0, 0, 253, 283 };

    static VMMenuWindowRef create();

    bool canBecomeKeyWindow() const override { return true; }
    bool acceptsMouseMovedEvents() const override { return true; }
    bool acceptsFirstResponder() override { return true; }
    // A marker the remote-control manager looks for: windows that answer it
    // take mouse events while the user controls a remote screen.
    void invisibleInSharing() { }

    // Right mouse-downs are dropped; every other event goes on.
    void sendEvent(const ui::Event& event) override;
    // The menu sees each key first (arrow keys move between its items).
    void keyDown(const ui::Event& event) override;
    // Escape: the menu asks its owner to close it.
    void cancelOperation() override;

protected:
    VMMenuWindow();
};
