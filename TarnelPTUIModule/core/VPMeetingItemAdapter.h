#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Date.h"
#include "base/Object.h"
#include "qorlib/QorString.h"

class ITNMeetingItem;
class VMAvailableDialinCountryContent;
class vmTrackingFieldContent;

// One meeting of the business layer as the pre-meeting windows read and edit
// it: a live view over a borrowed item (null allowed) that asks the item at
// every call and writes straight through; nothing is cached and the item is
// never deleted. Over a null item every setter does nothing and every getter
// answers nil, 0 or NO. Adapters compare by identity.
class VPMeetingItemAdapter : public base::Object {
public:
    using QorString = Qor::CStringT<char>;

    static std::shared_ptr<VPMeetingItemAdapter> initWithMeetingItem(ITNMeetingItem* item);
    ITNMeetingItem* getMeetingItem() const { return m_meetingItem; }

    // Texts: nil when the item holds the empty text; a nil text is written as the empty one.
    std::optional<std::string> getMeetingTopic() const;
    void setMeetingTopic(std::string_view text);
    std::optional<std::string> getMeetingID() const;
    void setMeetingID(std::string_view text);
    std::optional<std::string> getMeetingHostID() const;
    void setMeetingHostID(std::string_view text);
    std::optional<std::string> getMeetingHostName() const;
    void setMeetingHostName(std::string_view text);
    std::optional<std::string> getMeetingPassword() const;
    void setMeetingPassword(std::string_view text);
    std::optional<std::string> getJoinMeetingUrl() const;
    std::optional<std::string> getVCAddress() const;
    void setVCAddress(std::string_view text);
    std::optional<std::string> getPingServer() const;
    std::optional<std::string> getCallInNumber() const;
    void setCallInNumber(std::string_view text);
    std::optional<std::string> getGoogleCalendarUrl() const;
    void setGoogleCalendarUrl(std::string_view text);
    std::optional<std::string> getInviteEmailContent() const;
    void setInviteEmailContent(std::string_view text);
    std::optional<std::string> getGmailInviteUrl() const;
    void setGmailInviteUrl(std::string_view text);
    std::optional<std::string> getYahooInviteUrl() const;
    void setYahooInviteUrl(std::string_view text);
    void setInviteEmailContentWithTime(std::string_view text);
    std::optional<std::string> getTimeZone() const;
    std::optional<std::string> getInviteEmailSubject() const;
    void setInviteEmailSubject(std::string_view text);
    std::optional<std::string> getOtherTeleConfInfo() const;
    void setOtherTeleConfInfo(std::string_view text);
    std::optional<std::string> GetRestrictJoinUserDomains() const;
    void setRestrictJoinUserDomains(std::string_view text);
    std::optional<std::string> getInviteEmailContentWithTime() const;
    std::optional<std::string> getToken() const;
    void setToken(std::string_view token);

    // Numbers, passed through unchanged.
    int64_t getMeetingNumber() const;
    void setMeetingNumber(uint64_t value);
    int64_t getOriginalMeetingNumber() const;
    uint32_t getDurationInMinutes() const;
    void setDurationInMinutes(uint32_t value);
    uint64_t getMeetingOption() const;
    void setMeetingOption(uint64_t value);
    int32_t getPhoneID() const;
    void setPhoneID(int32_t value);
    uint32_t getCount() const;
    int32_t getMeetingStatus() const;
    int32_t getScheduleType() const;
    void setScheduleType(int32_t value);
    int32_t getMeetingCapacity() const;
    // Seconds since 1970, truncated toward zero.
    std::optional<base::Date> getStartTime() const;
    void setStartTime(base::Date date);

    // Flags.
    bool hasPassword() const;
    void setHasPassword(bool value);
    bool canJoinBeforeHost() const;
    void setCanJoinBeforeHost(bool value);
    bool isTodayMeeting() const;
    bool isPersonalMeetingID() const;
    bool isSharingOnlyMeeting() const;
    void setSharingOnlyMeeting(bool value);
    bool isHostVideoOff() const;
    void turnOffVideoForHost(bool value);
    bool isAttendeeVideoOff() const;
    void turnOffVideoForAttendee(bool value);
    bool isVoipOff() const;
    void turnOffVoip(bool value);
    bool isTelephonyOff() const;
    void turnOffTelephony(bool value);
    bool isSelfTelephonyOff() const;
    void turnOffSelfTelephony(bool value);
    bool isCNMeetingOn() const;
    void turnOnCNMeeting(bool value);
    bool isSignedInUserMeetingOn() const;
    void turnOnSignedInUserMeeting(bool value);
    bool isWebinarMeeting() const;
    bool isUsePMIAsMeetingID() const;
    void setUsePMIAsMeetingID(bool value);
    void setEnableAutoRecordingMtgLevelFirst(bool value);
    bool isEnableLocalRecording() const;
    void setEnableLocalRecording(bool value);
    bool isEnableCloudRecording() const;
    void setEnableCloudRecording(bool value);
    bool isEnableMuteOnEntry() const;
    void setEnableMuteOnEntry(bool value);
    // Only signed-in users of the host's own account may join: bit 0x2000 of
    // the extended option mask.
    bool isSignedInSameAccountMeetingOn() const;
    void turnOnSignedInSameAccountMeeting(bool on);

    // Structured values.
    void addAttendeeInfo(std::string_view name, std::string_view email, std::string_view userID, std::string_view url);
    // An empty list writes nothing: the item keeps its tracking fields.
    void setTrackingFields(const std::vector<std::shared_ptr<vmTrackingFieldContent>>& fields);
    std::optional<std::vector<std::shared_ptr<vmTrackingFieldContent>>> GetTrackingFields() const;
    // An empty list clears the item's alternative hosts.
    void setAlternateHosts(const std::vector<std::string>& emails);
    // In order, without repeats (compared exactly); nil when there are none.
    std::optional<std::vector<std::string>> getAlternateHosts() const;
    void setAvailableDialinCountries(const std::shared_ptr<VMAvailableDialinCountryContent>& countries);
    // The chosen countries only: the model's list of all countries stays empty.
    std::shared_ptr<VMAvailableDialinCountryContent> getAvailableDialinCountries() const;

protected:
    VPMeetingItemAdapter() = default;

private:
    template <class R>
    R read(R (ITNMeetingItem::*getter)()) const
    {
        return m_meetingItem ? (m_meetingItem->*getter)() : R {};
    }
    template <class V>
    void write(void (ITNMeetingItem::*setter)(V), V value)
    {
        if (m_meetingItem)
            (m_meetingItem->*setter)(value);
    }
    std::optional<std::string> readText(const QorString& (ITNMeetingItem::*getter)()) const;
    void writeText(void (ITNMeetingItem::*setter)(const QorString&), std::string_view text);

    ITNMeetingItem* m_meetingItem { nullptr };
};
