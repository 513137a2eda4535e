#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "business/ITTNPTUserProfile.h"
#include "core/VPAppAdapterBase.h"

class ITTNPTUserProfile;
class VMAvailableDialinCountryContent;
class vmTrackingFieldContent;

// The signed-in user's profile as the business layer keeps it: names and
// IDs, the account's meeting defaults, permissions, tracking fields and the
// dial-in countries offered. Everything is read at the moment of the call;
// without a profile texts are nil, flags NO and numbers 0, unless said.
class VPUserProfileAdapter : public VPAppAdapterBase {
public:
    static constexpr int kLoginTypeUnknown = 102;

    static std::shared_ptr<VPUserProfileAdapter> create();

    ITTNPTUserProfile* getUserProfile() const;

    // ---- Identity and texts: nil when empty ----
    std::optional<std::string> getUserName();
    std::optional<std::string> getUserID();
    std::optional<std::string> getEmail();
    std::optional<std::string> getPictureLocalPath();
    std::optional<std::string> getCorvanePhoneNumber();
    std::optional<std::string> getPMIVanityURL();
    std::optional<std::string> get3rdPartyTeleInfo();
    std::optional<std::string> getRestrictJoinUserDomains();
    std::optional<std::string> getCalendarUrl();
    std::optional<std::string> getDefaultMeetingTopic();
    std::optional<std::string> getHostKey();
    std::optional<std::string> getRandomPassWord();
    // The credential is not kept in the profile: nil, and the setter does nothing.
    std::optional<std::string> getCredential();
    void setCredential(const std::optional<std::string>& credential);

    // ---- Numbers ----
    // The sign-in type code; 102 without a profile.
    int getLoginType();
    int getSSOEnforceLogoutTimeInSeconds();
    int getSSOEnforceLogoutMinutes();
    uint32_t trackingFieldsCount();

    // ---- Flags (NO without a profile) ----
    // YES without a profile.
    bool isPSTNDisable();
    bool has3rdPartyTele();
    bool isScheduleAudioBothDisabled();
    bool isVideoVBEnable();
    bool alwaysUse3rdPartyAsDefaultAudio();
    bool alwaysPreFillRandomPassWord();
    bool alwaysUseTelephonyAsDefaultAudio();
    bool alwaysTurnOffHostVideoByDefault();
    bool alwaysTurnOffAttendeeVideoByDefault();
    bool alwaysUseBothAsDefaultAudio();
    bool alwaysTurnOnHostVideoByDefault();
    bool alwaysTurnOnAttendeeVideoByDefault();
    bool alwaysEnableJoinBeforeHostByDefault();
    bool isEnableLocalRecording();
    bool isEnableCloudRecording();
    bool enableAutoRecordingByDefault();
    bool enableCloudRecordingByDefault();
    bool isEnableForcePMIJBHWithPassword();
    bool enforceJoinLoginSpecifiedDomainsDefaultOn();
    bool isH323Enable();
    // YES only when the profile answers exactly 1.
    bool velausCanAccessGoogleCalendar();
    bool velausCanAccessOutlookCalendar();
    bool isEnableVelaCalendar();
    bool getDefaultEnableClientMeetingReminder();

    // ---- Other ----
    // Sets the field's four texts (empty ones as empty strings) and its flag
    // from what the profile fills, also when it answers NO; untouched
    // without a profile.
    bool trackingFieldAt(uint32_t index, vmTrackingFieldContent& info);
    // Never nil: an empty model without a profile.
    std::shared_ptr<VMAvailableDialinCountryContent> getAvailableDialinCountry();
    void refreshCalendarConfig();

protected:
    VPUserProfileAdapter() = default;

private:
    template <class R>
    R ask(R (ITTNPTUserProfile::*getter)()) const
    {
        ITTNPTUserProfile* profile = getUserProfile();
        return profile ? (profile->*getter)() : R {};
    }
    // Texts are asked twice, once to test for emptiness and once for the
    // result: the profile may hand back a value it keeps or a new one.
    template <class Getter>
    std::optional<std::string> textAskedTwice(Getter getter) const
    {
        ITTNPTUserProfile* profile = getUserProfile();
        if (!profile || Qor::CStringT<char>(getter(*profile)).IsEmpty())
            return std::nullopt;
        return Qor::CStringT<char>(getter(*profile)).str();
    }
};
