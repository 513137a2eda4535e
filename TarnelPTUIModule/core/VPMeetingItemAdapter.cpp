/*
 * Forwards reads and writes of one meeting to the business layer's `ITNMeetingItem`, converting
 * types on the way. Texts go through `readText` and `writeText`, which turn the item's `QorString`
 * into standard strings and back; numbers and flags go through the `read` and `write` templates of
 * the header. The start time, the token, the same-account flag and the lists need more than one
 * conversion and test the item pointer themselves. Lists are copied record by record, so a list
 * that was read and then edited reaches the item only when it is handed to the matching setter.
 */
#include "core/VPMeetingItemAdapter.h"

#include <cmath>

#include "business/ITNMeetingItem.h"
#include "core/AdapterText.h"
#include "core/VMAvailableDialinCountryContent.h"
#include "core/VPPTUtilHelper.h"
#include "scheduling/vmTrackingFieldContent.h"

namespace {

// The 64-bit type matters when the bit is cleared: `~` must yield ones in the upper 32 bits too,
// or the mask would wipe the upper half of the option value.
constexpr uint64_t kSignedInSameAccountOption = 0x2000;

} // namespace

// The constructor is protected, which `std::make_shared` cannot reach, hence the plain `new`
// inside this static member. Each call builds another adapter, so two calls with the same item
// give adapters that do not compare equal. The raw pointer does not keep the item alive; the item
// has to outlive the use of the adapter.
std::shared_ptr<VPMeetingItemAdapter> VPMeetingItemAdapter::initWithMeetingItem(ITNMeetingItem* item)
{
    std::shared_ptr<VPMeetingItemAdapter> adapter(new VPMeetingItemAdapter());
    adapter->m_meetingItem = item;
    return adapter;
}

// The item's getters are not const, yet this method is: its const covers the pointer held here and
// not the item behind it. The result is a string of the caller's own, so it does not follow later
// changes of the item.
std::optional<std::string> VPMeetingItemAdapter::readText(const QorString& (ITNMeetingItem::*getter)()) const
{
    if (!m_meetingItem)
        return std::nullopt;
    return stringOrNilFromQorText((m_meetingItem->*getter)());
}

// Over a null item the text is dropped without a sign to the caller, who can test
// `getMeetingItem()` first if that matters.
void VPMeetingItemAdapter::writeText(void (ITNMeetingItem::*setter)(const QorString&), std::string_view text)
{
    if (m_meetingItem)
        (m_meetingItem->*setter)(qorTextFromString(text));
}

std::optional<std::string> VPMeetingItemAdapter::getMeetingTopic() const
{
    return readText(&ITNMeetingItem::GetMeetingTopic);
}

void VPMeetingItemAdapter::setMeetingTopic(std::string_view text) { writeText(&ITNMeetingItem::SetMeetingTopic, text); }
// The textual ID and the meeting number are separate values of the item. This class never derives
// one from the other, so `setMeetingID` makes no call to `SetMeetingNumber`.
std::optional<std::string> VPMeetingItemAdapter::getMeetingID() const
{
    return readText(&ITNMeetingItem::GetMeetingID);
}

void VPMeetingItemAdapter::setMeetingID(std::string_view text) { writeText(&ITNMeetingItem::SetMeetingID, text); }
std::optional<std::string> VPMeetingItemAdapter::getMeetingHostID() const
{
    return readText(&ITNMeetingItem::GetMeetingHostID);
}

void VPMeetingItemAdapter::setMeetingHostID(std::string_view text)
{
    writeText(&ITNMeetingItem::SetMeetingHostID, text);
}

std::optional<std::string> VPMeetingItemAdapter::getMeetingHostName() const
{
    return readText(&ITNMeetingItem::GetMeetingHostName);
}

void VPMeetingItemAdapter::setMeetingHostName(std::string_view text)
{
    writeText(&ITNMeetingItem::SetMeetingHostName, text);
}

