/*
 * Plays the meeting helper: it keeps listed meetings, meeting history, room devices and calendar
 * events, and answers the application's queries from them or from prepared answers. Listed
 * meetings and items made by CreateMeetingItem() live in separate collections, so a new item is
 * not found by the lookups. Optional hooks take over where a reply should have an effect: a
 * scheduler decides on ScheduleMeeting(), and a listing reporter is told when lists are asked for.
 * The default topic takes two steps, first set and then applied to the user profile.
 */
#include "sim/SimMeetingHelper.h"

#include <algorithm>
#include <string>

#include "sim/SimUserProfile.h"

namespace sim {

using Helper = ITNPTMeetingHelper;

namespace {

// What the meeting helper answers from its own state.
const OwnAnswers& simMeetingHelperOwnAnswers()
{
    // Has to follow the methods below: an entry by field names the call that supplies the data,
    // and an entry by call marks a method that works out its reply itself. A method changed from a
    // prepared answer to own state needs an entry here.
    static const OwnAnswers table("meeting helper", {
        answeredByField<&ITNPTMeetingHelper::GetMeetingCount>("addMeeting(...)"),
        answeredByField<&ITNPTMeetingHelper::GetMeetingItemByIndex>("addMeeting(...)"),
        answeredByField<&ITNPTMeetingHelper::GetMeetingItemByID>("addMeeting(...)"),
        answeredByField<&ITNPTMeetingHelper::GetMeetingItemByNumber>("addMeeting(...)"),
        answeredByField<&ITNPTMeetingHelper::GetMeetingItemByNO>("addMeeting(...)"),
        answeredByField<&ITNPTMeetingHelper::GetHistoryCount>("addHistory(...)"),
        answeredByField<&ITNPTMeetingHelper::GetHistoryAtIndex>("addHistory(...)"),
        answeredByField<&ITNPTMeetingHelper::GetHistoryByID>("addHistory(...)"),
        answeredByField<&ITNPTMeetingHelper::CreateIcsFileFromMeeting>("setIcsFilePath(...)"),
        answeredByField<&ITNPTMeetingHelper::IsAlwaysUsePMI>("SetAlwaysUsePMI(...)"),
        answeredByField<&ITNPTMeetingHelper::GetRoomDevicesForCurrentMeeting>("setRoomDevices(...)"),
        answeredByField<&ITNPTMeetingHelper::GetGoogleCalendarEvents>("setCalendarEvents(...)"),
        answeredByField<&ITNPTMeetingHelper::GetOutlookCalendarEvents>("setCalendarEvents(...)"),
        answeredByCall<&ITNPTMeetingHelper::CreateMeetingItem>(),
        answeredByCall<&ITNPTMeetingHelper::DeleteHistory>(),
        answeredByCall<&ITNPTMeetingHelper::ClearAllHistories>(),
    });
    return table;
}

} // namespace

SimMeetingHelper::SimMeetingHelper(CallLog& log, SimUserProfile& profile)
    : m_recorder(log)
    , m_log(log)
    , m_profile(profile)
    , m_answers(simMeetingHelperOwnAnswers())
{
}

SimMeetingHelper::~SimMeetingHelper() = default;

SimMeetingItem& SimMeetingHelper::addMeeting(int64_t number, const QorString& meetingId)
{
    // Number and id are stored as answers of the item because the lookups compare against those
    // answers. The items are held by pointer, so the returned reference stays good when later
    // meetings make the vector grow.
    auto item = std::make_unique<SimMeetingItem>(m_log, "meeting " + std::to_string(number));
    item->setAnswer(&ITNMeetingItem::GetMeetingNumber, number);
    item->setAnswer(&ITNMeetingItem::GetMeetingID, meetingId);
    m_meetings.push_back(std::move(item));
    return *m_meetings.back();
}

SimMeetingHelper::HistoryItem& SimMeetingHelper::addHistory(int64_t historyId)
{
    // The id is kept beside the item, so finding and deleting an entry need not ask the item. Ids
    // are not checked for duplicates.
    m_history.emplace_back(historyId, std::make_unique<HistoryItem>(m_log, historyId));
    return *m_history.back().second;
}

// Returns the first match in the order the meetings were added, or null.
SimMeetingItem* SimMeetingHelper::findMeeting(const std::function<bool(SimMeetingItem&)>& matches)
{
    const auto found = std::find_if(m_meetings.begin(), m_meetings.end(), [&](const auto& item) { return matches(*item); });
    return found == m_meetings.end() ? nullptr : found->get();
}

// Meetings.

int32_t SimMeetingHelper::GetMeetingCount()
{
    m_recorder.log<&Helper::GetMeetingCount>();
    return static_cast<int32_t>(m_meetings.size());
}

ITNMeetingItem* SimMeetingHelper::GetMeetingItemByIndex(int32_t index)
{
    m_recorder.log<&Helper::GetMeetingItemByIndex>(index);
    // With three meetings, 0 to 2 are answered, and -1 and 3 give null.
    if (index < 0 || static_cast<size_t>(index) >= m_meetings.size())
        return nullptr;
    return m_meetings[static_cast<size_t>(index)].get();
}

ITNMeetingItem* SimMeetingHelper::GetMeetingItemByID(const QorString& meetingId)
{
    m_recorder.log<&Helper::GetMeetingItemByID>(meetingId);
    return findMeeting([&](SimMeetingItem& item) { return item.answer(&ITNMeetingItem::GetMeetingID) == meetingId; });
}

ITNMeetingItem* SimMeetingHelper::GetMeetingItemByNumber(const QorString& number)
{
    m_recorder.log<&Helper::GetMeetingItemByNumber>(number);
    return findMeeting([&](SimMeetingItem& item) {
        // Compared as text, so the match is exact: "123" finds meeting 123, while "0123" or "1 23"
        // does not.
        return std::to_string(item.answer(&ITNMeetingItem::GetMeetingNumber)) == number.str();
    });
}

ITNMeetingItem* SimMeetingHelper::GetMeetingItemByNO(int64_t number)
{
    m_recorder.log<&Helper::GetMeetingItemByNO>(number);
    // The index answers the usual case in one step; the walk below is the fallback when it has no
    // match.
    if (SimMeetingItem* indexed = indexedMeeting(number))
        return indexed;
    return findMeeting([&](SimMeetingItem& item) { return item.answer(&ITNMeetingItem::GetMeetingNumber) == number; });
}

// Lists of thousands of meetings are looked up by number once per row: an
// index of the first meeting with each number, made again when the list grew
// or a number it holds changed, answers without a walk. A number it does not
// hold still gets the walk.
SimMeetingItem* SimMeetingHelper::indexedMeeting(int64_t number)
{
    // A found entry is compared with the meeting's present number, because an answer may have been
    // changed since the index was made.
    const auto matches = [number](SimMeetingItem* item) { return item && item->answer(&ITNMeetingItem::GetMeetingNumber) == number; };
    auto found = m_numberIndex.find(number);
    // With meetings 11 and 22 indexed, a lookup of 22 returns here. If that meeting is renumbered
    // to 33, the entry for 22 no longer matches, the index is made again, and 22 gives null.
    if (m_indexedCount == m_meetings.size() && found != m_numberIndex.end() && matches(found->second))
        return found->second;
    m_numberIndex.clear();
    for (const auto& item : m_meetings)
        m_numberIndex.emplace(item->answer(&ITNMeetingItem::GetMeetingNumber), item.get());
    m_indexedCount = m_meetings.size();
    found = m_numberIndex.find(number);
    return found != m_numberIndex.end() && matches(found->second) ? found->second : nullptr;
}

bool SimMeetingHelper::CheckCloseUpcomingMeeting(std::vector<ITNMeetingItem*>& meetings)
{
    // The list is filled whatever the answer is, so a caller that gets false may still receive
    // meetings.
    meetings = m_closeUpcoming;
    return answer<&Helper::CheckCloseUpcomingMeeting>();
}

ITNMeetingItem* SimMeetingHelper::CreateMeetingItem(int32_t kind, int32_t flags)
{
    m_recorder.log<&Helper::CreateMeetingItem>(kind, flags);
    // Kind and flags are only logged and do not shape the item. It stays in m_created, apart from
    // the listed meetings, until DestroyMeetingItem() is called for it.
    m_created.push_back(std::make_unique<SimMeetingItem>(m_log, "created meeting"));
    return m_created.back().get();
}

void SimMeetingHelper::DestroyMeetingItem(ITNMeetingItem* item)
{
    m_recorder.log<&Helper::DestroyMeetingItem>(item);
    // Only items from CreateMeetingItem() are freed. A pointer to a listed meeting, or null,
    // matches nothing here and is ignored. After a match the pointer must not be used again.
    std::erase_if(m_created, [item](const auto& created) { return created.get() == item; });
}

bool SimMeetingHelper::ScheduleMeeting(ITNMeetingItem* item, const QorString& timeZone, const QorString& host,
                                       const QorString& extra, int32_t flags)
{
    // The prepared answer is fetched first in either case, but it counts only without a scheduler
    // or without an item. Otherwise the scheduler's result is returned, and the scheduler sees
    // just the item and the time zone.
    const bool answered = answer<&Helper::ScheduleMeeting>(item, timeZone, host, extra, flags);
    return m_scheduler && item ? m_scheduler(*item, timeZone) : answered;
}

void SimMeetingHelper::ApplyMeetingDefaults()
{
    m_recorder.log<&Helper::ApplyMeetingDefaults>();
    // Moves the topic left by SetDefaultMeetingTopic() into the profile. Clearing it afterwards
    // means that a second call does not overwrite a topic the profile has been given since.
    if (m_pendingTopic)
        m_profile.setDefaultMeetingTopic(*m_pendingTopic);
    m_pendingTopic.reset();
}

bool SimMeetingHelper::UpdateMeeting(ITNMeetingItem* item, const QorString& timeZone, const QorString& extra)
{
    return answer<&Helper::UpdateMeeting>(item, timeZone, extra);
}

bool SimMeetingHelper::DeleteMeeting(int64_t number) { return answer<&Helper::DeleteMeeting>(number); }

bool SimMeetingHelper::GetMeetingInfo(const QorString& first, const QorString& second)
{
    return answer<&Helper::GetMeetingInfo>(first, second);
}

bool SimMeetingHelper::GetMeetingStatus(const QorString& first, const QorString& password)
{
    return answer<&Helper::GetMeetingStatus>(first, password);
}

bool SimMeetingHelper::CreateIcsFileFromMeeting(ITNMeetingItem* item, QorString& path, const QorString& timeZone)
{
    m_recorder.log<&Helper::CreateIcsFileFromMeeting>(item, timeZone);
    // The path is the same for whichever item is passed, and no file is written here. Without a
    // path the output stays untouched and the result is false.
    if (!m_icsFilePath)
        return false;
    path = *m_icsFilePath;
    return true;
}

bool SimMeetingHelper::AddToGoogleCalendar(ITNMeetingItem* item) { return answer<&Helper::AddToGoogleCalendar>(item); }
namespace {

constexpr uint32_t kUpcomingListed = 4;
constexpr uint32_t kHistoryListed = 5;

} // namespace

bool SimMeetingHelper::ListMeetingUpcoming()
{
    // With a reporter set, the result is true even if the prepared answer is false. The reporter
    // runs before this method returns, so the caller must be ready for the listing to arrive
    // during its own call.
    const bool answered = answer<&Helper::ListMeetingUpcoming>();
    if (!m_listingReporter)
        return answered;
    m_listingReporter(kUpcomingListed);
    return true;
}

bool SimMeetingHelper::IsLoadingMeetingList() { return answer<&Helper::IsLoadingMeetingList>(); }
bool SimMeetingHelper::ListMeetingHistory()
{
    // Works like ListMeetingUpcoming(), with the code for history.
    const bool answered = answer<&Helper::ListMeetingHistory>();
    if (!m_listingReporter)
        return answered;
    m_listingReporter(kHistoryListed);
    return true;
}
// Announces both lists without the application having asked, upcoming first and then history.
// Without a reporter it does nothing.
void SimMeetingHelper::reportListings()
{
    if (!m_listingReporter)
        return;
    m_listingReporter(kUpcomingListed);
    m_listingReporter(kHistoryListed);
}
void SimMeetingHelper::AppendVPKToURL(const QorString& url) { m_recorder.log<&Helper::AppendVPKToURL>(url); }

bool SimMeetingHelper::ModifyPersonalMeetingID(int64_t oldId, int64_t newId)
{
    return answer<&Helper::ModifyPersonalMeetingID>(oldId, newId);
}

bool SimMeetingHelper::IsAlwaysUsePMI()
{
    m_recorder.log<&Helper::IsAlwaysUsePMI>();
    return m_alwaysUsePMI;
}

void SimMeetingHelper::SetAlwaysUsePMI(bool enable)
{
    m_recorder.log<&Helper::SetAlwaysUsePMI>(enable);
    // Read back by IsAlwaysUsePMI(), so the setting takes effect at once, unlike the default
    // topic.
    m_alwaysUsePMI = enable;
}

int64_t SimMeetingHelper::GetPMIMeetingNumber() { return answer<&Helper::GetPMIMeetingNumber>(); }
void SimMeetingHelper::EditWebinar(int64_t number) { m_recorder.log<&Helper::EditWebinar>(number); }

void SimMeetingHelper::CheckIfNeedToListUpcomingMeeting()
{
    m_recorder.log<&Helper::CheckIfNeedToListUpcomingMeeting>();
}

bool SimMeetingHelper::SendMeetingParingCode(int64_t number, const QorString& code, bool activeMeeting)
{
    return answer<&Helper::SendMeetingParingCode>(number, code, activeMeeting);
}

void SimMeetingHelper::SetL10String(const QorString& text, const QorString& from, const QorString& extra1,
                                    const QorString& extra2, const QorString& to, const QorString& panelists,
                                    const QorString& ccPanelists)
{
    m_recorder.log<&Helper::SetL10String>(text, from, extra1, extra2, to, panelists, ccPanelists);
}

void SimMeetingHelper::SetDefaultMeetingTopic(const QorString& topic)
{
    m_recorder.log<&Helper::SetDefaultMeetingTopic>(topic);
    // Only remembered: the profile changes at ApplyMeetingDefaults(), and of several topics set
    // before that the last one wins.
    m_pendingTopic = topic;
}

// History.

bool SimMeetingHelper::DeleteHistory(int64_t historyId)
{
    m_recorder.log<&Helper::DeleteHistory>(historyId);
    // Removes all entries with this id and destroys their items, so pointers from the history
    // getters end here. The result is false when nothing had the id.
    return std::erase_if(m_history, [historyId](const auto& entry) { return entry.first == historyId; }) > 0;
}

bool SimMeetingHelper::ClearAllHistories()
{
    m_recorder.log<&Helper::ClearAllHistories>();
    // Destroys the items as well, and succeeds even if the history was already empty.
    m_history.clear();
    return true;
}

int32_t SimMeetingHelper::GetHistoryCount()
{
    m_recorder.log<&Helper::GetHistoryCount>();
    return static_cast<int32_t>(m_history.size());
}

ITNMeetingHistoryItem* SimMeetingHelper::GetHistoryAtIndex(int32_t index)
{
    m_recorder.log<&Helper::GetHistoryAtIndex>(index);
    // The same bounds as for meetings: a negative index or one at the count gives null.
    if (index < 0 || static_cast<size_t>(index) >= m_history.size())
        return nullptr;
    return m_history[static_cast<size_t>(index)].second.get();
}

ITNMeetingHistoryItem* SimMeetingHelper::GetHistoryByID(int64_t historyId)
{
    m_recorder.log<&Helper::GetHistoryByID>(historyId);
    // The earliest entry wins if an id was added twice.
    for (const auto& [id, item] : m_history) {
        if (id == historyId)
            return item.get();
    }
    return nullptr;
}

// Room systems.

bool SimMeetingHelper::GetRoomDevicesForCurrentMeeting(std::vector<roomdevice_s>& devices)
{
    m_recorder.log<&Helper::GetRoomDevicesForCurrentMeeting>();
    // An unset list returns false and leaves devices alone, while a list set to empty returns true
    // with no devices.
    if (!m_roomDevices)
        return false;
    devices = *m_roomDevices;
    return true;
}

bool SimMeetingHelper::CallRoomDevice(const roomdevice_s& device)
{
    const bool accepted = answer<&Helper::CallRoomDevice>(device);
    // Only an accepted call turns on the answer of IsCallingRoomDevice(). A refused one leaves it
    // as it was, so a call already under way still shows.
    if (accepted)
        m_answers.set(&Helper::IsCallingRoomDevice, true);
    return accepted;
}

bool SimMeetingHelper::CancelCallRoomDevice()
{
    // Turned off before the answer is fetched and whatever that answer is, so even a cancel that
    // reports false ends the calling state.
    m_answers.set(&Helper::IsCallingRoomDevice, false);
    return answer<&Helper::CancelCallRoomDevice>();
}

bool SimMeetingHelper::IsCallingRoomDevice() { return answer<&Helper::IsCallingRoomDevice>(); }
int32_t SimMeetingHelper::GetCallingRoomDeviceStatus() { return answer<&Helper::GetCallingRoomDeviceStatus>(); }

int32_t SimMeetingHelper::ListGoogleCalendar() { return answer<&Helper::ListGoogleCalendar>(); }

int32_t SimMeetingHelper::ListOutlookCalendar() { return answer<&Helper::ListOutlookCalendar>(); }

// Serves both calendars from one list, so Google and Outlook show the same events. It returns 1
// when a list was set, even an empty one, and 0 with events untouched when none was; the number is
// not a count.
int32_t SimMeetingHelper::fillCalendarEvents(std::vector<GOOGCalendarEvent_s>& events) const
{
    if (!m_calendarEvents)
        return 0;
    events = *m_calendarEvents;
    return 1;
}

int32_t SimMeetingHelper::GetGoogleCalendarEvents(std::vector<GOOGCalendarEvent_s>& events)
{
    m_recorder.log<&Helper::GetGoogleCalendarEvents>();
    return fillCalendarEvents(events);
}

int32_t SimMeetingHelper::GetOutlookCalendarEvents(std::vector<GOOGCalendarEvent_s>& events)
{
    m_recorder.log<&Helper::GetOutlookCalendarEvents>();
    return fillCalendarEvents(events);
}

} // namespace sim
