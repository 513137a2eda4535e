/*
 * Plays one meeting participant whose answers tests can steer. Each query is logged, then answered
 * in one of two ways: from the object's own state, mainly the m_info record, or through
 * logAndAnswer from the answers held in m_answers. IsHostOrCoHost mixes the two, since a set
 * answer comes before the flags. The fields are independent of each other, so a test that wants a
 * consistent participant has to set each related value itself. SimUserList reads the same record
 * directly when it searches its members, without adding to this object's log.
 */
#include "sim/SimUser.h"

#include <string>

namespace sim {

namespace {

// What the participant answers from its own state.
const OwnAnswers& simUserOwnAnswers()
{
    // Pairs each query answered from a field with the setter or record field that controls it. The
    // table has to stay in step with the methods below: one that starts or stops reading a field
    // needs its row added or removed. IsHostOrCoHost is left out because it still accepts a set
    // answer.
    static const OwnAnswers table("participant", {
        answeredByField<&IQorUser::GetUserId>("the id given to addUser(...)"),
        answeredByField<&IQorUser::GetPicturePath>("setPicturePaths(...)"),
        answeredByField<&IQorUser::GetBigPicturePath>("setPicturePaths(...)"),
        answeredByField<&IQorUser::IsPictureDownloaded>("setPictureDownloaded(...)"),
        answeredByField<&IQorUser::IsPureCallInUser>("setPureCallInUser(...)"),
        answeredByField<&IQorUser::IsH323User>("setH323User(...)"),
        answeredByField<&IQorUser::GetAudioStatus>("info().audioStatus"),
        answeredByField<&IQorUser::GetVideoStatus>("info().videoStatus"),
        answeredByField<&IQorUser::GetShareStatus>("info().shareStatus"),
        answeredByField<&IQorUser::GetScreenName>("info().screenName"),
        answeredByField<&IQorUser::IsHiddenUser>("info().hidden"),
        answeredByField<&IQorUser::IsViewOnlyAttendee>("info().viewOnlyAttendee"),
        answeredByField<&IQorUser::IsTempTalkAllowed>("info().tempTalkAllowed"),
        answeredByField<&IQorUser::IsHost>("info().host"),
        answeredByField<&IQorUser::IsCoHost>("info().coHost"),
        answeredByField<&IQorUser::GetSilentModeState>("info().silentModeState"),
        answeredByField<&IQorUser::IsHandRaised>("info().handRaised"),
        answeredByField<&IQorUser::IsInBreakoutRoom>("info().inBreakoutRoom"),
        answeredByField<&IQorUser::IsCCEditor>("info().ccEditor"),
        answeredByField<&IQorUser::GetUserIdentifier>("info().identifier"),
        answeredByField<&IQorUser::IsKubiDevice>("info().kubiDevice"),
        answeredByField<&IQorUser::IsCameraControlFlagSet>("info().cameraControlFlag"),
        answeredByField<&IQorUser::IsSharingComputerAudio>("info().sharingComputerAudio"),
        answeredByField<&IQorUser::GetRaiseHandOrder>("info().raiseHandOrder"),
        answeredByField<&IQorUser::IsModerator>("info().moderator"),
        answeredByField<&IQorUser::IsCoHostSupported>("info().coHostSupported"),
        answeredByField<&IQorUser::IsCCSupported>("info().ccSupported"),
        answeredByField<&IQorUser::GetParticipantId>("info().participantId"),
        answeredByField<&IQorUser::IsAttentive>("info().attentive"),
        answeredByField<&IQorUser::GetFeedback>("info().feedback"),
        answeredByField<&IQorUser::IsBOCoHost>("info().boCoHost"),
        answeredByField<&IQorUser::IsFileTransferSupported>("info().fileTransferSupported"),
        answeredByField<&IQorUser::GetClientCapabilities>("info().clientCapabilities"),
        answeredByField<&IQorUser::GetUserGUID>("info().guid"),
        answeredByField<&IQorUser::GetUpdateFlags>("info().updateFlags"),
    });
    return table;
}

} // namespace

// The id becomes part of the log name, so user 7 logs as "user 7" and calls on different
// participants can be told apart.
SimUser::SimUser(CallLog& log, uint32_t userId)
    : m_recorder(log, "user " + std::to_string(userId))
    , m_answers(simUserOwnAnswers())
    , m_userId(userId)
{
}

uint32_t SimUser::GetUserId()
{
    m_recorder.log<&IQorUser::GetUserId>();
    return m_userId;
}

// Points into the participant's own record, so it is never null, later changes to the record show
// through it, and it must not outlive the participant. The video and share statuses work the same
// way.
const QorAudioStatus_s* SimUser::GetAudioStatus()
{
    m_recorder.log<&IQorUser::GetAudioStatus>();
    return &m_info.audioStatus;
}

const QorVideoStatus_s* SimUser::GetVideoStatus()
{
    m_recorder.log<&IQorUser::GetVideoStatus>();
    return &m_info.videoStatus;
}

const QorShareStatus_s* SimUser::GetShareStatus()
{
    m_recorder.log<&IQorUser::GetShareStatus>();
    return &m_info.shareStatus;
}

// Returned by reference to the stored name: a caller that needs the value as it was must copy it
// before the record changes.
const SimUser::QorString& SimUser::GetScreenName()
{
    m_recorder.log<&IQorUser::GetScreenName>();
    return m_info.screenName;
}

const SimUser::QorString& SimUser::GetBigPicturePath()
{
    m_recorder.log<&IQorUser::GetBigPicturePath>();
    return m_bigPicturePath;
}

const SimUser::QorString& SimUser::GetPicturePath()
{
    m_recorder.log<&IQorUser::GetPicturePath>();
    return m_picturePath;
}

// Reports a stored flag and doesn't look at the disk, so it can be true for a path where no file
// exists.
bool SimUser::IsPictureDownloaded()
{
    m_recorder.log<&IQorUser::IsPictureDownloaded>();
    return m_pictureDownloaded;
}

bool SimUser::IsHiddenUser()
{
    m_recorder.log<&IQorUser::IsHiddenUser>();
    return m_info.hidden;
}

// Held apart from the audio status, so setting this doesn't make SimUserList::HasTelephonyUser
// find the participant.
bool SimUser::IsPureCallInUser()
{
    m_recorder.log<&IQorUser::IsPureCallInUser>();
    return m_pureCallIn;
}

bool SimUser::IsH323User()
{
    m_recorder.log<&IQorUser::IsH323User>();
    return m_h323;
}

bool SimUser::IsViewOnlyAttendee()
{
    m_recorder.log<&IQorUser::IsViewOnlyAttendee>();
    return m_info.viewOnlyAttendee;
}

bool SimUser::IsTempTalkAllowed()
{
    m_recorder.log<&IQorUser::IsTempTalkAllowed>();
    return m_info.tempTalkAllowed;
}

// Also feeds IsHostOrCoHost, but through the field and not through this method, so asking the
// combined question logs no IsHost call.
bool SimUser::IsHost()
{
    m_recorder.log<&IQorUser::IsHost>();
    return m_info.host;
}

bool SimUser::IsCoHost()
{
    m_recorder.log<&IQorUser::IsCoHost>();
    return m_info.coHost;
}

// Comes from the record, whereas IsSilentModeEnabled has an answer of its own; changing one leaves
// the other as it was.
int32_t SimUser::GetSilentModeState()
{
    m_recorder.log<&IQorUser::GetSilentModeState>();
    return m_info.silentModeState;
}

// Independent of GetRaiseHandOrder: raising the hand in the record doesn't assign an order.
bool SimUser::IsHandRaised()
{
    m_recorder.log<&IQorUser::IsHandRaised>();
    return m_info.handRaised;
}

bool SimUser::IsInBreakoutRoom()
{
    m_recorder.log<&IQorUser::IsInBreakoutRoom>();
    return m_info.inBreakoutRoom;
}

bool SimUser::IsCCEditor()
{
    m_recorder.log<&IQorUser::IsCCEditor>();
    return m_info.ccEditor;
}

// The downloaded flag follows the first path alone: an empty picture path with a big picture path
// still gives false. Each call overwrites the flag, so a test that wants a different value has to
// set it afterwards.
void SimUser::setPicturePaths(const QorString& picturePath, const QorString& bigPicturePath)
{
    m_picturePath = picturePath;
    m_bigPicturePath = bigPicturePath;
    m_pictureDownloaded = !picturePath.IsEmpty();
}

// Not the same value as GetClientCapabilities, which reads the record; this one is answered from
// m_answers.
uint32_t SimUser::GetCapabilities()
{
    return logAndAnswer<&IQorUser::GetCapabilities>(m_recorder, m_answers);
}

bool SimUser::IsGuest()
{
    return logAndAnswer<&IQorUser::IsGuest>(m_recorder, m_answers);
}

// Follows the host and co-host flags unless a test set the answer.
bool SimUser::IsHostOrCoHost()
{
    // Logged before the override is looked up, so the call is recorded whichever way it is
    // answered.
    m_recorder.log<&IQorUser::IsHostOrCoHost>();
    // The lookup yields a pointer, which separates "not set" from "set to false": a host for whom
    // a test set false answers false here.
    if (const bool* answer = m_answers.answerSet(&IQorUser::IsHostOrCoHost))
        return *answer;
    return m_info.host || m_info.coHost;
}

// Unrelated to the participant id in the record; each of the two has to be set by itself.
uint32_t SimUser::GetAttendeeId()
{
    return logAndAnswer<&IQorUser::GetAttendeeId>(m_recorder, m_answers);
}

// Whether the host may stop the video and whether the host may start it are two separate answers,
// and neither is derived from the host flags or the video status.
bool SimUser::CanVideoBeStoppedByHost()
{
    return logAndAnswer<&IQorUser::CanVideoBeStoppedByHost>(m_recorder, m_answers);
}

bool SimUser::CanVideoBeStartedByHost()
{
    return logAndAnswer<&IQorUser::CanVideoBeStartedByHost>(m_recorder, m_answers);
}

bool SimUser::IsSupportAutoShare()
{
    return logAndAnswer<&IQorUser::IsSupportAutoShare>(m_recorder, m_answers);
}

bool SimUser::IsSupportAutoReboot()
{
    return logAndAnswer<&IQorUser::IsSupportAutoReboot>(m_recorder, m_answers);
}

const Qor::CStringT<char>& SimUser::GetUserIdentifier()
{
    m_recorder.log<&IQorUser::GetUserIdentifier>();
    return m_info.identifier;
}

bool SimUser::IsKubiDevice()
{
    m_recorder.log<&IQorUser::IsKubiDevice>();
    return m_info.kubiDevice;
}

bool SimUser::IsCameraControlFlagSet()
{
    m_recorder.log<&IQorUser::IsCameraControlFlagSet>();
    return m_info.cameraControlFlag;
}

bool SimUser::IsSharingComputerAudio()
{
    m_recorder.log<&IQorUser::IsSharingComputerAudio>();
    return m_info.sharingComputerAudio;
}

uint32_t SimUser::GetRaiseHandOrder()
{
    m_recorder.log<&IQorUser::GetRaiseHandOrder>();
    return m_info.raiseHandOrder;
}

bool SimUser::IsModerator()
{
    m_recorder.log<&IQorUser::IsModerator>();
    return m_info.moderator;
}

bool SimUser::IsFileTransferSupported()
{
    m_recorder.log<&IQorUser::IsFileTransferSupported>();
    return m_info.fileTransferSupported;
}

bool SimUser::IsCoHostSupported()
{
    m_recorder.log<&IQorUser::IsCoHostSupported>();
    return m_info.coHostSupported;
}

bool SimUser::IsCCSupported()
{
    m_recorder.log<&IQorUser::IsCCSupported>();
    return m_info.ccSupported;
}

// Separate from GetUserId, which returns the id fixed at construction and used by
// SimUserList::GetUserByID.
uint32_t SimUser::GetParticipantId()
{
    m_recorder.log<&IQorUser::GetParticipantId>();
    return m_info.participantId;
}

bool SimUser::IsAttentive()
{
    m_recorder.log<&IQorUser::IsAttentive>();
    return m_info.attentive;
}

int32_t SimUser::GetFeedback()
{
    m_recorder.log<&IQorUser::GetFeedback>();
    return m_info.feedback;
}

// The breakout room co-host flag plays no part in IsHostOrCoHost.
bool SimUser::IsBOCoHost()
{
    m_recorder.log<&IQorUser::IsBOCoHost>();
    return m_info.boCoHost;
}

uint32_t SimUser::GetVideoOrderLevel()
{
    return logAndAnswer<&IQorUser::GetVideoOrderLevel>(m_recorder, m_answers);
}

int32_t SimUser::GetUserType()
{
    return logAndAnswer<&IQorUser::GetUserType>(m_recorder, m_answers);
}

// Being allowed to record, being able to and doing so are three answers that nothing here keeps in
// agreement.
bool SimUser::IsRecordingAllowed()
{
    return logAndAnswer<&IQorUser::IsRecordingAllowed>(m_recorder, m_answers);
}

bool SimUser::CanRecord()
{
    return logAndAnswer<&IQorUser::CanRecord>(m_recorder, m_answers);
}

bool SimUser::IsRecording()
{
    return logAndAnswer<&IQorUser::IsRecording>(m_recorder, m_answers);
}

const Qor::CStringT<char>& SimUser::GetVelaId()
{
    return logAndAnswer<&IQorUser::GetVelaId>(m_recorder, m_answers);
}

bool SimUser::IsSilentModeEnabled()
{
    return logAndAnswer<&IQorUser::IsSilentModeEnabled>(m_recorder, m_answers);
}

Qor::CStringT<char> SimUser::GetJID()
{
    return logAndAnswer<&IQorUser::GetJID>(m_recorder, m_answers);
}

uint32_t SimUser::GetClientCapabilities()
{
    m_recorder.log<&IQorUser::GetClientCapabilities>();
    return m_info.clientCapabilities;
}

// Returns a copy, unlike the screen name. SimUserList::GetUserByGUID compares the same field.
SimUser::QorString SimUser::GetUserGUID()
{
    m_recorder.log<&IQorUser::GetUserGUID>();
    return m_info.guid;
}

uint32_t SimUser::GetUpdateFlags()
{
    m_recorder.log<&IQorUser::GetUpdateFlags>();
    return m_info.updateFlags;
}

} // namespace sim
