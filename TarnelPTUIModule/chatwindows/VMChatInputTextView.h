#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Subscriptions.h"
#include "chatview/VMChatInputBaseTextView.h"

// The input box of a chat pane. Drops of files go to the pane one by one
// (folders and files too large to send reported instead); other drops and
// pastes follow the base box's rules.
//
// Not built yet: the placeholder's drawing, the emoji font of a restored
// draft, the key handling of Shift-Tab and Command-W and the command
// completion; the chat window does not supply it to its panes (a test gives
// its stand-in one).
class VMChatInputTextView : public VMChatInputBaseTextView {
public:
    // Files of this many bytes or more are too large to send.
    static constexpr uintmax_t kTooLargeFileBytes = 536870912;
    // The size notice follows a folder notice after this many seconds.
    static constexpr double kSecondNoticeDelay = 2.0;

    static std::shared_ptr<VMChatInputTextView> create(const ui::Rect& frame = {});

    // 0 "Type your message", 1 the create view, 2 a robot without command prefix.
    virtual void setPlaceholderType(int64_t type) { m_placeholderType = type; }
    int64_t placeholderType() const { return m_placeholderType; }
    // A draft (JSON text of its runs and tokens) fills the box; text that is
    // no draft leaves the box empty. The empty string for an empty box.
    virtual void setSavedString(const std::string& draft);
    virtual std::string getSavedString();

    // One to five dropped files go to the delegate; more are refused; any
    // other drop is a paste.
    bool performDragOperation(const ui::DraggingInfo& info) override;

protected:
    explicit VMChatInputTextView(const ui::Rect& frame)
        : VMChatInputBaseTextView(frame)
    {
    }

private:
    void dropFiles(const std::vector<std::filesystem::path>& files);
    void reportRefusedFiles(const std::vector<std::string>& folders, const std::vector<std::string>& tooLarge);

    int64_t m_placeholderType { 0 };
    // The delayed size notice; dropped with the view.
    base::Subscriptions m_delayed;
};
