/*
 * Answers who the user may schedule for and what titles the schedule window proposes, reading the
 * business layer through the application API and the core adapters. Host records are reached by
 * index or by a linear search on the host id. Index-based questions turn the index into an id and
 * then search again by that id, and -1 stands for the user. Questions about an existing meeting
 * start from its host id instead. Failures travel as nullopt, 0 or an empty string, which the
 * title methods turn into a fallback title or no title.
 */
#include "scheduling/VMMeetingScheduleHelper.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/Singleton.h"
#include "business/BossInfo.h"
#include "business/ITNPTAppAPI.h"
#include "core/VPMeetingHelperAdapter.h"
#include "core/VPMeetingItemAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPUserProfileAdapter.h"
#include "TNPTUI/CTNPTUI.h"

class VMMeetingScheduleHelperMaker {
public:
    static std::shared_ptr<VMMeetingScheduleHelper> make()
    {
        // The constructor is protected and only this class is a friend, so std::make_shared could
        // not call it; the object is created with new and handed over at once.
        return std::shared_ptr<VMMeetingScheduleHelper>(new VMMeetingScheduleHelper());
    }
};

namespace {

base::Singleton<VMMeetingScheduleHelper>& sharedHelper()
{
    // Created on the first call and never deleted, so the holder stays usable while other statics
    // are destroyed at exit.
    static auto* shared = new base::Singleton<VMMeetingScheduleHelper>(&VMMeetingScheduleHelperMaker::make);
    return *shared;
}

bool fetchHost(ITNPTAppAPI& api, int index, BossInfo& host) { return api.GetBossInfo(index, host); }

// Walks the records from the first: the first whose host id equals `hostID`;
// nullopt at a failed fetch or the end.
std::optional<BossInfo> findHost(ITNPTAppAPI* api, const std::string& hostID)
{
    if (!api || hostID.empty())
        return std::nullopt;
    const int count = api->GetBossCount();
    for (int i = 0; i < count; ++i) {
        BossInfo host;
        if (!fetchHost(*api, i, host))
            return std::nullopt;
        if (!host.hostID.IsEmpty() && hostID == host.hostID.c_str())
            return host;
    }
    return std::nullopt;
}

std::optional<std::string> nonEmpty(std::string text)
{
    return text.empty() ? std::nullopt : std::optional<std::string>(std::move(text));
}

} // namespace

VMMeetingScheduleHelper* VMMeetingScheduleHelper::sharedScheduleHelper() { return sharedHelper().get(); }

// Looked up again on each call, not cached, so the result follows g_pPTUI as it appears or goes
// away; callers must test for null.
ITNPTAppAPI* VMMeetingScheduleHelper::getptAppAPI() const { return g_pPTUI ? g_pPTUI->GetPTAppAPI() : nullptr; }

int VMMeetingScheduleHelper::getAlternativeHostCount() const
{
    ITNPTAppAPI* api = getptAppAPI();
    return api ? api->GetBossCount() : 0;
}

bool VMMeetingScheduleHelper::shouldShowScheduleForScheduling() const { return getAlternativeHostCount() > 0; }

std::string VMMeetingScheduleHelper::displayName(const BossInfo& host)
{
    const std::string first = host.firstName.c_str();
    const std::string last = host.lastName.c_str();
    if (!first.empty() && !last.empty())
        return first + " " + last;
    // At least one of the two is empty here, so joining them yields the other without a stray
    // space.
    if (!first.empty() || !last.empty())
        return first + last;
    return host.email.c_str();
}

std::optional<std::vector<std::string>> VMMeetingScheduleHelper::getAlternativeHosts() const
{
    std::vector<std::string> names;
    ITNPTAppAPI* api = getptAppAPI();
    const int count = api ? api->GetBossCount() : 0;
    for (int i = 0; i < count; ++i) {
        BossInfo host;
        // Stops instead of skipping: a skipped record would shift the later names, and a position
        // in the list would no longer be the index getAlternativeHostIDAtIndex expects.
        if (!fetchHost(*api, i, host))
            break;
        std::string name = displayName(host);
        // A record that loads but has nothing to display discards the whole list, unlike a failed
        // fetch, which keeps the names gathered so far.
        if (name.empty())
            return std::nullopt;
        names.push_back(std::move(name));
    }
    return names;
}

std::optional<std::string> VMMeetingScheduleHelper::getAlternativeHostIDAtIndex(int index) const
{
    ITNPTAppAPI* api = getptAppAPI();
    BossInfo host;
    if (!api || !fetchHost(*api, index, host))
        return std::nullopt;
    // A record without a host id counts as no host, so callers never search for an empty id.
    return nonEmpty(host.hostID.c_str());
}

std::optional<std::string> VMMeetingScheduleHelper::getHostNameFromID(const std::string& hostID) const
{
    auto host = findHost(getptAppAPI(), hostID);
    return host ? nonEmpty(displayName(*host)) : std::nullopt;
}

