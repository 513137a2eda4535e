#pragma once

#include <memory>
#include <optional>
#include <string>

#include "VCommonUI/VMPTBaseTextAttachmentCell.h"

// A token in a chat's input box: one attachment that stands for a piece of
// text (a mention, an emoji, a command, an invitation), shown as its title
// and sized to it.
class VMPTTokenCell : public VMPTBaseTextAttachmentCell {
public:
    static constexpr double kHeight = 18;
    static constexpr double kPadding = 8;

    const std::string& title() const { return m_title; }
    // The title the token shows; the cell's width follows it.
    void setTitle(std::string title);
    // The text the token stands for when the input is sent or copied.
    const std::string& representedText() const { return m_representedText; }
    void setRepresentedText(std::string text) { m_representedText = std::move(text); }

protected:
    VMPTTokenCell() : VMPTBaseTextAttachmentCell({ kPadding, kHeight }) { }

private:
    std::string m_title;
    std::string m_representedText;
};

// A mention of a contact ("@name"), with the contact's JID.
class VMPTAtUserCell : public VMPTTokenCell {
public:
    static std::shared_ptr<VMPTAtUserCell> create();

    const std::optional<std::string>& jid() const { return m_jid; }
    void setJid(std::optional<std::string> jid) { m_jid = std::move(jid); }

protected:
    VMPTAtUserCell() = default;

private:
    std::optional<std::string> m_jid;
};

// An emoji drawn as a picture in the input box.
class VMPTEmojiCell : public VMPTTokenCell {
public:
    static std::shared_ptr<VMPTEmojiCell> create();

protected:
    VMPTEmojiCell() = default;
};

// A robot command ("/command") typed in the input box.
class VMPTCommandCell : public VMPTTokenCell {
public:
    static std::shared_ptr<VMPTCommandCell> create();

protected:
    VMPTCommandCell() = default;
};

// A contact invited to a chat, in the invite box.
class VMChatInviteCell : public VMPTTokenCell {
public:
    static std::shared_ptr<VMChatInviteCell> create();

protected:
    VMChatInviteCell() = default;
};
