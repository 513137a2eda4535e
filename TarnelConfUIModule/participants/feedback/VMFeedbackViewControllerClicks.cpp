// What the feedback strip does with a click, and the emoji popover: shown
// 0.2 s after the pointer rests on "more", gone 0.2 s after it leaves (held
// while the pointer is over the popover).
#include "participants/VMFeedbackViewController.h"

#include "VCommonUI/VPBundleHelper.h"
#include "participants/feedback/VMFeedbackItemView.h"
#include "ui/BindAction.h"
#include "video/VPConfImageHelper.h"

namespace {

// The same arrangement as the strip's own table: image name, key of the tool tip text, and the tag
// that a click on the cell sends as the feedback type.
struct EmojiCell {
    const char* image;
    const char* toolTip;
    int32_t tag;
};

constexpr EmojiCell kEmojiCells[] = {
    { "feedback_emoji_like", "like", VMFeedbackViewController::kLike },
    { "feedback_emoji_dislike", "dislike", VMFeedbackViewController::kDislike },
    { "feedback_emoji_enlightened", "clap", VMFeedbackViewController::kClap },
    { "feedback_emoji_coffee", "need a break", VMFeedbackViewController::kNeedBreak },
    { "feedback_emoji_clock", "away", VMFeedbackViewController::kAway },
};

} // namespace

// Compares addresses and not tags, so only the button of the strip's own item matches.
bool VMFeedbackViewController::isRaiseHandButton(const VMFeedbackButton& button) const
{
    return m_viewRaiseHand && m_viewRaiseHand->button().get() == &button;
}

// Serves the strip's buttons and the emoji cells alike. "More" and "clear all" are picked out
// first because they are commands, not feedback of one's own; everything else toggles by its
// selected state. A click on "more" opens the popover at once, without the hover delay.
void VMFeedbackViewController::feedbackBottonClicked(VMFeedbackButton& sender)
{
    if (sender.tag() == kAllEmojis && m_viewEmoj && m_viewEmoj->button().get() == &sender) {
        showEmojiPopoverAtHostView(sender.self<VMFeedbackButton>());
        return;
    }
    if (m_viewCleanAll && m_viewCleanAll->button().get() == &sender) {
        cleanAllFeedback();
        return;
    }
    if (sender.isSelected())
        clickSelected(sender);
    else
        clickUnselected(sender);
}

// Clicking the own feedback again withdraws it. Other buttons keep their
// look until the next updateDetail, when the business layer has told of the change.
void VMFeedbackViewController::clickSelected(VMFeedbackButton& sender)
{
    // Withdrawing is done by sending kFeedbackNone. If that call fails, the button stays selected,
    // so its look still matches the feedback in force.
    if (!sendFeedbackWithType(kFeedbackNone))
        return;
    sender.setSelected(false);
    sender.setNeedsDisplay(true);
    if (isRaiseHandButton(sender))
        m_viewRaiseHand->setTitle(VPBundleHelper::localizedString("raise hand"));
}

void VMFeedbackViewController::clickUnselected(VMFeedbackButton& sender)
{
    // The tag is the type to send, and the button is marked selected only after the send has
    // succeeded. For "raise hand" the caption then turns into "lower hand", which clickSelected
    // reverses.
    const auto type = static_cast<int32_t>(sender.tag());
    if (!sendFeedbackWithType(type))
        return;
    sender.setSelected(true);
    sender.setNeedsDisplay(true);
    if (type == kRaiseHand && m_viewRaiseHand)
        m_viewRaiseHand->setTitle(VPBundleHelper::localizedString("lower hand"));
}

// Creates the popover and its grid together on first use and returns the same popover afterwards.
// The grid gets its delegate before reloadData, since this controller supplies the number of cells
// and the cells themselves.
std::shared_ptr<VMPopover> VMFeedbackViewController::emojiPopover()
{
    if (m_emojiPopover)
        return m_emojiPopover;
    m_emojiPopover = VMPopover::popover();
    m_emojiPopover->setHoldWhenMouseHover(true);
    m_emojiPopover->setDelegate(self<VMFeedbackViewController>());
    m_pickView = VMEmojiPickView::pickViewWithType(isHost() ? VMEmojiPickView::kGridWithCounts : VMEmojiPickView::kPlainGrid);
    m_pickView->setDelegate(self<VMFeedbackViewController>());
    m_pickView->reloadData();
    m_emojiPopover->setContentView(m_pickView);
    return m_emojiPopover;
}

void VMFeedbackViewController::showEmojiPopoverAtHostView(const ui::ViewRef& hostView)
{
    if (auto popover = emojiPopover())
        popover->showAtHostView(hostView, true);
}

// Any show still waiting is cancelled first, so at most one is pending. The button is held weakly,
// and if it is gone when the delay ends, nothing opens.
void VMFeedbackViewController::feedbackButtonBeginHover(VMFeedbackButton& button)
{
    if (!m_viewEmoj || m_viewEmoj->button().get() != &button)
        return;
    m_delayedShow.cancelAll();
    std::weak_ptr<VMFeedbackButton> weakButton = button.self<VMFeedbackButton>();
    m_delayedShow.afterDelay(kPopoverDelay, [this, weakButton] {
        if (auto host = weakButton.lock())
            showEmojiPopoverAtHostView(host);
    });
}

// Cancelling the pending show means that a pointer merely passing over "more" opens nothing. A
// popover already open is asked to close after the same delay, which leaves time to move the
// pointer onto it.
void VMFeedbackViewController::feedbackButtonEndHover(VMFeedbackButton& button)
{
    if (!m_viewEmoj || m_viewEmoj->button().get() != &button)
        return;
    m_delayedShow.cancelAll();
    if (auto popover = emojiPopover())
        popover->disappearWithDaley(kPopoverDelay);
}

size_t VMFeedbackViewController::numberOfEmojisInPickView(VMEmojiPickView&) { return std::size(kEmojiCells); }

// Returns null for an index past the table. The click is bound to the handler the strip uses, so
// the tag set here travels the same path as a strip button's. Whether the cell draws its title is
// settled by the role at the time it is made.
std::shared_ptr<VMEmojiItemView> VMFeedbackViewController::pickView(VMEmojiPickView&, size_t index)
{
    if (index >= std::size(kEmojiCells))
        return nullptr;
    const auto& emoji = kEmojiCells[index];
    auto cell = VMEmojiItemView::itemWithEmoji(VPConfImageHelper::getConfImage(emoji.image));
    cell->setToolTip(VPBundleHelper::localizedString(emoji.toolTip));
    cell->setTag(emoji.tag);
    cell->setDrawTitle(isHost());
    cell->setTitle("");
    ui::bindAction(cell, self<VMFeedbackViewController>(), &VMFeedbackViewController::feedbackBottonClicked,
                   "feedbackBottonClicked:");
    return cell;
}

void VMFeedbackViewController::popoverWillShow(VMPopover&)
{
    if (m_pickView)
        for (const auto& cell : m_pickView->emojiItems())
            cell->updateByFeedback();
}

// Brings the "more" button back in line with the feedback itself: it stays selected only if
// hasEmojiFeedback says so, whatever its look was while the popover was open.
void VMFeedbackViewController::popoverDidDisappeared(VMPopover&)
{
    if (m_viewEmoj && m_viewEmoj->button()) {
        m_viewEmoj->button()->setSelected(hasEmojiFeedback());
        m_viewEmoj->button()->setNeedsDisplay(true);
    }
}
