#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Date.h"
#include "base/Object.h"
#include "core/GOOGCalendarEvent.h"

// One calendar event as a row of the meeting list: its own copy of the event,
// which stays valid whatever happens to the list it came from.
class VMCalendarItemAdapter : public base::Object {
public:
    // Copies the event; null gives an empty one.
    static std::shared_ptr<VMCalendarItemAdapter> initWithCalendarItem(const GOOGCalendarEvent_s* event);

    const GOOGCalendarEvent_s* getCalendarItem() const { return &m_googleEvent; }
    // Texts are nil when empty.
    std::optional<std::string> getEventID() const;
    std::optional<std::string> getEventChangeKey() const;
    std::optional<std::string> getSummary() const;
    std::optional<std::string> getStartTime() const;
    std::optional<std::string> getEndTime() const;
    std::optional<std::string> getCreatorEmail() const;
    std::optional<std::string> getCreatorName() const;
    // The decimal meeting number ("0" when there is none).
    std::string getMeetingNumber() const;
    int32_t getScheduledFromFlag() const;
    bool isPrivateMeeting() const;
    std::optional<base::Date> getStartDate() const;
    std::optional<base::Date> getEndDate() const;
    // Whether the event starts from local midnight today up to, not
    // including, the next local midnight.
    bool isTodayMeeting() const;

    // "2017-05-01T10:00:00-07:00" or "2017-05-01T17:00:00Z" (a space may
    // stand for the "T"); nil for any other text or an impossible date.
    static std::optional<base::Date> getDateFromString(std::string_view text);
    // The "Z" form only.
    static std::optional<base::Date> getDateWithUTCString(std::string_view text);
    // The offset form only.
    static std::optional<base::Date> getDateWithTimeZoneString(std::string_view text);

protected:
    VMCalendarItemAdapter() = default;

private:
    GOOGCalendarEvent_s m_googleEvent;
};

// Whether the event was created by one of the signed-in user's schedule-for
// hosts (e-mail compared without surrounding white space or letter case).
bool calendar_event_is_for_my_boss(const GOOGCalendarEvent_s& event);
