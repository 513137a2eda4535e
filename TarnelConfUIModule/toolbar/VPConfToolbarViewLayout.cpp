// The meeting toolbar's layout: which wanted buttons fit its width, and where
// every visible button goes.
#include "toolbar/VPConfToolbarView.h"

#include <cmath>

#include "breakout/VMBreakoutSessionMgr.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/view/VPConfToolbarTags.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "video/VPConfLayoutMgr.h"

namespace {

using namespace toolbar_tag;

// The order is both left to right on screen and the order in which `updateButtonState` hands out
// space.
constexpr long kLeftGroup[] = { kAudioSettings, kAudio, kAudioArrow, kVideo, kVideoArrow };
// Used only to add up widths, so the order has no effect. Leave and More are included although
// they are placed separately from the wanted centre buttons' fitting.
constexpr long kWantedCentre[] = { kLeave, kInvite, kParticipants, kShare, kShareArrow, kChat, kRecord, kQA,
                                   kPolling, kBreakoutRooms, kRaiseHand, kClosedCaption, kSupport, kMore };
// The left margin, and the gap between the left group and the rest.
constexpr double kLeftMargin = 5;
constexpr double kGroupGap = 12;

// All flags stay false when the helper or breakout manager is absent, which lays the toolbar out
// as for an ordinary meeting.
struct MeetingKind {
    bool webinar { false };
    bool breakoutRoom { false };
    bool viewOnly { false };
};

MeetingKind readMeetingKind()
{
    MeetingKind kind;
    if (auto* helper = VPConfHelper::sharedConfHelper()) {
        kind.webinar = helper->isWebinar();
        kind.viewOnly = helper->isViewOnly();
    }
    auto breakout = managers::BOMgr();
    kind.breakoutRoom = breakout && breakout->isBOSession();
    return kind;
}

} // namespace

// Counts only a button that is showing now. The rounding matches the step in `placeButton`: a
// width of 40.2 becomes 42 in both, so measured and placed widths agree.
double VPConfToolbarView::getViewWidthIgnoreHiddenByTag(long tag)
{
    auto found = button(tag);
    return !found || found->isHidden() ? 0 : std::ceil(found->frame().size.width + 1);
}

// Counts a button whose bit is set in `m_buttonState`, even if it is hidden at the moment. This is
// the width it would need, not the width it takes.
double VPConfToolbarView::getViewWidthByTag(long tag)
{
    auto found = button(tag);
    return !found || !(m_buttonState & bitOf(tag)) ? 0 : std::ceil(found->frame().size.width + 1);
}

// Reads the current hidden flags, so in `relayoutUI` it reflects the visibility left by the
// previous pass.
double VPConfToolbarView::getMinWidthNeededForToolbar()
{
    double width = kLeftMargin;
    for (long tag : kLeftGroup)
        width += getViewWidthIgnoreHiddenByTag(tag);
    return width + kGroupGap + getViewWidthIgnoreHiddenByTag(kMore) + getViewWidthIgnoreHiddenByTag(kLeave);
}

// The width needed to show every wanted button. `updateButtonState` asks for it only when More's
// bit is clear, so More adds 0 there and the answer decides whether More is needed.
float VPConfToolbarView::getTotalWidthNeededForToolbar()
{
    float width = static_cast<float>(kLeftMargin);
    for (long tag : kLeftGroup)
        width += static_cast<float>(getViewWidthByTag(tag));
    width += static_cast<float>(kGroupGap);
    for (long tag : kWantedCentre)
        width += static_cast<float>(getViewWidthByTag(tag));
    return width;
}

// Leave is left out because it is pinned to the right edge. The tags must cover those
// `relayoutUIForNormal` places in the centre, or the group would sit off centre; the hidden flags
// must already be up to date.
float VPConfToolbarView::getCenterButtonsWidth()
{
    float width = 0;
    for (long tag : { kInvite, kParticipants, kShare, kShareArrow, kChat, kRecord, kQA, kPolling, kMore, kBreakoutRooms,
                      kRaiseHand, kClosedCaption, kSupport })
        width += static_cast<float>(getViewWidthIgnoreHiddenByTag(tag));
    return width;
}

// The order matters: `updateButtonState` measures the new bounds, `relayoutUIForNormal` skips what
// that step hid, and the tips move last because they hang from the final button positions.
void VPConfToolbarView::relayoutUI()
{
    auto layout = managers::layoutMgr();
    ui::Rect rect = layout ? layout->getToolbarViewResizingRect(window()) : ui::Rect();
    rect.size.width = std::max(rect.size.width, getMinWidthNeededForToolbar());
    setFrame(rect);
    updateButtonState();
    relayoutUIForNormal();
    if (auto tips = managers::tipsMgr())
        tips->updateWindowTipPosition();
}

// A centre button that is wanted shows while every centre button before it
// fitted; the first that does not fit hides all that follow, unless it may
// give way alone (`canBreak` NO).
void VPConfToolbarView::showOrHideCenterButton(long tag, bool& allFitted, float& space, bool canBreak)
{
    auto found = button(tag);
    // An unwanted button is left exactly as it is: neither its hidden flag nor the remaining space
    // changes.
    if (!found || !(m_buttonState & bitOf(tag)))
        return;
    const float width = static_cast<float>(found->frame().size.width) + 1;
    if (allFitted && space - width >= 0) {
        found->setHidden(false);
        space -= width;
        return;
    }
    // With 100 points left and widths 60, 50 and 30, the first takes 61 and leaves 39, the second
    // needs 51 and is hidden, and the third is hidden too although its 31 would fit. Had the
    // second passed `canBreak` as false, the third would show.
    found->setHidden(true);
    if (canBreak)
        allFitted = false;
}

