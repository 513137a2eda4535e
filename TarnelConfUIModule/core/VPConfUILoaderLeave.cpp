// The UI loader's part in leaving a meeting: asking or not, the leave by a
// headset button, a failed meeting, and the reason the pre-meeting side learns.
#include "core/VPConfUILoader.h"

#include "PTSettingsStore.h"
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "base/NotificationCenter.h"
#include "base/NotificationQueue.h"
#include "base/RunLoop.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorUser.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "dialogs/VMJBHWindowController.h"
#include "dialogs/VMJoinMeetingWindowController.h"
#include "dialogs/VPAlertManager.h"
#include "dialogs/VPConfJoinByIDController.h"
#include "dialogs/VPConfJoinByWebController.h"
#include "dialogs/VPLeaveConfConfirmWindowController.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "ui/Application.h"
#include "ui/Window.h"

namespace {

constexpr double kLeaveDelay = 0.1;
constexpr uint32_t kDeviceNoCall = 2;
// Bridge event to the pre-meeting side: the meeting is about to be left.
constexpr int32_t kBridgeMeetingType = 3;
constexpr int32_t kBridgeMeetingLeaving = 2;
// Leave bits the pre-meeting side learns of the loader itself.
constexpr int32_t kLeaveForcedByPT = 1;
constexpr int32_t kLeaveByUser = 2;
// Reasons hidden from the pre-meeting side while the context masks them.
constexpr int32_t kMaskedLeaveReasons = 4 | 32;
// The failure that leaves the meeting running.
constexpr int32_t kFailureKeepsMeeting = 23;

// Answers false when there is no helper, so the window checks below then treat the user as not
// sharing.
bool isSendingShare()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isSendingSharing();
}

} // namespace

// ---- Asking to leave ----

void VPConfUILoader::showLeaveConfConfirmWindow()
{
    // onApplicationReopened sets this flag after it has asked the shared loader to leave, so from
    // then on a leave request raises neither the window nor the question.
    if (m_reopenNotShowTheWindow)
        return;
    auto window = managers::confWindow();
    // The meeting window is raised before the choice between asking and leaving, so it comes
    // forward on both paths.
    if (shouldShowMainWindowWhenExitingConfirm() && window)
        window->orderFrontRegardless();
    if (isLeaveWithoutAskingAllowed()) {
        if (auto* helper = VPConfHelper::sharedConfHelper())
            helper->writeMonitorLog("MacClient", "leave meeting directly");
        leaveWithoutAsking();
        return;
    }
    showLeaveConfirm();
}

// Without the reminder, a participant who is neither host, co-host nor the
// breakout host in a breakout room leaves without being asked.
bool VPConfUILoader::isLeaveWithoutAskingAllowed() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // Without the helper the answer is to ask. The setting is read on each request, so a change
    // takes effect at the next leave.
    if (!helper || PTSettingsStore::readBool(kRemindMeWhenLeaveMeeting))
        return false;
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* me = users ? users->getMySelf() : nullptr;
    // With no user object the role test is passed over and the breakout test alone decides.
    if (me && (me->IsHost() || me->IsCoHost()))
        return false;
    auto breakout = managers::BOMgr();
    // Both conditions must hold to force the question: a breakout host who is in the main session
    // can still leave without being asked.
    return !(breakout && breakout->isBOHost() && breakout->isBOSession());
}

void VPConfUILoader::showLeaveConfirm()
{
    if (auto* leave = leaveConfirmController())
        leave->showLeaveConfirm();
}

// Goes to the controller's onLeave at once, unlike leaveConfWithoutConfirm, which waits and then
// calls the controller's method of that name.
void VPConfUILoader::leaveWithoutAsking()
{
    if (auto* leave = leaveConfirmController())
        leave->onLeave();
}

bool VPConfUILoader::isLeaveConfirmWindowVisible() const
{
    auto* leave = leaveConfirmController();
    return leave && leave->window() && leave->window()->isVisible();
}

// Any one obstacle keeps the window back: a share being sent, a UI manager that is absent or
// refuses, the minimal view, a background window due to stay hidden, or a joining window on
// screen. A missing main window manager is no obstacle; it only means that the minimal view cannot
// be in use.
bool VPConfUILoader::shouldShowMainWindowWhenExitingConfirm() const
{
    auto manager = managers::uiMgr();
    auto main = managers::mainUIMgr();
    if (isSendingShare() || !manager || !manager->isAble2ShowMeetingWindow())
        return false;
    if ((main && main->isMinimalVideoMode()) || manager->shouldHideExitingBackgroundWindow())
        return false;
    return !isAnyJoinWindowVisible();
}

