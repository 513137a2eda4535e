/*
 * Stands in for a meeting item behind the ITNMeetingItem interface, keeping its properties in one
 * store keyed by getter instead of in a field for each. Test code fills that store directly
 * through setAnswer and the named shortcuts, which add nothing to the call log. Calls through the
 * interface have two private helpers: write logs the setter and stores the value under the
 * matching getter, and read logs the getter and hands back what is stored under it. Values without
 * a getter to act as key live in fields of their own.
 */
#pragma once

#include <string>
#include <vector>

#include "business/ITNMeetingItem.h"
#include "sim/Answers.h"
#include "sim/Recorder.h"

namespace sim {

// A meeting item: the meetings of the meeting helper, the current meeting of
// the pre-meeting side and the running meeting's item of the conference
// context. Each setter writes the value its getter answers; a test sets any
// getter's answer with setAnswer.
class SimMeetingItem final : public ITNMeetingItem {
public:
    SimMeetingItem(CallLog& log, std::string object);

    // The key is a pointer to the interface's getter, as in
    // setAnswer(&ITNMeetingItem::GetMeetingTopic, topic). Nothing goes through the recorder here,
    // so preparing an item does not show up among the calls a test checks.
    template <class M, class V>
    void setAnswer(M getter, V&& value) { m_answers.set(getter, std::forward<V>(value)); }
    // Hands back a reference into the store, not a copy, and logs nothing, so a test can look at a
    // value without adding a getter call to the record.
    template <class M>
    auto& answer(M getter) { return m_answers.get(getter); }
    // What the plain queries answer.
    Answers& answers() { return m_answers; }

    void setTelephonyOff(bool off) { setAnswer(&ITNMeetingItem::IsTelephonyOff, off); }
    // No setter of the interface pairs with IsH323Enabled, so the answer has to be put into the
    // store from outside.
    void setH323Enabled(bool enabled) { setAnswer(&ITNMeetingItem::IsH323Enabled, enabled); }
    // Taken by value and moved on, so the caller's list need not outlive the call.
    void setCallInCountries(std::vector<PhoneCountryRecord> countries)
    {
        setAnswer(&ITNMeetingItem::GetCallInCountries, std::move(countries));
    }
    // The call-out list has its own record type, CallOutCountry_s, and its own key; setting it
    // leaves the call-in list as it was.
    void setCallOutCountries(std::vector<CallOutCountry_s> countries)
    {
        setAnswer(&ITNMeetingItem::GetCallOutCountries, std::move(countries));
    }
    // The fields follow the parameter order of AddAttendeeInfo. All four are QorString, so a
    // swapped pair in a brace initialiser would still compile.
    struct Attendee {
        QorString name, email, userId, url;
    };
    // Refers to the live list: adding an attendee later can move the elements and invalidate
    // references or iterators taken from it.
    const std::vector<Attendee>& attendees() const { return m_attendees; }
    bool autoRecordingMtgLevelFirst() const { return m_autoRecordingMtgLevelFirst; }
    const QorString& joinUserName() const { return m_joinUserName; }

