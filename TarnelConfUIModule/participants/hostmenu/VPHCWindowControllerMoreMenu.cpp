// The More menu of the host button bar: the meeting-wide host settings for
// hosts and co-hosts, Claim Host and Merge for everyone else.
#include "participants/VPHCWindowController.h"

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMAudioMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "business/IQorFeedbackMgrAPI.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "dialogs/VPAlertManager.h"
#include "participants/VMFeedbackViewController.h"
#include "participants/panel/VMHCPanelViews.h"
#include "ui/BindAction.h"
#include "ui/Menu.h"
#include "ui/Window.h"
#include "video/VPConfVideoMgr.h"

namespace {

// Builds the menu afresh from current settings on every click, shows it, and maps the chosen
// item's tag to an action. onMoreButtonClicked asks getMoreMenu for the host or the non-host
// variant, addMoreItem binds each tagged item to onMenuAction, and that hands the tag to
// onMoreMenuChoice. Ticks show the settings at build time, whereas the actions read the settings
// again and request the opposite. While the menu is open, m_moreMenu and m_isMoreShowing let
// loseHost cancel it.
constexpr int32_t mmKConfCmdShowAttendeeCount = 79;
constexpr int32_t mmKConfCmdHideAttendeeCount = 80;
constexpr int32_t mmKConfCmdAllowAttendeeRaiseHand = 118;
constexpr int32_t mmKConfCmdDisallowAttendeeRaiseHand = 119;
constexpr int32_t mmKUserCmdLowerAllHands = 37;

bool moreIsWebinar()
{
    auto* conf = VPConfHelper::sharedConfHelper();
    return conf && conf->isWebinar();
}

bool moreIsJoinAudio()
{
    auto audio = managers::audioMgr();
    return audio && audio->isJoinAudio();
}

} // namespace

void VPHCWindowController::onMoreButtonClicked()
{
    auto menu = getMoreMenu();
    if (!menu || !m_moreButton)
        return;
    // Both members are set before the menu opens, because loseHost can run while it is up and
    // needs them to cancel it. m_moreMenu is a weak reference, so the local variable is what keeps
    // the menu alive.
    m_moreMenu = menu;
    m_isMoreShowing = true;
    // Returns once the menu has closed.
    menu->popUpMenuPositioningItem(nullptr, { 0, m_moreButton->frame().size.height + 5 }, m_moreButton.get());
    m_isMoreShowing = false;
    m_moreMenu.reset();
    // Other code can run while the menu is open, so the button is tested again. Its hover state is
    // cleared by hand, as the pointer may have left the button while the menu was taking the mouse
    // events.
    if (m_moreButton) {
        m_moreButton->setHovered(false);
        m_moreButton->setNeedsDisplay(true);
    }
}

ui::MenuRef VPHCWindowController::getMoreMenu()
{
    auto* users = VMUserHelper::sharedHelper();
    auto bo = managers::BOMgr();
    // The main meeting's host gets the host menu in a breakout session even without a host role
    // there.
    if ((users && users->amIHostCoHost()) || (bo && bo->isBOSession() && bo->isMasterConfHost()))
        return getHostMenu();
    return getNoHostMenu();
}

void VPHCWindowController::addMoreItem(const ui::MenuRef& menu, const char* titleKey, long tag, std::optional<bool> ticked,
                                       bool enabled)
{
    auto item = ui::MenuItem::create(VPBundleHelper::localizedString(titleKey));
    item->setEnabled(enabled);
    // Tag 0 marks a heading: the item gets no action, so it can never reach onMoreMenuChoice.
    if (tag) {
        item->setTag(tag);
        ui::bindAction(item, self<VPHCWindowController>(), &VPHCWindowController::onMenuAction, "onMenuAction:");
    }
    // Three cases: true ticks the item, false clears it, and no value leaves the state alone for
    // items that perform an action, such as Claim Host, or name it in the title, such as the lock
    // item.
    if (ticked)
        item->setState(*ticked ? ui::ControlState::On : ui::ControlState::Off);
    menu->addItem(item);
}

void VPHCWindowController::addMergeItem(const ui::MenuRef& menu, bool withSeparator)
{
    // The separator is added only together with Merge, so a menu without Merge does not end in a
    // stray line.
    if (!canMergeToMeetingWindow())
        return;
    if (withSeparator)
        menu->addItem(ui::MenuItem::separatorItem());
    addMoreItem(menu, "Merge to meeting window", kMoreMergeTag);
}

ui::MenuRef VPHCWindowController::getNoHostMenu()
{
    auto menu = ui::Menu::create();
    // Automatic enabling would let the menu decide for itself which items are active and override
    // the flag addMoreItem sets.
    menu->setAutoenablesItems(false);
    auto* users = VMUserHelper::sharedHelper();
    // Without joined audio the original host finds Claim Host as a button in the bar instead. When
    // Merge is not possible either, the result is an empty menu, not a null one.
    if (users && users->amIOriginalHost() && moreIsJoinAudio())
        addMoreItem(menu, "Claim Host", kMoreClaimHostTag);
    addMergeItem(menu, false);
    return menu;
}