bool VPConfUILoader::isAnyJoinWindowVisible() const
{
    // The casts give four unrelated pointer types one base, so a single loop can test them. The
    // raw pointers are borrowed for the loop only. isWindowLoaded comes before window(), so a
    // controller whose window is not loaded is never asked for it.
    for (ui::WindowController* controller :
         { static_cast<ui::WindowController*>(m_joinByIDController.get()), static_cast<ui::WindowController*>(m_joinByWebController.get()),
           static_cast<ui::WindowController*>(m_joinMeetingController.get()), static_cast<ui::WindowController*>(m_jbhWindowController.get()) }) {
        if (controller && controller->isWindowLoaded() && controller->window()->isVisible())
            return true;
    }
    return false;
}

// Unlike shouldShowMainWindowWhenExitingConfirm, this needs a window that is already visible or
// miniaturized, and it ignores joining windows and the hidden background window.
bool VPConfUILoader::isAble2BringMainWindowFront() const
{
    auto manager = managers::uiMgr();
    auto main = managers::mainUIMgr();
    if ((main && main->isMinimalVideoMode()) || !manager || !manager->isAble2ShowMeetingWindow() || isSendingShare())
        return false;
    auto window = managers::confWindow();
    return window && (window->isVisible() || window->isMiniaturized());
}

void VPConfUILoader::onNotificationFrontConfWindow(const base::Notification&)
{
    auto window = managers::confWindow();
    if (window && isAble2BringMainWindowFront())
        window->makeKeyAndOrderFront();
}

void VPConfUILoader::onNotificationhandleExitMeeting(const base::Notification&)
{
    if (auto* application = ui::Application::sharedApplication())
        application->terminate();
}

// The room decides first. Outside a breakout room the host is asked; inside one only its moderator
// gets the breakout alert. Everyone else leaves at once, including a meeting host who is in a
// breakout room without being its moderator. The question is opened directly, so neither the
// reminder setting nor the reopened flag plays a part here.
void VPConfUILoader::leaveConfByHardware()
{
    auto breakout = managers::BOMgr();
    const bool inBreakoutRoom = breakout && breakout->isBOSession();
    auto* users = VMUserHelper::sharedHelper();
    if (!inBreakoutRoom && users && users->amIHost()) {
        showLeaveConfirm();
    } else if (inBreakoutRoom && breakout->isBOModerator()) {
        // Without an alert manager the button does nothing here; it does not fall through to a
        // leave.
        if (auto alerts = managers::alertManager())
            alerts->showLeaveBOAlert();
    } else {
        leaveWithoutAsking();
    }
}

// Each call schedules its own leave, a tenth of a second on.
void VPConfUILoader::leaveConfWithoutConfirm()
{
    // The call returns before the leave runs, so callers such as onLeave finish their remaining
    // steps first. The callback holds a plain `this`, so it must not outlive the loader; it is
    // kept in the loader's own subscriptions.
    m_subscriptions.afterDelay(kLeaveDelay, [this] { performLeaveConference(); });
}

void VPConfUILoader::performLeaveConference()
{
    if (auto* leave = leaveConfirmController())
        leave->leaveConfWithoutConfirm();
}

void VPConfUILoader::endConfWithoutConfirm()
{
    if (auto* leave = leaveConfirmController())
        leave->endConfWithoutConfirm();
}

bool VPConfUILoader::canLeaveConferencNow() const
{
    auto* leave = leaveConfirmController();
    return leave && leave->canLeaveConferenceNow();
}

// The forced mark can only be cleared here, never raised. With it set, false clears both marks and
// true leaves both set; with it clear, true sets the manual mark alone.
void VPConfUILoader::setLeaveManuallyFlag(bool flag)
{
    m_isLeavedManullay = flag;
    if (m_isForcedLeaveByPT)
        m_isForcedLeaveByPT = flag;
}

void VPConfUILoader::onLeave(const base::Notification& notification)
{
    const base::Value code = VPConfEventHandler::parseNotify(notification);
    // The end code is announced before the leave is scheduled, so observers learn the reason while
    // the meeting is still up.
    if (auto* helper = VPConfHelper::sharedConfHelper())
        helper->postMessage("Noti_Conf_End", base::Dictionary { { "Noti_Conf_Param", static_cast<int32_t>(code.intValue()) } });
    leaveConfWithoutConfirm();
    setDeviceCallState(kDeviceNoCall);
}

void VPConfUILoader::onForcedLeaveByPT(const base::Notification& notification)
{
    // Marked before either path, so that sendRodeFeedback stays silent and
    // notifyPTConfLeavingReason reports the forced bit. A notification without user info takes the
    // path without a question.
    m_isForcedLeaveByPT = true;
    const auto& info = notification.userInfo();
    if (info && (*info)["Param_PTAskConfForLeaveNeedConfirm"].boolValue())
        showLeaveConfConfirmWindow();
    else
        leaveConfWithoutConfirm();
}

