#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/ParagraphStyle.h"
#include "ui/TextView.h"

class VMMessageAdapter;

// One message hit of the chat search results, as text: the sender's name
// line with a round avatar, the hit with its matched words highlighted and,
// when the hit is expanded, the conversation around it with emoji pictures,
// mention chips and pictures. The row of the results clears it (and
// lastJid), fills it through the operations below and measures its text.
// Every paragraph it appends ends with U+2029; a selection never takes a
// paragraph's separator, and a link (a JID) opens a chat with that person.
class VMChatSearchMessageTextView : public ui::TextView {
public:
    // The custom text attribute of a name line that holds its avatar.
    static constexpr const char* kAvatarAttribute = "image";
    static constexpr const char* kEveryoneJID = "##@EVERYONE##";
    static constexpr const char* kFriendDoubleClick = "FriendDoubleClick";

    static std::shared_ptr<VMChatSearchMessageTextView> create(const ui::Rect& frame = {});

    // The sender's name line; nothing for the sender of the line before.
    void addnameWithJID(const std::optional<std::string>& jid);
    // The hit's text with the matched ranges highlighted.
    void addContent(const std::string& text, const std::vector<base::Range>& positions);
    // A message of the conversation around the hit; `positions` are the hit's
    // matches when this message is the hit, else empty.
    void addTextMessageContent(const std::shared_ptr<VMMessageAdapter>& message,
                               const std::vector<base::Range>& positions);
    // A picture message of the conversation.
    void addImageMessage(const VMMessageAdapter& message);
    void addMessage(const std::shared_ptr<VMMessageAdapter>& /*message*/) { }

    const ui::ParagraphStyle& textParagraphStyle() const { return m_textParagraphStyle; }
    void setTextParagraphStyle(ui::ParagraphStyle style) { m_textParagraphStyle = std::move(style); }
    // The row's date and owner line reads it; this view does not use it.
    const ui::ParagraphStyle& headInfoStyle() const { return m_headInfoStyle; }
    void setHeadInfoStyle(ui::ParagraphStyle style) { m_headInfoStyle = std::move(style); }
    const std::optional<std::string>& lastJid() const { return m_lastJid; }
    void setLastJid(std::optional<std::string> jid) { m_lastJid = std::move(jid); }

    using ui::TextView::setSelectedRanges;
    // Each range is cut at paragraph ends, without the separators.
    void setSelectedRanges(std::vector<base::Range> ranges, ui::SelectionAffinity affinity,
                           bool stillSelecting) override;
    // Draws the avatars of the name lines in the rect, in circles.
    void drawViewBackgroundInRect(const ui::Rect& rect) override;
    // The text cursor never shows: the arrow, unless a link shows the hand.
    void mouseMoved(const ui::Event& event) override;

protected:
    explicit VMChatSearchMessageTextView(const ui::Rect& frame);

private:
    class LinkClicks;

    void buildParagraphStyles();
    ui::ImageRef avatarOfJID(const std::string& jid, bool& known, std::string& screenName) const;
    void applyEmojiRuns(const VMMessageAdapter& message, ui::AttributedString& text) const;
    void applyMentions(const VMMessageAdapter& message, ui::AttributedString& text) const;
    std::vector<base::Range> paragraphPieces(base::Range range) const;
    void drawAvatarOfParagraph(base::Range paragraph);

    ui::ParagraphStyle m_textParagraphStyle;
    ui::ParagraphStyle m_headParagraphStyle;
    ui::ParagraphStyle m_headInfoStyle;
    ui::ParagraphStyle m_contextparagraphStyle;
    std::optional<std::string> m_lastJid;
    std::shared_ptr<LinkClicks> m_linkClicks;
};
