/*
 * Turns meeting, calendar and history items into display strings. The functions keep no state:
 * language, edition and time zone are read at each call. Dates take one of two ways: formatDate
 * chooses the format by edition, while plainCalendarDate uses the percent format in both cases and
 * serves the calendar rows. Wording comes from localised keys, mostly filled through
 * localizedFormat. Where a text may be missing altogether the function returns nullopt, elsewhere
 * an absent value becomes an empty string or a default date.
 */
#include "mainwindow/list/MeetingListTexts.h"

#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/CalendarFormat.h"
#include "base/DateFormatter.h"
#include "base/Locale.h"
#include "base/StringFormat.h"
#include "base/Strings.h"
#include "base/TimeZone.h"
#include "base/UserDefaults.h"
#include "core/VMCalendarItemAdapter.h"
#include "core/VPMeetingItemAdapter.h"
#include "mainwindow/VMHistoryItemAdapter.h"

namespace meetinglist {
namespace {

// The percent formats go to descriptionWithCalendarFormat and the letter patterns to
// DateFormatter. The two syntaxes are not interchangeable, so a change to one set needs its
// counterpart in the other.
constexpr const char* kDateFormat = "%a, %b %d, %Y";
constexpr const char* kTimeFormat = "%I:%M %p";
constexpr const char* kDateTimeFormat = "%a, %b %d, %Y %I:%M %p";
constexpr const char* kNordaleDatePattern = "EEE, MMM dd, yyyy";
constexpr const char* kNordaleTimePattern = "h:mm a";
constexpr const char* kNordaleDateTimePattern = "EEE, MMM dd, yyyy h:mm a";

// Chinese users keep their own locale; everyone else reads English.
base::Locale languageRuleLocale()
{
    // The tags are searched for inside the entry, so one with a region, such as "zh-Hans-CN",
    // matches too.
    const std::string language = currentLanguage();
    if (language.find("zh-Hans") != std::string::npos || language.find("zh-Hant") != std::string::npos)
        return base::Locale::currentLocale();
    return base::Locale("en_");
}

// Takes the same format in both syntaxes and uses just one of them, so callers must pass a
// matching pair.
std::string formatDate(base::Date date, const char* calendarFormat, const char* nordalePattern)
{
    if (!VMProductBuildMgr::isBuildForNordale())
        return base::descriptionWithCalendarFormat(date, calendarFormat, base::TimeZone::localTimeZone());
    base::DateFormatter formatter;
    formatter.setDateFormat(nordalePattern);
    formatter.setLocale(languageRuleLocale());
    formatter.setTimeZone(base::TimeZone::localTimeZone());
    return formatter.stringFromDate(date);
}

std::string plainCalendarDate(base::Date date, const char* format)
{
    return base::descriptionWithCalendarFormat(date, format, base::TimeZone::localTimeZone());
}

std::string timeRange(const std::string& start, const std::string& end)
{
    return base::stringWithFormat(VPBundleHelper::localizedString("%@ to %@"), { start, end });
}

bool isRecurringNonPersonal(const VPMeetingItemAdapter& item)
{
    // A personal meeting can also have the recurring type; it is excluded here so that its topic
    // gets no "Recurring" prefix.
    return item.getScheduleType() == kRecurringScheduleType && !item.isPersonalMeetingID();
}

std::string topicLine(const std::optional<std::string>& topic)
{
    // The line break is part of the key, so the next line of the block is simply appended.
    return localizedFormat("Topic: %@\n", { truncatedTopic(topic.value_or("")) });
}

std::string hostLine(const std::string& host) { return localizedFormat("LN_MeetingList_Item_Info_Host_25869", { host }); }

std::string meetingIDLine(const std::string& number) { return localizedFormat("Meeting ID: %@", { number }); }

} // namespace

std::string currentLanguage()
{
    const auto languages = base::UserDefaults::standardUserDefaults()->arrayForKey("AppleLanguages");
    // A missing, empty or non-string preference gives "", which languageRuleLocale then treats as
    // not Chinese.
    if (!languages || languages->empty() || !languages->front().isString())
        return {};
    return languages->front().stringValue();
}

std::string localizedFormat(std::string_view key, const std::vector<std::string>& arguments)
{
    // The arguments are all strings, so a "%d" has to become "%@" before filling. The replacement
    // runs on the localised text, since a translation carries its own placeholders: "Duration: %d
    // minutes" with "45" gives "Duration: 45 minutes".
    const std::string format = base::stringByReplacingOccurrencesOfString(VPBundleHelper::localizedString(key), "%d", "%@");
    return base::stringWithFormat(format, arguments);
}

std::string truncatedTopic(std::string_view topic)
{
    size_t characters = 0;
    for (size_t at = 0; at < topic.size(); ++at) {
        // In UTF-8 the continuation bytes have the form 10xxxxxx, so any other byte starts a
        // character. "é" is C3 A9: C3 is counted, A9 is not.
        const bool starts = (static_cast<unsigned char>(topic[at]) & 0xC0) != 0x80;
        // Cuts at the first byte of the 51st character, so no multi-byte character is split. A
        // topic of exactly 50 characters never gets here and is returned whole, without dots.
        if (starts && ++characters > kTopicLimit)
            return std::string(topic.substr(0, at)) + "...";
    }
    return std::string(topic);
}

std::string getMeetingTitle(const VPMeetingItemAdapter& item)
{
    // Tested before the schedule type: a personal meeting of the recurring type would otherwise
    // get the empty title below.
    if (item.isPersonalMeetingID())
        return VPBundleHelper::localizedString("Personal Meeting ID (PMI)");
    // A recurring meeting has no single date to show, hence the empty title here and the nullopt
    // in getMeetingTime.
    if (item.getScheduleType() == kRecurringScheduleType)
        return {};
    if (item.isTodayMeeting())
        return VPBundleHelper::localizedString("Today");
    return formatDate(item.getStartTime().value_or(base::Date()), kDateFormat, kNordaleDatePattern);
}

std::optional<std::string> getMeetingTime(const VPMeetingItemAdapter& item)
{
    if (item.getScheduleType() == kRecurringScheduleType)
        return std::nullopt;
    const base::Date start = item.getStartTime().value_or(base::Date());
    // The interval is in seconds and the duration in minutes. A start at 02:05 PM with 45 minutes
    // adds 2700 seconds and ends at 02:50 PM.
    const base::Date end = start.dateByAddingTimeInterval(item.getDurationInMinutes() * 60.0);
    return timeRange(formatDate(start, kTimeFormat, kNordaleTimePattern), formatDate(end, kTimeFormat, kNordaleTimePattern));
}

std::optional<std::string> getMeetingTopic(const VPMeetingItemAdapter& item)
{
    const std::optional<std::string> topic = item.getMeetingTopic();
    // An absent topic stays absent, so no bare "Recurring - " appears; an empty but present topic
    // does get the prefix.
    if (!topic)
        return std::nullopt;
    if (!isRecurringNonPersonal(item))
        return topic;
    return localizedFormat("Recurring - %@", { *topic });
}

std::string getMeetingInfos(const VPMeetingItemAdapter& item, bool showHost)
{
    std::string infos;
    // Recurring meetings, personal ones included, get no topic line here. For the others the topic
    // is shortened, unlike in getMeetingTopic, which returns it in full.
    if (item.getScheduleType() != kRecurringScheduleType)
        infos += topicLine(item.getMeetingTopic());
    if (showHost)
        infos += hostLine(item.getMeetingHostName().value_or(""));
    return infos + meetingIDLine(std::to_string(item.getMeetingNumber()));
}

std::string calendarTitle(const VMCalendarItemAdapter& item)
{
    if (item.isTodayMeeting())
        return VPBundleHelper::localizedString("Today");
    return plainCalendarDate(item.getStartDate().value_or(base::Date()), kDateFormat);
}

std::string calendarTime(const VMCalendarItemAdapter& item)
{
    return timeRange(clockTime(item.getStartDate().value_or(base::Date())), clockTime(item.getEndDate().value_or(base::Date())));
}

std::string clockTime(base::Date date) { return plainCalendarDate(date, kTimeFormat); }

std::string calendarInfos(const VMCalendarItemAdapter& item, bool showHost)
{
    std::string infos = topicLine(item.getSummary());
    if (showHost) {
        const std::optional<std::string> name = item.getCreatorName();
        // The creator's e-mail stands in when the name is absent or empty; with neither, the host
        // line is filled with "".
        infos += hostLine(name && !name->empty() ? *name : item.getCreatorEmail().value_or(""));
    }
    return infos + meetingIDLine(item.getMeetingNumber());
}

std::optional<std::string> historyTopic(const VMHistoryItemAdapter& item)
{
    const std::optional<std::string> topic = item.getMeetingTopic();
    // An empty topic is treated like a missing one, so the caller gets no "Topic:" label without a
    // text.
    if (!topic || topic->empty())
        return std::nullopt;
    return localizedFormat("Topic: %@", { *topic });
}

std::optional<std::string> historyTime(const VMHistoryItemAdapter& item)
{
    const std::optional<base::Date> joined = item.getJoinedTime();
    if (!joined)
        return std::nullopt;
    std::string text = formatDate(*joined, kDateTimeFormat, kNordaleDateTimePattern);
    // A date that formats to nothing is reported as nullopt too, so callers have one case for "no
    // time".
    return text.empty() ? std::nullopt : std::optional<std::string>(std::move(text));
}

std::string historyInfos(const std::vector<std::string>& paths)
{
    std::string infos = VPBundleHelper::localizedString("Recording Path:");
    for (const std::string& path : paths) {
        // Empty paths are skipped. "/a" and "/b" add " /a; " and " /b; " to the heading; without
        // usable paths the heading stands alone.
        if (!path.empty())
            infos += base::stringWithFormat(" %@; ", { path });
    }
    return infos;
}

} // namespace meetinglist
