// What the status bar shows in each state: the text, the action button's
// style and the dock button.
#include "sharing/VMFitStatusView.h"

#include <algorithm>

#include "VCommonUI/VMImageBackgroundButton.h"
#include "VCommonUI/VMSpeecher.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfStatus.h"
#include "business/IQorShareAPI.h"
#include "core/FillPlaceholders.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMFitStatusWindow.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareMgr.h"
#include "sharing/fitbar/FitBarQueries.h"
#include "ui/BindAction.h"
#include "ui/TextField.h"

namespace {

// Fills the status bar for the state it is in. updateUI picks one of four branches by bar type and
// by the side of the share the view is on, and each branch writes its text through showLabel and
// ends in a relayout, so the bar fits the new text. The two share branches also refresh the dock
// button and the indicators. One action button serves as both Stop Share and View Options, so its
// look and its action are set anew on an update. Names, numbers and states are read afresh each
// time, with a fallback where a helper or manager is null.
constexpr float kLabelCap = 500;
// The label is narrower while a shared computer audio is heard; the tooltip then carries the full
// name that the label may have no room for.
constexpr float kViewingAudioLabelCap = 300;

std::string userName(uint32_t userId)
{
    VMUserHelper* users = VMUserHelper::sharedHelper();
    // A missing helper and an unknown user both give an empty name. sendingShareText relies on
    // this to fall back to the meeting ID.
    return users ? users->getUserNameById(userId).value_or(std::string()) : std::string();
}

// "ID: <number>", and " Not broadcasting" for a webinar's host or co-host
// while its practice session runs.
std::string meetingIdText()
{
    VPConfHelper* helper = VPConfHelper::sharedConfHelper();
    const std::string number = helper ? helper->getFormattedMeetingNumber().value_or(std::string()) : std::string();
    // The word is localized apart from the number, so "ID" and "123 456" give "ID: 123 456". With
    // no number, the text ends after the colon.
    std::string text = fillPlaceholders("%@: %@", { fitbar::localized("ID"), number });
    IQorConfContext* context = VMConfHelper::getConfContext();
    IQorConfStatus* status = VMConfHelper::getConfStatusObject();
    VMUserHelper* users = VMUserHelper::sharedHelper();
    const bool practice = context && context->IsBroadcastFeatureOn() && status && status->IsPracticeSessionOn();
    if (practice && users && (users->amIHost() || users->amICoHost()))
        text = fillPlaceholders("%@ %@", { text, fitbar::localized("Not broadcasting") });
    return text;
}

bool isSendingSharing()
{
    VPConfHelper* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isSendingSharing();
}

} // namespace

void VMFitStatusView::updateUI()
{
    // The audio types are tested first, so a bar of type 3 or 1 never reaches the share branches.
    // When no test holds, the bar keeps what it shows.
    if (m_fitbarType == 3)
        updateViewingAudioUI();
    else if (m_fitbarType == 1)
        updateSendingAudioUI();
    else if (isViewSharingOnParentWnd())
        updateReceivingShareUI();
    else if (isAttach2SendFitBar())
        updateSendingShareUI();
}

// The label's text while this user sends; `stop` is set when the share's
// remote-control state cannot be read, which leaves the bar as it was.
std::string VMFitStatusView::sendingShareText(bool& stop)
{
    stop = false;
    const std::string base = meetingIdText();
    auto fit = getFitMgr();
    bool flag = false;
    if (fit && fit->isSendingSharePaused(&flag)) {
        // A pause outranks the remote-control text and returns with `stop` still false, so the bar
        // is refreshed. Reasons 2 and 3 ask for the window to come to the front; another reason,
        // such as 1, gives the general text.
        const int32_t reason = fit->sendingSharePausedReason();
        return fitbar::localized(reason == 2 || reason == 3 ? "Sharing is paused. Bring your shared window to the front"
                                                            : "Your screen sharing is paused");
    }
    // This has to come before the state is read. With nothing being sent, a null state would
    // otherwise set `stop` and freeze the bar, where the meeting ID should show.
    if (!isSendingSharing())
        return base;
    IQorShareAPI* share = VMConfHelper::getShareApi();
    const ShareRemoteControlStatus_s* state = share ? share->GetMyShareRemoteControlStatus() : nullptr;
    if (!state) {
        stop = true;
        return {};
    }
    const std::string name = userName(state->viewerId);
    // A state whose viewer has no known name says nothing about control, so the meeting ID stays.
    if (name.empty())
        return base;
    // The format is localized before the name goes in, so a translation may place the name where
    // it needs it. For a viewer shown as Ann, `controlling` gives "Ann is controlling your
    // screen", and otherwise "waiting for Ann to control your screen".
    const char* format = state->controlling ? "%@ is controlling your screen" : "waiting for %@ to control your screen";
    return fillPlaceholders(fitbar::localized(format), { fitbar::shortName(name) });
}

