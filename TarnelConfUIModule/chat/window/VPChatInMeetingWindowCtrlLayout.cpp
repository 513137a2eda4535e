// The chat view's split: the input area keeps between 80 and 150 points, a
// taller window gives its room to the messages, a shorter one takes it from
// the input first.
#include "chat/window/VPChatInMeetingWindowCtrl.h"

#include <algorithm>

#include "VCommonUI/VMChatTextView.h"
#include "chat/VPChatInMeetingTextView.h"
#include "chat/window/VPChatBackViews.h"
#include "chat/window/VPChatInfoBackgroundView.h"
#include "ui/ClipView.h"
#include "ui/ScrollView.h"

namespace {

// Keeps the split between messages and input inside m_chatInfoView. The split view's callbacks
// bound the divider, answer whether a part may collapse and share out the height on a resize,
// while relayoutChatUI moves the divider when the input has left its range. The callbacks first
// compare the split view they get with m_chatInfoView, and another one gets the neutral answer.
// Positions count from the messages' end, so the input's height is what remains beyond the
// divider.
bool isWithin(double value, double low, double high)
{
    return value >= low && value <= high;
}

void fitToClipView(ui::View& textView, const ui::ScrollView& scrollView)
{
    auto frame = textView.frame();
    // One point narrower than the visible area; origin and height stay as they were.
    frame.size.width = scrollView.contentView()->frame().size.width - 1;
    textView.setFrame(frame);
}

} // namespace

double VPChatInMeetingWindowCtrl::constrainMaxCoordinate(ui::SplitView& splitView, double proposedMaximum, long)
{
    // The input's minimum sets the divider's maximum: in a view 500 high with a minimum of 80 the
    // divider stops at 420. A view no taller than the minimum gives no positive limit, and the
    // proposed value stands.
    const double limit = splitView.frame().size.height - kInputMinHeight;
    return &splitView == m_chatInfoView.get() && limit > 0 ? limit : proposedMaximum;
}

double VPChatInMeetingWindowCtrl::constrainMinCoordinate(ui::SplitView& splitView, double proposedMinimum, long)
{
    // The mirror case: 500 less the maximum of 150 lets the divider go no lower than 350.
    const double limit = splitView.frame().size.height - kInputMaxHeight;
    return &splitView == m_chatInfoView.get() && limit > 0 ? limit : proposedMinimum;
}

bool VPChatInMeetingWindowCtrl::shouldHideDividerAtIndex(ui::SplitView& splitView, long)
{
    return &splitView == m_chatInfoView.get();
}

bool VPChatInMeetingWindowCtrl::canCollapseSubview(ui::SplitView& splitView, ui::View& subview)
{
    if (&splitView != m_chatInfoView.get())
        return false;
    // The height test applies to whichever part is asked about, messages as well as input.
    return isBlockedAttendee() || subview.frame().size.height < 90;
}

bool VPChatInMeetingWindowCtrl::shouldAdjustSizeOfSubview(ui::SplitView& splitView, ui::View& subview)
{
    if (&splitView != m_chatInfoView.get())
        return true;
    // A side effect of the question: the text views are refitted to their clip views whenever this
    // split view asks.
    adjustTextviewSize();
    if (&subview != m_inputBackView.get())
        return true;
    // While m_cannotChangeSplitView is set, as takeBackChatView does during a move, the input
    // refuses automatic resizing.
    return !m_cannotChangeSplitView && isWithin(subview.frame().size.height, kInputMinHeight, kInputMaxHeight);
}

bool VPChatInMeetingWindowCtrl::resizeSubviewsWithOldSize(ui::SplitView& splitView, ui::Size)
{
    if (&splitView != m_chatInfoView.get())
        return false;
    const auto frame = splitView.frame();
    const double height = frame.size.height;
    const double width = frame.size.width;
    if (m_inputBackView->isHidden()) {
        m_chatInfoBackgroundView->setFrame(splitView.bounds());
        return true;
    }
    const double thickness = splitView.dividerThickness();
    double input = std::clamp(m_inputBackView->frame().size.height, kInputMinHeight, kInputMaxHeight);
    // With height 400, divider 1, messages 349 and input 100, delta is -50; the input drops to 80,
    // not 50, and the messages get 319. A positive delta leaves the input alone, so the messages
    // take the gain.
    const double delta = height - (m_chatInfoBackgroundView->frame().size.height + input + thickness);
    if (delta <= 0)
        input = std::max(input + delta, kInputMinHeight);
    m_inputBackView->setFrame(ui::Rect(0, height - input, width, input));
    m_chatInfoBackgroundView->setFrame(ui::Rect(0, 0, width, height - input - thickness));
    return true;
}

void VPChatInMeetingWindowCtrl::relayoutChatUI()
{
    // A collapsed input is left alone, since its height must not be taken for one that is merely
    // too small.
    if (!m_chatInfoView || m_chatInfoView->isSubviewCollapsed(m_inputBackView.get()))
        return;
    const double input = m_inputBackView->frame().size.height;
    const double height = m_chatInfoView->frame().size.height;
    if (input > kInputMaxHeight)
        m_chatInfoView->setPosition(height - kInputMaxHeight, 0);
    else if (input < kInputMinHeight)
        m_chatInfoView->setPosition(height - kInputMinHeight, 0);
}

void VPChatInMeetingWindowCtrl::adjustTextviewSize()
{
    if (m_textView && m_textScrollView)
        fitToClipView(*m_textView, *m_textScrollView);
    if (m_inputTextView && m_inputScrollView)
        fitToClipView(*m_inputTextView, *m_inputScrollView);
}
