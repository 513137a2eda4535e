#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Date.h"

class VMCalendarItemAdapter;
class VMHistoryItemAdapter;
class VPMeetingItemAdapter;

// The texts of the meeting list's rows: titles, time ranges, topics and
// detail blocks of upcoming meetings and calendar events, and the texts of
// recorded meetings. Dates are in the local time zone; the Nordale edition
// uses date patterns in the locale of its language rule.
namespace meetinglist {

constexpr size_t kTopicLimit = 50;
constexpr int kRecurringScheduleType = 3;

// The first entry of the user default "AppleLanguages" ("" when none).
std::string currentLanguage();
// The localised format of `key` filled with `arguments`; "%d" takes an
// argument as "%@" does.
std::string localizedFormat(std::string_view key, const std::vector<std::string>& arguments);
// The first 50 characters and "..." when longer.
std::string truncatedTopic(std::string_view topic);

std::string getMeetingTitle(const VPMeetingItemAdapter& item);
std::optional<std::string> getMeetingTime(const VPMeetingItemAdapter& item);
std::optional<std::string> getMeetingTopic(const VPMeetingItemAdapter& item);
std::string getMeetingInfos(const VPMeetingItemAdapter& item, bool showHost);

// The time of day on the 12-hour clock, "02:05 PM", in the local time zone.
std::string clockTime(base::Date date);

std::string calendarTitle(const VMCalendarItemAdapter& item);
std::string calendarTime(const VMCalendarItemAdapter& item);
std::string calendarInfos(const VMCalendarItemAdapter& item, bool showHost);

std::optional<std::string> historyTopic(const VMHistoryItemAdapter& item);
std::optional<std::string> historyTime(const VMHistoryItemAdapter& item);
std::string historyInfos(const std::vector<std::string>& paths);

} // namespace meetinglist
