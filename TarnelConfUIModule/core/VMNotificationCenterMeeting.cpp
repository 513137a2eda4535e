// The hub's reactions to the meeting's state: ready, connecting, leaving,
// failing, lock, practice, webinar limits, host key, recording, waiting room,
// breakout moderator, captions, chat and hand permissions.
#include "core/VMNotificationCenter.h"

#include "audio/VMAudioMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "audio/VMRecordMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfStatus.h"
#include "chat/VPConfChatMgr.h"
#include "core/FillPlaceholders.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUILoader.h"
#include "core/VPConfUIMgr.h"
#include "core/hub/HubNotificationParams.h"
#include "core/hub/HubTips.h"
#include "core/util/HubNotifications.h"
#include "dialogs/VPAlertManager.h"
#include "dialogs/VPConfInfoViewController.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMSilentModeHelper.h"
#include "participants/VPHCWindowController.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "ui/Font.h"
#include "ui/Window.h"
#include "video/VPConfVideoMgr.h"

using namespace hub_reaction;

namespace {

// The one param value for which confLeaveNotification makes the user leave.
constexpr int32_t kLeaveWithoutConfirm = 9;
// The one param value for which the panelist limit alert is shown.
constexpr int32_t kMaxPanelistReached = 3035;
constexpr int32_t kReasonBackInMainSession = 11;
constexpr int32_t kReasonInBreakoutRoom = 10;

// Null means either no toolbar controller or no container in it, so callers test one pointer.
std::shared_ptr<VPConfButtonContainer> buttonContainer()
{
    auto bar = managers::toolbarController();
    return bar ? bar->buttonContainer() : nullptr;
}

// The text of the breakout-room arrival tip; nothing for other reasons.
std::optional<std::string> breakoutArrivalText(IQorConfContext& context)
{
    const int32_t reason = context.GetLaunchReason();
    if (reason == kReasonBackInMainSession)
        return localized("You are now in the main session");
    // The assigned status matters only for reason 10: status 1 gives the "assigned to a new
    // breakout room" text, any other status the plain arrival text. With reason 11 the status is
    // not read. A text that cannot be localized also comes back as nothing, so the caller's single
    // test covers both cases.
    if (reason == kReasonInBreakoutRoom)
        return context.GetBOAssignedStatus() == 1 ? localized("You've been assigned to a new breakout room.")
                                                  : localized("You are now in a Breakout Room");
    return std::nullopt;
}

} // namespace

// The names have to match the posted ones exactly, including unusual spellings such as
// Noti_BO_Moderatro_Changed. Changing one here alone would cut the handler off from its
// notification.
void VMNotificationCenter::observeMeetingEvents()
{
    on(kNotiConfReady, &VMNotificationCenter::confReadyNotification);
    on("Noti_ShowWaiting", &VMNotificationCenter::confShowConnectingNotification);
    on("Noti_Webinar_Max_Panelist", &VMNotificationCenter::webinarMaxPanelistNotification);
    on("Noti_Practice_Status_Changed", &VMNotificationCenter::practiceStatusChangedNotification);
    on("Noti_ConfLeave", &VMNotificationCenter::confLeaveNotification);
    on("Noti_Meeting_Lock", &VMNotificationCenter::meetingLockStatusChangedNotification);
    on("Noti_Record_Privilege_Change", &VMNotificationCenter::recordPrivilegeChanged);
    on("Noti_Allow_Attendee_Chat_changed", &VMNotificationCenter::allowAttendeeChatStatusChangedNotification);
    on("Noti_Allow_RaiseHand_Status_Changed", &VMNotificationCenter::allowAttendeeRaiseHandStatusChangeNotification);
    on("Noti_BO_Moderatro_Changed", &VMNotificationCenter::boModeratorChangedNotification);
    on("Noti_ClosedCaption_Changed", &VMNotificationCenter::closedCaptionUserChangedNotification);
    on("Noti_Record_Error", &VMNotificationCenter::recordErrorReceivedNotificaiton);
    on("Noti_Silent_Mode_Changed", &VMNotificationCenter::silentModeChangedNotification);
    on("Noti_Waiting_Room_Data_Ready", &VMNotificationCenter::waitingRoomDataReadyNotification);
    on("Noti_ConfFail", &VMNotificationCenter::confFailedNotification);
    on("Noti_Verify_HostKey_Status", &VMNotificationCenter::verifyHostKeyStatusNotification);
    on("Noti_Expel_Webinar_Attendee_Result", &VMNotificationCenter::webinarAttendeeExpeledNotification);
}

