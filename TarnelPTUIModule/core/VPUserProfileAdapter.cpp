/*
 * Hands the signed-in user's profile to the interface, translating the business layer's strings
 * and records into this module's types. Most getters pass one profile method on to ask or
 * textAskedTwice; those that need an output argument, their own fallback or a whole record fetch
 * the profile themselves. Nothing is cached in the methods here, so each answer reflects the
 * profile at the time of the call.
 */
#include "core/VPUserProfileAdapter.h"

#include "business/ITNPTAppAPI.h"
#include "core/VMAvailableDialinCountryContent.h"
#include "core/VPPTUtilHelper.h"
#include "scheduling/vmTrackingFieldContent.h"
#include "QorString.h"

std::shared_ptr<VPUserProfileAdapter> VPUserProfileAdapter::create()
{
    return std::shared_ptr<VPUserProfileAdapter>(new VPUserProfileAdapter());
}

// Looked up anew on each use and null when there is no application object. Callers that use the
// pointer test it first and keep it no longer than their own call.
ITTNPTUserProfile* VPUserProfileAdapter::getUserProfile() const
{
    ITNPTAppAPI* app = getptAppAPI();
    return app ? app->GetUserProfile() : nullptr;
}

std::optional<std::string> VPUserProfileAdapter::getUserName()
{
    // The lambda takes the profile by reference, so it holds no null test: a missing profile has
    // to be dealt with before it is called. The other text getters below follow the same pattern.
    return textAskedTwice([](ITTNPTUserProfile& p) { return p.GetUserName(); });
}

std::optional<std::string> VPUserProfileAdapter::getUserID()
{
    return textAskedTwice([](ITTNPTUserProfile& p) { return p.GetUserID(); });
}

std::optional<std::string> VPUserProfileAdapter::getEmail()
{
    return textAskedTwice([](ITTNPTUserProfile& p) { return p.GetEmail(); });
}

std::optional<std::string> VPUserProfileAdapter::getPictureLocalPath()
{
    return textAskedTwice([](ITTNPTUserProfile& p) { return p.GetPictureLocalPath(); });
}

std::optional<std::string> VPUserProfileAdapter::getCorvanePhoneNumber()
{
    return textAskedTwice([](ITTNPTUserProfile& p) { return p.GetCorvanePhoneNumber(); });
}

std::optional<std::string> VPUserProfileAdapter::getPMIVanityURL()
{
    return textAskedTwice([](ITTNPTUserProfile& p) { return p.GetPMIVanityURL(); });
}

std::optional<std::string> VPUserProfileAdapter::get3rdPartyTeleInfo()
{
    return textAskedTwice([](ITTNPTUserProfile& p) { return p.Get3rdPartyTeleInfo(); });
}

std::optional<std::string> VPUserProfileAdapter::getRestrictJoinUserDomains()
{
    return textAskedTwice([](ITTNPTUserProfile& p) { return p.GetRestrictJoinUserDomains(); });
}

std::optional<std::string> VPUserProfileAdapter::getCalendarUrl()
{
    return textAskedTwice([](ITTNPTUserProfile& p) { return p.GetCalendarUrl(); });
}

std::optional<std::string> VPUserProfileAdapter::getDefaultMeetingTopic()
{
    return textAskedTwice([](ITTNPTUserProfile& p) { return p.GetDefaultMeetingTopic(); });
}

std::optional<std::string> VPUserProfileAdapter::getHostKey()
{
    return textAskedTwice([](ITTNPTUserProfile& p) { return p.GetHostKey(); });
}

int VPUserProfileAdapter::getSSOEnforceLogoutTimeInSeconds()
{
    // Passes a pointer to the profile's method, which leaves finding the profile to ask. A new
    // plain getter needs just such a line.
    return ask(&ITTNPTUserProfile::GetSSOEnforceLogoutTimeInSeconds);
}

int VPUserProfileAdapter::getSSOEnforceLogoutMinutes() { return ask(&ITTNPTUserProfile::GetSSOEnforceLogoutMinutes); }
uint32_t VPUserProfileAdapter::trackingFieldsCount() { return ask(&ITTNPTUserProfile::TrackingFieldsCount); }
bool VPUserProfileAdapter::has3rdPartyTele() { return ask(&ITTNPTUserProfile::Has3rdPartyTele); }
bool VPUserProfileAdapter::isScheduleAudioBothDisabled()
{
    return ask(&ITTNPTUserProfile::IsScheduleAudioBothDisabled);
}

