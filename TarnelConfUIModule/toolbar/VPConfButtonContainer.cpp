/*
 * Lays out the strip of meeting indicators and buttons and takes it apart at the end. Updates
 * change single elements and then call relayoutUI, which gets a rectangle from the layout manager
 * and hands it to layoutInRect. There the right-hand group goes first, because the width it leaves
 * over decides where the flow group wraps; the centred elements are placed independently of both.
 * Elements are found by tag at each pass, so one that does not exist is simply skipped.
 */
#include "toolbar/VPConfButtonContainer.h"

#include <cmath>

#include "VCommonUI/VMButton.h"
#include "base/RunLoop.h"
#include "business/IQorConfContext.h"
#include "core/MeetingManagers.h"
#include "core/VMTimer.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "ui/Window.h"
#include "video/VPConfLayoutMgr.h"

namespace {

// The flow group in the order it fills the rows.
constexpr long kIndicatorFlowOrder[] = { VPConfButtonContainer::kKubiTag, VPConfButtonContainer::kE2ETag,
                                         VPConfButtonContainer::kLeaderModeTag, VPConfButtonContainer::kBacktoSharingTag,
                                         VPConfButtonContainer::kUnlockTag, VPConfButtonContainer::kOriginalSoundTag,
                                         VPConfButtonContainer::kRecordingViewTag, VPConfButtonContainer::kLiveStreamTag,
                                         VPConfButtonContainer::kRecordingIndicatorTag, VPConfButtonContainer::kCameraTag };
// Space kept beside each element, and below it the left edge at which a wrapped row starts.
constexpr float kIndicatorGap = 5;
constexpr float kIndicatorRowStart = 10;

} // namespace

std::shared_ptr<VPConfButtonContainer> VPConfButtonContainer::create(const ui::Rect& frame,
                                                                     const std::shared_ptr<VPConfToolbarController>& controller)
{
    std::shared_ptr<VPConfButtonContainer> strip(new VPConfButtonContainer(frame));
    strip->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    strip->m_toolbarController = controller;
    return strip;
}

// The shared timers must not be left with an observer that has been destroyed.
VPConfButtonContainer::~VPConfButtonContainer() { VMTimer::removeObserverFromSharedTimers(this); }

ui::WindowRef VPConfButtonContainer::getCurrentWindow() const { return window(); }

void VPConfButtonContainer::onConfReady()
{
    if (shouldShowE2EView())
        showE2EView();
    // Reset before updateLiveStreamView runs, so that a value from earlier does not carry over.
    m_isLiveSteamTipShowed = false;
    updateLiveStreamView();
    updateOriginalSoundButton(false);
    updateTimeClockStatus();
    updateWatermarkName();
    // Comes last because it ends in a relayout, which then measures the elements the calls above
    // have updated.
    updateUI();
}

void VPConfButtonContainer::updateUI()
{
    VPConfHelper* helper = VPConfHelper::sharedConfHelper();
    // Without a helper the strip is shown.
    setHidden(helper && helper->isInSilentMode());
    auto main = managers::mainUIMgr();
    if (main && main->isShowSharingWithSplitView()) {
        auto uiMgr = managers::uiMgr();
        bool dual = uiMgr && uiMgr->isDualMode();
        // The button survives in split view only if the user is not in dual mode, a share is being
        // received and the main window shows video. This block can only hide it, never bring it
        // back.
        if (dual || !helper || !helper->isReceivingSharing() || !main->isWindowShowingVideo())
            hideBacktoSharingButton();
    }
    updateShowSelfView();
    relayoutUI();
}

void VPConfButtonContainer::updateAllButtons()
{
    updateE2EView(false);
    updateLeaderShipStatus(false);
    updateBacktoSharingButton(false);
    updateUnlockButton(false);
    // One pass after all four updates, since the width of any of them can shift the elements that
    // follow.
    relayoutUI();
}