ui::MenuRef VPHCWindowController::getHostMenu()
{
    auto menu = ui::Menu::create();
    menu->setAutoenablesItems(false);
    auto* users = VMUserHelper::sharedHelper();
    // An original host who is only co-host can still reclaim the role here, although outside a
    // breakout session updateClaimHostButton hides its button for co-hosts.
    if (users && users->amIOriginalHost() && !users->amIHost())
        addMoreItem(menu, "Claim Host", kMoreClaimHostTag);
    addHostAudioItems(menu);
    auto* conf = VPConfHelper::sharedConfHelper();
    // The item appears only where the meeting supports it; with the conference API missing it
    // still appears, but unticked.
    if (conf && conf->isSupportWaitingOnEntry()) {
        IQorConfMgrAPI* api = VMConfHelper::getConfApi();
        addMoreItem(menu, "Put attendee in Waiting Room on Entry", kMoreWaitingOnEntryTag, api && api->IsWaitingRoomOnEntry());
    }
    addHostWebinarItems(menu);
    addHostVideoLayoutItems(menu);
    addMergeItem(menu, true);
    return menu;
}

// Mute on entry, self-unmute, chime, lock, panelist video and hands.
void VPHCWindowController::addHostAudioItems(const ui::MenuRef& menu)
{
    auto audio = managers::audioMgr();
    addMoreItem(menu, "Mute Participants On Entry", kMoreMuteOnEntryTag, audio && audio->isMuteOnEntry());
    addMoreItem(menu, "Allow participants to unmute themselves", kMoreAllowUnmuteSelfTag,
                audio && audio->isAllowParticipantUnmuteSelf());
    if (!VMProductBuildMgr::isBuildForKWM())
        addMoreItem(menu, "Play Enter/Exit Chime", kMoreChimeTag, audio && audio->isPlayChimeOn());
    auto* conf = VPConfHelper::sharedConfHelper();
    const bool webinar = moreIsWebinar();
    const bool locked = conf && conf->isMeetingLocked();
    // The title names the action and not the state, so the item has no tick: a locked webinar
    // reads "Unlock Webinar", an unlocked meeting "Lock Meeting".
    addMoreItem(menu, locked ? (webinar ? "Unlock Webinar" : "Unlock Meeting") : (webinar ? "Lock Webinar" : "Lock Meeting"),
                kMoreLockTag);
    if (webinar) {
        auto video = managers::confVideoMgr();
        // The video manager reports the ban, the item shows the permission, hence the negation.
        // Without a video manager the item is ticked.
        addMoreItem(menu, "Allow Panelist Start Video", kMorePanelistVideoTag, !(video && video->isStartVideoDisabled()));
    }
    // Both variants carry the same tag, and onLowerAllHands tests the same switch again to pick
    // the matching action. Each is enabled only when there is something to clear.
    if (VMFeedbackViewController::enable())
        addMoreItem(menu, "Clear All Feedback", kMoreLowerAllHandsTag, std::nullopt,
                    VMFeedbackViewController::countOfAllFeedbacks() > 0);
    else
        addMoreItem(menu, "Lower All Hands", kMoreLowerAllHandsTag, std::nullopt, isSomeOneRaiseHand());
}

void VPHCWindowController::addHostWebinarItems(const ui::MenuRef& menu)
{
    auto* conf = VPConfHelper::sharedConfHelper();
    if (!conf || !conf->isWebinar())
        return;
    menu->addItem(ui::MenuItem::separatorItem());
    // A disabled heading for the two attendee permissions that follow.
    addMoreItem(menu, "LN_Plist_Allow_Attendee_To_15291", 0, std::nullopt, false);
    addMoreItem(menu, "LN_Plist_Attendee_Raise_Hand_15291", kMoreAttendeeRaiseHandTag, conf->isAllowAttendeeRaiseHand());
    addMoreItem(menu, "LN_Plist_Attendee_View_Partcipants_Count_15291", kMoreAttendeeCountTag, conf->needShowAttendeeNumber());
}

void VPHCWindowController::addHostVideoLayoutItems(const ui::MenuRef& menu)
{
    auto* conf = VPConfHelper::sharedConfHelper();
    // Attendee layouts need server support on top of the webinar itself, so this block can be
    // absent while the attendee permissions above are present.
    if (!conf || !conf->isWebinar() || !conf->isMMRSupportViewOnlyClient())
        return;
    menu->addItem(ui::MenuItem::separatorItem());
    addMoreItem(menu, "LN_Plist_Attendee_Video_Layout_15291", 0, std::nullopt, false);
    addMoreItem(menu, "LN_Plist_Follow_Host_View_Mode_15291", kMoreFollowHostViewTag, conf->isAttendeeVideoControlFollow());
    addMoreItem(menu, "LN_Plist_Active_speaker_view_15291", kMoreActiveSpeakerViewTag, conf->isAttendeeVideoControlActive());
    addMoreItem(menu, "LN_Plist_Gallery_View_15291", kMoreGalleryViewTag, conf->isAttendeeVideoControlWall());
}

