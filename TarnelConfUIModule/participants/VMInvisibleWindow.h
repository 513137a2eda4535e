#pragma once

#include <memory>

#include "core/VMInvisibleInSharing.h"
#include "ui/Panel.h"

// The panel window of the participants list and of many of the meeting's
// dialogs. It carries the invisible-in-sharing marker, by which the
// remote-control manager finds the application's windows whose mouse events it
// switches on or off.
class VMInvisibleWindow : public ui::Panel, public VMInvisibleInSharing {
public:
    static std::shared_ptr<VMInvisibleWindow> create(const ui::Rect& contentRect, uint32_t styleMask, bool defer = false);

    virtual bool accessibilityIsIgnored() const { return false; }

protected:
    VMInvisibleWindow(const ui::Rect& contentRect, uint32_t styleMask) : ui::Panel(contentRect, styleMask) { }
};

// The same window, left out by assistive technology.
class VMIgnordAccessibilityInvisibleWindow : public VMInvisibleWindow {
public:
    static std::shared_ptr<VMIgnordAccessibilityInvisibleWindow> create(const ui::Rect& contentRect, uint32_t styleMask,
                                                                        bool defer = false);

    bool accessibilityIsIgnored() const override { return true; }

protected:
    using VMInvisibleWindow::VMInvisibleWindow;
};
