// The meetings the user schedules in the working day: the service takes each
// one into the upcoming list under a number of its own, with its invitation,
// and reports the result and the new list a moment later.
#include <memory>
#include <string>

#include "base/DateFormatter.h"
#include "base/Dispatch.h"
#include "base/Locale.h"
#include "base/TimeZone.h"
#include "business/ITNMeetingItem.h"
#include "business/ITNPTAppSink.h"
#include "business/PTAppSinkRecords.h"
#include "sim/SimBusinessLayer.h"
#include "sim/SimMeetingHelper.h"
#include "sim/SimMeetingItem.h"
#include "sim/SimPTApp.h"
#include "sim/SimWorkingDay.h"

namespace sim {

namespace {

using QorString = Qor::CStringT<char>;

// The schedule events: a meeting scheduled, the upcoming list listed again.
constexpr uint32_t kScheduledEvent = 0;
constexpr uint32_t kUpcomingListedEvent = 4;
constexpr uint32_t kScheduleSucceeded = 0;

// "415 555 0211".
std::string spacedNumber(int64_t number)
{
    const std::string digits = std::to_string(number);
    // Only a ten-digit number is grouped, as 3, 3 and 4 digits; one of another length comes back
    // as plain digits.
    return digits.size() == 10 ? digits.substr(0, 3) + " " + digits.substr(3, 3) + " " + digits.substr(6) : digits;
}

// The start in the time zone the meeting was scheduled in, as the service
// writes it into invitations: "Dec 14, 2025 at 10:00 AM (Europe/Lisbon)".
std::string startText(int64_t startTime, const QorString& timeZone)
{
    base::DateFormatter formatter;
    // A fixed locale keeps the month names and the AM/PM form the same whatever the computer's own
    // language is.
    formatter.setLocale(base::Locale("en_US"));
    // An unknown zone name falls back to the default zone. The fallback is applied both to the
    // formatter and to the name in parentheses, so the text names the zone its time was worked out
    // in.
    auto zone = base::TimeZone::timeZoneWithName(timeZone.str());
    formatter.setTimeZone(zone ? *zone : base::TimeZone::defaultTimeZone());
    formatter.setDateStyle(base::DateFormatter::Style::Medium);
    formatter.setTimeStyle(base::DateFormatter::Style::Short);
    const std::string zoneName = zone ? zone->name() : base::TimeZone::defaultTimeZone().name();
    return formatter.stringFromDate(base::Date::dateWithTimeIntervalSince1970(static_cast<double>(startTime))) + " (" + zoneName + ")";
}

// Reads everything but the time zone from answers already set on the meeting, so those have to be
// in place before it is called. The password line is left out when there is no password.
std::string invitation(SimMeetingItem& meeting, const QorString& timeZone)
{
    const int64_t number = meeting.answer(&ITNMeetingItem::GetMeetingNumber);
    const QorString& password = meeting.answer(&ITNMeetingItem::GetMeetingPassword);
    std::string text = std::string(SimWorkingDay::kName) + " is inviting you to a scheduled Vela meeting.\n\n";
    text += "Topic: " + meeting.answer(&ITNMeetingItem::GetMeetingTopic).str() + "\n";
    text += "Time: " + startText(meeting.answer(&ITNMeetingItem::GetStartTime), timeZone) + "\n\n";
    text += "Join Vela Meeting\n" + meeting.answer(&ITNMeetingItem::GetJoinMeetingUrl).str() + "\n\n";
    text += "Meeting ID: " + spacedNumber(number) + "\n";
    if (!password.str().empty())
        text += "Password: " + password.str() + "\n";
    return text;
}

// The service's copy of the meeting the module sent, under the next number.
SimMeetingItem& takeIntoCalendar(SimMeetingHelper& meetings, ITNMeetingItem& sent, const QorString& timeZone, int64_t number)
{
    SimMeetingItem& meeting = meetings.addMeeting(number, QorString(std::to_string(number)));
    meeting.setAnswer(&ITNMeetingItem::GetMeetingTopic, sent.GetMeetingTopic());
    meeting.setAnswer(&ITNMeetingItem::GetMeetingHostName, QorString(std::string(SimWorkingDay::kName)));
    meeting.setAnswer(&ITNMeetingItem::GetStartTime, sent.GetStartTime());
    meeting.setAnswer(&ITNMeetingItem::GetDurationInMinutes, sent.GetDurationInMinutes());
    meeting.setAnswer(&ITNMeetingItem::GetScheduleType, sent.GetScheduleType());
    meeting.setAnswer(&ITNMeetingItem::GetMeetingOption, sent.GetMeetingOption());
    meeting.setAnswer(&ITNMeetingItem::GetExtendMeetingOption, sent.GetExtendMeetingOption());
    meeting.setAnswer(&ITNMeetingItem::GetMeetingPassword, sent.GetMeetingPassword());
    // Derived from the password's text, so the flag and the password cannot disagree.
    meeting.setAnswer(&ITNMeetingItem::HasPassword, !sent.GetMeetingPassword().str().empty());
    meeting.setAnswer(&ITNMeetingItem::GetJoinMeetingUrl, QorString("https://vela.example.com/j/" + std::to_string(number)));
    // Has to come after the answers above: invitation reads the number, topic, start, password and
    // link back from this meeting, and would write a text without them if it ran earlier.
    meeting.setAnswer(&ITNMeetingItem::GetInviteEmailContentWithTime, QorString(invitation(meeting, timeZone)));
    return meeting;
}

} // namespace

void SimWorkingDay::seedScheduling(SimBusinessLayer& business)
{
    // The scheduler holds the strong reference and a delayed report only a weak one. Once the
    // scheduler is gone the report finds the pointer expired and returns without touching the
    // business layer.
    auto alive = std::make_shared<bool>(true);
    // The counter sits behind a shared pointer because the scheduler's captures are const, and so
    // that copies of the scheduler would go on counting together.
    auto nextNumber = std::make_shared<int64_t>(kFirstScheduledMeetingNumber);
    SimMeetingHelper& meetings = business.ptApp().meetingHelper();
    meetings.setScheduler([&business, &meetings, alive, nextNumber](ITNMeetingItem& sent, const QorString& timeZone) {
        // The post-increment gives the first meeting kFirstScheduledMeetingNumber itself and the
        // next one that number plus 1.
        SimMeetingItem& meeting = takeIntoCalendar(meetings, sent, timeZone, (*nextNumber)++);
        // On the heap because the report runs after this call has returned; the delayed closure
        // keeps it alive until the sinks have been called. It only points at the meeting, which
        // stays with the meeting helper.
        auto result = std::make_shared<ScheduleResult_s>();
        result->meetingItem = &meeting;
        base::dispatch::mainAfter(SimPTApp::kReportDelay, [&business, result, alive = std::weak_ptr<bool>(alive)] {
            if (alive.expired())
                return;
            business.raisePTApp([&](ITNPTAppSink& sink) {
                // The result, with its meeting, goes out before the news that the list changed;
                // the second event carries no item.
                sink.OnScheduleEvent(kScheduledEvent, kScheduleSucceeded, result.get());
                sink.OnScheduleEvent(kUpcomingListedEvent, 0, nullptr);
            });
        });
        return true;
    });
}

} // namespace sim
