#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"

class ITNPTAppAPI;
struct BossInfo;

// Answers the schedule window's questions about the hosts the signed-in user
// may schedule meetings for (the business layer's host records), the default
// meeting topic and the title of the "Use Personal Meeting ID" box. It keeps
// no state: every answer is read afresh from the business layer, and a
// missing interface or record gives nil, 0 or NO.
class VMMeetingScheduleHelper : public base::Object {
public:
    static VMMeetingScheduleHelper* sharedScheduleHelper();

    ITNPTAppAPI* getptAppAPI() const;
    int getAlternativeHostCount() const;
    bool shouldShowScheduleForScheduling() const;
    // One display name per host record, in index order; nil (nullopt) when a
    // record has neither names nor e-mail; cut short at a record that fails to load.
    std::optional<std::vector<std::string>> getAlternativeHosts() const;
    std::optional<std::string> getAlternativeHostIDAtIndex(int index) const;
    std::optional<std::string> getHostNameFromID(const std::string& hostID) const;
    int64_t getHostPMIByID(const std::string& hostID) const;
    std::optional<std::string> getScheduleForHostIDByMeetingItem(int64_t meetingNumber) const;
    // The meeting's host name; nil for a meeting of the signed-in user's own.
    std::optional<std::string> getScheduleForHostNameByMeetingItem(int64_t meetingNumber) const;
    bool shouldShowScheduleForEditing(int64_t meetingNumber) const;

    // The proposed topic for the host at `hostIndex` (-1: the user).
    std::string getMeetingTitle4Schedule(int hostIndex) const;
    // The edition hook behind it: the account's default topic here.
    virtual std::optional<std::string> getMeetingTitle4SchedulePSO() const;
    // "Use Personal Meeting ID   123-456-7890"; nil for an ID under 9 digits.
    std::optional<std::string> getUsePMITitle4Schedule(int hostIndex) const;
    std::optional<std::string> getUsePMITitleByMeetingItem(int64_t meetingNumber) const;

    // The display name of a record: "first last", either one, else the e-mail.
    static std::string displayName(const BossInfo& host);
    // The ID in groups of 3, 3 and the rest; nil under 9 digits.
    static std::optional<std::string> usePMITitle(int64_t personalMeetingNumber);

protected:
    VMMeetingScheduleHelper() = default;

private:
    friend class VMMeetingScheduleHelperMaker;
    int64_t pmiForHostIndex(int hostIndex) const;
};