void VPHCWindowController::onMenuAction(ui::MenuItem& item) { onMoreMenuChoice(item.tag()); }

void VPHCWindowController::onMoreMenuChoice(long tag)
{
    // Managers are fetched at the moment of the choice, not kept from building the menu; each case
    // copes with its own one being absent.
    auto audio = managers::audioMgr();
    IQorConfMgrAPI* api = VMConfHelper::getConfApi();
    auto* conf = VPConfHelper::sharedConfHelper();
    switch (tag) {
    case kMoreMuteOnEntryTag:
        if (audio)
            audio->onMuteOnEntry();
        break;
    case kMoreAllowUnmuteSelfTag:
        // Flips the current value and not the tick that was shown: if the setting changed while
        // the menu was open, the newer value is the one reversed.
        if (audio)
            audio->setAllowParticipantUnmuteSelf(!audio->isAllowParticipantUnmuteSelf());
        break;
    case kMoreChimeTag:
        if (audio)
            audio->setPlayChime(!audio->isPlayChimeOn());
        break;
    case kMoreLowerAllHandsTag:
        onLowerAllHands();
        break;
    case kMoreLockTag:
        onLockMeeting();
        break;
    case kMoreAttendeeCountTag:
        // Sends the opposite of the present state: 80 hides a count that is shown, 79 shows it
        // otherwise, also when the conference helper is missing.
        if (api)
            api->HandleConfCmd(conf && conf->needShowAttendeeNumber() ? mmKConfCmdHideAttendeeCount : mmKConfCmdShowAttendeeCount);
        break;
    case kMorePanelistVideoTag:
        if (auto video = managers::confVideoMgr())
            video->onPanelistSendVideoPrivilege();
        break;
    case kMoreAttendeeRaiseHandTag:
        onAllowOrDisallowAttendeeRaiseHand();
        break;
    case kMoreWaitingOnEntryTag:
        if (api)
            api->SetWaitingRoomOnEntry(!api->IsWaitingRoomOnEntry());
        break;
    case kMoreClaimHostTag:
        onClaimHost();
        break;
    case kMoreMergeTag:
        onDockToMeetingWindow();
        break;
    case kMoreActiveSpeakerViewTag:
    case kMoreGalleryViewTag:
    case kMoreFollowHostViewTag:
        // The layout mode is the tag's distance from the active speaker tag, so active speaker
        // gives 0. The three tags must keep their spacing in step with the modes
        // SetAttendeeVideoLayout takes; renumbering one would select another layout.
        setAttendeeVideoControlMode(static_cast<int32_t>(tag - kMoreActiveSpeakerViewTag));
        break;
    default:
        break;
    }
}

void VPHCWindowController::onLockMeeting()
{
    IQorConfStatus* status = VMConfHelper::getConfStatusObject();
    auto alerts = managers::alertManager();
    if (!status || !alerts)
        return;
    const bool webinar = moreIsWebinar();
    // Nothing is locked or unlocked here; the method only opens the alert. Its text describes the
    // effect of the coming switch, so a locked meeting gets the sentence about new attendees being
    // able to join.
    const char* text = status->IsMeetingLocked()
        ? (webinar ? "New attendees can join this webinar once unlocked." : "New attendees can join this meeting once unlocked.")
        : (webinar ? "No new attendees can join this webinar once locked." : "No new attendees can join this meeting once locked.");
    // The alert is given the screen of the window the panel is in at present, docked or floating,
    // and null when there is none.
    auto window = m_containerView ? m_containerView->window() : nullptr;
    alerts->showLockAlertWithString(VPBundleHelper::localizedString(text), window ? window->screen() : nullptr);
}

void VPHCWindowController::onLowerAllHands()
{
    // With feedback on, the method ends here even if the feedback API is missing, and does not
    // fall back to the hand command.
    if (VMFeedbackViewController::enable()) {
        if (IQorFeedbackMgrAPI* feedback = VMConfHelper::getFeedbackApi())
            feedback->ClearAllFeedback();
        return;
    }
    if (IQorConfMgrAPI* api = VMConfHelper::getConfApi())
        api->HandleUserCmd(mmKUserCmdLowerAllHands, 0);
}

void VPHCWindowController::onAllowOrDisallowAttendeeRaiseHand()
{
    IQorConfMgrAPI* api = VMConfHelper::getConfApi();
    auto* conf = VPConfHelper::sharedConfHelper();
    // Without the conference helper raising hands counts as not allowed, and the command sent is
    // 118, which allows it.
    if (api)
        api->HandleConfCmd(conf && conf->isAllowAttendeeRaiseHand() ? mmKConfCmdDisallowAttendeeRaiseHand
                                                                     : mmKConfCmdAllowAttendeeRaiseHand);
}

void VPHCWindowController::setAttendeeVideoControlMode(int32_t mode)
{
    auto* users = VMUserHelper::sharedHelper();
    IQorConfStatus* status = VMConfHelper::getConfStatusObject();
    // The role is tested again because it can change between opening the menu and choosing an
    // item.
    if (users && users->amIHostCoHost() && status)
        status->SetAttendeeVideoLayout(mode);
}