std::optional<std::string> VPMeetingItemAdapter::getMeetingPassword() const
{
    return readText(&ITNMeetingItem::GetMeetingPassword);
}

void VPMeetingItemAdapter::setMeetingPassword(std::string_view text)
{
    writeText(&ITNMeetingItem::SetMeetingPassword, text);
}

// Also the fallback of `getInviteEmailContentWithTime`, so a change in what this answers shows up
// there as well.
std::optional<std::string> VPMeetingItemAdapter::getJoinMeetingUrl() const
{
    return readText(&ITNMeetingItem::GetJoinMeetingUrl);
}

std::optional<std::string> VPMeetingItemAdapter::getVCAddress() const
{
    return readText(&ITNMeetingItem::GetVCAddress);
}

void VPMeetingItemAdapter::setVCAddress(std::string_view text) { writeText(&ITNMeetingItem::SetVCAddress, text); }
std::optional<std::string> VPMeetingItemAdapter::getPingServer() const
{
    return readText(&ITNMeetingItem::GetPingServer);
}

std::optional<std::string> VPMeetingItemAdapter::getCallInNumber() const
{
    return readText(&ITNMeetingItem::GetCallInNumber);
}

void VPMeetingItemAdapter::setCallInNumber(std::string_view text) { writeText(&ITNMeetingItem::SetCallInNumber, text); }
std::optional<std::string> VPMeetingItemAdapter::getGoogleCalendarUrl() const
{
    return readText(&ITNMeetingItem::GetGoogleCalendarUrl);
}

void VPMeetingItemAdapter::setGoogleCalendarUrl(std::string_view text)
{
    writeText(&ITNMeetingItem::SetGoogleCalendarUrl, text);
}

std::optional<std::string> VPMeetingItemAdapter::getInviteEmailContent() const
{
    return readText(&ITNMeetingItem::GetInviteEmailContent);
}

void VPMeetingItemAdapter::setInviteEmailContent(std::string_view text)
{
    writeText(&ITNMeetingItem::SetInviteEmailContent, text);
}

std::optional<std::string> VPMeetingItemAdapter::getGmailInviteUrl() const
{
    return readText(&ITNMeetingItem::GetGmailInviteUrl);
}

void VPMeetingItemAdapter::setGmailInviteUrl(std::string_view text)
{
    writeText(&ITNMeetingItem::SetGmailInviteUrl, text);
}

std::optional<std::string> VPMeetingItemAdapter::getYahooInviteUrl() const
{
    return readText(&ITNMeetingItem::GetYahooInviteUrl);
}

void VPMeetingItemAdapter::setYahooInviteUrl(std::string_view text)
{
    writeText(&ITNMeetingItem::SetYahooInviteUrl, text);
}

// Reading back need not give what was written: after an empty text,
// `getInviteEmailContentWithTime` answers the join address instead.
void VPMeetingItemAdapter::setInviteEmailContentWithTime(std::string_view text)
{
    writeText(&ITNMeetingItem::SetInviteEmailContentWithTime, text);
}

// The zone can only be read here. When a meeting is scheduled or updated, `VPMeetingHelperAdapter`
// takes the zone as an argument of its own.
std::optional<std::string> VPMeetingItemAdapter::getTimeZone() const { return readText(&ITNMeetingItem::GetTimeZone); }
std::optional<std::string> VPMeetingItemAdapter::getInviteEmailSubject() const
{
    return readText(&ITNMeetingItem::GetInviteEmailSubject);
}

void VPMeetingItemAdapter::setInviteEmailSubject(std::string_view text)
{
    writeText(&ITNMeetingItem::SetInviteEmailSubject, text);
}

std::optional<std::string> VPMeetingItemAdapter::getOtherTeleConfInfo() const
{
    return readText(&ITNMeetingItem::GetOtherTeleConfInfo);
}

void VPMeetingItemAdapter::setOtherTeleConfInfo(std::string_view text)
{
    writeText(&ITNMeetingItem::SetOtherTeleConfInfo, text);
}