void VPConfButtonContainer::onUserUpdated()
{
    updateKubiButton();
    updateShowSelfView();
    relayoutUI();
}

void VPConfButtonContainer::relayoutUI()
{
    auto layout = managers::layoutMgr();
    // Without a layout manager the rectangle is empty, and without a superview the width for
    // centring is 0.
    ui::Rect rect = layout ? layout->getButtonsContainerViewResizingRect(window()) : ui::Rect();
    auto parent = superview();
    layoutInRect(rect, parent ? parent->bounds().size.width : 0);
}

void VPConfButtonContainer::layoutInRect(const ui::Rect& rect, double superWidth)
{
    float rowWidth = static_cast<float>(rect.size.width);
    // Passes rowWidth by reference: it comes back reduced to the left edge of the right-hand
    // group, and the flow group must use that reduced value.
    float leaveWidth = placeRightHandGroup(rect, rowWidth);
    int rows = placeFlowGroup(rowWidth, leaveWidth);
    placeCentredElements(rect, superWidth);
    // rows is the index of the last row used, counted from 0, so one wrap gives 1 and a height of
    // 72.
    setFrame(ui::Rect(rect.origin.x, rect.origin.y, rect.size.width, (rows + 1) * 36.0));
}

// Show self view and the watermark take room from the flow group; the clock
// only moves the right-hand edge.
float VPConfButtonContainer::placeRightHandGroup(const ui::Rect& rect, float& rowWidth)
{
    // Tracks the room still free in the first row. The flow group derives its x from rowWidth
    // minus this value, so the two must be reduced together.
    float leaveWidth = rowWidth - kIndicatorRowStart;
    const float height = static_cast<float>(rect.size.height);
    for (long tag : { kShowSelfViewTag, kWatermarkTag, kTimeClockTag }) {
        ui::ViewRef element = viewWithTag(tag);
        if (!element || element->isHidden())
            continue;
        const float w = static_cast<float>(element->frame().size.width);
        const float h = static_cast<float>(element->frame().size.height);
        float x;
        // In a strip 600 wide with only a clock of 50, rowWidth drops to 550, the clock starts at
        // 545 and leaveWidth ends at 540, so the first flow element starts at 10.
        if (tag == kTimeClockTag) {
            rowWidth -= w;
            x = rowWidth - kIndicatorGap;
        } else {
            // A watermark 80 wide in the same strip lands at 515, and rowWidth becomes 515 too,
            // which keeps the next element to its left.
            x = rowWidth - w - kIndicatorGap;
            rowWidth -= w + kIndicatorGap;
        }
        leaveWidth -= w;
        element->setFrame(ui::Rect(x, (height - h) / 2, w, h));
    }
    return leaveWidth;
}

int VPConfButtonContainer::placeFlowGroup(float rowWidth, float leaveWidth)
{
    auto layout = managers::layoutMgr();
    const float rowHeight = layout ? static_cast<float>(layout->getButtonsContainerViewHeight()) : 36.0f;
    int row = 0;
    for (long tag : kIndicatorFlowOrder) {
        ui::ViewRef element = viewWithTag(tag);
        if (!element || element->isHidden())
            continue;
        float x = 0;
        float y = 0;
        const float w = static_cast<float>(element->frame().size.width);
        const float h = static_cast<float>(element->frame().size.height);
        // Updates row and the local leaveWidth by reference, so the elements have to be visited in
        // order; each position depends on those before it.
        calculationPosition(row, rowWidth, rowHeight, leaveWidth, x, y, w, h);
        element->setFrame(ui::Rect(x, y, w, h));
        // The "streaming live" tip follows the live-stream mark.
        if (tag == kLiveStreamTag)
            if (auto tips = stripTipsMgr())
                tips->updateIndicatorTipWithTag(VPConfToolbarTipsMgr::kLiveStreamTipTag);
    }
    return row;
}

