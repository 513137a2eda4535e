#pragma once

// What the background of a chat's history list asks of its pane.
class VMChatHistoryBackgroundViewDelegate {
public:
    virtual ~VMChatHistoryBackgroundViewDelegate() = default;
    // Asked after every change of the background's frame.
    virtual void adjustLocation() { }
};