void VPConfUILoader::onApplicationReopened()
{
    // The leave and the manual mark go through the shared instance, so a loader put in its place
    // receives them, while the flag below is set on this object.
    if (auto* loader = sharedInstance())
        loader->leaveConfWithoutConfirm();
    if (auto* loader = sharedInstance())
        loader->setLeaveManuallyFlag(true);
    m_reopenNotShowTheWindow = true;
}

// ---- The meeting ends ----

void VPConfUILoader::onConfLeaveStarted()
{
    preLeavingMeeting();
    // The local shared pointer keeps the UI manager alive across both calls. It hears of the leave
    // before its renders are destroyed.
    if (auto manager = managers::uiMgr()) {
        manager->velaMeetingWillLeave();
        manager->destroyAllRenders();
    }
    setDeviceCallState(kDeviceNoCall);
}

void VPConfUILoader::preLeavingMeeting()
{
    if (auto* leave = leaveConfirmController())
        leave->preLeavingMeeting();
    if (auto main = managers::mainUIMgr())
        main->preLeavingMeeting();
    // The pre-meeting side is told last, after the leave controller and the meeting window have
    // prepared. Each of the three is optional and does not hold up the others.
    if (auto* bridge = VMUIInterfaceBridge::sharedBridge())
        bridge->vmPTData().eventChangedWithType(kBridgeMeetingType, kBridgeMeetingLeaving, base::Value());
}

void VPConfUILoader::sendRodeFeedback()
{
    auto* api = VMConfHelper::getConfApi();
    if (!m_isForcedLeaveByPT && api)
        api->SendEndMeetingFeedback();
}

void VPConfUILoader::confFailedWithError(int32_t code)
{
    auto* api = getConfAPI();
    auto* helper = VPConfHelper::sharedConfHelper();
    // Without the API or the helper nothing happens at all: the joining window stays, no message
    // goes out and no leave is scheduled.
    if (!api || !helper)
        return;
    closeJoinMeetingWindow();
    base::Dictionary info { { "Noti_Conf_Param", code },
                            { "Param_MaxParticipantCount", helper->getMaxMeetingParticipantCount() },
                            { "Noti_Conf_ErrorNumber", api->GetLastNetworkErrorCode() } };
    auto* context = getConfContext();
    const auto domain = helper->getProductDomain();
    // The address is added only when every condition holds. A domain D and the meeting id 123 give
    // D/wc/join/123; an absent or empty id leaves the key out.
    if (context && domain && !context->IsDirectShareMeeting() && !context->IsWebinar()
        && getLaunchReason() != 1 && m_meetingId && !m_meetingId->empty())
        info.set("Param_Meeting_URL", *domain + "/wc/join/" + *m_meetingId);
    helper->postMessage("Noti_Conf_Fail", info);
    // Even the code that keeps the meeting has closed the joining window and been posted by now;
    // only the leave is skipped.
    if (code != kFailureKeepsMeeting)
        leaveConfWithoutConfirm();
}

void VPConfUILoader::notifyPTConfWindowWillDestroy()
{
    // The key is present with an explicit null object, so observers can tell a window that is
    // going away from a missing value.
    base::NotificationCenter::defaultCenter()->post(
        "Noti_ConfWindowHandleChanged", base::Value(),
        base::Dictionary { { "Param_ConfWindowHandleChanged", base::Value(base::NullObject {}) } });
}

void VPConfUILoader::notifyPTConfLeavingReason()
{
    int32_t reason = (m_isForcedLeaveByPT ? kLeaveForcedByPT : 0) | (m_isLeavedManullay ? kLeaveByUser : 0);
    auto* context = getConfContext();
    // One masked bit hides the whole stored reason, not just that bit. With both marks set the
    // loader's own part is 1 | 2 = 3. A stored 8 gives 8 & 36 = 0 and is sent as 11; a stored 12
    // gives 12 & 36 = 4, so under masking only 3 goes out.
    const bool masked = context && context->IsLeaveReasonMasked() && (m_meetingLeaveReason & kMaskedLeaveReasons) != 0;
    if (!masked)
        reason |= m_meetingLeaveReason;
    base::Dictionary info { { "keyVelausMeetingLeaveReason", reason } };
    if (m_meetingId && !m_meetingId->empty())
        info.set("param", *m_meetingId);
    base::NotificationCenter::defaultCenter()->post("Noti_ConfLeavingReasonForPT", base::Value(), info);
}

void VPConfUILoader::notifyConferenceEndedEvent()
{
    // Coalescing on name and sender lets requests that are still queued merge into one. The extra
    // run loop modes let it be delivered while a modal panel or event tracking is running.
    base::NotificationQueue::defaultQueue()->enqueue(
        base::Notification("Noti_ConferenceEndedEvent", base::Value(), std::nullopt), base::NotificationQueue::PostingStyle::ASAP,
        base::NotificationQueue::OnName | base::NotificationQueue::OnSender,
        { base::kDefaultRunLoopMode, base::kModalPanelRunLoopMode, base::kEventTrackingRunLoopMode });
}
