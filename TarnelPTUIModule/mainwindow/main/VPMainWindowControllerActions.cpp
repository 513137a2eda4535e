/*
 * Carries out what the user asks of the main window: starting, joining and scheduling meetings,
 * calling contacts, signing out and updating. A start from the meeting buttons goes through the
 * upcoming-meeting confirmation, then the in-meeting check and phone-call warning, and then the
 * request to the application helper, whose result may open the update window. A stage that takes
 * over ends the action there and resumes it through a callback that holds the controller weakly.
 * callStatusChanged works the other way, passing a new call status on to the meeting list, the
 * buttons and the download window.
 */
#include "core/PTManagers.h"
#include "mainwindow/VPMainWindowController.h"
#include "mainwindow/main/MainWindowShared.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "base/StringFormat.h"
#include "core/VMPTNavigatorHelper.h"
#include "core/VMPTUIMgr.h"
#include "core/VPLoader.h"
#include "core/VPLogUICommandAdapter.h"
#include "core/VPMeetingHelperAdapter.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTSinkEventHandler.h"
#include "core/VPPTUtilHelper.h"
#include "core/VPUserProfileAdapter.h"
#include "mainwindow/VPCMDWindowManager.h"
#include "mainwindow/VPMeetingListHelper.h"
#include "mainwindow/VPStartMeetingConfirmWindowController.h"
#include "mainwindow/main/MainWindowOutlets.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VPFriend.h"
#include "phone/VMSIPCallHelper.h"
#include "phone/VMSIPWarningDlgController.h"
#include "scheduling/VPScheduleWindowController.h"
#include "settings/DoNotDisturbMenu.h"
#include "signin/VPLoginWindowController.h"
#include "signin/VPUpdateDownloadWindowController.h"
#include "ui/Workspace.h"

namespace {

constexpr int kResultNeedsUpdate = 8;
constexpr int kLogContact = 4;
constexpr int kLogStartInMeeting = 8;

std::string mwCurrentMeetingID()
{
    // Gives empty text without the helper or a meeting ID, so the log line then ends at
    // "mettingId:".
    VPPTAppHelperAdapter* app = mainwindow::ptAppHelper();
    return app ? app->getCurrentMeetingID().value_or("") : std::string();
}

// The phone-call warning takes over when a phone call is active; `proceed`
// then runs only if the user goes on. NO: nothing was shown.
bool mwPhoneWarningTakesOver(const void* delegate, std::function<void()> proceed, bool joining)
{
    auto sip = ptmanagers::sipCallHelper();
    VMSIPWarningDlgController* warning = sip ? sip->sipWarningDlgMgr() : nullptr;
    // With no call helper or no dialog the result is false, and the caller goes on by itself.
    return warning && warning->try2ShowDlgBeforeEnterMeeting(delegate, std::move(proceed), joining);
}

std::string mwContactText(const char* format, const std::shared_ptr<VPFriend>& contact)
{
    // The first %@ takes the friend ID and the second the name; a missing value is written as
    // empty text.
    return base::stringWithFormat(format, { contact->friendId().value_or(""), contact->friendName().value_or("") });
}

} // namespace

std::string VPMainWindowController::invitationTemplate() const
{
    return VPBundleHelper::localizedString(kInvitationTemplate);
}

void VPMainWindowController::logMainWindow(int code, const std::string& text)
{
    if (VPLogUICommandAdapter* log = VPPTAppInterfaceAdapter::sharedUICommandInstance())
        log->MainWindow(code, text);
}

void VPMainWindowController::afterStartResult(int result)
{
    // Only this result leads to a visible step here; other codes are dropped.
    if (result == kResultNeedsUpdate)
        showUpdateWindow();
}

void VPMainWindowController::bringMeetingWindowFront()
{
    if (VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper())
        util->postMessage("Noti_PTBringConfWindowFront", std::nullopt);
}

