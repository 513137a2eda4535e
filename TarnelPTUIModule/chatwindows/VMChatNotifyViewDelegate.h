#pragma once

// What a notice bar asks of its owner (a chat pane, or the chat window for its own bar).
class VMChatNotifyViewDelegate {
public:
    virtual ~VMChatNotifyViewDelegate() = default;
    // The bar's close button.
    virtual void closeNotifyView() { }
    // The Try Again link of a could-not-load notice.
    virtual bool reqestNewPageAfterOnlineAgain() { return false; }
};