bool VPUserProfileAdapter::isVideoVBEnable() { return ask(&ITTNPTUserProfile::IsVideoVBEnable); }
bool VPUserProfileAdapter::alwaysUse3rdPartyAsDefaultAudio()
{
    return ask(&ITTNPTUserProfile::AlwaysUse3rdPartyAsDefaultAudio);
}

bool VPUserProfileAdapter::alwaysPreFillRandomPassWord()
{
    return ask(&ITTNPTUserProfile::AlwaysPreFillRandomPassWord);
}

bool VPUserProfileAdapter::alwaysUseTelephonyAsDefaultAudio()
{
    return ask(&ITTNPTUserProfile::AlwaysUseTelephonyAsDefaultAudio);
}

bool VPUserProfileAdapter::alwaysTurnOffHostVideoByDefault()
{
    return ask(&ITTNPTUserProfile::AlwaysTurnOffHostVideoByDefault);
}

bool VPUserProfileAdapter::alwaysTurnOffAttendeeVideoByDefault()
{
    return ask(&ITTNPTUserProfile::AlwaysTurnOffAttendeeVideoByDefault);
}

bool VPUserProfileAdapter::alwaysUseBothAsDefaultAudio()
{
    return ask(&ITTNPTUserProfile::AlwaysUseBothAsDefaultAudio);
}

bool VPUserProfileAdapter::alwaysTurnOnHostVideoByDefault()
{
    return ask(&ITTNPTUserProfile::AlwaysTurnOnHostVideoByDefault);
}

bool VPUserProfileAdapter::alwaysTurnOnAttendeeVideoByDefault()
{
    return ask(&ITTNPTUserProfile::AlwaysTurnOnAttendeeVideoByDefault);
}

bool VPUserProfileAdapter::alwaysEnableJoinBeforeHostByDefault()
{
    return ask(&ITTNPTUserProfile::AlwaysEnableJoinBeforeHostByDefault);
}

bool VPUserProfileAdapter::isEnableLocalRecording() { return ask(&ITTNPTUserProfile::IsEnableLocalRecording); }
bool VPUserProfileAdapter::isEnableCloudRecording() { return ask(&ITTNPTUserProfile::IsEnableCloudRecording); }
bool VPUserProfileAdapter::enableAutoRecordingByDefault()
{
    return ask(&ITTNPTUserProfile::EnableAutoRecordingByDefault);
}

bool VPUserProfileAdapter::enableCloudRecordingByDefault()
{
    return ask(&ITTNPTUserProfile::EnableCloudRecordingByDefault);
}

bool VPUserProfileAdapter::isEnableForcePMIJBHWithPassword()
{
    return ask(&ITTNPTUserProfile::IsEnableForcePMIJBHWithPassword);
}

bool VPUserProfileAdapter::enforceJoinLoginSpecifiedDomainsDefaultOn()
{
    return ask(&ITTNPTUserProfile::EnforceJoinLoginSpecifiedDomainsDefaultOn);
}

bool VPUserProfileAdapter::isH323Enable() { return ask(&ITTNPTUserProfile::IsH323Enable); }
bool VPUserProfileAdapter::velausCanAccessGoogleCalendar()
{
    // The profile's answer is compared with 1 instead of being converted to bool, so any other
    // nonzero value counts as no. The other calendar getter, isEnableVelaCalendar and the reminder
    // default do the same.
    return ask(&ITTNPTUserProfile::CanAccessGoogleCalendar) == 1;
}

bool VPUserProfileAdapter::velausCanAccessOutlookCalendar()
{
    return ask(&ITTNPTUserProfile::CanAccessOutlookCalendar) == 1;
}

bool VPUserProfileAdapter::isEnableVelaCalendar() { return ask(&ITTNPTUserProfile::IsEnableVelaCalendar) == 1; }
bool VPUserProfileAdapter::getDefaultEnableClientMeetingReminder()
{
    return ask(&ITTNPTUserProfile::GetDefaultEnableClientMeetingReminder) == 1;
}