// ---- Starting ----

void VPMainWindowController::hangout()
{
    // True means the confirmation is on screen and its handler will start the meeting, so starting
    // here as well would start it twice. Type 0 stands for a start with video and type 1 for one
    // without.
    if (!tryShowStartMeetingConfirmWithType(0))
        onStartVideoMeeting();
}

void VPMainWindowController::shareOnlyMeeting()
{
    if (!tryShowStartMeetingConfirmWithType(1))
        onStartNoVideoMeeting();
}

void VPMainWindowController::onStartVideoMeeting()
{
    // Already in a meeting, the button leads back to it and no second one is started.
    // onStartNoVideoMeeting simply returns in that case.
    if (mainwindow::callStatus() == mainwindow::kCallStatusInMeeting) {
        bringMeetingWindowFront();
        logMainWindow(kLogStartInMeeting, "mettingId:" + mwCurrentMeetingID());
        return;
    }
    std::weak_ptr<VPMainWindowController> weak = weakSelf<VPMainWindowController>();
    // The callback goes straight to startVideoMeeting and not back to this method, so the user is
    // not warned a second time. It holds the controller weakly because the dialog may still be
    // open when the controller is gone.
    if (mwPhoneWarningTakesOver(this, [weak] { if (auto controller = weak.lock()) controller->startVideoMeeting(); }, false))
        return;
    startVideoMeeting();
}

void VPMainWindowController::onStartNoVideoMeeting()
{
    if (mainwindow::callStatus() == mainwindow::kCallStatusInMeeting)
        return;
    std::weak_ptr<VPMainWindowController> weak = weakSelf<VPMainWindowController>();
    if (mwPhoneWarningTakesOver(this, [weak] { if (auto controller = weak.lock()) controller->startNoVideoMeeting(); }, false))
        return;
    startNoVideoMeeting();
}

void VPMainWindowController::startVideoMeeting()
{
    logMainWindow(kLogContact, "mettingId:" + mwCurrentMeetingID());
    // The same request as in startGroupVideoWithUsers, but with no contacts listed.
    if (VPPTAppHelperAdapter* app = mainwindow::ptAppHelper())
        afterStartResult(app->startGroupVideoCallByJIDs({}, {}, invitationTemplate()));
}

void VPMainWindowController::startNoVideoMeeting()
{
    if (VPPTAppHelperAdapter* app = mainwindow::ptAppHelper())
        afterStartResult(app->startGroupShareCallByJIDs({}, {}, invitationTemplate()));
}

bool VPMainWindowController::tryShowStartMeetingConfirmWithType(int type)
{
    // Returning false sends the caller on to its direct start, which has its own handling for a
    // running meeting.
    if (mainwindow::callStatus() == mainwindow::kCallStatusInMeeting)
        return false;
    // Closes a confirmation left from an earlier click, so at most one is open.
    removeAndCleanStartMeetingConfirm();
    VPMeetingHelperAdapter* meetings = VPPTAppInterfaceAdapter::sharedMeetingHelperInstance();
    VPMeetingHelperAdapter::MeetingList upcoming;
    // Without a helper, with a negative check or with an empty list there is nothing to ask about,
    // and the caller starts directly.
    if (!meetings || !meetings->checkCloseUpcomingMeeting(&upcoming) || upcoming.empty())
        return false;
    m_startMeetingConfirmWindowController
        = m_makers.startConfirm ? m_makers.startConfirm() : VPStartMeetingConfirmWindowController::create();
    if (!m_startMeetingConfirmWindowController)
        return false;
    m_startMeetingConfirmWindowController->setCloseUpcomingMeetings(upcoming);
    std::weak_ptr<VPMainWindowController> weak = weakSelf<VPMainWindowController>();
    m_startMeetingConfirmWindowController->popupWithHandler([weak, type](bool startNew, bool viewMore, int64_t number) {
        auto controller = weak.lock();
        if (!controller)
            return;
        // Moved out of the member, the confirmation lives until this handler returns. It also
        // keeps removeAndCleanStartMeetingConfirm, which callStatusChanged calls, from closing it
        // in the middle of the start below.
        auto confirm = std::move(controller->m_startMeetingConfirmWindowController);
        if (confirm && confirm->window() && controller->m_outlets)
            controller->m_outlets->window->removeChildWindow(confirm->window().get());
        // The start goes through the on... methods, so the in-meeting check and the phone-call
        // warning still apply. With type 1 the user gets the start without video that the first
        // click asked for.
        if (startNew)
            type == 1 ? controller->onStartNoVideoMeeting() : controller->onStartVideoMeeting();
        if (viewMore)
            if (auto navigator = ptmanagers::navigatorHelper())
                navigator->navigateToMeetingListView();
        // 0 means that no listed meeting was picked; another value is the number of the meeting to
        // start.
        if (number != 0)
            controller->tryStartMeetingByNumber(number);
    });
    if (auto child = m_startMeetingConfirmWindowController->window(); child && m_outlets)
        m_outlets->window->addChildWindow(child, ui::WindowOrderingMode::Above);
    return true;
}

