/*
 * Registers tip windows in m_indicatorTipArray and looks after them until they are removed by tag,
 * by window, all together or by a timer. showIndicatorTip attaches a window to its parent and may
 * schedule its removal; showing a registered window again cancels that removal and moves it to its
 * current anchor. Anchors are worked out from the tag by asking the toolbar, audio or sharing
 * managers. The removal methods take a window out of the array before closing it, so a late timer
 * finds nothing to do.
 */
#include <algorithm>

#include "VCommonUI/VMTipWindow.h"
#include "audio/VMAudioMgr.h"
#include "base/RunLoop.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/TipAnchorPoint.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "ui/WindowConstants.h"

// Indicator tips: tip windows that any part of the meeting hands over under
// a tag, shown as children of a parent, removed after a delay, re-anchored
// when their controls move, and clicked.

namespace {

constexpr const char* kRemoveIndicatorTipKey = "removeIndicatorTipWithWindow:";
// Delays up to this value, including zero and negative ones, mean that the tip has no timed
// removal.
constexpr float kNoIndicatorDelay = 0.000001f;

} // namespace

void VPConfToolbarTipsMgr::showIndicatorTip(const std::shared_ptr<VMTipWindow>& window, const ui::WindowRef& parent,
                                            float delayHide)
{
    if (!window)
        return;
    // A window already registered under its tag is not added again. Its old timer is cancelled
    // first, since that would otherwise remove the tip before the new delay is over.
    if (getIndicatorTipWithTag(window->tag()) == window) {
        cancelIndicatorRemoval(window);
        updateIndicatorTipWithTag(window->tag());
    } else {
        m_indicatorTipArray.push_back(window);
    }
    // A window moving to another parent is detached from the old one first. The next test attaches
    // it when it has no parent left, so a window already under the right parent is not added
    // twice.
    auto current = window->parentWindow();
    if (current && current != parent)
        current->removeChildWindow(window.get());
    if (parent && !window->parentWindow())
        parent->addChildWindow(window, ui::WindowOrderingMode::Above);
    if (!window->isVisible())
        window->orderFront();
    if (delayHide <= kNoIndicatorDelay)
        return;
    if (auto* loop = base::RunLoop::main()) {
        std::weak_ptr<VPConfToolbarTipsMgr> weak = weakSelf<VPConfToolbarTipsMgr>();
        // Manager, key and window together identify this pending call, which is how
        // cancelIndicatorRemoval can withdraw it for one window and leave the others. The closure
        // holds the manager weakly, so a waiting timer does not prolong its life, but it holds the
        // window strongly.
        loop->performAfterDelay(std::weak_ptr<const void>(shared_from_this()), kRemoveIndicatorTipKey, base::Value(window),
                                delayHide, [weak, window] {
                                    if (auto manager = weak.lock())
                                        manager->removeIndicatorTipWithWindow(window);
                                });
    }
}

// The object, key and window have to match those that showIndicatorTip scheduled with, or the
// pending removal stays in place.
void VPConfToolbarTipsMgr::cancelIndicatorRemoval(const std::shared_ptr<VMTipWindow>& window)
{
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(static_cast<const base::Object*>(this), kRemoveIndicatorTipKey, base::Value(window));
}

// Expects a non-null window that the caller has already taken out of m_indicatorTipArray. It is
// detached from its parent before it is cleaned up and ordered out.
void VPConfToolbarTipsMgr::closeIndicatorWindow(const std::shared_ptr<VMTipWindow>& window)
{
    if (auto parent = window->parentWindow())
        parent->removeChildWindow(window.get());
    window->cleanUp();
    window->orderOut();
}

void VPConfToolbarTipsMgr::removeIndicatorTipWithTag(long tag)
{
    auto found = std::ranges::find_if(m_indicatorTipArray, [tag](const auto& window) { return window->tag() == tag; });
    if (found == m_indicatorTipArray.end())
        return;
    // The copy keeps the window alive once the array has dropped its reference.
    auto window = *found;
    m_indicatorTipArray.erase(found);
    closeIndicatorWindow(window);
}

