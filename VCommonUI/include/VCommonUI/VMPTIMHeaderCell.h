#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "VCommonUI/VMPTBaseTextAttachmentCell.h"
#include "base/Date.h"

// The sender line above a block of one sender's messages in a chat's
// history pages: the name, the time, whether the sender is the user, and
// when the message was edited (then the tool tip tells when).
class VMPTIMHeaderCell : public VMPTBaseTextAttachmentCell {
public:
    static constexpr ui::Size kSize { 360, 36 };

    static std::shared_ptr<VMPTIMHeaderCell> create();

    const Text& name() const { return m_name; }
    void setName(Text name) { m_name = std::move(name); }
    const std::optional<base::Date>& time() const { return m_time; }
    void setTime(std::optional<base::Date> time) { m_time = time; }
    const std::optional<base::Date>& editTime() const { return m_editTime; }
    void setEditTime(std::optional<base::Date> time) { m_editTime = time; }
    bool isMe() const { return m_isMe; }
    void setIsMe(bool flag) { m_isMe = flag; }
    // "Edited hh:mm a" for an edited message, else empty.
    std::string tooltip() const;

protected:
    VMPTIMHeaderCell() : VMPTBaseTextAttachmentCell(kSize) { }

private:
    Text m_name;
    std::optional<base::Date> m_time;
    std::optional<base::Date> m_editTime;
    bool m_isMe { false };
};

// The sender line of the live message list: also the sender's JID and
// avatar, and whether the message is marked unread.
class VMPTNewIMHeaderCell : public VMPTIMHeaderCell {
public:
    static std::shared_ptr<VMPTNewIMHeaderCell> create();

    const Text& JID() const { return m_JID; }
    void setJID(Text jid) { m_JID = std::move(jid); }
    bool isMarkUnread() const { return m_isMarkUnread; }
    void setIsMarkUnread(bool flag) { m_isMarkUnread = flag; }
    const ui::ImageRef& avatar() const { return m_avatar; }
    void setAvatar(ui::ImageRef avatar) { m_avatar = std::move(avatar); }
    // The avatar is a square at the start of the line, as high as the cell.
    static constexpr double kAvatarSize = 36;
    // Where the avatar is drawn, in the cell's own coordinates.
    ui::Rect getAvatarRect() const { return { 0, 0, kAvatarSize, kAvatarSize }; }
    // Where the sender's name is drawn: the top line right of the avatar (cell coordinates).
    static constexpr double kNameGap = 8;
    static constexpr double kNameHeight = 18;
    ui::Rect getNameRect() const
    {
        return { kAvatarSize + kNameGap, 0, cellSize().width - kAvatarSize - kNameGap, kNameHeight };
    }
    // A press on the avatar is not the cell's: the list takes it as a press on
    // the text (the avatar opens a chat with the sender there).
    bool wantsToTrackMouseForEvent(const ui::Event& event, const ui::Rect& cellFrame, ui::View* controlView,
                                   uint64_t charIndex) override;

protected:
    VMPTNewIMHeaderCell() = default;

private:
    Text m_JID;
    bool m_isMarkUnread { false };
    ui::ImageRef m_avatar;
};
