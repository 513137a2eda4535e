/*
 * Plays the meeting context towards the module and answers in one of two ways. Some methods log
 * the call and return a field of this class, which a test sets through setters, flags() or
 * texts(). The others pass the recorder and m_answers to logAndAnswer, with the method itself as
 * the key. The table below lists the methods of the first kind, so moving a method from one kind
 * to the other means changing its body and its table entry together.
 */
#include "sim/SimConfContext.h"

namespace sim {

namespace {

// What the meeting context answers from its own state.
const OwnAnswers& simConfContextOwnAnswers()
{
    // Each entry pairs a method with the text naming the place where its value is set, for example
    // IsWebinar with flags().webinar. The texts are plain strings that the compiler does not
    // check, so renaming a setter or a flag means editing them by hand. A method that returns a
    // field belongs here; one that goes through logAndAnswer does not. The table is static, so it
    // is built once, at the first call, and is shared by every context.
    static const OwnAnswers table("meeting context", {
        answeredByField<&IQorConfContext::GetLaunchReason>("setLaunchReason(...)"),
        answeredByField<&IQorConfContext::GetMeetingItem>("setHasMeetingItem(...) and meetingItem()"),
        answeredByField<&IQorConfContext::NeedAudioWizardOnJoin>("setNeedAudioWizardOnJoin(...)"),
        answeredByField<&IQorConfContext::IsMeetingUIHiddenOnStart>("setMeetingUIHiddenOnStart(...)"),
        answeredByField<&IQorConfContext::IsDirectShareMeeting>("setDirectShareMeeting(...)"),
        answeredByField<&IQorConfContext::IsAutoShareDefaultMonitor>("setAutoShareDefaultMonitor(...)"),
        answeredByField<&IQorConfContext::GetPresetJoinText>("setPresetJoinText(...)"),
        answeredByField<&IQorConfContext::IsInviteUserByDefaultEmailOnly>("setInviteUserByDefaultEmailOnly(...)"),
        answeredByField<&IQorConfContext::GetAwaitedUserName>("texts().awaitedUserName"),
        answeredByField<&IQorConfContext::IsOriginalHost>("flags().originalHost"),
        answeredByField<&IQorConfContext::IsWebinar>("flags().webinar"),
        answeredByField<&IQorConfContext::IsMMRSupportViewOnlyClient>("flags().viewOnlyClientSupported"),
        answeredByField<&IQorConfContext::IsSecondHost>("flags().secondHost"),
        answeredByField<&IQorConfContext::IsInviteInformationOn>("flags().inviteInformationOn"),
        answeredByField<&IQorConfContext::IsInviteTipSuppressed>("flags().inviteTipSuppressed"),
        answeredByField<&IQorConfContext::IsE2EEncrypted>("flags().e2eEncrypted"),
        answeredByField<&IQorConfContext::IsBroadcastFeatureOn>("flags().broadcastFeatureOn"),
        answeredByField<&IQorConfContext::IsVirtualBackgroundOffered>("flags().virtualBackgroundOffered"),
        answeredByField<&IQorConfContext::NeedCloudRecordWarning>("flags().cloudRecordWarning"),
        answeredByField<&IQorConfContext::IsParticipantFeedbackEnabled>("flags().participantFeedback"),
        answeredByField<&IQorConfContext::IsAutoStartVideo>("flags().autoStartVideo"),
        answeredByField<&IQorConfContext::IsCameraControlAllowed>("flags().cameraControlAllowed"),
        answeredByField<&IQorConfContext::NeedVideoNoticeOnWaiting>("flags().videoNoticeOnWaiting"),
        answeredByField<&IQorConfContext::IsQAOff>("flags().qaOff"),
        answeredByField<&IQorConfContext::IsWebSupportAskQuestionAnonymously>("flags().webSupportAskAnonymously"),
        answeredByField<&IQorConfContext::IsWebSupportAttendeeViewAllQuestion>("flags().webSupportAttendeeViewAll"),
        answeredByField<&IQorConfContext::IsWebSupportAttendeeUpvoteQuestion>("flags().webSupportAttendeeUpvote"),
        answeredByField<&IQorConfContext::IsWebSupportAttendeeAnswerQuestion>("flags().webSupportAttendeeAnswer"),
        answeredByField<&IQorConfContext::GetLiveStreamStartURL>("setLiveStreamStartURL(...)"),
    });
    // Returning a reference is sound because the static table outlives the call.
    return table;
}

} // namespace

// The meeting item gets the same log as the context, so calls on either can be followed in one
// sequence. Members are initialised in the order the class declares them, whatever the order
// written here.
SimConfContext::SimConfContext(CallLog& log)
    : m_recorder(log)
    , m_answers(simConfContextOwnAnswers())
    , m_meetingItem(log, "meeting of the context")
{
}

int32_t SimConfContext::GetLaunchReason()
{
    // The methods that answer from a field log first and read afterwards. The member pointer names
    // the call in the log, so it has to be the method it stands in.
    m_recorder.log<&IQorConfContext::GetLaunchReason>();
    return m_launchReason;
}

ITNMeetingItem* SimConfContext::GetMeetingItem()
{
    m_recorder.log<&IQorConfContext::GetMeetingItem>();
    // The item exists as long as the context does; the flag only decides whether it is handed out.
    // A test can therefore fill it in beforehand, and repeated calls give the same object. The
    // caller must not delete it.
    return m_hasMeetingItem ? &m_meetingItem : nullptr;
}

bool SimConfContext::NeedAudioWizardOnJoin()
{
    m_recorder.log<&IQorConfContext::NeedAudioWizardOnJoin>();
    return m_needAudioWizardOnJoin;
}

bool SimConfContext::IsMeetingUIHiddenOnStart()
{
    m_recorder.log<&IQorConfContext::IsMeetingUIHiddenOnStart>();
    return m_meetingUIHiddenOnStart;
}

bool SimConfContext::IsDirectShareMeeting()
{
    m_recorder.log<&IQorConfContext::IsDirectShareMeeting>();
    return m_directShareMeeting;
}

bool SimConfContext::IsAutoShareDefaultMonitor()
{
    m_recorder.log<&IQorConfContext::IsAutoShareDefaultMonitor>();
    return m_autoShareDefaultMonitor;
}

bool SimConfContext::IsOriginalHost()
{
    m_recorder.log<&IQorConfContext::IsOriginalHost>();
    return m_flags.originalHost;
}

IQorConfContext::QorString SimConfContext::GetPresetJoinText()
{
    m_recorder.log<&IQorConfContext::GetPresetJoinText>();
    // A new string is built for each call, so what the caller does with it leaves m_presetJoinText
    // unchanged.
    return QorString(std::string_view(m_presetJoinText));
}

bool SimConfContext::IsWebinar()
{
    m_recorder.log<&IQorConfContext::IsWebinar>();
    return m_flags.webinar;
}

bool SimConfContext::IsMMRSupportViewOnlyClient()
{
    m_recorder.log<&IQorConfContext::IsMMRSupportViewOnlyClient>();
    return m_flags.viewOnlyClientSupported;
}

bool SimConfContext::IsSecondHost()
{
    m_recorder.log<&IQorConfContext::IsSecondHost>();
    // Read on its own: nothing here ties this flag to originalHost, so both can be true at the
    // same time.
    return m_flags.secondHost;
}

bool SimConfContext::IsInviteInformationOn()
{
    m_recorder.log<&IQorConfContext::IsInviteInformationOn>();
    return m_flags.inviteInformationOn;
}

bool SimConfContext::IsInviteTipSuppressed()
{
    m_recorder.log<&IQorConfContext::IsInviteTipSuppressed>();
    return m_flags.inviteTipSuppressed;
}

bool SimConfContext::IsE2EEncrypted()
{
    m_recorder.log<&IQorConfContext::IsE2EEncrypted>();
    return m_flags.e2eEncrypted;
}

bool SimConfContext::IsBroadcastFeatureOn()
{
    m_recorder.log<&IQorConfContext::IsBroadcastFeatureOn>();
    return m_flags.broadcastFeatureOn;
}

bool SimConfContext::IsVirtualBackgroundOffered()
{
    m_recorder.log<&IQorConfContext::IsVirtualBackgroundOffered>();
    return m_flags.virtualBackgroundOffered;
}

bool SimConfContext::NeedCloudRecordWarning()
{
    m_recorder.log<&IQorConfContext::NeedCloudRecordWarning>();
    return m_flags.cloudRecordWarning;
}

bool SimConfContext::IsInviteUserByDefaultEmailOnly()
{
    m_recorder.log<&IQorConfContext::IsInviteUserByDefaultEmailOnly>();
    // This value has a field of its own and is not part of m_flags, which is why its table entry
    // names a setter.
    return m_inviteByDefaultEmailOnly;
}

SimConfContext::QorString SimConfContext::GetPhoneCallInNumber()
{
    // From here on, most methods leave both the log entry and the answer to logAndAnswer. A
    // separate m_recorder.log beside it would record the call a second time. The template argument
    // selects the method, and it has to match the enclosing one: IsChatOff written with the
    // pointer of IsRecordDisabled would still compile, since both return bool, but it would be
    // taken for the other call.
    return logAndAnswer<&IQorConfContext::GetPhoneCallInNumber>(m_recorder, m_answers);
}

SimConfContext::QorString SimConfContext::GetTollFreeNumber()
{
    return logAndAnswer<&IQorConfContext::GetTollFreeNumber>(m_recorder, m_answers);
}

int32_t SimConfContext::GetMaxParticipantCount()
{
    return logAndAnswer<&IQorConfContext::GetMaxParticipantCount>(m_recorder, m_answers);
}

bool SimConfContext::IsAltHost()
{
    return logAndAnswer<&IQorConfContext::IsAltHost>(m_recorder, m_answers);
}

SimConfContext::QorString SimConfContext::GetMyDisplayName()
{
    return logAndAnswer<&IQorConfContext::GetMyDisplayName>(m_recorder, m_answers);
}

SimConfContext::QorString SimConfContext::GetMeetingNumber()
{
    return logAndAnswer<&IQorConfContext::GetMeetingNumber>(m_recorder, m_answers);
}

SimConfContext::QorString SimConfContext::GetMeetingPassword()
{
    return logAndAnswer<&IQorConfContext::GetMeetingPassword>(m_recorder, m_answers);
}

int32_t SimConfContext::IsShareOnlyMeeting()
{
    // The result is an int32_t despite the yes-or-no name, and it is passed on as it is, so a
    // value such as 2 is not reduced to 1.
    return logAndAnswer<&IQorConfContext::IsShareOnlyMeeting>(m_recorder, m_answers);
}

bool SimConfContext::IsNotSupportTelephony()
{
    return logAndAnswer<&IQorConfContext::IsNotSupportTelephony>(m_recorder, m_answers);
}

bool SimConfContext::IsRecording()
{
    // The answer is not worked out from any recording state in this class; a test that starts a
    // recording elsewhere has to set it as well.
    return logAndAnswer<&IQorConfContext::IsRecording>(m_recorder, m_answers);
}

bool SimConfContext::IsChatOff()
{
    return logAndAnswer<&IQorConfContext::IsChatOff>(m_recorder, m_answers);
}

bool SimConfContext::IsGuestIndicatorOff()
{
    return logAndAnswer<&IQorConfContext::IsGuestIndicatorOff>(m_recorder, m_answers);
}

bool SimConfContext::IsRecordDisabled()
{
    return logAndAnswer<&IQorConfContext::IsRecordDisabled>(m_recorder, m_answers);
}

bool SimConfContext::IsPrivateChatOff()
{
    // Asked separately from IsChatOff: switching chat off as a whole does not change this answer
    // here.
    return logAndAnswer<&IQorConfContext::IsPrivateChatOff>(m_recorder, m_answers);
}

bool SimConfContext::IsMeetingSupportSilentMode()
{
    return logAndAnswer<&IQorConfContext::IsMeetingSupportSilentMode>(m_recorder, m_answers);
}

bool SimConfContext::IsSupportWaitingOnEntry()
{
    return logAndAnswer<&IQorConfContext::IsSupportWaitingOnEntry>(m_recorder, m_answers);
}

bool SimConfContext::IsAudioSessionOff()
{
    return logAndAnswer<&IQorConfContext::IsAudioSessionOff>(m_recorder, m_answers);
}

bool SimConfContext::IsDisableAudioForInSipCall()
{
    return logAndAnswer<&IQorConfContext::IsDisableAudioForInSipCall>(m_recorder, m_answers);
}

bool SimConfContext::IsTurnoffComputerAudioInSipCall()
{
    return logAndAnswer<&IQorConfContext::IsTurnoffComputerAudioInSipCall>(m_recorder, m_answers);
}

bool SimConfContext::IsInSilentMode()
{
    return logAndAnswer<&IQorConfContext::IsInSilentMode>(m_recorder, m_answers);
}

bool SimConfContext::IsFeedbackOff()
{
    return logAndAnswer<&IQorConfContext::IsFeedbackOff>(m_recorder, m_answers);
}

bool SimConfContext::IsComputerAudioDisabled()
{
    return logAndAnswer<&IQorConfContext::IsComputerAudioDisabled>(m_recorder, m_answers);
}

bool SimConfContext::IsTelephoneAudioDisabled()
{
    return logAndAnswer<&IQorConfContext::IsTelephoneAudioDisabled>(m_recorder, m_answers);
}

bool SimConfContext::IsOriginalSoundEnabled()
{
    return logAndAnswer<&IQorConfContext::IsOriginalSoundEnabled>(m_recorder, m_answers);
}

// Not derived from GetPSTNPassword. A scenario with a password needs both answers set, or the
// module may see a password that it is told does not exist.
bool SimConfContext::HasPSTNPassword() { return logAndAnswer<&IQorConfContext::HasPSTNPassword>(m_recorder, m_answers); }

SimConfContext::QorString SimConfContext::GetPSTNPassword()
{
    return logAndAnswer<&IQorConfContext::GetPSTNPassword>(m_recorder, m_answers);
}

SimConfContext::QorString SimConfContext::GetTeleconferenceURL()
{
    return logAndAnswer<&IQorConfContext::GetTeleconferenceURL>(m_recorder, m_answers);
}

bool SimConfContext::IsPaidMeeting()
{
    return logAndAnswer<&IQorConfContext::IsPaidMeeting>(m_recorder, m_answers);
}

int32_t SimConfContext::IsGuestFeatureOn()
{
    return logAndAnswer<&IQorConfContext::IsGuestFeatureOn>(m_recorder, m_answers);
}

bool SimConfContext::IsFileTransferEnabled()
{
    return logAndAnswer<&IQorConfContext::IsFileTransferEnabled>(m_recorder, m_answers);
}

bool SimConfContext::IsSupportConfidentialWaterMarker()
{
    return logAndAnswer<&IQorConfContext::IsSupportConfidentialWaterMarker>(m_recorder, m_answers);
}

SimConfContext::QorString SimConfContext::GetConfidentialWaterMarker()
{
    // The text is answered whether or not IsSupportConfidentialWaterMarker says yes; checking that
    // first is up to the caller.
    return logAndAnswer<&IQorConfContext::GetConfidentialWaterMarker>(m_recorder, m_answers);
}

bool SimConfContext::IsTspEnabled()
{
    return logAndAnswer<&IQorConfContext::IsTspEnabled>(m_recorder, m_answers);
}

bool SimConfContext::IsAccessibilityNotAllowAutoHidden()
{
    return logAndAnswer<&IQorConfContext::IsAccessibilityNotAllowAutoHidden>(m_recorder, m_answers);
}

bool SimConfContext::IsShareVelaWindowsAllowed()
{
    return logAndAnswer<&IQorConfContext::IsShareVelaWindowsAllowed>(m_recorder, m_answers);
}

bool SimConfContext::IsCanSaveClosedCaption()
{
    return logAndAnswer<&IQorConfContext::IsCanSaveClosedCaption>(m_recorder, m_answers);
}

const Qor::CStringT<char>& SimConfContext::GetAwaitedUserName()
{
    m_recorder.log<&IQorConfContext::GetAwaitedUserName>();
    // Returned by reference, so a caller that keeps the reference sees later changes to the text
    // and must let go of it before the context is destroyed.
    return m_texts.awaitedUserName;
}

bool SimConfContext::IsParticipantFeedbackEnabled()
{
    m_recorder.log<&IQorConfContext::IsParticipantFeedbackEnabled>();
    return m_flags.participantFeedback;
}

bool SimConfContext::IsAutoStartVideo()
{
    m_recorder.log<&IQorConfContext::IsAutoStartVideo>();
    return m_flags.autoStartVideo;
}

bool SimConfContext::IsCameraControlAllowed()
{
    m_recorder.log<&IQorConfContext::IsCameraControlAllowed>();
    return m_flags.cameraControlAllowed;
}

bool SimConfContext::NeedVideoNoticeOnWaiting()
{
    m_recorder.log<&IQorConfContext::NeedVideoNoticeOnWaiting>();
    return m_flags.videoNoticeOnWaiting;
}

bool SimConfContext::IsQAOff()
{
    m_recorder.log<&IQorConfContext::IsQAOff>();
    return m_flags.qaOff;
}

bool SimConfContext::IsWebSupportAskQuestionAnonymously()
{
    m_recorder.log<&IQorConfContext::IsWebSupportAskQuestionAnonymously>();
    // The four web support flags are read without looking at qaOff. With qaOff and this flag both
    // true, both methods return true, so a consistent scenario is the test's job.
    return m_flags.webSupportAskAnonymously;
}

bool SimConfContext::IsWebSupportAttendeeViewAllQuestion()
{
    m_recorder.log<&IQorConfContext::IsWebSupportAttendeeViewAllQuestion>();
    return m_flags.webSupportAttendeeViewAll;
}

bool SimConfContext::IsWebSupportAttendeeUpvoteQuestion()
{
    m_recorder.log<&IQorConfContext::IsWebSupportAttendeeUpvoteQuestion>();
    return m_flags.webSupportAttendeeUpvote;
}

bool SimConfContext::IsWebSupportAttendeeAnswerQuestion()
{
    m_recorder.log<&IQorConfContext::IsWebSupportAttendeeAnswerQuestion>();
    return m_flags.webSupportAttendeeAnswer;
}

bool SimConfContext::IsLeaveReasonMasked()
{
    return logAndAnswer<&IQorConfContext::IsLeaveReasonMasked>(m_recorder, m_answers);
}

bool SimConfContext::NeedJoinConsent()
{
    return logAndAnswer<&IQorConfContext::NeedJoinConsent>(m_recorder, m_answers);
}

int32_t SimConfContext::GetBOAssignedStatus()
{
    return logAndAnswer<&IQorConfContext::GetBOAssignedStatus>(m_recorder, m_answers);
}

bool SimConfContext::IsScreenShareDisabled()
{
    // This answer and the sharing ones that follow are independent. True here does not turn
    // CanShareCamera or CanShareFrame to false; each has to be set for the scenario.
    return logAndAnswer<&IQorConfContext::IsScreenShareDisabled>(m_recorder, m_answers);
}

bool SimConfContext::CanShareCamera()
{
    return logAndAnswer<&IQorConfContext::CanShareCamera>(m_recorder, m_answers);
}

bool SimConfContext::CanShareComputerAudioOnly()
{
    return logAndAnswer<&IQorConfContext::CanShareComputerAudioOnly>(m_recorder, m_answers);
}

bool SimConfContext::CanShareFrame()
{
    return logAndAnswer<&IQorConfContext::CanShareFrame>(m_recorder, m_answers);
}

bool SimConfContext::IsMultiShareDisabled()
{
    return logAndAnswer<&IQorConfContext::IsMultiShareDisabled>(m_recorder, m_answers);
}

bool SimConfContext::IsWhiteboardShareDisabled()
{
    return logAndAnswer<&IQorConfContext::IsWhiteboardShareDisabled>(m_recorder, m_answers);
}

const Qor::CStringT<char>& SimConfContext::GetClosedCaptionGatewayURL()
{
    // The return type is a reference, so the answer must be stored somewhere that outlives this
    // call. A string built locally in this method would be gone by the time the caller reads it.
    return logAndAnswer<&IQorConfContext::GetClosedCaptionGatewayURL>(m_recorder, m_answers);
}

bool SimConfContext::IsLocalRecordDisabled()
{
    // Kept apart from IsRecordDisabled, so a test can forbid local recording alone.
    return logAndAnswer<&IQorConfContext::IsLocalRecordDisabled>(m_recorder, m_answers);
}

bool SimConfContext::IsCloudRecordHandsOff()
{
    return logAndAnswer<&IQorConfContext::IsCloudRecordHandsOff>(m_recorder, m_answers);
}

SimConfContext::QorString SimConfContext::GetRecordingManagementURL()
{
    return logAndAnswer<&IQorConfContext::GetRecordingManagementURL>(m_recorder, m_answers);
}

bool SimConfContext::NeedCloudStorageCheck()
{
    return logAndAnswer<&IQorConfContext::NeedCloudStorageCheck>(m_recorder, m_answers);
}

void SimConfContext::SetLocalRecordFolder(const QorString& folder)
{
    m_recorder.log<&IQorConfContext::SetLocalRecordFolder>(folder);
    // Only the last folder is kept, since each call replaces the one before. The method returns
    // nothing, so it has no entry in the table of answers.
    m_localRecordFolder = folder.c_str();
}

bool SimConfContext::GetLiveStreamStartURL(const QorString& channelKey, QorString& url)
{
    // Only the key is logged, because url is an output and holds nothing meaningful yet.
    m_recorder.log<&IQorConfContext::GetLiveStreamStartURL>(channelKey);
    const auto found = m_liveStartURLs.find(std::string(channelKey.c_str()));
    // A key that was not set beforehand returns false and leaves url as the caller passed it. With
    // a URL stored for "a" alone, asking for "b" ends here.
    if (found == m_liveStartURLs.end())
        return false;
    url = found->second.c_str();
    return true;
}

bool SimConfContext::IsRemoteSupportEnabled()
{
    return logAndAnswer<&IQorConfContext::IsRemoteSupportEnabled>(m_recorder, m_answers);
}

const Qor::CStringT<char>& SimConfContext::GetLatestCastrelVersion()
{
    // Also a reference, with the same need for lasting storage as GetClosedCaptionGatewayURL.
    return logAndAnswer<&IQorConfContext::GetLatestCastrelVersion>(m_recorder, m_answers);
}

bool SimConfContext::IsBOEnabled() { return logAndAnswer<&IQorConfContext::IsBOEnabled>(m_recorder, m_answers); }

// Returned by value, unlike GetLatestCastrelVersion, so the caller owns the string and may keep
// it.
Qor::CStringT<char> SimConfContext::GetMeetingName() { return logAndAnswer<&IQorConfContext::GetMeetingName>(m_recorder, m_answers); }

Qor::CStringT<char> SimConfContext::GetMeetingBID() { return logAndAnswer<&IQorConfContext::GetMeetingBID>(m_recorder, m_answers); }

int32_t SimConfContext::IsAnnotationOff()
{
    // Another int32_t answer, handed on without turning it into a bool.
    return logAndAnswer<&IQorConfContext::IsAnnotationOff>(m_recorder, m_answers);
}

uint32_t SimConfContext::GetConfOptions()
{
    // The 32-bit value is returned whole; no bit of it is tested or masked here.
    return logAndAnswer<&IQorConfContext::GetConfOptions>(m_recorder, m_answers);
}

int32_t SimConfContext::GetAccountRole()
{
    return logAndAnswer<&IQorConfContext::GetAccountRole>(m_recorder, m_answers);
}

bool SimConfContext::IsSaveChatOff()
{
    return logAndAnswer<&IQorConfContext::IsSaveChatOff>(m_recorder, m_answers);
}

bool SimConfContext::IsNotShowAudioDialogOptionOn()
{
    return logAndAnswer<&IQorConfContext::IsNotShowAudioDialogOptionOn>(m_recorder, m_answers);
}

bool SimConfContext::IsStereoAllowed() { return logAndAnswer<&IQorConfContext::IsStereoAllowed>(m_recorder, m_answers); }

bool SimConfContext::IsOriginalSoundAllowed()
{
    // A different answer from IsOriginalSoundEnabled, despite the similar name. Both return bool,
    // so mixing up the two pointers would go unnoticed by the compiler.
    return logAndAnswer<&IQorConfContext::IsOriginalSoundAllowed>(m_recorder, m_answers);
}

} // namespace sim