// The hub's own managers learn that the meeting is ready before the SDK notification goes out at
// the end. Observers of that notification therefore run after the UI has reacted, and moving the
// post up would reverse this.
void VMNotificationCenter::confReadyNotification(const base::Notification&)
{
    if (auto ui = managers::uiMgr())
        ui->onConfReady();
    if (auto info = managers::confInfoViewController())
        info->onConfReady();
    if (auto container = buttonContainer())
        container->updateBroadcastView();
    // The delayed tip holds the hub weakly, so nothing happens if the hub is destroyed within that
    // second.
    std::weak_ptr<VMNotificationCenter> weak = self<VMNotificationCenter>();
    m_delayedTips.afterDelay(kJoinLeaveBOTipDelay, [weak] {
        if (auto hub = weak.lock())
            hub->showJoinLeaveBOTipAfterDelay();
    });
    postMessage(kNotiSDKConfReady, std::nullopt);
}

void VMNotificationCenter::showJoinLeaveBOTipAfterDelay()
{
    // The context is read when the delay has passed, not when the tip was scheduled, so the text
    // follows the launch reason at that moment. Most of the time to be considered here is
    // teardown: context and tips manager may both be gone by then.
    IQorConfContext* context = VMConfHelper::getConfContext();
    const auto text = context ? breakoutArrivalText(*context) : std::nullopt;
    auto tips = managers::tipsMgr();
    if (!text || !tips)
        return;
    auto window = managers::confWindow();
    // The tip goes to the screen of the meeting window; without a window a null screen is passed.
    tips->showWithTip(*text, ui::Font::fontWithNameOrSystemFont("Lucida Grande", 22), window ? window->screen() : nullptr);
}

void VMNotificationCenter::confShowConnectingNotification(const base::Notification&)
{
    if (auto info = managers::confInfoViewController())
        info->showConnecting();
}

void VMNotificationCenter::confLeaveNotification(const base::Notification& notification)
{
    // Other leave codes are ignored here, so this path skips the confirmation for code 9 alone.
    if (param(notification) != kLeaveWithoutConfirm)
        return;
    if (auto* loader = VPConfUILoader::sharedInstance())
        loader->leaveConfWithoutConfirm();
}

void VMNotificationCenter::confFailedNotification(const base::Notification& notification)
{
    // The same error code goes to the loader first and then to the video manager, and either is
    // told even if the other is missing.
    const int32_t error = param(notification);
    if (auto* loader = VPConfUILoader::sharedInstance())
        loader->confFailedWithError(error);
    if (auto video = managers::confVideoMgr())
        video->confFailedWithError(error);
}

void VMNotificationCenter::meetingLockStatusChangedNotification(const base::Notification&)
{
    // The notification serves just as a signal; whether the meeting is locked is read from the
    // status object. Without it nothing is updated, not even the window title.
    IQorConfStatus* status = VMConfHelper::getConfStatusObject();
    if (!status)
        return;
    if (auto list = managers::plistMgr())
        status->IsMeetingLocked() ? list->meetingLocked() : list->meetingUnlocked();
    if (auto main = managers::mainUIMgr())
        main->updateWindowTitle();
}

void VMNotificationCenter::practiceStatusChangedNotification(const base::Notification&)
{
    IQorConfStatus* status = VMConfHelper::getConfStatusObject();
    // Only the end of a practice session matters here. A missing status object counts as practice
    // being off, so the broadcast updates still run.
    if (status && status->IsPracticeSessionOn())
        return;
    if (auto container = buttonContainer())
        container->webinarBroadcasted();
    if (auto fit = managers::getFitMgr())
        fit->updateUI();
    // The tip is limited to a user who is sending a share, while the updates above are made for
    // everyone.
    if (confHelper() && confHelper()->isSendingSharing())
        if (const auto text = localized("The webinar is now broadcasting to all attendees"))
            postTipWithMessage(*text);
}

