#pragma once

// What a chat pane's header asks of its pane.
class VMChatTrackingAreaViewDelegate {
public:
    virtual ~VMChatTrackingAreaViewDelegate() = default;
    // YES when the mouse enters the header, NO when it leaves.
    virtual void shouldShowPopButton(bool /*show*/) { }
    // Whether the user was removed from the pane's group.
    virtual bool isRemoved() { return false; }
};
