#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "VCommonUI/VMUIInterfaceBridgeDataProtocol.h"
#include "base/Notification.h"
#include "base/Object.h"
#include "base/Subscriptions.h"
#include "base/Value.h"

// The in-meeting module's notification hub, one per meeting UI: it observes
// the meeting's notifications (from the sink and its bus, the pre-meeting
// module, the shared framework, the workspace and the distributed centre) and
// tells the affected managers what changed, in a fixed order, showing tips
// and alerts on the way. From its creation to its cleanUp it is also the
// bridge's in-meeting target, through which the pre-meeting module calls in.
class RosterChangeLog;
class RosterTally;
class VideoTileRoster;

class VMNotificationCenter : public base::Object, public VMUIInterfaceBridgeDataProtocol {
public:
    // Seconds before the breakout-room arrival tip, and the debounce of user
    // and video-status updates.
    static constexpr double kJoinLeaveBOTipDelay = 1.0;
    static constexpr double kUserUpdateDelay = 0.5;

    // Registers every observer and becomes the bridge's in-meeting target.
    static std::shared_ptr<VMNotificationCenter> create();
    ~VMNotificationCenter() override;

    // Ends every observation and pending delayed reaction and leaves the bridge.
    virtual void cleanUp();

    // Posts `name` at once on the default centre (nothing for an empty name).
    virtual void postMessage(const std::string& name, const std::optional<base::Dictionary>& userInfo);
    // Asks the pre-meeting module to show a tip (nothing for an empty text).
    void postTipWithMessage(const std::string& text);
    // The screen-parameters observer exists only while the meeting is ready.
    void velaMeetingIsReady();
    void velaMeetingWillLeave();

    // The bridge's in-meeting side.
    void eventChangedWithType(int32_t type, int32_t subType, const base::Value& param) override;
    base::Value getEventValueForType(int32_t type, int32_t subType) override;
    void deviceStatusChangedWithCmd(uint32_t cmd, uint32_t param, uint32_t handle) override;

    // The meeting's participant count kept from the roster's changes; null
    // once the hub is cleaned up.
    RosterTally* rosterTally() const { return m_rosterTally.get(); }
    // The video tile facts kept from the roster's changes, beside the tally.
    VideoTileRoster* videoTileRoster() const { return m_videoTileRoster.get(); }
    // Which users the roster named as changed, for the lists kept from it.
    std::shared_ptr<RosterChangeLog> rosterChangeLog() const { return m_rosterChangeLog; }

    // The delayed reactions.
    void showJoinLeaveBOTipAfterDelay();
    void updateAllUserDataAfterDelay();
    void userVideoStatusChangedAfterDelay();

protected:
    VMNotificationCenter();

private:
    using Handler = void (VMNotificationCenter::*)(const base::Notification&);
    void initNotifications();
    void readKeptRosterAgainIfChanged();
    void observeMeetingEvents();
    void observeParticipantEvents();
    void observeMediaEvents();
    void observeSystemEvents();
    void on(const char* name, Handler handler);

    // Meeting state.
    void confReadyNotification(const base::Notification&);
    void confShowConnectingNotification(const base::Notification&);
    void confLeaveNotification(const base::Notification&);
    void confFailedNotification(const base::Notification&);
    void meetingLockStatusChangedNotification(const base::Notification&);
    void practiceStatusChangedNotification(const base::Notification&);
    void webinarMaxPanelistNotification(const base::Notification&);
    void webinarAttendeeExpeledNotification(const base::Notification&);
    void verifyHostKeyStatusNotification(const base::Notification&);
    void recordPrivilegeChanged(const base::Notification&);
    void recordErrorReceivedNotificaiton(const base::Notification&);
    void silentModeChangedNotification(const base::Notification&);
    void waitingRoomDataReadyNotification(const base::Notification&);
    void boModeratorChangedNotification(const base::Notification&);
    void closedCaptionUserChangedNotification(const base::Notification&);
    void allowAttendeeChatStatusChangedNotification(const base::Notification&);
    void allowAttendeeRaiseHandStatusChangeNotification(const base::Notification&);