std::optional<std::string> VPMeetingItemAdapter::GetRestrictJoinUserDomains() const
{
    return readText(&ITNMeetingItem::GetRestrictJoinUserDomains);
}

void VPMeetingItemAdapter::setRestrictJoinUserDomains(std::string_view text)
{
    writeText(&ITNMeetingItem::SetRestrictJoinUserDomains, text);
}

int64_t VPMeetingItemAdapter::getMeetingNumber() const { return read(&ITNMeetingItem::GetMeetingNumber); }
// `write` deduces its value type from both the item's setter and the argument, and the two must
// agree exactly. Changing this parameter to `int64_t` alone, to match the getter, would no longer
// compile.
void VPMeetingItemAdapter::setMeetingNumber(uint64_t value) { write(&ITNMeetingItem::SetMeetingNumber, value); }
int64_t VPMeetingItemAdapter::getOriginalMeetingNumber() const
{
    return read(&ITNMeetingItem::GetOriginalMeetingNumber);
}

uint32_t VPMeetingItemAdapter::getDurationInMinutes() const { return read(&ITNMeetingItem::GetDurationInMinutes); }
void VPMeetingItemAdapter::setDurationInMinutes(uint32_t value) { write(&ITNMeetingItem::SetDurationInMinutes, value); }
// A different item value from the extended option mask that holds the same-account bit. Writing
// this one makes no call that touches the extended mask.
uint64_t VPMeetingItemAdapter::getMeetingOption() const { return read(&ITNMeetingItem::GetMeetingOption); }
void VPMeetingItemAdapter::setMeetingOption(uint64_t value) { write(&ITNMeetingItem::SetMeetingOption, value); }
int32_t VPMeetingItemAdapter::getPhoneID() const { return read(&ITNMeetingItem::GetPhoneID); }
void VPMeetingItemAdapter::setPhoneID(int32_t value) { write(&ITNMeetingItem::SetPhoneID, value); }
uint32_t VPMeetingItemAdapter::getCount() const { return read(&ITNMeetingItem::GetCount); }
int32_t VPMeetingItemAdapter::getMeetingStatus() const { return read(&ITNMeetingItem::GetMeetingStatus); }
int32_t VPMeetingItemAdapter::getScheduleType() const { return read(&ITNMeetingItem::GetScheduleType); }
void VPMeetingItemAdapter::setScheduleType(int32_t value) { write(&ITNMeetingItem::SetScheduleType, value); }
int32_t VPMeetingItemAdapter::getMeetingCapacity() const { return read(&ITNMeetingItem::GetMeetingCapacity); }
// Read from a flag of the item, not worked out here from the password text. `setMeetingPassword`
// and `setHasPassword` each make just their own call on the item.
bool VPMeetingItemAdapter::hasPassword() const { return read(&ITNMeetingItem::HasPassword); }
void VPMeetingItemAdapter::setHasPassword(bool value) { write(&ITNMeetingItem::SetHasPassword, value); }
bool VPMeetingItemAdapter::canJoinBeforeHost() const { return read(&ITNMeetingItem::CanJoinBeforeHost); }
void VPMeetingItemAdapter::setCanJoinBeforeHost(bool value) { write(&ITNMeetingItem::SetCanJoinBeforeHost, value); }
bool VPMeetingItemAdapter::isTodayMeeting() const { return read(&ITNMeetingItem::IsTodayMeeting); }
bool VPMeetingItemAdapter::isPersonalMeetingID() const { return read(&ITNMeetingItem::IsPersonalMeetingID); }
bool VPMeetingItemAdapter::isSharingOnlyMeeting() const { return read(&ITNMeetingItem::IsSharingOnlyMeeting); }
void VPMeetingItemAdapter::setSharingOnlyMeeting(bool value) { write(&ITNMeetingItem::SetSharingOnlyMeeting, value); }
// True means off in this group of flags, and the matching `turnOff` setters take true to switch
// off and false to switch on again. Over a null item the answer is false, which reads as "not
// off".
bool VPMeetingItemAdapter::isHostVideoOff() const { return read(&ITNMeetingItem::IsHostVideoOff); }
void VPMeetingItemAdapter::turnOffVideoForHost(bool value) { write(&ITNMeetingItem::TurnOffVideoForHost, value); }
bool VPMeetingItemAdapter::isAttendeeVideoOff() const { return read(&ITNMeetingItem::IsAttendeeVideoOff); }
void VPMeetingItemAdapter::turnOffVideoForAttendee(bool value)
{
    write(&ITNMeetingItem::TurnOffVideoForAttendee, value);
}