void VPConfToolbarView::updateButtonState()
{
    float space = std::floor(static_cast<float>(bounds().size.width));
    const MeetingKind kind = readMeetingKind();
    if (auto more = button(kMore)) {
        const float width = static_cast<float>(more->frame().size.width);
        // More shows if it is wanted in its own right, or if the wanted buttons do not all fit.
        // Its room is taken first, so the buttons handled below cannot use it up.
        if (m_buttonState & bitOf(kMore)) {
            space -= width + 1;
            more->setHidden(false);
        } else if (space >= getTotalWidthNeededForToolbar()) {
            more->setHidden(true);
        } else {
            more->setHidden(false);
            space -= width;
        }
    }
    // The left group is served before the centre. One that does not fit is hidden without stopping
    // the rest, so a narrower one after it may still show.
    for (long tag : kLeftGroup) {
        auto found = button(tag);
        if (!found || !(m_buttonState & bitOf(tag)))
            continue;
        const float width = static_cast<float>(found->frame().size.width) + 1;
        found->setHidden(space - width < 0);
        if (space - width >= 0)
            space -= width;
    }
    // The gap is taken even when little is left. Space may go negative, and then every wanted
    // centre button fails the fit test and is hidden.
    space -= static_cast<float>(kGroupGap);
    // Leave is not hidden for lack of room; it only reduces what the centre buttons can use.
    if (auto leave = button(kLeave); leave && !leave->isHidden())
        space -= static_cast<float>(leave->frame().size.width) + 1;

    bool allFitted = true;
    // Hides a wanted button without touching `allFitted` or `space`, so later ones keep their
    // chance. Its bit stays set, which makes `isInMoreMenu` true for it.
    auto hideOutright = [&](long tag) {
        if (auto found = button(tag); found && (m_buttonState & bitOf(tag)))
            found->setHidden(true);
    };
    // From here the order of calls is the order of priority, not the order on screen: Share is
    // fitted first, Support last. `allFitted` and `space` carry over from call to call.
    showOrHideCenterButton(kShare, allFitted, space);
    showOrHideCenterButton(kShareArrow, allFitted, space);
    if (kind.breakoutRoom || kind.webinar)
        hideOutright(kInvite);
    else
        showOrHideCenterButton(kInvite, allFitted, space);
    showOrHideCenterButton(kParticipants, allFitted, space);
    // View-only attendees get chat ahead of Q&A and polling. Raise hand may be dropped by itself
    // without hiding the buttons that follow.
    if (kind.viewOnly) {
        showOrHideCenterButton(kChat, allFitted, space);
        showOrHideCenterButton(kRaiseHand, allFitted, space, false);
    }
    showOrHideCenterButton(kQA, allFitted, space);
    showOrHideCenterButton(kPolling, allFitted, space);
    if (!kind.viewOnly)
        showOrHideCenterButton(kChat, allFitted, space);
    if (kind.webinar)
        hideOutright(kRecord);
    else
        showOrHideCenterButton(kRecord, allFitted, space);
    showOrHideCenterButton(kClosedCaption, allFitted, space);
    showOrHideCenterButton(kBreakoutRooms, allFitted, space);
    showOrHideCenterButton(kSupport, allFitted, space);
}

// Centres the button vertically and moves `x` past it: in a height of 50, a 40.2 by 30 button goes
// to y 10 and advances `x` by 42. A hidden or missing button leaves no gap.
void VPConfToolbarView::placeButton(long tag, double& x, double height)
{
    auto found = button(tag);
    if (!found || found->isHidden())
        return;
    const ui::Size size = found->frame().size;
    found->setFrameOrigin(ui::Point { x, (height - size.height) * 0.5 });
    x += std::ceil(size.width + 1);
}

void VPConfToolbarView::relayoutUIForNormal()
{
    const double height = bounds().size.height;
    double x = 0;
    for (long tag : kLeftGroup)
        placeButton(tag, x, height);
    double right = bounds().size.width;
    if (auto leave = button(kLeave); leave && !leave->isHidden()) {
        const ui::Size size = leave->frame().size;
        // Leave sits flush with the right edge, and `right` then becomes the limit for the centre
        // group.
        leave->setFrameOrigin(ui::Point { right - size.width, (height - size.height) * 0.5 });
        right -= size.width;
    }
    right = std::floor(right);
    // Centres the group in the room between the left buttons and Leave. With `x` at 210, `right`
    // at 800 and a group 390 wide, it starts at (1010 - 390) / 2 = 310 and ends at 700, leaving
    // 100 on each side.
    x = std::ceil((static_cast<float>(right) + static_cast<float>(x) - getCenterButtonsWidth()) * 0.5f);
    const bool viewOnly = readMeetingKind().viewOnly;
    placeButton(kInvite, x, height);
    placeButton(kParticipants, x, height);
    if (viewOnly) {
        placeButton(kChat, x, height);
        placeButton(kRaiseHand, x, height);
    }
    // The sequence of placements in this method is the one the More menu follows for hidden
    // buttons, so a change of order here belongs in `addHiddenButtonItems` and `addLastItems` as
    // well.
    for (long tag : { kQA, kPolling, kShare, kShareArrow })
        placeButton(tag, x, height);
    if (!viewOnly)
        placeButton(kChat, x, height);
    for (long tag : { kRecord, kClosedCaption, kBreakoutRooms, kSupport, kMore })
        placeButton(tag, x, height);
}
