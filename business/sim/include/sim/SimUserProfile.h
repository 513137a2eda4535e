/*
 * Serves profile queries from values stored beforehand under the getter they belong to. setAnswer
 * files a value under a pointer to a getter, and the private read() logs a call and fetches the
 * value by the same kind of pointer. Data that goes out through an argument, or that may be
 * absent, has members and setters of its own. Nothing here announces a change, so a test sets its
 * values before the code that asks for them runs.
 */
#pragma once

#include <optional>
#include <vector>

#include "business/ITTNPTUserProfile.h"
#include "sim/Answers.h"
#include "sim/Recorder.h"

namespace sim {

// The signed-in user's profile (GetUserProfile). A getter answers what a test
// or the host set for it with setAnswer (empty, 0 or NO until then).
class SimUserProfile final : public ITTNPTUserProfile {
public:
    explicit SimUserProfile(CallLog& log);

    // The key is a member pointer of the interface, as in
    // setAnswer(&ITTNPTUserProfile::CanSendFeedback, true). Name the interface and not
    // SimUserProfile: a pointer to an override declared here has a different type. The value is
    // forwarded, so a temporary can be moved into the table.
    template <class M, class V>
    void setAnswer(M getter, V&& value) { m_answers.set(getter, std::forward<V>(value)); }
    Answers& answers() { return m_answers; }
    // Replaces the whole list and does not append, so pass all fields in one call; an empty vector
    // clears it.
    void setTrackingFields(std::vector<TrackingField_s> fields) { m_trackingFields = std::move(fields); }
    // GetRandomPassWord returns void and writes to its argument, so there is no return value to
    // file with setAnswer; hence a member of its own.
    void setRandomPassWord(const QorString& password) { m_randomPassWord = password; }
    // The SIP account of the web configuration (none while unset).
    void setWebSipConfig(std::optional<WebSipConfig_s> config) { m_webSipConfig = std::move(config); }
    // The address GetUpgradeLink writes for any key.
    void setUpgradeLink(const QorString& link) { m_upgradeLink = link; }

    void setDefaultMeetingTopic(const QorString& topic) { setAnswer(&ITTNPTUserProfile::GetDefaultMeetingTopic, topic); }
    // Reads the table directly and not through read(), so a test can check the topic without
    // adding a call to the log. Copy the result if the old topic is still needed after setting a
    // new one.
    const QorString& defaultMeetingTopic() { return m_answers.get(&ITTNPTUserProfile::GetDefaultMeetingTopic); }
    void setAlwaysUsePMIEnabledOnWeb(bool enabled) { setAnswer(&ITTNPTUserProfile::IsAlwaysUsePMIEnabledOnWeb, enabled); }

    bool IsAlwaysUsePMIEnabledOnWeb() override;
    const WebSipConfig_s* GetWebSipConfig() override;
    const QorString& GetDefaultMeetingTopic() override;
    int32_t CanAccessGoogleCalendar() override;
    int32_t CanAccessOutlookCalendar() override;
    QorString GetUserName() override;
    QorString GetUserID() override;
    QorString GetEmail() override;
    QorString GetPictureLocalPath() override;
    int32_t GetLoginType() override;
    bool IsPSTNDisable() override;
    bool Has3rdPartyTele() override;
    bool IsScheduleAudioBothDisabled() override;
    bool IsVideoVBEnable() override;
    const QorString& GetPMIVanityURL() override;
    const QorString& Get3rdPartyTeleInfo() override;
    bool AlwaysUse3rdPartyAsDefaultAudio() override;
    bool AlwaysPreFillRandomPassWord() override;
    bool AlwaysUseTelephonyAsDefaultAudio() override;
    bool AlwaysTurnOffHostVideoByDefault() override;
    bool AlwaysTurnOffAttendeeVideoByDefault() override;
    void GetRandomPassWord(QorString& password) override;
    bool AlwaysUseBothAsDefaultAudio() override;
    bool AlwaysTurnOnHostVideoByDefault() override;
    bool AlwaysTurnOnAttendeeVideoByDefault() override;
    bool AlwaysEnableJoinBeforeHostByDefault() override;
    const QorString& GetRestrictJoinUserDomains() override;
    int32_t GetSSOEnforceLogoutTimeInSeconds() override;
    int32_t GetSSOEnforceLogoutMinutes() override;
    uint32_t TrackingFieldsCount() override;
    bool TrackingFieldAt(uint32_t index, TrackingField_s& field) override;
    bool IsEnableLocalRecording() override;
    bool IsEnableCloudRecording() override;
    bool EnableAutoRecordingByDefault() override;
    bool EnableCloudRecordingByDefault() override;
    bool IsEnableForcePMIJBHWithPassword() override;
    bool EnforceJoinLoginSpecifiedDomainsDefaultOn() override;
    const DialinCountry_s& GetAvailableDialinCountry() override;
    int32_t IsEnableVelaCalendar() override;
    const QorString& GetCalendarUrl() override;
    int32_t GetDefaultEnableClientMeetingReminder() override;
    QorString GetCorvanePhoneNumber() override;
    const QorString& GetHostKey() override;
    bool IsH323Enable() override;
    QorString GetPresenceAddress() override;
    QorString GetPresenceToken() override;
    QorString GetPresencePassword() override;
    QorString GetBigPictureUrl() override;
    QorString GetSmallPictureUrl() override;
    QorString GetSnsID() override;
    QorString GetFirstName() override;
    QorString GetLastName() override;
    QorString GetRoomName() override;
    int64_t GetRoomMeetingID() override;
    QorString GetAccountName() override;
    QorString GetAccountLocalPicPath() override;
    bool CanSendFeedback() override;
    int32_t GetUserOption() override;
    uint64_t GetUserOptions() override;
    QorString GetProto() override;
    int64_t GetSupportFeatureOptions() override;
    const UpgradeInfo_s& GetUpgradeInfo() override;
    void GetUpgradeLink(const QorString& key, QorString& link) override;

private:
    // Taking the getter as a template argument means that one name drives both the log entry and
    // the lookup, so they cannot disagree. The return type is auto& so that getters returning a
    // const reference can pass on the stored object; those returning by value copy from it.
    // Because that type is deduced, the body has to be visible before any use.
    template <auto Getter>
    auto& read()
    {
        // Logged before the lookup, so the call is on record whatever the table then answers.
        m_recorder.log<Getter>();
        return m_answers.get(Getter);
    }

    Recorder m_recorder;
    Answers m_answers;
    std::vector<TrackingField_s> m_trackingFields;
    // Optional so that an unset configuration differs from one whose fields are all empty.
    // Resetting it destroys the record inside, and pointers to that record go with it.
    std::optional<WebSipConfig_s> m_webSipConfig;
    QorString m_randomPassWord;
    QorString m_upgradeLink;
};

} // namespace sim