bool VPMeetingItemAdapter::isVoipOff() const { return read(&ITNMeetingItem::IsVoipOff); }
void VPMeetingItemAdapter::turnOffVoip(bool value) { write(&ITNMeetingItem::TurnOffVoip, value); }
bool VPMeetingItemAdapter::isTelephonyOff() const { return read(&ITNMeetingItem::IsTelephonyOff); }
void VPMeetingItemAdapter::turnOffTelephony(bool value) { write(&ITNMeetingItem::TurnOffTelephony, value); }
bool VPMeetingItemAdapter::isSelfTelephonyOff() const { return read(&ITNMeetingItem::IsSelfTelephonyOff); }
void VPMeetingItemAdapter::turnOffSelfTelephony(bool value) { write(&ITNMeetingItem::TurnOffSelfTelephony, value); }
// Here the sense turns round: true means on, for the getter and for the setter.
bool VPMeetingItemAdapter::isCNMeetingOn() const { return read(&ITNMeetingItem::IsCNMeetingOn); }
void VPMeetingItemAdapter::turnOnCNMeeting(bool value) { write(&ITNMeetingItem::TurnOnCNMeeting, value); }
bool VPMeetingItemAdapter::isSignedInUserMeetingOn() const { return read(&ITNMeetingItem::IsSignedInUserMeetingOn); }
void VPMeetingItemAdapter::turnOnSignedInUserMeeting(bool value)
{
    write(&ITNMeetingItem::TurnOnSignedInUserMeeting, value);
}

bool VPMeetingItemAdapter::isWebinarMeeting() const { return read(&ITNMeetingItem::IsWebinarMeeting); }
bool VPMeetingItemAdapter::isUsePMIAsMeetingID() const { return read(&ITNMeetingItem::IsUsePMIAsMeetingID); }
void VPMeetingItemAdapter::setUsePMIAsMeetingID(bool value) { write(&ITNMeetingItem::SetUsePMIAsMeetingID, value); }
void VPMeetingItemAdapter::setEnableAutoRecordingMtgLevelFirst(bool value)
{
    write(&ITNMeetingItem::SetEnableAutoRecordingMtgLevelFirst, value);
}

bool VPMeetingItemAdapter::isEnableLocalRecording() const { return read(&ITNMeetingItem::IsEnableLocalRecording); }
void VPMeetingItemAdapter::setEnableLocalRecording(bool value)
{
    write(&ITNMeetingItem::SetEnableLocalRecording, value);
}

bool VPMeetingItemAdapter::isEnableCloudRecording() const { return read(&ITNMeetingItem::IsEnableCloudRecording); }
void VPMeetingItemAdapter::setEnableCloudRecording(bool value)
{
    write(&ITNMeetingItem::SetEnableCloudRecording, value);
}

bool VPMeetingItemAdapter::isEnableMuteOnEntry() const { return read(&ITNMeetingItem::IsEnableMuteOnEntry); }
void VPMeetingItemAdapter::setEnableMuteOnEntry(bool value) { write(&ITNMeetingItem::SetEnableMuteOnEntry, value); }

// The token crosses as a plain standard string.
std::optional<std::string> VPMeetingItemAdapter::getToken() const
{
    // The null test has to stand first, since the short circuit is what keeps `GetToken` from
    // being called through a null pointer. An empty token counts as none.
    if (!m_meetingItem || m_meetingItem->GetToken().empty())
        return std::nullopt;
    return m_meetingItem->GetToken();
}