void VPMainWindowController::removeAndCleanStartMeetingConfirm()
{
    // The member is null before close runs, so a call that comes back here while closing does
    // nothing.
    if (auto confirm = std::move(m_startMeetingConfirmWindowController))
        confirm->close();
}

void VPMainWindowController::tryStartMeetingByNumber(int64_t meetingNumber)
{
    std::weak_ptr<VPMainWindowController> weak = weakSelf<VPMainWindowController>();
    // Boxed because startMeetingByNum takes a base::Value. Capturing it by value keeps the number
    // available until the user answers the warning.
    const base::Value number(meetingNumber);
    if (mwPhoneWarningTakesOver(this, [weak, number] { if (auto controller = weak.lock()) controller->startMeetingByNum(number); }, false))
        return;
    startMeetingByNum(number);
}

void VPMainWindowController::startMeetingByNum(const base::Value& number)
{
    // A value that holds no number is ignored, so it never reaches the meeting list.
    if (!number.isNumber())
        return;
    if (auto list = ptmanagers::meetingListController())
        list->onStartMeeting(number.longLongValue());
}

void VPMainWindowController::tryJoinMeetingByNumber(int64_t meetingNumber)
{
    std::weak_ptr<VPMainWindowController> weak = weakSelf<VPMainWindowController>();
    const base::Value number(meetingNumber);
    // The last argument, true here and false in the start methods, tells the warning that the user
    // is joining.
    if (mwPhoneWarningTakesOver(this, [weak, number] { if (auto controller = weak.lock()) controller->joinMeetingByNumber(number); }, true))
        return;
    joinMeetingByNumber(number);
}

void VPMainWindowController::joinMeetingByNumber(const base::Value& number)
{
    VPPTAppHelperAdapter* app = mainwindow::ptAppHelper();
    if (!app || !number.isNumber())
        return;
    VPUserProfileAdapter* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    // Without a profile or a user name the join goes ahead with an empty name.
    app->joinMeetingByNumber(number.longLongValue(), profile ? profile->getUserName().value_or("") : std::string());
}

void VPMainWindowController::joinMeeting()
{
    if (auto login = ptmanagers::loginController())
        login->onJoinMeeting();
}

void VPMainWindowController::joinVideoCall()
{
    base::NotificationCenter::defaultCenter()->post("Noti_PTDockMenuItemJoinByID", base::Value(self<VPMainWindowController>()));
}

// ---- Scheduling ----

void VPMainWindowController::scheduleMeeting() { onSchedule(); }