// 0 means no match; usePMITitle then gives no title, because "0" is shorter than nine digits.
int64_t VMMeetingScheduleHelper::getHostPMIByID(const std::string& hostID) const
{
    auto host = findHost(getptAppAPI(), hostID);
    return host ? host->personalMeetingNumber : 0;
}

std::optional<std::string> VMMeetingScheduleHelper::getScheduleForHostIDByMeetingItem(int64_t meetingNumber) const
{
    auto* meetings = VPPTAppInterfaceAdapter::sharedMeetingHelperInstance();
    auto meeting = meetings ? meetings->getMeetingItemByNO(meetingNumber) : nullptr;
    return meeting ? meeting->getMeetingHostID() : std::nullopt;
}

std::optional<std::string> VMMeetingScheduleHelper::getScheduleForHostNameByMeetingItem(int64_t meetingNumber) const
{
    auto hostID = getScheduleForHostIDByMeetingItem(meetingNumber);
    if (!hostID)
        return std::nullopt;
    auto* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    auto userID = profile ? profile->getUserID() : std::nullopt;
    // The user's own meeting is not scheduled for anybody else. If the user's id is unknown, this
    // test is passed over and the host records alone decide.
    if (userID && *userID == *hostID)
        return std::nullopt;
    return getHostNameFromID(*hostID);
}

// True only if the meeting's host differs from the known user id and is found among the host
// records with a name or e-mail to display.
bool VMMeetingScheduleHelper::shouldShowScheduleForEditing(int64_t meetingNumber) const
{
    auto name = getScheduleForHostNameByMeetingItem(meetingNumber);
    return name && !name->empty();
}

std::optional<std::string> VMMeetingScheduleHelper::getMeetingTitle4SchedulePSO() const
{
    auto* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    return profile ? profile->getDefaultMeetingTopic() : std::nullopt;
}

std::string VMMeetingScheduleHelper::getMeetingTitle4Schedule(int hostIndex) const
{
    const std::string myMeeting = VPBundleHelper::localizedString("My Meeting");
    ITNPTAppAPI* api = getptAppAPI();
    if (!api)
        return myMeeting;
    // A default topic wins over the name-based title whichever host is chosen; subclasses can
    // change it by overriding the virtual method.
    if (auto topic = getMeetingTitle4SchedulePSO(); topic && !topic->empty())
        return *topic;
    std::string name;
    if (hostIndex == -1) {
        Qor::CStringT<char> mine;
        if (api->GetMyName(mine))
            name = mine.c_str();
    } else if (auto hostID = getAlternativeHostIDAtIndex(hostIndex)) {
        // The name comes from the first record with this id, which need not be the one at
        // hostIndex if two records share an id.
        name = getHostNameFromID(*hostID).value_or("");
    }
    if (name.empty())
        return myMeeting;
    // The name's last byte decides the possessive: "James' ", "Anna's ".
    const char last = name.back();
    const char* suffix = (last == 's' || last == 'S') ? "' Vela Meeting" : "'s Vela Meeting";
    // Only the suffix is looked up for translation, so the name comes first in any language.
    return name + VPBundleHelper::localizedString(suffix);
}

std::optional<std::string> VMMeetingScheduleHelper::usePMITitle(int64_t personalMeetingNumber)
{
    const std::string digits = std::to_string(personalMeetingNumber);
    if (digits.size() < 9)
        return std::nullopt;
    // The last group takes whatever remains: 123456789 becomes 123-456-789, and 12345678901
    // becomes 123-456-78901.
    const std::string grouped = digits.substr(0, 3) + "-" + digits.substr(3, 3) + "-" + digits.substr(6);
    return VPBundleHelper::localizedString("Use Personal Meeting ID") + "   " + grouped;
}

int64_t VMMeetingScheduleHelper::pmiForHostIndex(int hostIndex) const
{
    // The user's own number comes from the meeting helper, since -1 is no index into the host
    // records.
    if (hostIndex == -1) {
        auto* meetings = VPPTAppInterfaceAdapter::sharedMeetingHelperInstance();
        return meetings ? meetings->getPMIMeetingNumber() : 0;
    }
    auto hostID = getAlternativeHostIDAtIndex(hostIndex);
    return hostID ? getHostPMIByID(*hostID) : 0;
}

std::optional<std::string> VMMeetingScheduleHelper::getUsePMITitle4Schedule(int hostIndex) const
{
    return usePMITitle(pmiForHostIndex(hostIndex));
}

std::optional<std::string> VMMeetingScheduleHelper::getUsePMITitleByMeetingItem(int64_t meetingNumber) const
{
    // Falls back to the user's own personal number, also when the meeting or its host cannot be
    // found.
    if (!shouldShowScheduleForEditing(meetingNumber))
        return usePMITitle(pmiForHostIndex(-1));
    auto hostID = getScheduleForHostIDByMeetingItem(meetingNumber);
    return usePMITitle(hostID ? getHostPMIByID(*hostID) : 0);
}