void VPMeetingItemAdapter::setToken(std::string_view token)
{
    // The explicit `std::string` is needed because a string view does not convert to one
    // implicitly.
    if (m_meetingItem)
        m_meetingItem->SetToken(std::string(token));
}

// The invitation with the meeting time, or else the join address.
std::optional<std::string> VPMeetingItemAdapter::getInviteEmailContentWithTime() const
{
    // `readText` answers nil for an empty text as well as for a null item, so both lead to the
    // fallback. With a null item the join address is nil too, and so is the result.
    if (auto text = readText(&ITNMeetingItem::GetInviteEmailContentWithTime))
        return text;
    return getJoinMeetingUrl();
}

std::optional<base::Date> VPMeetingItemAdapter::getStartTime() const
{
    // Nil stands for a missing item only. A stored time of 0 still gives a date, the start of
    // 1970.
    if (!m_meetingItem)
        return std::nullopt;
    return base::Date::dateWithTimeIntervalSince1970(static_cast<double>(m_meetingItem->GetStartTime()));
}

void VPMeetingItemAdapter::setStartTime(base::Date date)
{
    if (!m_meetingItem)
        return;
    // Fractions of a second are lost: 1000.9 is stored as 1000 and -0.5 as 0, where rounding down
    // would give -1. A date with a fraction therefore reads back slightly different.
    const int64_t seconds = static_cast<int64_t>(std::trunc(date.timeIntervalSince1970()));
    m_meetingItem->SetStartTime(seconds);
}

bool VPMeetingItemAdapter::isSignedInSameAccountMeetingOn() const
{
    // A mask of 0x2001 gives true and 0x1FFF gives false. Over a null item `read` supplies 0, so
    // the answer is false.
    return (read(&ITNMeetingItem::GetExtendMeetingOption) & kSignedInSameAccountOption) != 0;
}

// Turning on writes the mask even when the bit is set already; turning off
// writes only when there is a bit to clear.
void VPMeetingItemAdapter::turnOnSignedInSameAccountMeeting(bool on)
{
    if (!m_meetingItem)
        return;
    // The mask is read first so that its other bits survive the write. From 0x0005, turning on
    // writes 0x2005, and turning off from there writes 0x0005 again.
    const uint64_t option = m_meetingItem->GetExtendMeetingOption();
    if (on)
        m_meetingItem->SetExtendMeetingOption(option | kSignedInSameAccountOption);
    else if (option & kSignedInSameAccountOption)
        m_meetingItem->SetExtendMeetingOption(option & ~kSignedInSameAccountOption);
}

// All four arguments have the same type, so a swapped pair would still compile; keep the order
// name, email, user ID, address.
void VPMeetingItemAdapter::addAttendeeInfo(
    std::string_view name, std::string_view email, std::string_view userID, std::string_view url)
{
    if (m_meetingItem)
        m_meetingItem->AddAttendeeInfo(
            qorTextFromString(name), qorTextFromString(email), qorTextFromString(userID), qorTextFromString(url));
}

void VPMeetingItemAdapter::setTrackingFields(const std::vector<std::shared_ptr<vmTrackingFieldContent>>& fields)
{
    // Because of the early return for an empty list, this method cannot be used to remove the
    // tracking fields.
    if (!m_meetingItem || fields.empty())
        return;
    std::vector<TrackingField_s> records;
    for (const auto& field : fields) {
        // A null entry is not skipped: its record stays as default-constructed and is still added.
        // Three entries with a null in the middle give three records, so positions are kept.
        TrackingField_s record;
        if (field) {
            // A nil text is written as the empty one, here and in the three texts below.
            record.id = qorTextFromString(field->id().value_or(""));
            record.trackingField = qorTextFromString(field->trackingField().value_or(""));
            record.trackingValue = qorTextFromString(field->trackingValue().value_or(""));
            record.mtValue = qorTextFromString(field->mtValue().value_or(""));
            record.required = field->required();
        }
        records.push_back(std::move(record));
    }
    m_meetingItem->SetTrackingFields(records);
}

