#pragma once

#include <memory>
#include <optional>
#include <string>

#include "VCommonUI/VMPTBaseTextAttachmentCell.h"

// The line that tells that a chat's older messages were removed.
class VMPTTimedChatSperatorCell : public VMPTBaseTextAttachmentCell {
public:
    static constexpr ui::Size kSize { 400, 24 };

    static std::shared_ptr<VMPTTimedChatSperatorCell> create();

    const std::string& title() const { return m_title; }
    void updateIconTitle(std::string title) { m_title = std::move(title); }

protected:
    VMPTTimedChatSperatorCell() : VMPTBaseTextAttachmentCell(kSize) { }

private:
    std::string m_title;
};

// The line under a message that failed to send, offering to send it again:
// what the message was (its message type 1 picture, 2 voice, 3 text, and a
// short text of it).
class VMPTIMResendCell : public VMPTBaseTextAttachmentCell {
public:
    static constexpr ui::Size kSize { 300, 24 };

    static std::shared_ptr<VMPTIMResendCell> create();

    int type() const { return m_type; }
    void setType(int type) { m_type = type; }
    const std::string& contentString() const { return m_contentString; }
    void setContentString(std::string text) { m_contentString = std::move(text); }
    int messageType() const { return m_messageType; }
    void setMessageType(int type) { m_messageType = type; }
    // The resend mark the user clicks, at the start of the line (cell coordinates).
    static constexpr double kTraceWidth = 24;
    ui::Rect traceRect() const { return { 0, 0, kTraceWidth, cellSize().height }; }

protected:
    VMPTIMResendCell() : VMPTBaseTextAttachmentCell(kSize) { }

private:
    int m_type { 0 };
    std::string m_contentString;
    int m_messageType { 0 };
};
