/*
 * Plays the signed-in user's profile. A few queries read fields of this object: the random
 * password, the web SIP configuration, the tracking fields and the upgrade link. The rest pass
 * their own interface member to read<>, which picks the answer by that member, so every setting is
 * independent and nothing here derives one from another. A new plain setting therefore needs only
 * a one-line method that names its own member.
 */
#include "sim/SimUserProfile.h"

namespace sim {

using Profile = ITTNPTUserProfile;

namespace {

// What the user profile answers from its own state.
const OwnAnswers& simUserProfileOwnAnswers()
{
    // Lists the queries whose values come from fields, each with the setter that controls it. The
    // count and the lookup share one setter because they read the same vector.
    static const OwnAnswers table("user profile", {
        answeredByField<&ITTNPTUserProfile::TrackingFieldsCount>("setTrackingFields(...)"),
        answeredByField<&ITTNPTUserProfile::TrackingFieldAt>("setTrackingFields(...)"),
        answeredByField<&ITTNPTUserProfile::GetWebSipConfig>("setWebSipConfig(...)"),
    });
    return table;
}

} // namespace

SimUserProfile::SimUserProfile(CallLog& log)
    : m_recorder(log)
    , m_answers(simUserProfileOwnAnswers())
{
}

// Copies the stored password into the caller's string, replacing what was there. The value doesn't
// change between calls, so tests can predict it, and the pre-fill setting isn't consulted.
void SimUserProfile::GetRandomPassWord(QorString& password)
{
    m_recorder.log<&Profile::GetRandomPassWord>();
    password = m_randomPassWord;
}

const WebSipConfig_s* SimUserProfile::GetWebSipConfig()
{
    m_recorder.log<&Profile::GetWebSipConfig>();
    // Null while no configuration is set. Otherwise this points at the configuration held in the
    // profile, so the caller must not keep it beyond the profile or a later change of
    // configuration.
    return m_webSipConfig ? &*m_webSipConfig : nullptr;
}

// Gives the bound for TrackingFieldAt: valid indices run from 0 to one below this count.
uint32_t SimUserProfile::TrackingFieldsCount()
{
    m_recorder.log<&Profile::TrackingFieldsCount>();
    return static_cast<uint32_t>(m_trackingFields.size());
}

bool SimUserProfile::TrackingFieldAt(uint32_t index, TrackingField_s& field)
{
    m_recorder.log<&Profile::TrackingFieldAt>(index);
    // The index is unsigned, so only the upper end needs a check. With three fields, index 2 is
    // copied out and 3 returns false, leaving the caller's field untouched.
    if (index >= m_trackingFields.size())
        return false;
    field = m_trackingFields[index];
    return true;
}

// The member named in angle brackets selects the answer, so it has to match the method it stands
// in; a copied line with the old name left in would compile whenever the types agree and return
// another setting's value.
bool SimUserProfile::IsAlwaysUsePMIEnabledOnWeb() { return read<&Profile::IsAlwaysUsePMIEnabledOnWeb>(); }
// Comes back by reference, as the interface asks, while getters such as GetUserName return a copy.
// Callers that need a lasting value from a reference getter should copy it.
const SimUserProfile::QorString& SimUserProfile::GetDefaultMeetingTopic()
{
    return read<&Profile::GetDefaultMeetingTopic>();
}

// An int32_t and not a bool, like the Outlook and Vela calendar queries, so a test can also supply
// values other than 0 and 1.
int32_t SimUserProfile::CanAccessGoogleCalendar() { return read<&Profile::CanAccessGoogleCalendar>(); }
int32_t SimUserProfile::CanAccessOutlookCalendar() { return read<&Profile::CanAccessOutlookCalendar>(); }
SimUserProfile::QorString SimUserProfile::GetUserName() { return read<&Profile::GetUserName>(); }
SimUserProfile::QorString SimUserProfile::GetUserID() { return read<&Profile::GetUserID>(); }
SimUserProfile::QorString SimUserProfile::GetEmail() { return read<&Profile::GetEmail>(); }
SimUserProfile::QorString SimUserProfile::GetPictureLocalPath() { return read<&Profile::GetPictureLocalPath>(); }
int32_t SimUserProfile::GetLoginType() { return read<&Profile::GetLoginType>(); }
bool SimUserProfile::IsPSTNDisable() { return read<&Profile::IsPSTNDisable>(); }
// Doesn't depend on Get3rdPartyTeleInfo: supplying the info text doesn't switch this on.
bool SimUserProfile::Has3rdPartyTele() { return read<&Profile::Has3rdPartyTele>(); }
bool SimUserProfile::IsScheduleAudioBothDisabled() { return read<&Profile::IsScheduleAudioBothDisabled>(); }
bool SimUserProfile::IsVideoVBEnable() { return read<&Profile::IsVideoVBEnable>(); }
const SimUserProfile::QorString& SimUserProfile::GetPMIVanityURL() { return read<&Profile::GetPMIVanityURL>(); }
const SimUserProfile::QorString& SimUserProfile::Get3rdPartyTeleInfo() { return read<&Profile::Get3rdPartyTeleInfo>(); }
// This, the telephony default and the "both" default are three separate answers, and nothing stops
// a test from setting more than one of them.
bool SimUserProfile::AlwaysUse3rdPartyAsDefaultAudio() { return read<&Profile::AlwaysUse3rdPartyAsDefaultAudio>(); }
bool SimUserProfile::AlwaysPreFillRandomPassWord() { return read<&Profile::AlwaysPreFillRandomPassWord>(); }
bool SimUserProfile::AlwaysUseTelephonyAsDefaultAudio() { return read<&Profile::AlwaysUseTelephonyAsDefaultAudio>(); }
// The "turn off" and "turn on" defaults are not opposites of one value. Both may be false, so a
// test that flips one has to decide about the other too.
bool SimUserProfile::AlwaysTurnOffHostVideoByDefault() { return read<&Profile::AlwaysTurnOffHostVideoByDefault>(); }
bool SimUserProfile::AlwaysTurnOffAttendeeVideoByDefault()
{
    return read<&Profile::AlwaysTurnOffAttendeeVideoByDefault>();
}

bool SimUserProfile::AlwaysUseBothAsDefaultAudio() { return read<&Profile::AlwaysUseBothAsDefaultAudio>(); }
bool SimUserProfile::AlwaysTurnOnHostVideoByDefault() { return read<&Profile::AlwaysTurnOnHostVideoByDefault>(); }
bool SimUserProfile::AlwaysTurnOnAttendeeVideoByDefault()
{
    return read<&Profile::AlwaysTurnOnAttendeeVideoByDefault>();
}

bool SimUserProfile::AlwaysEnableJoinBeforeHostByDefault()
{
    return read<&Profile::AlwaysEnableJoinBeforeHostByDefault>();
}

const SimUserProfile::QorString& SimUserProfile::GetRestrictJoinUserDomains()
{
    return read<&Profile::GetRestrictJoinUserDomains>();
}

// The time in seconds and the minutes from GetSSOEnforceLogoutMinutes are unconnected: answering
// 30 minutes there doesn't make this return 1800.
int32_t SimUserProfile::GetSSOEnforceLogoutTimeInSeconds()
{
    return read<&Profile::GetSSOEnforceLogoutTimeInSeconds>();
}

int32_t SimUserProfile::GetSSOEnforceLogoutMinutes() { return read<&Profile::GetSSOEnforceLogoutMinutes>(); }
// Whether recording is enabled and whether it starts by default are separate answers, for local
// and cloud recording alike.
bool SimUserProfile::IsEnableLocalRecording() { return read<&Profile::IsEnableLocalRecording>(); }
bool SimUserProfile::IsEnableCloudRecording() { return read<&Profile::IsEnableCloudRecording>(); }
bool SimUserProfile::EnableAutoRecordingByDefault() { return read<&Profile::EnableAutoRecordingByDefault>(); }
bool SimUserProfile::EnableCloudRecordingByDefault() { return read<&Profile::EnableCloudRecordingByDefault>(); }
bool SimUserProfile::IsEnableForcePMIJBHWithPassword() { return read<&Profile::IsEnableForcePMIJBHWithPassword>(); }
bool SimUserProfile::EnforceJoinLoginSpecifiedDomainsDefaultOn()
{
    return read<&Profile::EnforceJoinLoginSpecifiedDomainsDefaultOn>();
}

// A reference to a whole structure, so the answer behind it must stay alive while the caller reads
// it.
const DialinCountry_s& SimUserProfile::GetAvailableDialinCountry()
{
    return read<&Profile::GetAvailableDialinCountry>();
}

int32_t SimUserProfile::IsEnableVelaCalendar() { return read<&Profile::IsEnableVelaCalendar>(); }
const SimUserProfile::QorString& SimUserProfile::GetCalendarUrl() { return read<&Profile::GetCalendarUrl>(); }
int32_t SimUserProfile::GetDefaultEnableClientMeetingReminder()
{
    return read<&Profile::GetDefaultEnableClientMeetingReminder>();
}

SimUserProfile::QorString SimUserProfile::GetCorvanePhoneNumber() { return read<&Profile::GetCorvanePhoneNumber>(); }
const SimUserProfile::QorString& SimUserProfile::GetHostKey() { return read<&Profile::GetHostKey>(); }
bool SimUserProfile::IsH323Enable() { return read<&Profile::IsH323Enable>(); }

SimUserProfile::QorString SimUserProfile::GetPresenceAddress() { return read<&Profile::GetPresenceAddress>(); }
SimUserProfile::QorString SimUserProfile::GetPresenceToken() { return read<&Profile::GetPresenceToken>(); }
SimUserProfile::QorString SimUserProfile::GetPresencePassword() { return read<&Profile::GetPresencePassword>(); }
// The two picture URLs are independent of each other and of GetPictureLocalPath; setting a URL
// doesn't produce a local file.
SimUserProfile::QorString SimUserProfile::GetBigPictureUrl() { return read<&Profile::GetBigPictureUrl>(); }
SimUserProfile::QorString SimUserProfile::GetSmallPictureUrl() { return read<&Profile::GetSmallPictureUrl>(); }
SimUserProfile::QorString SimUserProfile::GetSnsID() { return read<&Profile::GetSnsID>(); }
SimUserProfile::QorString SimUserProfile::GetFirstName() { return read<&Profile::GetFirstName>(); }
SimUserProfile::QorString SimUserProfile::GetLastName() { return read<&Profile::GetLastName>(); }
SimUserProfile::QorString SimUserProfile::GetRoomName() { return read<&Profile::GetRoomName>(); }
// Kept at 64 bits because meeting numbers can be longer than 32 bits hold; storing the result in
// an int could cut it short.
int64_t SimUserProfile::GetRoomMeetingID() { return read<&Profile::GetRoomMeetingID>(); }
SimUserProfile::QorString SimUserProfile::GetAccountName() { return read<&Profile::GetAccountName>(); }
SimUserProfile::QorString SimUserProfile::GetAccountLocalPicPath() { return read<&Profile::GetAccountLocalPicPath>(); }
bool SimUserProfile::CanSendFeedback() { return read<&Profile::CanSendFeedback>(); }
// Answered separately from the 64-bit GetUserOptions below, so it is not that value's low half.
int32_t SimUserProfile::GetUserOption() { return read<&Profile::GetUserOption>(); }
uint64_t SimUserProfile::GetUserOptions() { return read<&Profile::GetUserOptions>(); }
SimUserProfile::QorString SimUserProfile::GetProto() { return read<&Profile::GetProto>(); }
int64_t SimUserProfile::GetSupportFeatureOptions() { return read<&Profile::GetSupportFeatureOptions>(); }
const UpgradeInfo_s& SimUserProfile::GetUpgradeInfo() { return read<&Profile::GetUpgradeInfo>(); }
void SimUserProfile::GetUpgradeLink(const QorString& key, QorString& link)
{
    // The key is recorded so that a test can check what was asked for, but it doesn't select
    // anything: every key gets the same stored link.
    m_recorder.log<&Profile::GetUpgradeLink>(key);
    link = m_upgradeLink;
}

} // namespace sim
