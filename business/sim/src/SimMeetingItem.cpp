/*
 * Stands in for a meeting item by logging the calls made on it and answering from stored values. A
 * setter goes through write, which names the setter to log and the getter whose answer it changes,
 * and that getter later picks the value up through read. Answers are keyed by interface method, so
 * they are independent: changing one never recalculates another. A few setters log by hand,
 * because their value needs a conversion, a partial update or a field outside m_answers. Getters
 * without a setter here depend on what m_answers holds for them.
 */
#include "sim/SimMeetingItem.h"

namespace sim {

using Item = ITNMeetingItem;

// The object name is taken by value and moved on to the recorder, so passing a temporary costs no
// copy. No answer is set here.
SimMeetingItem::SimMeetingItem(CallLog& log, std::string object)
    : m_recorder(log, std::move(object))
{
}

void SimMeetingItem::SetMeetingNumber(uint64_t number)
{
    m_recorder.log<&Item::SetMeetingNumber>(number);
    // The setter takes an unsigned number but the getter returns a signed one, so the value is
    // converted before it is stored under the getter. Numbers up to 9223372036854775807 read back
    // unchanged; larger ones would come out negative. The log above still gets the unsigned value.
    m_answers.set(&Item::GetMeetingNumber, static_cast<int64_t>(number));
}

void SimMeetingItem::SetStartTime(const int64_t& secondsSince1970)
{
    // The seconds are stored as given: 86400 reads back as 86400, and the time zone answer plays
    // no part.
    write<&Item::SetStartTime, &Item::GetStartTime>(secondsSince1970);
}

void SimMeetingItem::AddAttendeeInfo(
    const QorString& name, const QorString& email, const QorString& userId, const QorString& url)
{
    m_recorder.log<&Item::AddAttendeeInfo>(name, email, userId, url);
    // Attendees pile up in call order with no check for duplicates, so adding the same email twice
    // leaves two entries.
    m_attendees.push_back({ name, email, userId, url });
}

void SimMeetingItem::SetExtendMeetingOption(uint64_t option)
{
    // Kept apart from the value of SetMeetingOption; writing one leaves the other as it was.
    write<&Item::SetExtendMeetingOption, &Item::GetExtendMeetingOption>(option);
}

void SimMeetingItem::SetEnableAutoRecordingMtgLevelFirst(bool enable)
{
    m_recorder.log<&Item::SetEnableAutoRecordingMtgLevelFirst>(enable);
    // Held in a plain field, not as an answer, so the getters for local and cloud recording don't
    // see it.
    m_autoRecordingMtgLevelFirst = enable;
}

// The meeting keeps only the chosen countries; the list of all of them comes
// from the service.
void SimMeetingItem::SetAvailableDialinCountries(const DialinCountry_s& countries)
{
    m_recorder.log<&Item::SetAvailableDialinCountries>(countries);
    // This must stay a reference: the assignments below change the stored answer itself, and on a
    // copy they would be lost.
    DialinCountry_s& kept = m_answers.get(&Item::GetAvailableDialinCountries);
    kept.hash = countries.hash;
    kept.includedTollfree = countries.includedTollfree;
    // Replaces the earlier selection instead of adding to it: choosing A and B, and later only C,
    // leaves just C.
    kept.selectedCountries = countries.selectedCountries;
}

// Returned by value, so a caller who edits the result must pass it to SetAvailableDialinCountries
// for the change to reach the meeting.
DialinCountry_s SimMeetingItem::GetAvailableDialinCountries() { return read<&Item::GetAvailableDialinCountries>(); }

void SimMeetingItem::SetMeetingTopic(const QorString& topic)
{
    write<&Item::SetMeetingTopic, &Item::GetMeetingTopic>(topic);
}

void SimMeetingItem::SetMeetingID(const QorString& meetingId)
{
    write<&Item::SetMeetingID, &Item::GetMeetingID>(meetingId);
}

void SimMeetingItem::SetMeetingHostID(const QorString& hostId)
{
    write<&Item::SetMeetingHostID, &Item::GetMeetingHostID>(hostId);
}

void SimMeetingItem::SetMeetingHostName(const QorString& hostName)
{
    write<&Item::SetMeetingHostName, &Item::GetMeetingHostName>(hostName);
}

void SimMeetingItem::SetMeetingPassword(const QorString& password)
{
    // Stores the text only. HasPassword has an answer of its own, so a caller who wants both to
    // agree also has to call SetHasPassword.
    write<&Item::SetMeetingPassword, &Item::GetMeetingPassword>(password);
}

void SimMeetingItem::SetDurationInMinutes(uint32_t minutes)
{
    write<&Item::SetDurationInMinutes, &Item::GetDurationInMinutes>(minutes);
}

void SimMeetingItem::SetMeetingOption(uint64_t option)
{
    // The new value overwrites the old one and no bits are merged: setting 1 and then 4 reads back
    // 4, not 5. To add a bit, read the option first and write the combined value.
    write<&Item::SetMeetingOption, &Item::GetMeetingOption>(option);
}

void SimMeetingItem::SetToken(const std::string& token) { write<&Item::SetToken, &Item::GetToken>(token); }
void SimMeetingItem::SetVCAddress(const QorString& address)
{
    write<&Item::SetVCAddress, &Item::GetVCAddress>(address);
}

void SimMeetingItem::SetPhoneID(int32_t phoneId) { write<&Item::SetPhoneID, &Item::GetPhoneID>(phoneId); }
void SimMeetingItem::SetCallInNumber(const QorString& number)
{
    write<&Item::SetCallInNumber, &Item::GetCallInNumber>(number);
}

// Handed out by reference, like the other texts here, so a caller who needs the old topic after a
// later SetMeetingTopic should copy it.
const SimMeetingItem::QorString& SimMeetingItem::GetMeetingTopic() { return read<&Item::GetMeetingTopic>(); }
const SimMeetingItem::QorString& SimMeetingItem::GetMeetingID() { return read<&Item::GetMeetingID>(); }
int64_t SimMeetingItem::GetMeetingNumber() { return read<&Item::GetMeetingNumber>(); }
// A separate answer from GetMeetingNumber: SetMeetingNumber does not change it.
int64_t SimMeetingItem::GetOriginalMeetingNumber() { return read<&Item::GetOriginalMeetingNumber>(); }
const SimMeetingItem::QorString& SimMeetingItem::GetMeetingHostID() { return read<&Item::GetMeetingHostID>(); }
const SimMeetingItem::QorString& SimMeetingItem::GetMeetingHostName() { return read<&Item::GetMeetingHostName>(); }
const SimMeetingItem::QorString& SimMeetingItem::GetMeetingPassword() { return read<&Item::GetMeetingPassword>(); }
const SimMeetingItem::QorString& SimMeetingItem::GetJoinMeetingUrl() { return read<&Item::GetJoinMeetingUrl>(); }
uint32_t SimMeetingItem::GetDurationInMinutes() { return read<&Item::GetDurationInMinutes>(); }
const int64_t& SimMeetingItem::GetStartTime() { return read<&Item::GetStartTime>(); }
uint64_t SimMeetingItem::GetMeetingOption() { return read<&Item::GetMeetingOption>(); }
const std::string& SimMeetingItem::GetToken() { return read<&Item::GetToken>(); }
const SimMeetingItem::QorString& SimMeetingItem::GetPingServer() { return read<&Item::GetPingServer>(); }
const SimMeetingItem::QorString& SimMeetingItem::GetVCAddress() { return read<&Item::GetVCAddress>(); }
uint32_t SimMeetingItem::GetCount() { return read<&Item::GetCount>(); }
int32_t SimMeetingItem::GetPhoneID() { return read<&Item::GetPhoneID>(); }
const SimMeetingItem::QorString& SimMeetingItem::GetCallInNumber() { return read<&Item::GetCallInNumber>(); }
int32_t SimMeetingItem::GetMeetingStatus() { return read<&Item::GetMeetingStatus>(); }
void SimMeetingItem::SetScheduleType(int32_t type) { write<&Item::SetScheduleType, &Item::GetScheduleType>(type); }
int32_t SimMeetingItem::GetScheduleType() { return read<&Item::GetScheduleType>(); }
// The getter paired with this setter is HasPassword, which has no Get prefix. The flag is not
// derived from the password text, so clearing the password leaves it as it was.
void SimMeetingItem::SetHasPassword(bool has) { write<&Item::SetHasPassword, &Item::HasPassword>(has); }
bool SimMeetingItem::HasPassword() { return read<&Item::HasPassword>(); }
void SimMeetingItem::SetGoogleCalendarUrl(const QorString& url)
{
    write<&Item::SetGoogleCalendarUrl, &Item::GetGoogleCalendarUrl>(url);
}

const SimMeetingItem::QorString& SimMeetingItem::GetGoogleCalendarUrl() { return read<&Item::GetGoogleCalendarUrl>(); }
void SimMeetingItem::SetInviteEmailContent(const QorString& text)
{
    write<&Item::SetInviteEmailContent, &Item::GetInviteEmailContent>(text);
}

const SimMeetingItem::QorString& SimMeetingItem::GetInviteEmailContent()
{
    return read<&Item::GetInviteEmailContent>();
}

void SimMeetingItem::SetGmailInviteUrl(const QorString& url)
{
    write<&Item::SetGmailInviteUrl, &Item::GetGmailInviteUrl>(url);
}

const SimMeetingItem::QorString& SimMeetingItem::GetGmailInviteUrl() { return read<&Item::GetGmailInviteUrl>(); }
void SimMeetingItem::SetYahooInviteUrl(const QorString& url)
{
    write<&Item::SetYahooInviteUrl, &Item::GetYahooInviteUrl>(url);
}

const SimMeetingItem::QorString& SimMeetingItem::GetYahooInviteUrl() { return read<&Item::GetYahooInviteUrl>(); }
void SimMeetingItem::SetInviteEmailContentWithTime(const QorString& text)
{
    // The version with the time is a text of its own; it is not built from SetInviteEmailContent
    // or from the start time, and each must be set separately.
    write<&Item::SetInviteEmailContentWithTime, &Item::GetInviteEmailContentWithTime>(text);
}

const SimMeetingItem::QorString& SimMeetingItem::GetInviteEmailContentWithTime()
{
    return read<&Item::GetInviteEmailContentWithTime>();
}

void SimMeetingItem::SetCanJoinBeforeHost(bool can)
{
    write<&Item::SetCanJoinBeforeHost, &Item::CanJoinBeforeHost>(can);
}

bool SimMeetingItem::CanJoinBeforeHost() { return read<&Item::CanJoinBeforeHost>(); }
// Not worked out from GetStartTime or the clock, so moving the start time to another day leaves
// this answer unchanged.
bool SimMeetingItem::IsTodayMeeting() { return read<&Item::IsTodayMeeting>(); }
bool SimMeetingItem::IsPersonalMeetingID() { return read<&Item::IsPersonalMeetingID>(); }
int32_t SimMeetingItem::GetCallOutType() { return read<&Item::GetCallOutType>(); }
bool SimMeetingItem::IsTspAudio() { return read<&Item::IsTspAudio>(); }
const SimMeetingItem::QorString& SimMeetingItem::GetTimeZone() { return read<&Item::GetTimeZone>(); }
void SimMeetingItem::SetSharingOnlyMeeting(bool sharingOnly)
{
    write<&Item::SetSharingOnlyMeeting, &Item::IsSharingOnlyMeeting>(sharingOnly);
}

bool SimMeetingItem::IsSharingOnlyMeeting() { return read<&Item::IsSharingOnlyMeeting>(); }
// True means off in both the setter and its getter, so nothing is negated on the way:
// TurnOffVideoForHost(true) makes IsHostVideoOff return true. The meeting option value is not
// touched.
void SimMeetingItem::TurnOffVideoForHost(bool off) { write<&Item::TurnOffVideoForHost, &Item::IsHostVideoOff>(off); }
bool SimMeetingItem::IsHostVideoOff() { return read<&Item::IsHostVideoOff>(); }
void SimMeetingItem::TurnOffVideoForAttendee(bool off)
{
    write<&Item::TurnOffVideoForAttendee, &Item::IsAttendeeVideoOff>(off);
}

bool SimMeetingItem::IsAttendeeVideoOff() { return read<&Item::IsAttendeeVideoOff>(); }
void SimMeetingItem::TurnOffVoip(bool off) { write<&Item::TurnOffVoip, &Item::IsVoipOff>(off); }
bool SimMeetingItem::IsVoipOff() { return read<&Item::IsVoipOff>(); }
void SimMeetingItem::TurnOffTelephony(bool off) { write<&Item::TurnOffTelephony, &Item::IsTelephonyOff>(off); }
bool SimMeetingItem::IsTelephonyOff() { return read<&Item::IsTelephonyOff>(); }
void SimMeetingItem::TurnOffSelfTelephony(bool off)
{
    // Independent of TurnOffTelephony: switching one off leaves the answer of the other alone.
    write<&Item::TurnOffSelfTelephony, &Item::IsSelfTelephonyOff>(off);
}

bool SimMeetingItem::IsSelfTelephonyOff() { return read<&Item::IsSelfTelephonyOff>(); }
// Here true means on, the opposite sense of the TurnOff setters above.
void SimMeetingItem::TurnOnCNMeeting(bool on) { write<&Item::TurnOnCNMeeting, &Item::IsCNMeetingOn>(on); }
bool SimMeetingItem::IsCNMeetingOn() { return read<&Item::IsCNMeetingOn>(); }
void SimMeetingItem::TurnOnSignedInUserMeeting(bool on)
{
    write<&Item::TurnOnSignedInUserMeeting, &Item::IsSignedInUserMeetingOn>(on);
}

bool SimMeetingItem::IsSignedInUserMeetingOn() { return read<&Item::IsSignedInUserMeetingOn>(); }
bool SimMeetingItem::IsWebinarMeeting() { return read<&Item::IsWebinarMeeting>(); }
void SimMeetingItem::SetUsePMIAsMeetingID(bool use)
{
    // Sets the flag alone. The meeting number and the answer of IsPersonalMeetingID stay as they
    // are.
    write<&Item::SetUsePMIAsMeetingID, &Item::IsUsePMIAsMeetingID>(use);
}

bool SimMeetingItem::IsUsePMIAsMeetingID() { return read<&Item::IsUsePMIAsMeetingID>(); }
uint64_t SimMeetingItem::GetExtendMeetingOption() { return read<&Item::GetExtendMeetingOption>(); }
int32_t SimMeetingItem::GetMeetingCapacity() { return read<&Item::GetMeetingCapacity>(); }
const SimMeetingItem::QorString& SimMeetingItem::GetInviteEmailSubject()
{
    return read<&Item::GetInviteEmailSubject>();
}

void SimMeetingItem::SetInviteEmailSubject(const QorString& subject)
{
    write<&Item::SetInviteEmailSubject, &Item::GetInviteEmailSubject>(subject);
}

bool SimMeetingItem::IsH323Enabled() { return read<&Item::IsH323Enabled>(); }
const std::vector<CallOutCountry_s>& SimMeetingItem::GetCallOutCountries()
{
    return read<&Item::GetCallOutCountries>();
}

const SimMeetingItem::QorString& SimMeetingItem::GetOtherTeleConfInfo() { return read<&Item::GetOtherTeleConfInfo>(); }
void SimMeetingItem::SetOtherTeleConfInfo(const QorString& info)
{
    write<&Item::SetOtherTeleConfInfo, &Item::GetOtherTeleConfInfo>(info);
}

// Not the same answer as GetMeetingPassword, so SetMeetingPassword has no effect on it.
const SimMeetingItem::QorString& SimMeetingItem::GetConfPassword() { return read<&Item::GetConfPassword>(); }
const SimMeetingItem::QorString& SimMeetingItem::GetRestrictJoinUserDomains()
{
    return read<&Item::GetRestrictJoinUserDomains>();
}

void SimMeetingItem::SetRestrictJoinUserDomains(const QorString& domains)
{
    write<&Item::SetRestrictJoinUserDomains, &Item::GetRestrictJoinUserDomains>(domains);
}

const std::vector<BossInfo>& SimMeetingItem::GetAlternativeHosts() { return read<&Item::GetAlternativeHosts>(); }
void SimMeetingItem::SetAlternativeHosts(const std::vector<BossInfo>& hosts)
{
    // The whole list is replaced, so adding one host means passing the existing hosts along with
    // the new one. An empty vector clears the list.
    write<&Item::SetAlternativeHosts, &Item::GetAlternativeHosts>(hosts);
}

const std::vector<TrackingField_s>& SimMeetingItem::GetTrackingFields() { return read<&Item::GetTrackingFields>(); }
void SimMeetingItem::SetTrackingFields(const std::vector<TrackingField_s>& fields)
{
    write<&Item::SetTrackingFields, &Item::GetTrackingFields>(fields);
}

bool SimMeetingItem::IsEnableLocalRecording() { return read<&Item::IsEnableLocalRecording>(); }
void SimMeetingItem::SetEnableLocalRecording(bool enable)
{
    // Local and cloud recording are both plain bool pairs, so the types would not reveal a getter
    // swapped between them; check the pairing by name when editing.
    write<&Item::SetEnableLocalRecording, &Item::IsEnableLocalRecording>(enable);
}

bool SimMeetingItem::IsEnableCloudRecording() { return read<&Item::IsEnableCloudRecording>(); }
void SimMeetingItem::SetEnableCloudRecording(bool enable)
{
    write<&Item::SetEnableCloudRecording, &Item::IsEnableCloudRecording>(enable);
}

void SimMeetingItem::SetEnableMuteOnEntry(bool enable)
{
    write<&Item::SetEnableMuteOnEntry, &Item::IsEnableMuteOnEntry>(enable);
}

bool SimMeetingItem::IsEnableMuteOnEntry() { return read<&Item::IsEnableMuteOnEntry>(); }

const SimMeetingItem::QorString& SimMeetingItem::GetWebinarRegisterURL() { return read<&Item::GetWebinarRegisterURL>(); }
// Unlike most text getters here, this one returns by value, so the caller owns the result and
// later changes don't reach it.
SimMeetingItem::QorString SimMeetingItem::GetTspMergeCode() { return read<&Item::GetTspMergeCode>(); }
const std::vector<PhoneCountryRecord>& SimMeetingItem::GetCallInCountries() { return read<&Item::GetCallInCountries>(); }
SimMeetingItem::QorString SimMeetingItem::GetDefaultCallInCountry() { return read<&Item::GetDefaultCallInCountry>(); }
SimMeetingItem::QorString SimMeetingItem::GetTspAudioInfo() { return read<&Item::GetTspAudioInfo>(); }
const std::vector<std::pair<SimMeetingItem::QorString, SimMeetingItem::QorString>>& SimMeetingItem::GetTspCallInInfo()
{
    return read<&Item::GetTspCallInInfo>();
}
void SimMeetingItem::SetJoinUserName(const QorString& userName)
{
    m_recorder.log<&Item::SetJoinUserName>(userName);
    // Kept in a field because no getter is paired with this setter; a second call overwrites the
    // first name.
    m_joinUserName = userName;
}

// Differs from GetCallOutType only in the case of one letter, yet it is a separate interface
// method with its own log entry and answer. Setting one for a scenario does not set the other.
int32_t SimMeetingItem::GetCalloutType() { return read<&Item::GetCalloutType>(); }
bool SimMeetingItem::IsHostInAnotherMeeting() { return read<&Item::IsHostInAnotherMeeting>(); }
int32_t SimMeetingItem::GetWaitingState() { return read<&Item::GetWaitingState>(); }
bool SimMeetingItem::IsWebinarVideoFlagOn() { return read<&Item::IsWebinarVideoFlagOn>(); }
// Separate from GetScheduleType and IsWebinarMeeting: SetScheduleType does not change this answer,
// so a scenario must keep the three consistent itself.
int32_t SimMeetingItem::GetMeetingType() { return read<&Item::GetMeetingType>(); }

} // namespace sim