namespace {

// The schedule window the makers give, else the module's own.
std::shared_ptr<VPScheduleWindowController> mwMakeScheduleWindow(
    const std::function<std::shared_ptr<VPScheduleWindowController>(VPMainWindowController&)>& maker,
    VPMainWindowController& main)
{
    return maker ? maker(main) : VPScheduleWindowController::initWithMainController(main);
}

} // namespace

void VPMainWindowController::onSchedule()
{
    // There are three cases. Without a controller, one is made. With a controller whose window is
    // missing, or neither visible nor miniaturized, scheduleVelaMeeting is called before it is
    // shown. With a window that is visible or miniaturized, that call is left out and the window
    // is only shown again.
    if (!m_scheduleWindowController) {
        m_scheduleWindowController = mwMakeScheduleWindow(m_makers.schedule, *this);
    } else if (auto scheduleWindow = m_scheduleWindowController->window();
               !scheduleWindow || (!scheduleWindow->isVisible() && !scheduleWindow->isMiniaturized())) {
        m_scheduleWindowController->scheduleVelaMeeting();
    }
    // A maker may return null, and then there is nothing to show.
    if (!m_scheduleWindowController)
        return;
    if (auto scheduleWindow = m_scheduleWindowController->window())
        scheduleWindow->setAutorecalculatesKeyViewLoop(true);
    m_scheduleWindowController->showWindow();
}

void VPMainWindowController::editMeetingItem(int64_t meetingNumber)
{
    // Shares the controller with onSchedule, so editing and scheduling use one window controller.
    if (!m_scheduleWindowController)
        m_scheduleWindowController = mwMakeScheduleWindow(m_makers.schedule, *this);
    editMeetingItemPSO();
    if (m_scheduleWindowController)
        m_scheduleWindowController->editMeetingItem(meetingNumber);
}

// ---- Meetings with contacts ----

void VPMainWindowController::startVelaWithFriend(const std::shared_ptr<VPFriend>& contact)
{
    VPPTAppHelperAdapter* app = mainwindow::ptAppHelper();
    if (!contact || !app)
        return;
    const std::string jid = contact->JID().value_or("");
    if (mainwindow::callStatus() == mainwindow::kCallStatusInMeeting) {
        // Within a meeting the probe decides: true brings the meeting window to the front, false
        // invites the contact into the running meeting. Both branches return before the call
        // history is touched.
        if (app->probeUserStatus(contact->friendId().value_or(""))) {
            bringMeetingWindowFront();
            logMainWindow(kLogContact, mwContactText("Return to Vela friendId:%@ friendName:%@", contact));
            return;
        }
        afterStartResult(app->inviteBuddiesToConfByJIDs({ jid }, {}, "", 0, invitationTemplate()));
        logMainWindow(kLogContact, mwContactText("Invite to Vela friendId:%@ friendName:%@", contact));
        return;
    }
    afterStartResult(app->inviteToVideoCallByJID(jid, invitationTemplate()));
    logMainWindow(kLogContact, mwContactText("Start new Vela friendId:%@ friendName:%@", contact));
    // Reached only when a new call was requested, so returning to a meeting or inviting someone
    // into it adds no history entry.
    postNoticeToAddCallHistory(contact, false);
}

void VPMainWindowController::startScreenShareWithFriend(const std::shared_ptr<VPFriend>& contact)
{
    VPPTAppHelperAdapter* app = mainwindow::ptAppHelper();
    // During a meeting the request is dropped without a message, unlike in startVelaWithFriend,
    // which returns or invites.
    if (!contact || !app || mainwindow::callStatus() == mainwindow::kCallStatusInMeeting)
        return;
    afterStartResult(app->inviteToScreenShareByJID(contact->JID().value_or(""), invitationTemplate()));
    logMainWindow(kLogContact, mwContactText("Start new screen share with friendId:%@ friendName:%@", contact));
    postNoticeToAddCallHistory(contact, true);
}

