#pragma once

// What a window, or its window controller, may answer when the menu's
// "Move focus to next window" reaches it: NO keeps it out of the cycle; YES
// brings it forward even when it is not on screen, and it is told so.
class VMOrderFrontByShortcuts {
public:
    virtual ~VMOrderFrontByShortcuts() = default;
    virtual bool canOrderFrontByShortcuts() = 0;
    virtual void orderFrontByShortcuts() { }
};
