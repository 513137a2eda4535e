#pragma once

// What the notice bar over a chat's message list asks of its pane.
class VMChatNotifyViewDelegate {
public:
    virtual ~VMChatNotifyViewDelegate() = default;
    // The bar's close button.
    virtual void closeNotifyView() { }
};