void VPMainWindowController::startGroupVideoWithUsers(const std::vector<std::string>& jids)
{
    VPPTAppHelperAdapter* app = mainwindow::ptAppHelper();
    if (jids.empty() || !app)
        return;
    // The contacts are not invited into the running meeting; its window just comes to the front.
    // startGroupScreenShareWithUsers follows the same rule.
    if (mainwindow::callStatus() == mainwindow::kCallStatusInMeeting)
        return bringMeetingWindowFront();
    afterStartResult(app->startGroupVideoCallByJIDs(jids, {}, invitationTemplate()));
}

void VPMainWindowController::startGroupScreenShareWithUsers(const std::vector<std::string>& jids)
{
    VPPTAppHelperAdapter* app = mainwindow::ptAppHelper();
    if (jids.empty() || !app)
        return;
    if (mainwindow::callStatus() == mainwindow::kCallStatusInMeeting)
        return bringMeetingWindowFront();
    afterStartResult(app->startGroupShareCallByJIDs(jids, {}, invitationTemplate()));
}

void VPMainWindowController::postNoticeToAddCallHistory(const std::shared_ptr<VPFriend>& contact, bool onlyAudio)
{
    if (!contact)
        return;
    // Observers get the contact under "VpFriend". "OnlyAudio" is false when it comes from
    // startVelaWithFriend and true from startScreenShareWithFriend.
    base::NotificationCenter::defaultCenter()->post(
        kUserStartedMeetingNotification, base::Value(self<VPMainWindowController>()),
        base::Dictionary { { "VpFriend", base::Value(std::static_pointer_cast<base::Object>(contact)) },
                           { "OnlyAudio", base::Value(onlyAudio) } });
}

// ---- Call status ----

void VPMainWindowController::callStatusChanged(int status)
{
    VPPTAppHelperAdapter* app = mainwindow::ptAppHelper();
    if (status == mainwindow::kCallStatusInMeeting) {
        if (VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper())
            util->notifyConferenceAboutPTProcessID();
        // The number of the meeting now running goes to the invitation manager, so it can decline
        // an invitation to that same meeting. Without a number or a manager the step is skipped.
        const auto active = app ? app->GetActiveMeetingNo() : std::nullopt;
        if (m_invitationCallMgr && active)
            m_invitationCallMgr->declineControllerWithMeetingNumber(*active);
    }
    if (auto list = ptmanagers::meetingListController())
        list->onCallStatusChanged(status);
    updateHangoutButtonHereAndInChatWindowsByStatus(status);
    // Runs on each status change, not just on entering a meeting, since the question was asked
    // under the previous status.
    removeAndCleanStartMeetingConfirm();
}

void VPMainWindowController::updateHangoutButtonHereAndInChatWindowsByStatus(int status)
{
    updateHangoutButtonByStatus(status);
    updatePresenceAndCallStatus(status);
    ui::WindowRef download = VPUpdateDownloadWindowController::findWindow();
    if (!download)
        return;
    // The download window makes way for a call. When the status goes from 0 to 2 it is
    // miniaturized, and on the return to 0 it is restored. The miniaturized checks keep a repeated
    // status from having any effect.
    if (status != 0 && !download->isMiniaturized())
        download->miniaturize();
    else if (status == 0 && download->isMiniaturized())
        download->deminiaturize();
}

// ---- Account actions ----

void VPMainWindowController::signOutSwitching(bool switchAccount)
{
    // Chat is cleaned up before the sign-out is announced. The posted value tells observers
    // whether the user is switching accounts (true) or just signing out (false).
    if (VMChatMgr* chat = mainwindow::chatMgr())
        chat->cleanUp();
    VPPTSinkEventHandler::notifyObject("Noti_SignOut", base::Value(switchAccount));
}

void VPMainWindowController::signout() { signOutSwitching(false); }

void VPMainWindowController::switchAccount() { signOutSwitching(true); }

void VPMainWindowController::showSettings()
{
    if (auto login = loginWindowController())
        login->openSettingWindow(1);
}

