// The new-message reminder in mention mode: where its arrow points, when the
// mention counts as seen, and what a click on the pill does.
#include "chatview/VMChatViewController.h"

#include "VCommonUI/VMNewMessageReceivedView.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/receive/ReminderPill.h"
#include "ui/LayoutManager.h"

namespace {

// The end of the list counts as in view within this distance.
constexpr double kEndInViewMargin = 30;

} // namespace

bool VMChatViewController::isPointingToMention() const
{
    return m_newMessageRemindView && !m_newMessageRemindView->isHidden() && m_newMessageRemindView->isMentioned()
        && m_atMeMessageID && !m_atMeMessageID->empty();
}

void VMChatViewController::checkRemindInfoView()
{
    if (!isPointingToMention() || !m_textView)
        return;
    VMNewMessageReceivedView& pill = *m_newMessageRemindView;
    const bool wasUp = pill.isUp();
    if (m_textView->shouldAutoScroll()) {
        pill.setIsUp(true);
    } else {
        const base::Range mention = m_textView->findMessageRangeWithMessageID(*m_atMeMessageID);
        if (!mention.found()) {
            m_atMeMessageID.reset();
        } else {
            const base::Range shown = visibleCharacterRange(*m_textView);
            pill.setIsUp(shown.found() && shown.location + shown.length > mention.location + mention.length);
        }
    }
    if (pill.isUp() != wasUp)
        pill.setNeedsDisplay(true);
}

// The characters in view, the visible rectangle narrowed on both sides by the
// text container's horizontal inset; not found when there is no layout.
base::Range VMChatViewController::visibleCharacterRange(VMChatMessagesTextView& list)
{
    ui::Rect visible = list.visibleRect();
    const double inset = list.textContainerInset().width;
    visible.origin.x += inset;
    visible.size.width -= 2 * inset;
    ui::LayoutManagerRef layout = list.layoutManager();
    if (!layout || visible.isEmpty())
        return { base::kNotFound, 0 };
    const base::Range glyphs = layout->glyphRangeForBoundingRect(visible, list.textContainer().get());
    if (!glyphs.found())
        return { base::kNotFound, 0 };
    return layout->characterRangeForGlyphRange(glyphs);
}

void VMChatViewController::checkAtMeNotification()
{
    if (!isPointingToMention() || !m_textView)
        return;
    const base::Range mention = m_textView->findMessageRangeWithMessageID(*m_atMeMessageID);
    if (!mention.found()) {
        m_atMeMessageID.reset();
        return;
    }
    if (!isMentionSeen(*m_textView, mention))
        return;
    endMentionMode();
    m_atMeMessageID.reset();
}

// M is the mention's rectangle, V the visible one; both flipped (y grows
// downwards). Seen: M wholly inside V, or, for a mention taller than V, V
// wholly inside M.
bool VMChatViewController::isMentionSeen(VMChatMessagesTextView& list, base::Range mention)
{
    ui::LayoutManagerRef layout = list.layoutManager();
    if (!layout)
        return false;
    ui::Rect m = layout->boundingRectForGlyphRange(layout->glyphRangeForCharacterRange(mention), list.textContainer().get());
    m.origin.x += list.textContainerOrigin().x;
    m.origin.y += list.textContainerOrigin().y;
    const ui::Rect v = list.visibleRect();
    const double mTop = m.minY(), mBottom = m.maxY(), vTop = v.minY(), vBottom = v.maxY();
    const bool mInsideV = v.height() >= m.height() && mTop >= vTop && mTop < vBottom && mBottom <= vBottom;
    const bool vInsideM = mTop < vTop && vTop < mBottom && vBottom < mBottom;
    return mInsideV || vInsideM;
}

// The mention was seen: the pill counts what is left unread, or goes.
void VMChatViewController::endMentionMode()
{
    if (!m_newMessageRemindView)
        return;
    if (m_unreadMessage > 0)
        reminder_pill::showCount(*m_newMessageRemindView, m_unreadMessage);
    else
        reminder_pill::hide(*m_newMessageRemindView);
}

void VMChatViewController::newMessageReceivedViewClicked(VMNewMessageReceivedView& reminder)
{
    if (&reminder == m_favoriteMsgRemindView.get()) {
        jump2LatestMarkUnreadMessage();
        return;
    }
    if (&reminder != m_newMessageRemindView.get() || !m_textView)
        return;
    if (!reminder.isMentioned()) {
        m_textView->scrollToEndOfDocument();
        cleanUpUnreadMessages();
        return;
    }
    const base::Range mention = m_atMeMessageID && !m_atMeMessageID->empty()
        ? m_textView->findMessageRangeWithMessageID(*m_atMeMessageID)
        : base::Range { base::kNotFound, 0 };
    if (!mention.found()) {
        m_atMeMessageID.reset();
        reminder_pill::hide(reminder);
        return;
    }
    m_textView->scrollRangeToVisible(mention);
    const ui::Rect visible = m_textView->visibleRect();
    if (visible.origin.y + visible.size.height >= m_textView->frame().height() - kEndInViewMargin) {
        if (m_unreadMessage > 0)
            cleanUpUnreadMessages();
        reminder_pill::hide(reminder);
    } else {
        endMentionMode();
    }
    m_atMeMessageID.reset();
}