void VMFitStatusView::updateSendingShareUI()
{
    // These two are refreshed even when the text below cannot be worked out; the label, the
    // buttons and the other indicators wait for a readable state.
    updateE2EView();
    updateLiveIndicator();
    bool stop = false;
    const std::string text = sendingShareText(stop);
    if (stop)
        return;
    showLabel(text, "", 0, kLabelCap);
    updateStopShareButton();
    updateDockButton();
    updateRecordIndicator();
    updateTimeClockStatus();
    relayout();
    setNeedsDisplay(true);
}

void VMFitStatusView::updateReceivingShareUI()
{
    updateE2EView();
    uint32_t userId = getShareSourceId();
    // Without a controller or a source, the label and buttons keep their last content; only the
    // encryption view has been refreshed by then.
    if (!getAttachedSharingController() || userId == 0)
        return;
    IQorShareAPI* share = VMConfHelper::getShareApi();
    // With a single share on display, the hub's active share replaces the view's own source. The
    // name and both remote-control queries below must use the same id, or the text could pair one
    // user's name with another's control state.
    if (share && share->IsSingleShareDisplay())
        if (auto hub = managers::shareMgr())
            userId = hub->getActiveShareId();
    const std::string name = userName(userId);
    auto remote = managers::getRemoteControlMgr();
    const bool controlling = remote && remote->amIControllingShareSource(userId);
    const bool privilege = remote && remote->amIHasPrivilegeWithShareSourceId(userId);
    // Controlling is tested before the privilege, so a user who has both reads that they are
    // controlling the screen.
    const std::string format = fitbar::localized(controlling ? "You are controlling %@'s screen"
                                                 : privilege ? "LN_Meeting_StatusView_Can_Control_Title_21500"
                                                             : "You are viewing %@'s screen");
    // An empty localized format clears the label and its tooltip. Otherwise the label takes the
    // short name and the tooltip the full one.
    if (format.empty())
        showLabel("", "", 20, kLabelCap);
    else
        showLabel(fillPlaceholders(format, { fitbar::shortName(name) }), fillPlaceholders(format, { name }), 20, kLabelCap);
    updateStopShareButton();
    updateDockButton();
    updateRecordIndicator();
    relayout();
    setNeedsDisplay(true);
}

void VMFitStatusView::updateSendingAudioUI()
{
    updateStopShareButton();
    showLabel(fitbar::localized("LN_Fit_Share_Audio_21795"), "", 0, kLabelCap);
    relayout();
}

void VMFitStatusView::updateViewingAudioUI()
{
    VMUserHelper* users = VMUserHelper::sharedHelper();
    // Without the user helper the id is 0 and userName also returns an empty string, so the format
    // is filled with an empty name.
    const std::string name = userName(users ? users->getPureComputerAudioSharingUserID() : 0);
    const std::string format = fitbar::localized("LN_Fit_Viewing_Audio_21795");
    showLabel(fillPlaceholders(format, { fitbar::shortName(name) }), fillPlaceholders(format, { name }), 0,
              kViewingAudioLabelCap);
    relayout();
}

// Shown with the text and tooltip, sized to fit, `extra` wider, at most `cap` wide.
void VMFitStatusView::showLabel(const std::string& text, const std::string& toolTip, float extra, float cap)
{
    auto label = std::dynamic_pointer_cast<ui::TextField>(viewWithTag(kLabelTag));
    if (!label)
        return;
    label->setHidden(false);
    label->setStringValue(text);
    label->setToolTip(toolTip);
    // The size is measured from the string just set, so this must follow setStringValue. Only the
    // width is changed afterwards; the height stays as measured.
    label->sizeToFit();
    ui::Rect frame = label->frame();
    // The extra is added before the cap applies: with 20 extra and a cap of 500, a measured 180
    // becomes 200, but 490 becomes 500 and not 510.
    frame.size.width = std::min<double>(frame.size.width + extra, cap);
    label->setFrame(frame);
}

void VMFitStatusView::updateStopShareButton()
{
    // The plain button type is enough for the border of the audio bar. The two style methods look
    // the button up again as an image button and do nothing if it is not one.
    auto button = std::dynamic_pointer_cast<VMButton>(visibleSubview(kActionButtonTag));
    if (!button)
        return;
    // The bar that sends audio gets only a red border here; the button's title, images and action
    // are left as they are.
    if (m_fitbarType == 1) {
        button->setBorderColor(fitbar::srgb(225, 73, 73));
        button->setBorderWidth(1);
    } else if (isSendingShareBar()) {
        styleStopShareButton();
    } else {
        styleViewOptionsButton();
    }
    // Sizing comes after styling, because the titles differ in length.
    resetButtonsSizeToFit();
}