    void SetMeetingTopic(const QorString& topic) override;
    void SetMeetingID(const QorString& meetingId) override;
    // The setter takes an unsigned number while GetMeetingNumber answers a signed one, so a value
    // above the int64_t maximum has no equal on the getter's side.
    void SetMeetingNumber(uint64_t number) override;
    void SetMeetingHostID(const QorString& hostId) override;
    void SetMeetingHostName(const QorString& hostName) override;
    void SetMeetingPassword(const QorString& password) override;
    void SetDurationInMinutes(uint32_t minutes) override;
    void SetStartTime(const int64_t& secondsSince1970) override;
    void SetMeetingOption(uint64_t option) override;
    void SetToken(const std::string& token) override;
    void SetVCAddress(const QorString& address) override;
    void AddAttendeeInfo(const QorString& name, const QorString& email, const QorString& userId,
                         const QorString& url) override;
    void SetPhoneID(int32_t phoneId) override;
    void SetCallInNumber(const QorString& number) override;
    const QorString& GetMeetingTopic() override;
    const QorString& GetMeetingID() override;
    int64_t GetMeetingNumber() override;
    // A getter of its own with no setter: a test that needs it to match GetMeetingNumber sets both
    // answers.
    int64_t GetOriginalMeetingNumber() override;
    const QorString& GetMeetingHostID() override;
    const QorString& GetMeetingHostName() override;
    const QorString& GetMeetingPassword() override;
    const QorString& GetJoinMeetingUrl() override;
    uint32_t GetDurationInMinutes() override;
    const int64_t& GetStartTime() override;
    uint64_t GetMeetingOption() override;
    const std::string& GetToken() override;
    const QorString& GetPingServer() override;
    const QorString& GetVCAddress() override;
    uint32_t GetCount() override;
    int32_t GetPhoneID() override;
    const QorString& GetCallInNumber() override;
    int32_t GetMeetingStatus() override;
    void SetScheduleType(int32_t type) override;
    int32_t GetScheduleType() override;
    void SetHasPassword(bool has) override;
    bool HasPassword() override;
    void SetGoogleCalendarUrl(const QorString& url) override;
    const QorString& GetGoogleCalendarUrl() override;
    void SetInviteEmailContent(const QorString& text) override;
    const QorString& GetInviteEmailContent() override;
    void SetGmailInviteUrl(const QorString& url) override;
    const QorString& GetGmailInviteUrl() override;
    void SetYahooInviteUrl(const QorString& url) override;
    const QorString& GetYahooInviteUrl() override;
    void SetInviteEmailContentWithTime(const QorString& text) override;
    const QorString& GetInviteEmailContentWithTime() override;
    void SetCanJoinBeforeHost(bool can) override;
    bool CanJoinBeforeHost() override;
    bool IsTodayMeeting() override;
    bool IsPersonalMeetingID() override;
    int32_t GetCallOutType() override;
    bool IsTspAudio() override;
    const QorString& GetTimeZone() override;
    void SetSharingOnlyMeeting(bool sharingOnly) override;
    bool IsSharingOnlyMeeting() override;
    // True means off in the TurnOff setters, matching the sense of their getters:
    // TurnOffVideoForHost(true) goes with IsHostVideoOff answering true.
    void TurnOffVideoForHost(bool off) override;
    bool IsHostVideoOff() override;
    void TurnOffVideoForAttendee(bool off) override;
    bool IsAttendeeVideoOff() override;
    void TurnOffVoip(bool off) override;
    bool IsVoipOff() override;
    void TurnOffTelephony(bool off) override;
    bool IsTelephonyOff() override;
    void TurnOffSelfTelephony(bool off) override;
    bool IsSelfTelephonyOff() override;
    void TurnOnCNMeeting(bool on) override;
    bool IsCNMeetingOn() override;
    void TurnOnSignedInUserMeeting(bool on) override;
    bool IsSignedInUserMeetingOn() override;
    bool IsWebinarMeeting() override;
    void SetUsePMIAsMeetingID(bool use) override;
    bool IsUsePMIAsMeetingID() override;
    uint64_t GetExtendMeetingOption() override;
    void SetExtendMeetingOption(uint64_t option) override;
    int32_t GetMeetingCapacity() override;
    const QorString& GetInviteEmailSubject() override;
    void SetInviteEmailSubject(const QorString& subject) override;
    void SetJoinUserName(const QorString& userName) override;
    // Differs from GetCallOutType by one letter's case, yet is a separate virtual function and so
    // a separate key; an answer set for one does not serve the other.
    int32_t GetCalloutType() override;
    bool IsH323Enabled() override;
    const std::vector<CallOutCountry_s>& GetCallOutCountries() override;
    const QorString& GetWebinarRegisterURL() override;
    QorString GetTspMergeCode() override;
    const std::vector<PhoneCountryRecord>& GetCallInCountries() override;
    QorString GetDefaultCallInCountry() override;
    QorString GetTspAudioInfo() override;
    const std::vector<std::pair<QorString, QorString>>& GetTspCallInInfo() override;
    const QorString& GetOtherTeleConfInfo() override;
    void SetOtherTeleConfInfo(const QorString& info) override;
    const QorString& GetConfPassword() override;
    const QorString& GetRestrictJoinUserDomains() override;
    void SetRestrictJoinUserDomains(const QorString& domains) override;
    const std::vector<BossInfo>& GetAlternativeHosts() override;
    void SetAlternativeHosts(const std::vector<BossInfo>& hosts) override;
    const std::vector<TrackingField_s>& GetTrackingFields() override;
    void SetTrackingFields(const std::vector<TrackingField_s>& fields) override;
    void SetEnableAutoRecordingMtgLevelFirst(bool enable) override;
    bool IsEnableLocalRecording() override;
    void SetEnableLocalRecording(bool enable) override;
    bool IsEnableCloudRecording() override;
    void SetEnableCloudRecording(bool enable) override;
    void SetEnableMuteOnEntry(bool enable) override;
    bool IsEnableMuteOnEntry() override;
    void SetAvailableDialinCountries(const DialinCountry_s& countries) override;
    DialinCountry_s GetAvailableDialinCountries() override;
    // From here to the end of the interface the getters have no setter, so their answers come from
    // setAnswer.
    bool IsHostInAnotherMeeting() override;
    int32_t GetWaitingState() override;
    bool IsWebinarVideoFlagOn() override;
    int32_t GetMeetingType() override;

private:
    // Records the call and answers what is kept for the getter.
    template <auto Getter>
    auto& read()
    {
        // Logged before the lookup, so the call is on record whatever the lookup then does.
        m_recorder.log<Getter>();
        // Must stay a reference: getters such as GetMeetingTopic return const QorString&, which
        // would dangle if it were bound to a local copy.
        return m_answers.get(Getter);
    }
    // Records the call and keeps the value for the getter.
    template <auto Setter, auto Getter, class V>
    void write(const V& value)
    {
        // The log entry names the setter, while the next line stores under the getter: a topic
        // passed with Setter SetMeetingTopic and Getter GetMeetingTopic is logged as the former
        // and found under the latter.
        m_recorder.log<Setter>(value);
        m_answers.set(Getter, value);
    }

    Recorder m_recorder;
    Answers m_answers;
    // AddAttendeeInfo has no getter that lists the attendees, so there is no key to store them
    // under.
    std::vector<Attendee> m_attendees;
    // The setter of the automatic recording choice has no getter.
    bool m_autoRecordingMtgLevelFirst { false };
    // Kept as a field because the interface has SetJoinUserName but no getter for it.
    QorString m_joinUserName;
};

} // namespace sim
