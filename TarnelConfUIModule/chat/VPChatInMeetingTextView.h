#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/TextView.h"

namespace ui {
class Pasteboard;
}

// What the input's delegate may offer for files pasted or dropped on it:
// a file to send, and the error for a folder (with its last path component).
class VPChatInMeetingTextViewFileDelegate {
public:
    virtual ~VPChatInMeetingTextViewFileDelegate() = default;
    virtual bool respondsToDragFileWithPath() const { return true; }
    virtual void dragFileWithPath(const std::string& path) = 0;
    virtual bool respondsToShowDictionaryErrorInfo() const { return true; }
    virtual void showDictionaryErrorInfo(const std::string& folderName) = 0;
};

// The plain-text input of the meeting's chat, reused for caption typing: a
// placeholder in grey while the text is empty, and 1 to 5 files pasted or
// dropped on it handed to the delegate (files to send, folders refused)
// rather than inserted as text. More files, or none, paste as usual.
class VPChatInMeetingTextView : public ui::TextView {
public:
    static constexpr size_t kMaxFilesAtOnce = 5;

    static std::shared_ptr<VPChatInMeetingTextView> create(const ui::Rect& frame = {});

    const std::optional<std::string>& placeHolderString() const { return m_placeHolderString; }
    void setPlaceHolderString(std::optional<std::string> text);
    // The placeholder is drawn now (the text is empty and one is set).
    bool showsPlaceHolder() const;

    void paste() override;
    bool performDragOperation(const ui::DraggingInfo& info) override;
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VPChatInMeetingTextView(const ui::Rect& frame) : ui::TextView(frame) { }

private:
    // YES when the pasteboard held 1 to 5 files, which went to the delegate.
    bool handFilesToDelegate(const ui::Pasteboard* pasteboard);

    std::optional<std::string> m_placeHolderString;
};
