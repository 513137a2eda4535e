/*
 * Builds, attaches and takes down the toolbar's tip windows. Each button tip lives in its own
 * member: the first show makes the window and hangs it on the parent, later shows reuse it, and
 * hiding empties the member so that the next show builds a new one. Delayed hides go through the
 * main run loop and hold the manager only weakly. The visibility queries tell the toolbar
 * controller whether a tip should keep the toolbar up. cleanup cancels pending work first and then
 * closes every kind of tip.
 */
#include "toolbar/VPConfToolbarTipsMgr.h"

#include <utility>

#include "VCommonUI/VMTipWindow.h"
#include "audio/VMClosedCaptionMgr.h"
#include "base/RunLoop.h"
#include "business/IQorUser.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "dialogs/VMCMRTipWindowController.h"
#include "dialogs/VPConfFullScreenTipWindowController.h"
#include "toolbar/TipAnchorPoint.h"
#include "toolbar/tips/VPConfTipView.h"
#include "ui/Color.h"
#include "ui/View.h"
#include "ui/WindowConstants.h"

namespace {

constexpr double kButtonTipDistance = 5;

// The standard look of a button tip: a white-bordered dark bubble with a
// 25 x 15 arrow.
void applyStandardBubble(VMTipWindow& window, double viewMargin)
{
    window.setBorderColor(ui::Color::whiteColor());
    // Each channel is about 34 of 255, a very dark grey, at three quarters opacity.
    window.setViewBackgroundColor(ui::Color::colorWithDeviceRed(0.133726, 0.133752, 0.13372, 0.75));
    window.setViewMargin(viewMargin);
    window.setBorderWidth(2);
    window.setCornerRadius(8);
    window.setHasArrow(true);
    window.setDrawsRoundCornerBesizeArrow(true);
    window.setArrowBaseWidth(25);
    window.setArrowHeight(15);
    // The redraw comes last, after all the settings above have been made.
    window.reDisplay();
}

} // namespace

std::shared_ptr<VPConfToolbarTipsMgr> VPConfToolbarTipsMgr::create()
{
    std::shared_ptr<VPConfToolbarTipsMgr> manager(new VPConfToolbarTipsMgr());
    // Set-up runs once a shared pointer owns the manager, because shared_from_this, which
    // hideAfterDelay relies on, does not work inside a constructor.
    manager->initTipWindows();
    return manager;
}

VPConfToolbarTipsMgr::~VPConfToolbarTipsMgr()
{
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(static_cast<const base::Object*>(this));
}

// ---- Making, showing and hiding a button tip ----

void VPConfToolbarTipsMgr::showContentTip(TipWindowField field, const ui::ViewRef& content, double viewMargin,
                                          int side, const ui::Rect& frame, const ui::WindowRef& parent)
{
    auto& window = this->*field;
    if (!window) {
        // The anchor point is the middle of the button edge that faces the tip: the bottom edge
        // for a tip below, the top edge otherwise. It is used only when the window is made; an
        // existing window is not moved here.
        const ui::Point point = VMTipWindow::familyOfSide(side) == VMTipWindow::Family::Below
            ? tip_anchor::bottomCentre(frame)
            : tip_anchor::topCentre(frame);
        window = VMTipWindow::create(content, point, parent, side, kButtonTipDistance);
        applyStandardBubble(*window, viewMargin);
    }
    // A tip still attached to another parent is detached first, so that it does not belong to two
    // windows. With a null parent it ends up detached.
    auto current = window->parentWindow();
    if (current && current != parent)
        current->removeChildWindow(window.get());
    if (parent)
        parent->addChildWindow(window, ui::WindowOrderingMode::Above);
}

void VPConfToolbarTipsMgr::showButtonTip(const ButtonTip& tip, const ui::Rect& frame, const ui::WindowRef& parent,
                                         bool isTop)
{
    // alwaysAboveLeft wins over isTop: such a tip gets side 9 even when isTop is false, where
    // others get 1.
    const int side = tip.alwaysAboveLeft ? 9 : (isTop ? 3 : 1);
    ui::ViewRef content;
    // The view is built only when there is no window yet. A tip that already exists keeps its old
    // text and width, whatever is passed in.
    if (!(this->*tip.field))
        content = VPConfTipView::create(tip.text, tip.width);
    showContentTip(tip.field, content, tip.viewMargin, side, frame, parent);
}

void VPConfToolbarTipsMgr::hideTipWindow(TipWindowField field)
{
    // The member is emptied first, so a second hide, even one set off by the closing itself, finds
    // null and returns. The window leaves its parent before it is closed.
    auto window = std::exchange(this->*field, nullptr);
    if (!window)
        return;
    if (auto parent = window->parentWindow())
        parent->removeChildWindow(window.get());
    window->cleanUp();
    window->close();
}