// Nil means either no item or an item without tracking fields; the caller cannot tell the two
// apart from the result.
std::optional<std::vector<std::shared_ptr<vmTrackingFieldContent>>> VPMeetingItemAdapter::GetTrackingFields() const
{
    if (!m_meetingItem)
        return std::nullopt;
    const std::vector<TrackingField_s> records = m_meetingItem->GetTrackingFields();
    if (records.empty())
        return std::nullopt;
    std::vector<std::shared_ptr<vmTrackingFieldContent>> fields;
    for (const TrackingField_s& record : records) {
        // The texts are copied into a content object for each record, in the item's order, so
        // changing such an object leaves the item as it was.
        auto field = vmTrackingFieldContent::create();
        field->setId(record.id.str());
        field->setTrackingField(record.trackingField.str());
        field->setTrackingValue(record.trackingValue.str());
        field->setMtValue(record.mtValue.str());
        field->setRequired(record.required);
        fields.push_back(std::move(field));
    }
    return fields;
}

void VPMeetingItemAdapter::setAlternateHosts(const std::vector<std::string>& emails)
{
    if (!m_meetingItem)
        return;
    // Only the email of each record is filled in; the other members keep their defaults. The list
    // is passed on even when empty, unlike in `setTrackingFields`. Repeats are written as given
    // and dropped only by `getAlternateHosts`.
    std::vector<BossInfo> hosts;
    for (const std::string& email : emails) {
        BossInfo host;
        host.email = qorTextFromString(email);
        hosts.push_back(std::move(host));
    }
    m_meetingItem->SetAlternativeHosts(hosts);
}

std::optional<std::vector<std::string>> VPMeetingItemAdapter::getAlternateHosts() const
{
    if (!m_meetingItem)
        return std::nullopt;
    const std::vector<BossInfo> hosts = m_meetingItem->GetAlternativeHosts();
    if (hosts.empty())
        return std::nullopt;
    std::vector<std::string> emails;
    for (const BossInfo& host : hosts) {
        // Each email is compared with those already collected, so the first occurrence stays and
        // later ones are left out: b, a, b reads back as b, a.
        if (!VPPTUtilHelper::isExistedInAnotherList(host.email.view(), emails))
            emails.push_back(host.email.str());
    }
    return emails;
}

void VPMeetingItemAdapter::setAvailableDialinCountries(
    const std::shared_ptr<VMAvailableDialinCountryContent>& countries)
{
    if (!m_meetingItem)
        return;
    // Null `countries` does not mean "leave as is": the default-constructed record is still
    // written to the item.
    DialinCountry_s record;
    if (countries) {
        record.hash = qorTextFromString(countries->hash());
        record.includedTollfree = countries->includeTollfree();
        for (const std::string& code : *countries->selectedCountries())
            record.selectedCountries.push_back(qorTextFromString(code));
    }
    m_meetingItem->SetAvailableDialinCountries(record);
}

// Null comes back only when there is no item. An item without chosen countries gives a content
// object with nothing added to its list. The hash is carried over as it stands, so passing the
// object back to the setter writes the same hash.
std::shared_ptr<VMAvailableDialinCountryContent> VPMeetingItemAdapter::getAvailableDialinCountries() const
{
    if (!m_meetingItem)
        return nullptr;
    auto countries = VMAvailableDialinCountryContent::create();
    const DialinCountry_s record = m_meetingItem->GetAvailableDialinCountries();
    countries->setHash(record.hash.str());
    countries->setIncludeTollfree(record.includedTollfree);
    // The codes are appended straight to the list the content object holds, so no separate setter
    // call follows the loop.
    for (const QorString& code : record.selectedCountries)
        countries->selectedCountries()->push_back(code.str());
    return countries;
}