void VMNotificationCenter::webinarMaxPanelistNotification(const base::Notification& notification)
{
    // The code is tested before any text is prepared, so other results of adding a panelist raise
    // no alert here.
    if (!notification.userInfo() || param(notification) != kMaxPanelistReached)
        return;
    IQorConfContext* context = VMConfHelper::getConfContext();
    const auto format =
        localized("You can't add more panelists because this meeting has reached its maximum capacity of %d panelists.");
    auto manager = managers::alertManager();
    if (!context || !format || !manager)
        return;
    // The limit takes the place of %d: with a maximum of 100 the alert says "maximum capacity of
    // 100 panelists". It comes from the context, not from the notification.
    manager->showNormalAlertWithString(fillPlaceholders(*format, { std::to_string(context->GetMaxParticipantCount()) }));
}

void VMNotificationCenter::webinarAttendeeExpeledNotification(const base::Notification& notification)
{
    const int32_t error = param(notification);
    const auto format = localized("Failed to expel attendee. Error code:%d");
    auto manager = managers::alertManager();
    // Error 0 means the attendee was removed, so no alert is shown. Any other code is put into the
    // text, for example "Error code:5".
    if (!notification.userInfo() || error == 0 || !format || !manager)
        return;
    manager->showNormalAlertWithString(fillPlaceholders(*format, { std::to_string(error) }));
}

void VMNotificationCenter::verifyHostKeyStatusNotification(const base::Notification& notification)
{
    // The result is passed on unread, for success and failure alike; the alert manager has to tell
    // them apart.
    if (auto manager = managers::alertManager())
        manager->hostKeyVerifiedWithResult(param(notification));
}

void VMNotificationCenter::recordPrivilegeChanged(const base::Notification& notification)
{
    // View-only attendees are left out, so the record manager does not hear of the change for
    // them.
    if (isViewOnly())
        return;
    if (auto record = managers::recordMgr())
        record->recordPrivilegeChangedWithUserId(param(notification));
}

void VMNotificationCenter::recordErrorReceivedNotificaiton(const base::Notification& notification)
{
    if (auto record = managers::recordMgr())
        record->recordDidReceiveError(param(notification));
}

void VMNotificationCenter::silentModeChangedNotification(const base::Notification&)
{
    if (isViewOnly())
        return;
    // The UI is switched both on entering and on leaving silent mode.
    if (auto ui = managers::uiMgr())
        ui->switchSilentModeUI();
    // The rest applies to entering: push-to-talk is cancelled once the user is in silent mode, and
    // leaving the mode does not touch it.
    if (!confHelper() || !confHelper()->isInSilentMode())
        return;
    if (auto audio = managers::audioMgr())
        audio->onCancelPushToTalk();
}

void VMNotificationCenter::waitingRoomDataReadyNotification(const base::Notification&)
{
    auto silent = managers::silentModeHelper();
    // Outside silent mode the arrival of waiting room data changes nothing on screen.
    if (silent && silent->isInSilentMode())
        silent->updateSilentUI();
}

void VMNotificationCenter::boModeratorChangedNotification(const base::Notification&)
{
    if (auto breakout = managers::BOMgr())
        breakout->onBOModeratorChanged();
}

void VMNotificationCenter::closedCaptionUserChangedNotification(const base::Notification& notification)
{
    const auto typist = static_cast<uint32_t>(param(notification));
    // The list refreshes just the row of the user named in the notification, while the toolbar is
    // updated as a whole.
    if (auto list = managers::plistMgr())
        list->updatePanelistItemUI(typist);
    if (auto bar = managers::toolbarController())
        bar->updateUI();
    if (auto captions = managers::closedCaptionMgr())
        captions->ccEditorDidChangedWithUserId(typist);
}

void VMNotificationCenter::allowAttendeeChatStatusChangedNotification(const base::Notification& notification)
{
    // Only the low byte of the param decides: 0x101 allows chat, 0x100 does not, although both are
    // non-zero as whole numbers.
    if (auto chat = managers::chatMgr())
        chat->allowAttendeeChatWithStatus((param(notification) & 0xff) != 0);
}

void VMNotificationCenter::allowAttendeeRaiseHandStatusChangeNotification(const base::Notification&)
{
    // The new permission is not passed on; the list's button and the toolbar's hand button are
    // simply told to update.
    if (auto list = managers::plistMgr())
        list->updateLowAllHandButton();
    if (auto bar = managers::toolbarController())
        bar->updateHandButton(true);
}
