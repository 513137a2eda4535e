#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"
#include "base/Subscriptions.h"

class IQorConfContext;
class IQorConfMgrAPI;
class VMJBHWindowController;
class VMJoinMeetingWindowController;
class VPConfJoinByIDController;
class VPConfJoinByWebController;
class VPConfTipNotifications;
class VPLeaveConfConfirmWindowController;
namespace base {
class Notification;
}

// The in-meeting module's start-up object, from the host's notifyAfterInit
// until the end of the leave sequence. Before the meeting's UI exists it
// shows the joining windows; it creates the central UI manager when the host
// asks for the UI; it decides how a leave is asked for and confirmed; and at
// the end it tears the UI down and tells the pre-meeting side why the meeting
// was left.
//
// The window operations are virtual, so that a test can watch them.
class VPConfUILoader : public base::Object {
public:
    // Creates the shared instance when none exists.
    static void initUILoader();
    // Releases the shared instance.
    static void uninitUILoader();
    // The meeting's UI manager cleaned up and released, when there is one.
    static void releaseMeetingUI();
    // Null before initUILoader and after uninitUILoader.
    static VPConfUILoader* sharedInstance();
    // Puts `loader` in the shared instance's place (null drops it), so that
    // a test can watch what the module asks of the loader.
    static void setSharedInstance(std::shared_ptr<VPConfUILoader> loader);

    // ---- Life cycle ----
    // Clears the flags, observes the joining and leaving notifications and
    // makes the joining windows.
    void init();
    virtual void createUI();
    void destroyUI() { cleanUp(); }
    void cleanUp();

    // ---- Before the meeting ----
    virtual void showWaitingUIBeforeMeeting();
    virtual void showConnectingUIBeforeMeeting() { showWaitingUIBeforeMeeting(); }
    virtual void hideWaitingUIBeforeMeeting();
    virtual void showMeetingUI(bool flag);
    virtual void showUI(bool flag);
    void onConfReady();
    virtual void showJoinByIDWindow();
    virtual void showJoinByWebWindow();
    virtual void showJBHWindow();
    virtual void closeJBHWindow();
    virtual void showJoinMeetingLoadingWindow();
    virtual void showJoinMeetingInfoWindow(bool hasPassword, bool isPasswordValid);
    virtual void showJoinMeetingNameAndPasswordWindow();
    virtual void showJoinMeetingNameWindow();
    virtual void showJoinMeetingPasswordWindow();
    virtual void closeJoinMeetingWindow();
    // The meeting needs the participant's consent: the consent dialog asks
    // for it with the two document addresses the consent object gives.
    virtual void showConsentDialog();
    int32_t getLaunchReason() const;
    IQorConfMgrAPI* getConfAPI() const;
    IQorConfContext* getConfContext() const;

    // ---- Leaving ----
    virtual void showLeaveConfConfirmWindow();
    virtual void leaveConfWithoutConfirm();
    virtual void endConfWithoutConfirm();
    virtual bool isLeaveConfirmWindowVisible() const;
    void leaveConfByHardware();
    void performLeaveConference();
    virtual bool canLeaveConferencNow() const;
    virtual void onConfLeaveStarted();
    void preLeavingMeeting();
    virtual void sendRodeFeedback();
    virtual void setLeaveManuallyFlag(bool flag);
    void confFailedWithError(int32_t code);
    virtual void confirmAppshouldTerminate() { destroyUI(); }
    virtual void notifyConferenceEndedEvent();
    void notifyPTConfLeavingReason();
    void notifyPTConfWindowWillDestroy();
    bool isAble2BringMainWindowFront() const;
    bool shouldShowMainWindowWhenExitingConfirm() const;
    // A leave confirmed elsewhere: {"param": number} carries the end code.
    void onLeave(const base::Notification& notification);
    // Handlers that no notification is attached to: the meeting window to the
    // front (when it may come), and the application asked to terminate.
    void onNotificationFrontConfWindow(const base::Notification& notification);
    void onNotificationhandleExitMeeting(const base::Notification& notification);

    // ---- Fields ----
    static VPLeaveConfConfirmWindowController* leaveConfirmController();
    bool isForcedLeaveByPT() const { return m_isForcedLeaveByPT; }
    void setIsForcedLeaveByPT(bool flag) { m_isForcedLeaveByPT = flag; }
    bool isLeavedManullay() const { return m_isLeavedManullay; }
    int32_t meetingLeaveReason() const { return m_meetingLeaveReason; }
    virtual void setMeetingLeaveReason(int32_t reason) { m_meetingLeaveReason = reason; }
    const std::optional<std::string>& meetingId() const { return m_meetingId; }
    void setMeetingId(std::optional<std::string> meetingId) { m_meetingId = std::move(meetingId); }
    bool reopenNotShowTheWindow() const { return m_reopenNotShowTheWindow; }
    // The name and password window it made at init (null before init and after clean-up).
    const std::shared_ptr<VMJoinMeetingWindowController>& joinMeetingController() const { return m_joinMeetingController; }
    // The waiting-for-the-host card it made when the meeting first had to wait
    // for its host (null before that and after clean-up).
    const std::shared_ptr<VMJBHWindowController>& jbhWindowController() const { return m_jbhWindowController; }

protected:
    VPConfUILoader() = default;
    // The leave-confirmation window's two answers to a leave request: ask,
    // or leave at once. Tests watch them here.
    virtual void showLeaveConfirm();
    virtual void leaveWithoutAsking();
    virtual void setDeviceCallState(uint32_t state);

private:
    void observeNotifications();
    void onMeetingInfoConfirmed(const base::Notification& notification);
    void onPasswordValidated(const base::Notification& notification);
    void onMeetingStatusConfirmed(const base::Notification& notification);
    void onWaitingUIShown();
    void onForcedLeaveByPT(const base::Notification& notification);
    void onApplicationReopened();
    bool isLeaveWithoutAskingAllowed() const;
    bool isAnyJoinWindowVisible() const;

    std::shared_ptr<VPConfJoinByIDController> m_joinByIDController;
    std::shared_ptr<VPConfTipNotifications> m_confTipNotification;
    std::shared_ptr<VPConfJoinByWebController> m_joinByWebController;
    std::shared_ptr<VMJBHWindowController> m_jbhWindowController;
    std::shared_ptr<VMJoinMeetingWindowController> m_joinMeetingController;
    bool m_isForcedLeaveByPT { false };
    bool m_isLeavedManullay { false };
    bool m_reopenNotShowTheWindow { false };
    int32_t m_meetingLeaveReason { 0 };
    std::optional<std::string> m_meetingId;
    base::Subscriptions m_subscriptions;
};