void VPConfToolbarTipsMgr::removeIndicatorTipWithWindow(const std::shared_ptr<VMTipWindow>& window)
{
    auto found = std::ranges::find(m_indicatorTipArray, window);
    // An unknown window is ignored. This is the normal case when a timer fires for a tip that was
    // already removed by its tag.
    if (!window || found == m_indicatorTipArray.end())
        return;
    m_indicatorTipArray.erase(found);
    closeIndicatorWindow(window);
}

void VPConfToolbarTipsMgr::removeAllIndicatorTip()
{
    // The array is emptied before any window closes, so code that runs during closing sees no
    // registered tips and cannot disturb this loop.
    auto windows = std::exchange(m_indicatorTipArray, {});
    for (const auto& window : windows)
        closeIndicatorWindow(window);
}

std::shared_ptr<VMTipWindow> VPConfToolbarTipsMgr::getIndicatorTipWithTag(long tag) const
{
    // Tag 0 names no single tip, so it finds nothing here, while updateIndicatorTipWithTag takes
    // it to mean every tip.
    if (tag == 0)
        return nullptr;
    auto found = std::ranges::find_if(m_indicatorTipArray, [tag](const auto& window) { return window->tag() == tag; });
    return found == m_indicatorTipArray.end() ? nullptr : *found;
}

void VPConfToolbarTipsMgr::updateIndicatorTipWithTag(long tag)
{
    // The loop runs over a copy, so changes to the registered array during redisplay do not affect
    // it. A non-zero tag stops after its first match.
    const auto windows = m_indicatorTipArray;
    for (const auto& window : windows) {
        if (tag != 0 && window->tag() != tag)
            continue;
        const int side = window->side();
        window->setPoint(tip_anchor::pointOfSide(getTipArrowBaseRectWithTag(window->tag()), side), side);
        window->reDisplay();
        if (tag != 0)
            return;
    }
}

// Gives the rectangle a tip's arrow points at. An unknown tag or a missing manager gives the zero
// rectangle, so callers always get a value. The two call-hold tags differ in where the audio
// button is: on the toolbar or on the sharing bar.
ui::Rect VPConfToolbarTipsMgr::getTipArrowBaseRectWithTag(long tag) const
{
    auto controller = managers::toolbarController();
    switch (tag) {
    case kLiveStreamTipTag: {
        auto container = controller ? controller->buttonContainer() : nullptr;
        return container ? container->liveStreamTipRect() : ui::Rect();
    }
    case kWaitingRoomTipTag:
        return controller ? controller->participantButtonFrame() : ui::Rect();
    case kJoinAudioTipTag: {
        auto audio = managers::audioMgr();
        return audio ? audio->joinComputerButtonFrame() : ui::Rect();
    }
    case kSelectDeviceTipTag:
        return controller ? controller->audioOptionMenuButtonFrame() : ui::Rect();
    case kCallHoldsAudioToolbarTipTag:
        return controller ? controller->audioOptionButtonFrame() : ui::Rect();
    case kCallHoldsAudioFitBarTipTag: {
        auto fit = managers::getFitMgr();
        return fit ? fit->audioOptionButtonFrame() : ui::Rect();
    }
    case kTempUnmuteTipTag:
        return tempUnmuteAnchor();
    default:
        return {};
    }
}

// What a click does depends on the tag. The live-stream click is passed to the button container
// and the tip is not removed here; the device tip is removed and its choice marked as done; the
// call-hold tips are just removed. Other tags do nothing.
void VPConfToolbarTipsMgr::onIndicatorTipAction(long tag)
{
    switch (tag) {
    case kLiveStreamTipTag: {
        auto controller = managers::toolbarController();
        if (auto container = controller ? controller->buttonContainer() : nullptr)
            container->onLiveStreamTipClicked();
        break;
    }
    case kSelectDeviceTipTag:
        removeIndicatorTipWithTag(kSelectDeviceTipTag);
        if (auto* helper = VPConfHelper::sharedConfHelper())
            helper->setSelectAuduioDeviceDone();
        break;
    case kCallHoldsAudioToolbarTipTag:
    case kCallHoldsAudioFitBarTipTag:
        removeIndicatorTipWithTag(tag);
        break;
    default:
        break;
    }
}
