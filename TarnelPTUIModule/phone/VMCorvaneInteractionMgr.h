#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Subscriptions.h"

namespace base {
class Notification;
}
class CorvaneSettingsCommand;

// The bridge to the partner softphone that partner editions run beside: the
// softphone commands the client with "corvanemeeting://" addresses, which the
// host posts as notifications, and hears results, errors, meeting, user and
// device state through "corvanecommunicator://" reports, which the client
// opens through the workspace when an application handles that scheme.
// One process-wide object, made on first use and kept until the module goes.
class VMCorvaneInteractionMgr : public base::Object {
public:
    // Posted by the host application.
    static constexpr const char* kURLCommandNotification = "Noti_VelaAM_URL_Command";
    static constexpr const char* kCancelLeaveMeetingNotification = "Noti_VelaAM_Cancel_Leave_Meeting";
    static constexpr const char* kWillTerminateNotification = "kNoti_VelaAM_Will_Terminate";
    static constexpr const char* kWaitingForHostNotification = "Noti_VelaAM_Waiting_For_Host";
    // Posted by the bridge for the "set?" command: {"param": the hold value}.
    static constexpr const char* kSetHoldNotification = "Noti_VelaAM_Set_Hold";
    // The report scheme, as the workspace asks about it.
    static constexpr const char* kCommunicatorScheme = "corvanecommunicator";
    static constexpr double kCachedSettingsDelay = 0.1;

    static std::shared_ptr<VMCorvaneInteractionMgr> create();
    static VMCorvaneInteractionMgr* sharedVMCorvaneMgr();
    // Puts `instance` in the shared one's place (null brings the default
    // back), so that a test can watch what is asked of it.
    static void setSharedForTesting(std::shared_ptr<VMCorvaneInteractionMgr> instance);
    ~VMCorvaneInteractionMgr() override;

    const std::string& cachedURLAction() const { return m_cachedURLAction; }
    const std::vector<std::string>& arrayCachedSettingAction() const { return m_arrayCachedSettingAction; }
    bool isExitingByAPI() const { return m_isExitingByAPI; }
    bool isConfUICreated() const { return m_isConfUICreated; }

    // From the pre-meeting sink.
    virtual void meetingStatusChanged(const std::string& meetingNumber, bool inMeeting);
    virtual void reportUserStateToCorvane(const std::string& state, const std::string& userID);
    virtual void reportMeetingCmdRetToCorvane(const std::string& result);

    // Commands.
    void dispatchURLCommand(const std::string& url);
    void handleURLActionAfterLogin();
    void setCachedSettings();
    bool setSettings(const std::string& url);

    // Requests to the softphone and reports.
    bool requestTokenFromCorvane();
    bool requestCorvaneLoginCredential();
    void requestCorvaneToExit();
    void openCorvaneAddParticipantsDialog(const std::string& meetingID);
    bool activateCorvaneApp();
    bool displayCorvaneWhenLaunch();
    bool displayCorvaneWhenLoggedIn();
    bool displayCorvaneWhenMeetingEnded();
    bool displayCorvaneWhenTrayIconClicked();
    bool displayCorvaneGeneralSettings();
    bool displayCorvaneAudioSettings();
    bool displayCorvaneVideoSettings();
    bool displayCorvaneMeetingsSettings();
    bool displayCorvane(const std::string& screen, const std::string& action, const std::string& tab);
    bool reportErrorToCorvane(const std::string& errorType, const std::string& action, const std::string& reason);
    bool reportMeetingStatetoCorvane(const std::string& meetingID, const std::string& inMeeting);
    bool reportWaitingForHost(const std::string& meetingID);
    bool isCorvaneURLSupported();
    bool callCorvaneURIScheme(const std::string& url);

protected:
    VMCorvaneInteractionMgr() = default;
    void init();

private:
    using Handler = void (VMCorvaneInteractionMgr::*)(const std::string& url);
    struct Command {
        const char* command;
        Handler handler;
    };
    static const Command kCommands[];

    void observe(const char* name, void (VMCorvaneInteractionMgr::*handler)(const base::Notification&));
    // Notification handlers.
    void onVelaAMCalled(const base::Notification& notification);
    void onVelaAMCancelLeaveMeeting(const base::Notification&) { }
    void confFailedNotification(const base::Notification& notification);
    void onConfInstanceDidCreated(const base::Notification& notification);
    void onVelaWillTerminate(const base::Notification& notification);
    void pairCodeStatusChanged(const base::Notification& notification);
    void h323CalloutStatusChanged(const base::Notification& notification);
    void onWaitingForHost(const base::Notification& notification);
    void onCalloutStatusChanged(const base::Notification& notification);
    void reportChangeMeetingAudioPlaybackDevice(const base::Notification& notification);
    void reportChangeMeetingVideoCaptureDevice(const base::Notification& notification);
    void reportChangeMeetingAudioCaptureDevice(const base::Notification& notification);
    void reportDeviceChange(const char* kind, const base::Notification& notification);

    // Command handlers (phone/corvane/VMCorvaneCommands.cpp).
    void handleStartMeeting(const std::string& url);
    void startMeetingAsSignedInUser(const std::string& id, const std::string& displayName);
    void handleJoinMeeting(const std::string& url);
    void handleRequestMeetingState(const std::string& url);
    void handleDisplaySettings(const std::string& url);
    void handleDisplayScheduler(const std::string& url);
    void handleDisplayMeetingWindow(const std::string& url);
    void handleDisplayMeetingList(const std::string& url);
    void handleDisplayRecordList(const std::string& url);
    void showMeetingListForCommand(const std::string& url, bool recordings);
    void handleExit(const std::string& url);
    void handleAuthenticate(const std::string& url);
    void handleSetSettings(const std::string& url);
    void handleSet(const std::string& url);
    void handlePairing(const std::string& url);
    void handleRoomCallOut(const std::string& url);
    void handleCallOut(const std::string& url);
    void handleCallOutCancel(const std::string& url);
    void handleActionsInMeeting(const std::string& url);
    void signInOnCorvanesBehalf(const std::string& url, const std::string& directoryNumber, const std::string& encrypted,
                                const std::string& vanityURL);
    void corvaneLogin(const std::string& directoryNumber, const std::string& encrypted, const std::string& vanityURL);

    static bool isInMeeting();
    static bool isSignedIn();
    static bool isPartnerEdition();
    static std::string activeMeetingNumberText();

    base::Subscriptions m_subscriptions;
    std::unique_ptr<CorvaneSettingsCommand> m_settingsCommand;
    std::string m_cachedURLAction;
    std::vector<std::string> m_arrayCachedSettingAction;
    bool m_isExitingByAPI { false };
    bool m_isConfUICreated { false };
};