// The password comes back through an output argument, so this getter does not fit the pattern of
// the other text getters. A missing profile and an empty password both give no value.
std::optional<std::string> VPUserProfileAdapter::getRandomPassWord()
{
    ITTNPTUserProfile* profile = getUserProfile();
    if (!profile)
        return std::nullopt;
    Qor::CStringT<char> password;
    profile->GetRandomPassWord(password);
    return password.IsEmpty() ? std::nullopt : std::optional<std::string>(password.str());
}

std::optional<std::string> VPUserProfileAdapter::getCredential()
{
    getUserProfile();
    return std::nullopt;
}

void VPUserProfileAdapter::setCredential(const std::optional<std::string>&) { getUserProfile(); }

// Without a profile the answer is kLoginTypeUnknown, so callers need to handle that value too.
int VPUserProfileAdapter::getLoginType()
{
    ITTNPTUserProfile* profile = getUserProfile();
    return profile ? profile->GetLoginType() : kLoginTypeUnknown;
}

// Without a profile telephone dialing counts as disabled, so the feature is not offered on the
// strength of a missing answer.
bool VPUserProfileAdapter::isPSTNDisable()
{
    ITTNPTUserProfile* profile = getUserProfile();
    return profile ? profile->IsPSTNDisable() : true;
}

// Without a profile info is left untouched. Otherwise it is overwritten even when no field exists
// at the index, so the caller must go by the return value and not by the contents of info.
bool VPUserProfileAdapter::trackingFieldAt(uint32_t index, vmTrackingFieldContent& info)
{
    ITTNPTUserProfile* profile = getUserProfile();
    if (!profile)
        return false;
    // The texts are copied out of this local record, so info does not depend on it once the call
    // returns.
    TrackingField_s field;
    const bool found = profile->TrackingFieldAt(index, field);
    info.setId(field.id.str());
    info.setTrackingField(field.trackingField.str());
    info.setTrackingValue(field.trackingValue.str());
    info.setMtValue(field.mtValue.str());
    info.setRequired(field.required);
    return found;
}

namespace {

// Converts from the local code page to UTF-8. Every text of the dial-in record passes through
// here, so the country codes compared further down are in the same encoding.
std::string profileText(const Qor::CStringT<char>& text)
{
    return Qor::A2Qor<kQorCodePageLocal, kQorCodePageUTF8>(text).str();
}

} // namespace

// Without a profile it returns the freshly created content with nothing filled in, instead of a
// null pointer.
std::shared_ptr<VMAvailableDialinCountryContent> VPUserProfileAdapter::getAvailableDialinCountry()
{
    auto content = VMAvailableDialinCountryContent::create();
    ITTNPTUserProfile* profile = getUserProfile();
    if (!profile)
        return content;
    const DialinCountry_s record = profile->GetAvailableDialinCountry();
    content->setHash(profileText(record.hash));
    content->setIncludeTollfree(record.includedTollfree);
    // The selected codes have to be stored before the next loop, which looks up every country in
    // this list; in the reverse order none would be marked as selected.
    for (const auto& code : record.selectedCountries)
        content->selectedCountries()->push_back(profileText(code));
    for (const auto& code : record.allCountries) {
        auto country = VMCountryListItemInfo::create();
        country->setCountryCode(profileText(code));
        // A code the locale has no name for is shown as the code itself, because
        // getCountryNameByCode falls back to it.
        country->setCountryName(VPPTUtilHelper::getCountryNameByCode(country->countryCode()).value_or(""));
        // With "US" and "DE" available and "US" selected, the entry for "US" gets true and the one
        // for "DE" false. The comparison is exact, so both lists must spell a code alike.
        country->setSelected(
            VPPTUtilHelper::isExistedInAnotherList(country->countryCode(), *content->selectedCountries()));
        content->allCountries()->push_back(std::move(country));
    }
    return content;
}

// Addressed to the application object and not to the profile, so it also works while there is no
// profile; without the application it does nothing.
void VPUserProfileAdapter::refreshCalendarConfig()
{
    if (ITNPTAppAPI* app = getptAppAPI())
        app->RefreshCalendarConfig();
}