void VPMainWindowController::sendFeedback()
{
    if (auto login = loginWindowController())
        login->openSettingWindow(3);
}

void VPMainWindowController::openSettingsAccount()
{
    if (auto login = loginWindowController())
        login->openSettingWindow(5);
}

namespace {

VPLoginWindowController* mwRootLogin()
{
    // The pointer does not own the login controller, so callers use it at once and do not store
    // it. It is null when there is none.
    return ptmanagers::loginController().get();
}

} // namespace

void VPMainWindowController::check4Updates()
{
    if (VPLoginWindowController* login = mwRootLogin())
        login->showAboutDialog();
}

void VPMainWindowController::help()
{
    if (VPLoginWindowController* login = mwRootLogin())
        login->showHelp();
}

void VPMainWindowController::myProfile()
{
    if (VPLoginWindowController* login = mwRootLogin())
        login->showMyProfile();
}

void VPMainWindowController::onOpenVelaLog()
{
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    const auto folder = util ? util->getVelaLogDirectory() : std::nullopt;
    // Nothing is opened when the folder is unknown or its path is empty.
    if (folder && !folder->empty())
        ui::Workspace::sharedWorkspace()->openFile(*folder);
}

void VPMainWindowController::onLogoutWithE2E(const base::Notification& notification)
{
    auto login = loginWindowController();
    const auto& info = notification.userInfo();
    // The minutes are optional in the notification. They and the flag below are set before
    // signout, so the login controller already has them when "Noti_SignOut" is posted.
    if (login && info && info->contains("minutes"))
        login->setLogoutMinutes(static_cast<int>((*info)["minutes"].longLongValue()));
    if (login)
        login->setShowE2EInfo(true);
    signout();
}

void VPMainWindowController::onLogoutWithSSO(const base::Notification&)
{
    // Set before signout for the same reason as in onLogoutWithE2E.
    if (auto login = loginWindowController())
        login->setShowSSOInfo(true);
    signout();
}

// ---- Updates and snooze ----

void VPMainWindowController::startUpdate()
{
    // Unlike the confirmation and the schedule window, this one has no default: without a maker
    // the pointer stays null and the update is not started. A controller made earlier is used
    // again.
    if (!m_downloadWindowcontroller)
        m_downloadWindowcontroller = m_makers.download ? m_makers.download() : nullptr;
    if (!m_downloadWindowcontroller)
        return;
    // The level is set before the window is brought up, so it already floats when it appears.
    if (auto downloadWindow = m_downloadWindowcontroller->window())
        downloadWindow->setLevel(ui::WindowLevel::Floating);
    m_downloadWindowcontroller->startDownload();
    if (auto downloadWindow = m_downloadWindowcontroller->window())
        downloadWindow->makeKeyAndOrderFront();
}

void VPMainWindowController::onNewVersionReady()
{
    auto downloadWindow = m_downloadWindowcontroller ? m_downloadWindowcontroller->window() : nullptr;
    // A miniaturized download window counts as open. It is centred and brought forward, and the
    // login controller's update window is shown only when there is no such window.
    if (downloadWindow && (downloadWindow->isVisible() || downloadWindow->isMiniaturized())) {
        downloadWindow->center();
        downloadWindow->makeKeyAndOrderFront();
        return;
    }
    if (auto login = loginWindowController())
        login->showUpdateWindow();
}

void VPMainWindowController::showUpdateWindow()
{
    if (auto root = ptmanagers::loader())
        root->showUpdateWindow();
}

void VPMainWindowController::snoozeSettingChanged(int64_t minutes)
{
    // The start time is recorded even when there is no menu; the length in minutes goes only to
    // the menu's timer.
    m_snnozeStartTime = base::Date::now();
    if (m_doNotDisturbMenu)
        m_doNotDisturbMenu->startSnoozeTimer(minutes);
}