// Each request runs on its own: a later show of the tip does not put it off.
void VPConfToolbarTipsMgr::hideAfterDelay(HideOperation hide, const char* key, double delay)
{
    auto* loop = base::RunLoop::main();
    if (!loop)
        return;
    // The weak pointer keeps a waiting hide from prolonging the manager's life; the lock then
    // holds the manager for the length of the call.
    std::weak_ptr<VPConfToolbarTipsMgr> weak = weakSelf<VPConfToolbarTipsMgr>();
    loop->performAfterDelay(std::weak_ptr<const void>(shared_from_this()), key, base::Value(), delay, [weak, hide] {
        if (auto manager = weak.lock())
            ((*manager).*hide)();
    });
}

// ---- Queries ----

bool VPConfToolbarTipsMgr::isTipWndVisible(const ui::WindowRef& window)
{
    if (!window)
        return false;
    if (window->isVisible())
        return true;
    auto content = window->contentView();
    return content && content->visibleRect() != ui::Rect();
}

bool VPConfToolbarTipsMgr::isShareScreenTipShowing() const
{
    return m_shareScreenTipWindow && m_shareScreenTipWindow->isVisible();
}

bool VPConfToolbarTipsMgr::isBOTipShowing() const { return m_boTipWindow && m_boTipWindow->isVisible(); }

bool VPConfToolbarTipsMgr::isRaiseHandTipShowing() const { return isTipWndVisible(m_raiseHandTipWindow); }

bool VPConfToolbarTipsMgr::isTipWindowExist() const
{
    for (const auto& window : { m_inviteTipWindow, m_copyInvitationURLTipWindow, m_settingTipWindow, m_audioTipWindow,
                                m_chatTipWindow, m_shareScreenTipWindow, m_raiseHandTipWindow, m_boTipWindow,
                                m_boUnsignUserTipWindow, m_CCTipWindow })
        if (isTipWndVisible(window))
            return true;
    // The live stream tip is not in this list, so it does not keep the toolbar from hiding.
    for (long tag : { kWaitingRoomTipTag, kSelectDeviceTipTag, kCallHoldsAudioToolbarTipTag })
        if (isTipWndVisible(getIndicatorTipWithTag(tag)))
            return true;
    return false;
}

// ---- Hiding everything, role changes, clean-up ----

void VPConfToolbarTipsMgr::hideAllTips()
{
    hideInviteTip();
    hideCopyInvitationURL();
    hideSettingTip();
    hideChatTip();
    hideShareScreenTip();
    hideRaiseHandTip();
    hideBOTip();
    hideBOUnsignUserTip();
    hideCCTip();
    for (long tag : { kLiveStreamTipTag, kWaitingRoomTipTag, kCallHoldsAudioToolbarTipTag })
        removeIndicatorTipWithTag(tag);
}

void VPConfToolbarTipsMgr::loseHostOrCoHost()
{
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* me = users ? users->getMySelf() : nullptr;
    if (!me)
        return;
    // A host who becomes co-host keeps the raised-hand tip; it goes only when neither role is
    // left.
    if (!me->IsHost() && !me->IsCoHost())
        hideRaiseHandTip();
    auto captions = managers::closedCaptionMgr();
    auto* helper = VPConfHelper::sharedConfHelper();
    // Either source is enough to keep the caption tip, so losing the role alone does not remove
    // it.
    const bool captionsOffered = (captions && captions->isNeedShowCCButton()) || (helper && helper->canShowCCButton());
    if (!captionsOffered)
        hideCCTip();
    if (!users->amIHost() && !users->amICoHost())
        removeIndicatorTipWithTag(kWaitingRoomTipTag);
}

void VPConfToolbarTipsMgr::cleanup()
{
    // Waiting delayed hides are cancelled first, so none of them fires during or after the
    // clean-up.
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(static_cast<const base::Object*>(this));
    stopChatTimer();
    hideAllTips();
    hideAudioTip();
    // Taking the list out leaves the member null, which is what manualCloseTipArray reports from
    // then on. Entries are used unchecked, so the list must not hold null.
    if (auto windows = std::exchange(m_manualCloseTipArray, std::nullopt))
        for (const auto& window : *windows)
            window->cleanUp();
    if (auto notice = std::exchange(m_cmrTipWindowController, nullptr))
        notice->cleanUp();
    m_manualCloseTipFilter.reset();
    // The waiting tips are dropped before the running ones end, so that no queued tip can take a
    // freed place.
    m_newTipWindowArray.clear();
    while (!m_runningTipWindowArray.empty()) {
        // Each tip is removed from the list before its cleanUp, so the loop still ends correctly
        // if that call changes the list.
        auto running = m_runningTipWindowArray.front();
        m_runningTipWindowArray.erase(m_runningTipWindowArray.begin());
        running->cleanUp();
    }
    removeAllIndicatorTip();
}
