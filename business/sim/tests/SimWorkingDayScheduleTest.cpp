// The meetings the user schedules in the working day, and the conference of
// the meeting the user starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "business/IQorConfContext.h"
#include "business/ITNMeetingItem.h"
#include "business/PTAppSinkRecords.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimWorkingDay.h"
#include "sim/test/BusinessTest.h"

namespace sim {
namespace {

using QorString = Qor::CStringT<char>;

// Notes the schedule events and the meeting each result carries.
class ScheduleSink : public ITNPTAppSink {
public:
    // Writes one entry per report as "event,result", and for event 0 adds a space and the meeting
    // number when the record carries an item. Event 0 with result 0 for meeting 4155550211 is kept
    // as "0,0 4155550211".
    void OnScheduleEvent(uint32_t event, uint32_t result, void* record) override
    {
        // The record arrives as an untyped pointer, so it is read as a ScheduleResult_s for event
        // 0 only. For other events it is left alone, whatever it points to.
        const auto* scheduled = event == 0 ? static_cast<ScheduleResult_s*>(record) : nullptr;
        heard.push_back(std::to_string(event) + "," + std::to_string(result)
                        + (scheduled && scheduled->meetingItem ? " " + std::to_string(scheduled->meetingItem->GetMeetingNumber()) : ""));
    }
    // Kept in order of arrival, so one comparison checks the number of reports as well as their
    // order.
    std::vector<std::string> heard;
};

class SimWorkingDayScheduleTest : public test::BusinessTest {
protected:
    // The base set-up runs first, since the seeding and the sink registration below both work on
    // the layer.
    void SetUp() override
    {
        BusinessTest::SetUp();
        SimWorkingDay::seed(layer(), kNow);
        ptApp().RegisterSink(&sink);
    }
    // The module's form, as it fills a created item and sends it.
    bool schedule(const char* topic, const char* password)
    {
        ITNMeetingItem* item = ptApp().meetingHelper().CreateMeetingItem(0, 0);
        item->SetMeetingTopic(QorString(std::string(topic)));
        // One day after kNow: 1,800,000,000 + 86,400 = 1,800,086,400, which is Jan 16, 2027, 8:00
        // in UTC, the time the invitation must show.
        item->SetStartTime(kNow + 86'400);
        item->SetDurationInMinutes(45);
        // An empty password makes a meeting for which HasPassword() is false.
        item->SetMeetingPassword(QorString(std::string(password)));
        item->SetScheduleType(2);
        return ptApp().meetingHelper().ScheduleMeeting(item, QorString("UTC"), QorString(), QorString(), 0);
    }

    // Seconds since the Unix epoch. A fixed time keeps the dates in the invitation the same on any
    // day the tests run.
    static constexpr int64_t kNow = 1'800'000'000;
    ScheduleSink sink;
};

TEST_F(SimWorkingDayScheduleTest, AScheduledMeetingJoinsTheListWithItsInvitationAndIsReportedAMomentLater)
{
    ASSERT_TRUE(schedule("Roadmap review", "kestrel58"));
    EXPECT_EQ(calls().count(&ITNPTMeetingHelper::ScheduleMeeting), 1u) << "recorded in the call log";
    SimMeetingHelper& meetings = ptApp().meetingHelper();
    // The three seeded meetings and the new one, which is in the list as soon as ScheduleMeeting
    // returns, before the sink hears of it.
    ASSERT_EQ(meetings.GetMeetingCount(), 4);
    ITNMeetingItem* scheduled = meetings.GetMeetingItemByNO(SimWorkingDay::kFirstScheduledMeetingNumber);
    ASSERT_NE(scheduled, nullptr);
    EXPECT_EQ(scheduled->GetMeetingTopic().str(), "Roadmap review");
    EXPECT_EQ(scheduled->GetStartTime(), kNow + 86'400);
    EXPECT_EQ(scheduled->GetDurationInMinutes(), 45u);
    EXPECT_TRUE(scheduled->HasPassword());
    const std::string invitation = scheduled->GetInviteEmailContentWithTime().str();
    // The lines are searched for one by one, so their order and the text between them stay free.
    // The space before AM is the narrow no-break space U+202F, and an ordinary space would not
    // match. The number stands ungrouped in the link and as 415 555 0211 in the ID line.
    for (const char* line : { "Alex Morgan is inviting you to a scheduled Vela meeting.", "Topic: Roadmap review",
                              "Time: Jan 16, 2027", "8:00\u202fAM (UTC)", "https://vela.example.com/j/4155550211",
                              "Meeting ID: 415 555 0211", "Password: kestrel58" })
        EXPECT_NE(invitation.find(line), std::string::npos) << line << "\n" << invitation;
    EXPECT_TRUE(sink.heard.empty()) << "reported a moment later";

    advance(SimPTApp::kReportDelay);
    // The created meeting is reported first, then the changed list as event 4, which has no number
    // because the sink reads no record for it.
    EXPECT_EQ(sink.heard, (std::vector<std::string> { "0,0 4155550211", "4,0" }));
}

TEST_F(SimWorkingDayScheduleTest, EachMeetingGetsTheNextNumberAndOneWithoutPasswordSaysNone)
{
    ASSERT_TRUE(schedule("First", "a1"));
    ASSERT_TRUE(schedule("Second", ""));
    // The first meeting took 4155550211, so the second must be found under 4155550212.
    ITNMeetingItem* second = ptApp().meetingHelper().GetMeetingItemByNO(SimWorkingDay::kFirstScheduledMeetingNumber + 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetMeetingTopic().str(), "Second");
    EXPECT_FALSE(second->HasPassword());
    EXPECT_EQ(second->GetInviteEmailContentWithTime().str().find("Password:"), std::string::npos);
}

TEST_F(SimWorkingDayScheduleTest, NoItemToScheduleIsRefusedAndNothingJoinsTheList)
{
    EXPECT_FALSE(ptApp().meetingHelper().ScheduleMeeting(nullptr, QorString("UTC"), QorString(), QorString(), 0));
    // The clock still moves on, as a report wrongly queued for the refused call would only show
    // after the delay.
    advance(SimPTApp::kReportDelay);
    EXPECT_EQ(ptApp().meetingHelper().GetMeetingCount(), 3);
    EXPECT_TRUE(sink.heard.empty());
}

// The conference joined is the meeting the user started last; before any
// start, the day's usual meeting.
TEST_F(SimWorkingDayScheduleTest, TheConferenceJoinedIsTheMeetingTheUserStarted)
{
    // The start has to come before the join, because the conference takes its number from the last
    // meeting started.
    ptApp().StartMeeting(SimWorkingDay::kFirstScheduledMeetingNumber);
    SimMeetingRoster::joinMeeting(layer(), 16778240, 2, false);
    EXPECT_EQ(confApp().confContext().GetMeetingNumber().str(), "4155550211");
}

TEST_F(SimWorkingDayScheduleTest, WithoutAStartedMeetingTheConferenceIsTheUsualOne)
{
    SimMeetingRoster::joinMeeting(layer(), 16778240, 2, false);
    EXPECT_EQ(confApp().confContext().GetMeetingNumber().str(), SimMeetingRoster::kMeetingNumber);
}

} // namespace
} // namespace sim