void VMFitStatusView::styleStopShareButton()
{
    auto button = std::dynamic_pointer_cast<VMImageBackgroundButton>(viewWithTag(kActionButtonTag));
    if (!button)
        return;
    // Each property set here is also set in styleViewOptionsButton. Keep the two lists matched, or
    // a button that changes roles keeps part of its former look.
    button->setTitle(fitbar::localized("Stop Share"));
    button->setNormalTitleColor(ui::Color::whiteColor());
    button->setPressTitleColor(fitbar::calibrated(230, 180, 180));
    button->setNormalImage(fitbar::image("fit_status_stopshare_normal"));
    button->setHoverImage(fitbar::image("fit_status_stopshare_normal"));
    button->setPressImage(fitbar::image("fit_status_stopshare_press"));
    button->setBackgroundImage(fitbar::image("fit_status_stopshare_bg_normal"));
    button->setHoverBackgroundImage(fitbar::image("fit_status_stopshare_bg_normal"));
    button->setPressBackgroundImage(fitbar::image("fit_status_stopshare_bg_press"));
    button->setImagePosition(ui::ImagePosition::ImageLeft);
    ui::bindAction(button, self<VMFitStatusView>(), &VMFitStatusView::onStopShareButtonClicked, "onStopShareButtonClicked:");
    button->setEnabled(true);
}

void VMFitStatusView::styleViewOptionsButton()
{
    auto button = std::dynamic_pointer_cast<VMImageBackgroundButton>(viewWithTag(kActionButtonTag));
    if (!button)
        return;
    button->setTitle(fitbar::localized("View Options"));
    button->setNormalTitleColor(fitbar::calibrated(234, 234, 234));
    button->setPressTitleColor(fitbar::calibrated(170, 170, 170));
    button->setNormalImage(fitbar::image("fit_status_menu_normal"));
    button->setHoverImage(fitbar::image("fit_status_menu_normal"));
    button->setPressImage(fitbar::image("fit_status_menu_press"));
    button->setBackgroundImage(fitbar::image("fit_status_menu_bg_normal"));
    button->setHoverBackgroundImage(fitbar::image("fit_status_menu_bg_normal"));
    button->setPressBackgroundImage(fitbar::image("fit_status_menu_bg_press"));
    button->setImagePosition(ui::ImagePosition::ImageRight);
    // The action changes together with the title, so a button that reads "View Options" opens the
    // menu and does not stop a share.
    ui::bindAction(button, self<VMFitStatusView>(), &VMFitStatusView::onMoreButtonClicked, "onMoreButtonClicked:");
    button->setEnabled(true);
    auto own = window();
    auto parent = own ? own->parentWindow() : nullptr;
    // A refresh takes down a showing tip while the parent window is not full screen. In full
    // screen, or with no parent, the tip is left to its own timer.
    if (parent && !parent->isFullScreen())
        closeCommonTipWindow();
}

void VMFitStatusView::onStopShareButtonClicked()
{
    if (auto hub = managers::shareMgr())
        hub->stopShare();
}

void VMFitStatusView::updateDockButton()
{
    auto dock = std::dynamic_pointer_cast<VMImageBackgroundButton>(viewWithTag(kDockButtonTag));
    if (!dock)
        return;
    // A viewer's bar has no dock button, so its images and tooltip need no update.
    if (isViewSharingOnParentWnd()) {
        dock->setHidden(true);
        return;
    }
    dock->setHidden(false);
    auto fit = getFitMgr();
    const bool docked = fit && fit->isDocked();
    // The look names what a click will do, not the present state: a docked bar uses
    // "fit_status_undock_normal" and the tooltip "Move to bottom".
    const std::string look = docked ? "undock" : "dock";
    dock->setBackgroundImage(fitbar::image("fit_status_" + look + "_normal"));
    dock->setHoverBackgroundImage(fitbar::image("fit_status_" + look + "_hover"));
    dock->setPressBackgroundImage(fitbar::image("fit_status_" + look + "_press"));
    dock->setCustomTooltip(fitbar::localized(docked ? "Move to bottom" : "Dock to top"));
}

void VMFitStatusView::onDockButtonClicked()
{
    auto fit = getFitMgr();
    if (fit)
        fit->onToggleDock();
    // The state is read after the toggle, so the spoken text tells where the bar is now: a bar
    // that has just become docked is announced as at the top.
    const bool docked = fit && fit->isDocked();
    const std::string spoken = fitbar::localized(docked ? "LN_Accessibility_Dock_Top_40628" : "LN_Accessibility_Dock_Bottom_40628");
    // An empty localized text is not sent to the speaker.
    if (!spoken.empty())
        VMSpeecher::speakString(spoken);
}
