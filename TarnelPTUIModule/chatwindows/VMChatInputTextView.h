#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/Subscriptions.h"
#include "chatview/VMChatInputBaseTextView.h"
#include "ui/Image.h"

namespace input_draft {
struct Element;
}

// The box in which the user writes a chat message, at the bottom of every
// chat pane; the pane's controller is its delegate. Beyond the base box it
// keeps its content as a draft across sessions (mentions, emoji pictures and
// pasted pictures included, the pictures saved as JPEG files), sends or
// inserts dropped files and refuses folders and files too large to send,
// turns a completed slash command into a chip, draws a placeholder while it
// is empty, and takes Shift-Tab and Command-W.
class VMChatInputTextView : public VMChatInputBaseTextView {
public:
    // Files of this many bytes or more are too large to send.
    static constexpr uintmax_t kTooLargeFileBytes = 536870912;
    // The size notice follows a folder notice after this many seconds.
    static constexpr double kSecondNoticeDelay = 2.0;
    // A restored draft is scrolled into view after this many seconds.
    static constexpr double kScrollAfterDraftDelay = 1.0;
    static constexpr const char* kDefaultPlaceholder = "Type your message";

    static std::shared_ptr<VMChatInputTextView> create(const ui::Rect& frame = {});
    ~VMChatInputTextView() override;

    // 0 no placeholder; otherwise it is drawn while the box is empty (the pane
    // uses 1 in its create view, 2 for a robot without command prefix).
    void setPlaceholderType(int64_t type);
    int64_t placeholderType() const { return m_placeholderType; }
    // Empty: the localized "Type your message" when it is drawn.
    const std::string& myPlaceholderString() const { return m_myPlaceholderString; }
    void setMyPlaceholderString(std::string text);

    // The draft of the content; "" for an empty box. Pictures without a file
    // are saved first; one that cannot be saved is left out.
    std::string getSavedString();
    // Appends what a draft holds; text that is no draft changes nothing.
    void setSavedString(const std::string& draft);
    // Writes the picture as a JPEG of at most about 1,000,000 bytes into the
    // picture folder: its path, or nil when it cannot be written. Counts the
    // encodings made in `encodings`.
    std::optional<std::filesystem::path> saveImage(const ui::ImageRef& image, int* encodings = nullptr);
    // Scrolls the end of the text into view.
    void scrollAfterSetDraft();

    // A drop onto the box itself inserts pictures (the pane forwards drops on
    // its message list with sendImmediately set).
    bool prepareForDragOperation(const ui::DraggingInfo& info) override;
    // One to five dropped files go to the delegate; more are refused; any
    // other drop is a paste.
    bool performDragOperation(const ui::DraggingInfo& info) override;

    // A text that starts with "/" is completed as a whole.
    base::Range rangeForUserCompletion() override;
    // A final completion by Return, Tab, Left or Right becomes a command chip and a space.
    void insertCompletion(const std::string& completion, base::Range partialWord, ui::TextMovement movement,
                          bool isFinal) override;
    void keyDown(const ui::Event& event) override;
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMChatInputTextView(const ui::Rect& frame)
        : VMChatInputBaseTextView(frame)
    {
    }

private:
    std::vector<input_draft::Element> draftElements();
    std::optional<input_draft::Element> pictureElement(const ui::TextAttachment& attachment);
    static std::optional<ui::AttributedString> tokenOfElement(const input_draft::Element& element);
    void dropFiles(const std::vector<std::filesystem::path>& files);
    void reportRefusedFiles(const std::vector<std::string>& folders, const std::vector<std::string>& tooLarge);

    int64_t m_placeholderType { 0 };
    std::string m_myPlaceholderString;
    // The delayed size notice and draft scroll; dropped with the view.
    base::Subscriptions m_delayed;
};