// Puts one element on the current row or wraps. With rowWidth 300 and leaveWidth 290, an element
// of 200 fits (290 - 5 - 200 = 85) and starts at 10. The next, 100 wide, does not fit in 85, so it
// opens row 1 at x 10 and leaves 185. With rows of 36 and a height of 20 its y is 44.
void VPConfButtonContainer::calculationPosition(int& row, float rowWidth, float rowHeight, float& leaveWidth, float& xPos,
                                                float& yPos, float width, float height)
{
    if (leaveWidth - kIndicatorGap - width >= 0) {
        xPos = rowWidth - leaveWidth;
        leaveWidth -= width + kIndicatorGap;
    } else {
        // There is no second test after wrapping, so an element wider than a whole row is still
        // placed; it leaves a negative remainder, which sends the next one to a new row.
        ++row;
        xPos = kIndicatorRowStart;
        leaveWidth = rowWidth - kIndicatorRowStart - (width + kIndicatorGap);
    }
    yPos = static_cast<float>(row) * rowHeight + (rowHeight - height) / 2;
}

void VPConfButtonContainer::placeCentredElements(const ui::Rect& rect, double superWidth)
{
    const double rowWidth = rect.size.width;
    for (long tag : { kNoVideoUserTag, kTalkingUserTag }) {
        ui::ViewRef element = viewWithTag(tag);
        // Only missing elements are skipped; hidden ones are placed too, unlike in the two groups
        // above.
        if (!element)
            continue;
        ui::Size size = element->frame().size;
        // Capping the width first keeps the clamp below from going negative. The element is
        // centred in the superview, then pulled back inside the strip: with a superview of 1000, a
        // strip of 600 and a width of 300, x is 350, ends at 650 and is moved to 300.
        double w = size.width > rowWidth ? std::floor(rowWidth) : size.width;
        double x = (superWidth - w) / 2;
        if (x + w > rowWidth)
            x = std::floor(rowWidth - w);
        element->setFrame(ui::Rect(x, 0, w, size.height));
    }
    for (long tag : { kBroadcastTag, kBOUnassignTag }) {
        ui::ViewRef element = viewWithTag(tag);
        if (!element)
            continue;
        // These two are centred in the strip itself, in both directions, using its full width and
        // not the part left by the right-hand group.
        ui::Size size = element->frame().size;
        element->setFrame(ui::Rect((rowWidth - size.width) / 2, (rect.size.height - size.height) / 2, size.width, size.height));
    }
}

void VPConfButtonContainer::cleanUp()
{
    // Timers, subscriptions and delayed calls are stopped before any view is removed, so that none
    // of them fires into a half-dismantled strip.
    stopTimer();
    if (VMTimer* timer = VMTimer::shareTimer_1_0())
        timer->removeObserver(this);
    m_subscriptions.cancelAll();
    // The pending calls are identified by this object's address, so the same pointer must have
    // been used to schedule them.
    if (base::RunLoop* loop = base::RunLoop::main())
        loop->cancelPerforms(static_cast<const void*>(this));
    for (long tag : { kUnlockTag, kBacktoSharingTag, kLeaderModeTag, kKubiTag, kTimeClockTag, kWatermarkTag, kShowSelfViewTag,
                      kBOUnassignTag }) {
        ui::ViewRef element = viewWithTag(tag);
        if (!element)
            continue;
        if (auto button = std::dynamic_pointer_cast<VMButton>(element)) {
            // Target and action are cleared before the button is removed, so that one still
            // referenced elsewhere cannot call back into the strip.
            button->setTarget({});
            button->setAction({}, "");
            button->cleanUp();
        }
        element->removeFromSuperview();
    }
    // These elements are not in the tag list above, because each has its own removal method.
    removeRecordingView();
    removeLiveStreamView();
    removeNoVideoUserCountButton();
    removeActiveTalkingView();
    closeMenu();
    m_toolbarController.reset();
}