    // Participants and roles.
    void userJoinedNotification(const base::Notification&);
    void userLeftNotification(const base::Notification&);
    void userUpdatedNotification(const base::Notification&);
    void hostChangedNotification(const base::Notification&);
    void coHostChangedNotification(const base::Notification&);
    void userRaiseHandStatusChanged(const base::Notification&);
    void userLowerHandStatusChanged(const base::Notification&);
    void muteAllStatusChangedNotification(const base::Notification&);
    void avatarReadyNotification(const base::Notification&);
    void viewOnlyTelephoneUserCountChangedNotification(const base::Notification&);
    void viewOnlyUserCountChangedNotification(const base::Notification&);
    void showHostChangedTip(uint32_t hostId);

    // Video and audio.
    void userVideoStatusChangedNotification(const base::Notification&);
    void myVideoStatusChangedNotification(const base::Notification&);
    void hostRequestVideoOnNotification(const base::Notification&);
    void attendeeTurnOnVideoLaterNotification(const base::Notification&);
    void videoMutedByHostNotification(const base::Notification&);
    void hideNoVideoUserNotification(const base::Notification&);
    void spotlightSelfNotification(const base::Notification&);
    void activeVideoChanged(const base::Notification&);
    void activeVideoChangedFor2ndScreen(const base::Notification&);
    void leaderShipModeOnOffChangedNotification(const base::Notification&);
    void controlledCameraTypeChangedNotification(const base::Notification&);
    void videoFECCUpdatedNotification(const base::Notification&);
    void cameraDeviceChangedNotification(const base::Notification&);
    void activeAudioChangedNotification(const base::Notification&);
    void userAudioTypeChangedNotification(const base::Notification&);
    void userAudioStatusChanged(const base::Notification&);
    void showAudioDeviceCheckResult(const base::Notification&);
    void logitechAudioStatusChangedNotification(const base::Notification&);
    void statisticWarningReceived(const base::Notification&);
    void updateThumbnailsForTwoUsers();

    // Sharing, annotation, window and system.
    void activeShareChangedNotification(const base::Notification&);
    void shareLockStatusChangedNotification(const base::Notification&);
    void shareCaptureChangedNotification(const base::Notification&);
    void castrelDidFinishInstallNotification(const base::Notification&);
    void tipWindowShouldCloseNotification(const base::Notification&);
    void annotationWhiteboardWindowStateChanged(const base::Notification&);
    void annotationToolChangedNotification(const base::Notification&);
    void annotationUndoRedoChangedNotification(const base::Notification&);
    void notSupportAnnotationUserJoinedNotification(const base::Notification&);
    void bringWindowToFrontNotification(const base::Notification&);
    void dualMonitorStatusChangedNotification(const base::Notification&);
    void browserOpenedNotification(const base::Notification&);
    void applicationActiveChange(const base::Notification&);
    void systemDidWakeupNotification(const base::Notification&);
    void systemActiveSpaceChanged(const base::Notification&);
    // Screen parameters, while the meeting is ready.
    void screenResolusionChangedNotification(const base::Notification&);

    // Made before the hub's own observers, so they have followed a roster change
    // by the time any manager the hub tells asks them.
    std::unique_ptr<RosterTally> m_rosterTally;
    std::unique_ptr<VideoTileRoster> m_videoTileRoster;
    std::shared_ptr<RosterChangeLog> m_rosterChangeLog;
    // Where the roster change log stood at the last refresh of every user's data.
    uint64_t m_refreshedRosterMark { 0 };
    base::Subscriptions m_subscriptions;
    base::Subscriptions m_screenParameters;
    base::Subscriptions m_delayedTips;
    base::Subscriptions m_updateAllUsersDelay;
    base::Subscriptions m_videoStatusDelay;
};
