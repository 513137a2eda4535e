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
    // "@" and the display name: the token's visible text, and the text it
    // stands for when the input is sent or copied.
    const std::optional<std::string>& name() const { return m_name; }
    void setName(std::optional<std::string> name);

protected:
    VMPTAtUserCell() = default;

private:
    std::optional<std::string> m_jid;
    std::optional<std::string> m_name;
};

// An emoji drawn as a picture in the input box: a built-in emoji (its index
// into the built-in table) or one chosen from the emoji window.
class VMPTEmojiCell : public VMPTTokenCell {
public:
    static std::shared_ptr<VMPTEmojiCell> create();
    // A cell showing the image, as large as the image (a token's height without one).
    static std::shared_ptr<VMPTEmojiCell> createImageCell(ui::ImageRef image);

    // The text the emoji was typed as (":smile:", ":)") or its short name.
    const std::optional<std::string>& name() const { return m_name; }
    void setName(std::optional<std::string> name) { m_name = std::move(name); }
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    // The emoji's own text when it has one (a Unicode emoji); nil for the built-in ones.
    const std::optional<std::string>& emojiCode() const { return m_emojiCode; }
    void setEmojiCode(std::optional<std::string> code) { m_emojiCode = std::move(code); }
    // Added from the emoji window (or pasted as its code) rather than typed as text.
    bool addByPanel() const { return m_addByPanel; }
    void setAddByPanel(bool flag) { m_addByPanel = flag; }
    // Drawn at the size of a message of emoji only.
    bool isBigSize() const { return m_isBigSize; }
    void setIsBigSize(bool flag) { m_isBigSize = flag; }

protected:
    VMPTEmojiCell() = default;

private:
    std::optional<std::string> m_name;
    std::optional<std::string> m_emojiCode;
    int m_index { 0 };
    bool m_addByPanel { false };
    bool m_isBigSize { false };
};

// A robot command ("/command") typed in the input box.
class VMPTCommandCell : public VMPTTokenCell {
public:
    static std::shared_ptr<VMPTCommandCell> create();

    // The command with its prefix ("/help"); shown as the token's title.
    const std::optional<std::string>& command() const { return m_command; }
    void setCommand(std::optional<std::string> command);

protected:
    VMPTCommandCell() = default;

private:
    std::optional<std::string> m_command;
};

// A contact invited to a chat, in the invite box: shown as its display
// name, standing for its JID, on a rounded token whose look follows its style.
class VMChatInviteCell : public VMPTTokenCell {
public:
    enum Style { Normal = 0, WindowNotKey = 1, Selected = 2 };

    static std::shared_ptr<VMChatInviteCell> create();

    int style() const { return m_style; }
    // Another number draws as Normal.
    void setStyle(int style) { m_style = style; }
    // The token over the frame and the name on it.
    void drawWithFrame(const ui::Rect& cellFrame, ui::View* controlView) override;

    const std::optional<std::string>& name() const { return m_name; }
    // The display name: also the token's title.
    void setName(std::optional<std::string> name);
    const std::optional<std::string>& jid() const { return m_jid; }
    void setJid(std::optional<std::string> jid) { m_jid = std::move(jid); }

protected:
    VMChatInviteCell() = default;

private:
    std::optional<std::string> m_name;
    std::optional<std::string> m_jid;
    int m_style { Normal };
};
