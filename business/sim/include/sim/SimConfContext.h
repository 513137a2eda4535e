/*
 * Stands in for the context of a running meeting: code under test reads the launch reason, options
 * and texts through the IQorConfContext overrides, while a test or the host chooses them through
 * the setters. What is set is kept in three ways: in fields with setters of their own, in the
 * Flags and Texts structs handed out by reference, and in an Answers store filed by interface
 * method. The local record folder flows the other way: the interface call supplies it and the test
 * reads it back. SimConfApp holds one instance by value and gives tests access to it through
 * confContext().
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "business/IQorConfContext.h"
#include "business/ITNMeetingItem.h"
#include "sim/Recorder.h"
#include "sim/Answers.h"
#include "sim/SimMeetingItem.h"

namespace sim {

// The running meeting's context: how it was launched and the options it was
// started with, as a test or the host sets them.
class SimConfContext final : public IQorConfContext {
public:
    // There is no default constructor, so an owner such as SimConfApp has to pass the log when it
    // builds this member.
    explicit SimConfContext(CallLog& log);

    int32_t GetLaunchReason() override;
    ITNMeetingItem* GetMeetingItem() override;
    bool NeedAudioWizardOnJoin() override;
    bool IsMeetingUIHiddenOnStart() override;
    bool IsDirectShareMeeting() override;
    bool IsAutoShareDefaultMonitor() override;
    bool IsOriginalHost() override;
    bool IsWebinar() override;
    bool IsMMRSupportViewOnlyClient() override;
    bool IsSecondHost() override;
    bool IsInviteInformationOn() override;
    bool IsInviteTipSuppressed() override;
    bool IsE2EEncrypted() override;
    bool IsBroadcastFeatureOn() override;
    bool IsVirtualBackgroundOffered() override;
    bool NeedCloudRecordWarning() override;
    bool IsInviteUserByDefaultEmailOnly() override;
    QorString GetPhoneCallInNumber() override;
    QorString GetTollFreeNumber() override;
    int32_t GetMaxParticipantCount() override;
    bool IsAltHost() override;
    QorString GetMyDisplayName() override;
    QorString GetMeetingNumber() override;
    QorString GetMeetingPassword() override;
    // Returns int32_t although it is named like a yes-or-no query, as do IsGuestFeatureOn and
    // IsAnnotationOff. The type has to match the interface: with override, changing it to bool
    // would not compile.
    int32_t IsShareOnlyMeeting() override;
    bool IsNotSupportTelephony() override;
    bool IsRecording() override;
    bool IsChatOff() override;
    bool IsGuestIndicatorOff() override;
    bool IsRecordDisabled() override;
    bool IsPrivateChatOff() override;
    bool IsMeetingSupportSilentMode() override;
    bool IsSupportWaitingOnEntry() override;
    bool IsAudioSessionOff() override;
    bool IsDisableAudioForInSipCall() override;
    bool IsTurnoffComputerAudioInSipCall() override;
    bool IsInSilentMode() override;
    bool IsFeedbackOff() override;
    bool IsPaidMeeting() override;
    bool IsComputerAudioDisabled() override;
    bool IsTelephoneAudioDisabled() override;
    bool IsOriginalSoundEnabled() override;
    bool HasPSTNPassword() override;
    QorString GetPSTNPassword() override;
    QorString GetTeleconferenceURL() override;
    int32_t IsGuestFeatureOn() override;
    bool IsFileTransferEnabled() override;
    bool IsSupportConfidentialWaterMarker() override;
    QorString GetConfidentialWaterMarker() override;
    bool IsTspEnabled() override;
    int32_t GetBOAssignedStatus() override;
    bool IsAccessibilityNotAllowAutoHidden() override;
    bool IsShareVelaWindowsAllowed() override;
    bool IsScreenShareDisabled() override;
    bool CanShareCamera() override;
    bool CanShareComputerAudioOnly() override;
    bool CanShareFrame() override;
    bool IsMultiShareDisabled() override;
    bool IsWhiteboardShareDisabled() override;
    bool IsLocalRecordDisabled() override;
    bool IsCloudRecordHandsOff() override;
    QorString GetRecordingManagementURL() override;
    bool NeedCloudStorageCheck() override;
    // Takes a value from the caller instead of answering one; localRecordFolder() is how a test
    // checks what arrived.
    void SetLocalRecordFolder(const QorString& folder) override;
    bool GetLiveStreamStartURL(const QorString& channelKey, QorString& url) override;

    // The folder the last local recording was set to go to.
    const std::string& localRecordFolder() const { return m_localRecordFolder; }
    // The start page a live-stream channel answers; channels never set answer none.
    void setLiveStreamStartURL(const std::string& channelKey, const std::string& url) { m_liveStartURLs[channelKey] = url; }
    bool IsRemoteSupportEnabled() override;
    bool IsCanSaveClosedCaption() override;
    bool IsLeaveReasonMasked() override;
    bool NeedJoinConsent() override;

    // What the plain queries answer.
    Answers& answers() { return m_answers; }
    QorString GetPresetJoinText() override;
    // This getter and the next two return references, so each needs a QorString that outlives the
    // call; returning a converted temporary would leave the caller with a dangling reference.
    const QorString& GetAwaitedUserName() override;
    const QorString& GetClosedCaptionGatewayURL() override;
    const QorString& GetLatestCastrelVersion() override;
    bool IsBOEnabled() override;
    QorString GetMeetingName() override;
    QorString GetMeetingBID() override;
    int32_t IsAnnotationOff() override;
    uint32_t GetConfOptions() override;
    int32_t GetAccountRole() override;
    bool IsSaveChatOff() override;
    // NO unless a test answers YES.
    bool IsNotShowAudioDialogOptionOn() override;
    bool IsStereoAllowed() override;
    bool IsOriginalSoundAllowed() override;
    bool IsParticipantFeedbackEnabled() override;
    bool IsAutoStartVideo() override;
    bool IsCameraControlAllowed() override;
    bool NeedVideoNoticeOnWaiting() override;
    bool IsQAOff() override;
    bool IsWebSupportAskQuestionAnonymously() override;
    bool IsWebSupportAttendeeViewAllQuestion() override;
    bool IsWebSupportAttendeeUpvoteQuestion() override;
    bool IsWebSupportAttendeeAnswerQuestion() override;

    // The meeting's yes-or-no options, all off unless a test sets them.
    struct Flags {
        bool originalHost { false };
        bool webinar { false };
        bool viewOnlyClientSupported { false };
        bool secondHost { false };
        bool inviteInformationOn { false };
        bool inviteTipSuppressed { false };
        bool e2eEncrypted { false };
        bool broadcastFeatureOn { false };
        bool virtualBackgroundOffered { false };
        bool cloudRecordWarning { false };
        bool participantFeedback { false };
        bool autoStartVideo { false };
        bool cameraControlAllowed { false };
        bool videoNoticeOnWaiting { false };
        // The webinar's Q&A is off, and which Q&A options the web service offers.
        bool qaOff { false };
        // These four are separate from SimConfApp::QAOptions, which holds what is switched on in
        // the meeting. Setting webSupportAskAnonymously here leaves askAnonymously there as it
        // was, so a test that needs both sets both.
        bool webSupportAskAnonymously { false };
        bool webSupportAttendeeViewAll { false };
        bool webSupportAttendeeUpvote { false };
        bool webSupportAttendeeAnswer { false };
    };
    // Hands out the stored struct, not a copy: flags().webinar = true changes this context at
    // once, while a change to a copy made with auto is lost. Assigning flags() = {} puts these
    // options back to off but leaves the separate bool fields below alone.
    Flags& flags() { return m_flags; }
    // The meeting's texts, empty unless a test sets them.
    struct Texts {
        // Held as a QorString, unlike the std::string fields below, so a reference to it can be
        // returned without a conversion.
        QorString awaitedUserName;
    };
    Texts& texts() { return m_texts; }

    void setLaunchReason(int32_t reason) { m_launchReason = reason; }
    void setHasMeetingItem(bool has) { m_hasMeetingItem = has; }
    // Answers the item whatever setHasMeetingItem was given, so a test can prepare it even while
    // the meeting is marked as having none.
    SimMeetingItem* meetingItem() { return &m_meetingItem; }
    void setInviteUserByDefaultEmailOnly(bool only) { m_inviteByDefaultEmailOnly = only; }
    void setNeedAudioWizardOnJoin(bool need) { m_needAudioWizardOnJoin = need; }
    void setMeetingUIHiddenOnStart(bool hidden) { m_meetingUIHiddenOnStart = hidden; }
    void setDirectShareMeeting(bool direct) { m_directShareMeeting = direct; }
    void setAutoShareDefaultMonitor(bool autoShare) { m_autoShareDefaultMonitor = autoShare; }
    // The saved screen name and the preset join text (both empty unless set).
    void setMyDisplayName(std::string_view name) { m_answers.set(&IQorConfContext::GetMyDisplayName, QorString(name)); }
    // Goes to a field of its own, whereas setMyDisplayName files its text in the Answers store.
    void setPresetJoinText(std::string text) { m_presetJoinText = std::move(text); }

private:
    // Members are built in declaration order, so the recorder exists before the answers and the
    // meeting item and is destroyed after them. Keep it first if either comes to depend on it.
    Recorder m_recorder;
    // Filed under a pointer to the interface's method, as in setMyDisplayName, so a query answered
    // from here needs no field of its own.
    Answers m_answers;
    int32_t m_launchReason { 0 };
    // Starts true, unlike the other bool fields, so a test has to clear it to describe a meeting
    // without an item.
    bool m_hasMeetingItem { true };
    // Held by value: changing m_hasMeetingItem neither creates nor destroys it, and a pointer from
    // meetingItem() stays valid as long as this context.
    SimMeetingItem m_meetingItem;
    bool m_inviteByDefaultEmailOnly { false };
    bool m_needAudioWizardOnJoin { false };
    bool m_meetingUIHiddenOnStart { false };
    bool m_directShareMeeting { false };
    bool m_autoShareDefaultMonitor { false };
    Flags m_flags;
    std::string m_presetJoinText;
    Texts m_texts;
    // Empty until SetLocalRecordFolder is called; no test setter exists for it.
    std::string m_localRecordFolder;
    // Start pages by channel key. Setting a key again replaces its page, so "a" set to one page
    // and then to another keeps the second, and no call here removes an entry.
    std::map<std::string, std::string> m_liveStartURLs;
};

} // namespace sim
