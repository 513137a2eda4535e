#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/View.h"

class VMNewMessageReceivedView;

// What the reminder pill tells its owner.
class VMNewMessageReceivedViewDelegate {
public:
    virtual ~VMNewMessageReceivedViewDelegate() = default;
    virtual void newMessageReceivedViewClicked(VMNewMessageReceivedView& /*view*/) { }
};

// The reminder pill over a chat's message list: a count of messages that
// arrived out of view, or, in mention mode, a pointer to a message that
// mentions the user; an arrow up or down. getStringWidth is the width the
// current text needs, so that the owner can size the pill to it.
class VMNewMessageReceivedView : public ui::View {
public:
    static std::shared_ptr<VMNewMessageReceivedView> create(const ui::Rect& frame = {});

    uint64_t unreadMessage() const { return m_unreadMessage; }
    void setUnreadMessage(uint64_t count) { m_unreadMessage = count; }
    bool isMentioned() const { return m_isMentioned; }
    void setIsMentioned(bool mentioned) { m_isMentioned = mentioned; }
    bool isMentionedMe() const { return m_isMentionedMe; }
    void setIsMentionedMe(bool mentionedMe) { m_isMentionedMe = mentionedMe; }
    bool isUp() const { return m_isUp; }
    void setIsUp(bool up) { m_isUp = up; }
    // NO: the pill shows the number alone; YES: a sentence with the number.
    bool showsMoreThanNumber() const { return m_showsMoreThanNumber; }
    void setShowsMoreThanNumber(bool shows) { m_showsMoreThanNumber = shows; }
    // Not retained.
    std::shared_ptr<VMNewMessageReceivedViewDelegate> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<VMNewMessageReceivedViewDelegate>& delegate) { m_delegate = delegate; }

    // The text the pill shows now.
    std::string text() const;
    // The pill's width for its text: the text's width and the room for the arrow.
    double getStringWidth() const;

    void mouseUp(const ui::Event& event) override;

protected:
    explicit VMNewMessageReceivedView(const ui::Rect& frame)
        : ui::View(frame)
    {
    }

private:
    uint64_t m_unreadMessage { 0 };
    bool m_isMentioned { false };
    bool m_isMentionedMe { false };
    bool m_isUp { false };
    bool m_showsMoreThanNumber { false };
    std::weak_ptr<VMNewMessageReceivedViewDelegate> m_delegate;
};
