// Calendar events reach the meeting list: the adapter over the calendar
// helper, the event copies with their dates, and the schedule-for host test.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TimeZone.h"
#include "base/test/NotificationRecorder.h"
#include "business/BossInfo.h"
#include "core/VMCalendarItemAdapter.h"
#include "core/VMVelaCalendarAdapter.h"
#include "ptui/test/PreMeetingTest.h"
#include "scheduling/VMCalendarProvider.h"
#include "TNPTUI/CTNPTUI.h"

namespace ptui::test {
namespace {

// Seconds since 1970 of 2017-05-01 17:00 UTC and of 2026-06-10 10:00 UTC.
constexpr double k20170501At1700Utc = 1'493'658'000;
// In Berlin, two hours ahead of UTC in June, this is noon, well away from both midnights that the
// day test probes.
constexpr double k20260610At1000Utc = 1'781'085'600;

// A calendar service the test drives: it reports reads when told to.
class FakeCalendarProvider final : public VMCalendarProvider {
public:
    // Keeps the sink it is given, so a test can report a finished read itself by calling
    // OnListCalendarReady() on it.
    FakeCalendarProvider(int32_t type, IVelaCalendarSinkInterface* sink) : type(type), sink(sink) { }
    bool RefreshMeetingList() override
    {
        // Only counts: no read is reported from here, so the test alone decides when a result
        // arrives and with which status.
        ++refreshes;
        return true;
    }
    void SetCalendarType(int32_t) override { }
    bool IsCalendarBusy() override { return busy; }
    void OnCalendarEvent(int event, int, void*) override { scheduleEvents.push_back(event); }

    int32_t type;
    IVelaCalendarSinkInterface* sink;
    int refreshes { 0 };
    bool busy { false };
    std::vector<int> scheduleEvents;
};

// Builds an event with just a title and a start text. Tests that do not look at dates leave the
// start out.
GOOGCalendarEvent_s eventTitled(const char* summary, const char* start = "")
{
    GOOGCalendarEvent_s event;
    event._summary = Qor::CStringT<char>(summary);
    event._start_time = Qor::CStringT<char>(start);
    return event;
}

class CalendarEventsTest : public PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        // The factory passes ownership to its caller and keeps a bare pointer for the test. After
        // another setCalendarType(), provider_ points to the newest provider.
        VMCalendarProvider::setFactory([this](int32_t type, IVelaCalendarSinkInterface* sink) {
            auto provider = std::make_unique<FakeCalendarProvider>(type, sink);
            provider_ = provider.get();
            return provider;
        });
    }
    void TearDown() override
    {
        // The default time zone is shared by the whole process; without this, Berlin would leak
        // from the day test into later ones.
        base::TimeZone::resetDefaultTimeZone();
        PreMeetingTest::TearDown();
    }

    // Copies of the adapter's list, by title.
    static std::vector<std::string> titles(VMVelaCalendarAdapter& adapter)
    {
        std::vector<std::string> result;
        // The list needs a name of its own: calling value() on the temporary in the loop header
        // would leave the loop running over a destroyed list. value() also throws when there is no
        // list, so this helper fits only an adapter that has a calendar.
        const auto list = adapter.getCalendarMeetingList();
        for (const auto& item : list.value())
            result.push_back(item->getSummary().value_or("(nil)"));
        return result;
    }

    FakeCalendarProvider* provider_ { nullptr };
};

TEST_F(CalendarEventsTest, StartTimesInEitherZoneFormGiveTheSameMoment)
{
    struct Case {
        const char* text;
        std::optional<double> seconds;
    };
    // An offset is subtracted to reach UTC: 10:00 at -07:00 and 19:30 at +02:30 are both 17:00
    // UTC. The refused texts show how strict the parser is: a zone is required, its offset needs
    // the colon, nothing may follow it, and 30 February is refused instead of rolling over to 2
    // March.
    const std::vector<Case> cases = {
        { "2017-05-01T10:00:00-07:00", k20170501At1700Utc },
        { "2017-05-01T17:00:00Z", k20170501At1700Utc },
        { "2017-05-01T17:00:00z", k20170501At1700Utc },
        { "2017-05-01T19:30:00+02:30", k20170501At1700Utc },
        { "2017-05-01 17:00:00Z", k20170501At1700Utc },
        { "", std::nullopt },
        { "tomorrow", std::nullopt },
        { "2017-05-01T17:00:00", std::nullopt },
        { "2017-02-30T17:00:00Z", std::nullopt },
        { "2017-05-01T24:00:00Z", std::nullopt },
        { "2017-05-01T17:00:00+0700", std::nullopt },
        { "2017-05-01T17:00:00Zextra", std::nullopt },
        { "17-05-01T17:00:00Z", std::nullopt },
    };
    for (const auto& c : cases) {
        const auto date = VMCalendarItemAdapter::getDateFromString(c.text);
        // Comparing presence first means that *c.seconds is read only for cases that have a value.
        // The exact comparison of doubles below works because whole seconds of this size are
        // represented exactly.
        ASSERT_EQ(date.has_value(), c.seconds.has_value()) << c.text;
        if (date) {
            EXPECT_EQ(date->timeIntervalSince1970(), *c.seconds) << c.text;
        }
    }
    const GOOGCalendarEvent_s event = eventTitled("Standup", "2017-05-01T10:00:00-07:00");
    const auto item = VMCalendarItemAdapter::initWithCalendarItem(&event);
    ASSERT_TRUE(item->getStartDate());
    EXPECT_EQ(item->getStartDate()->timeIntervalSince1970(), k20170501At1700Utc);
    // The event was given no end time, meeting number or ID. The copy reports nullopt for the end
    // and the ID, but the text "0" for the number.
    EXPECT_EQ(item->getEndDate(), std::nullopt);
    EXPECT_EQ(item->getMeetingNumber(), "0");
    EXPECT_EQ(item->getEventID(), std::nullopt);
}

TEST_F(CalendarEventsTest, TodayRunsFromLocalMidnightUpToTheNextOne)
{
    base::TimeZone::setDefaultTimeZone(*base::TimeZone::timeZoneWithName("Europe/Berlin"));
    // Moves the test clock by the difference between the wanted moment and its present time, so
    // the result does not depend on where the clock starts.
    advance(k20260610At1000Utc - base::Date::now().timeIntervalSince1970()); // 12:00 in Berlin
    struct Case {
        const char* start;
        bool today;
    };
    // The local day covers 2026-06-09 22:00 UTC up to, but not including, 2026-06-10 22:00 UTC.
    // The date written in the text does not decide: 16:00 at -09:00 on 10 June is 01:00 UTC on the
    // 11th, which is 03:00 in Berlin.
    const std::vector<Case> cases = {
        { "2026-06-10T23:30:00+02:00", true },
        { "2026-06-10T00:00:00+02:00", true },
        { "2026-06-09T21:59:59Z", false },   // 23:59:59 yesterday in Berlin
        { "2026-06-10T21:59:59Z", true },    // 23:59:59 in Berlin
        { "2026-06-10T22:00:00Z", false },   // the next local midnight
        { "2026-06-10T23:30:00Z", false },   // 01:30 tomorrow in Berlin
        { "2026-06-10T16:00:00-09:00", false }, // 03:00 tomorrow in Berlin
        { "not a date", false },
    };
    for (const auto& c : cases) {
        const GOOGCalendarEvent_s event = eventTitled("x", c.start);
        EXPECT_EQ(VMCalendarItemAdapter::initWithCalendarItem(&event)->isTodayMeeting(), c.today) << c.start;
    }
}

TEST_F(CalendarEventsTest, AReadIsAnnouncedAndOnlyASuccessfulOneReplacesTheList)
{
    const auto adapter = VMVelaCalendarAdapter::init();
    adapter->setCalendarType(1);
    ASSERT_NE(provider_, nullptr);
    EXPECT_EQ(provider_->type, 1);
    EXPECT_EQ(g_pPTUI->GetCalendarSink(), provider_) << "the provider watches the schedule events";
    adapter->refreshMeetingList();
    EXPECT_EQ(provider_->refreshes, 1);
    provider_->busy = true;
    EXPECT_TRUE(adapter->isCalendarBusy());

    base::test::NotificationRecorder recorder({ "Noti_PT_List_CalendarMeeting" });
    const GOOGCalendarEventList first = { eventTitled("Standup"), eventTitled("Review") };
    // Status 0 is a successful read, so its two events become the list.
    provider_->sink->OnListCalendarReady(0, &first);
    const GOOGCalendarEventList failed = { eventTitled("Lost") };
    // A status other than 0 is still announced, with its number as "param", but its events are
    // dropped: "Lost" must not show up in the titles below.
    provider_->sink->OnListCalendarReady(5, &failed);
    EXPECT_EQ(recorder.count(), 0u) << "queued, not posted at once";
    // Both announcements wait in the run loop, and running it delivers them in the order of the
    // reads.
    runLoop().runPending();

    const auto posted = recorder.notifications();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].userInfo(), (base::Dictionary { { "param", 0 } }));
    EXPECT_EQ(posted[1].userInfo(), (base::Dictionary { { "param", 5 } }));
    EXPECT_EQ(titles(*adapter), (std::vector<std::string> { "Standup", "Review" }));

    // The copies stay valid when the calendar changes under them.
    const auto kept = adapter->getCalendarMeetingList().value();
    // Changing the type creates a new provider and empties the list, yet the copies taken just
    // before keep their texts.
    adapter->setCalendarType(2);
    EXPECT_TRUE(titles(*adapter).empty()) << "another calendar starts with no list";
    EXPECT_EQ(kept[1]->getSummary(), "Review");
    EXPECT_EQ(provider_->type, 2);
}

TEST_F(CalendarEventsTest, AfterCleanupTheCalendarIsGoneAndTheSinkNoLongerReachesIt)
{
    const auto adapter = VMVelaCalendarAdapter::init();
    adapter->setCalendarType(2);
    provider_->busy = true;
    int record = 0;
    // The event raised at the module's sink arrives at the provider through the registered
    // calendar sink, the path that cleanup() has to cut.
    layer().raise(&ITNPTAppSink::OnScheduleEvent, 16u, 0u, static_cast<void*>(&record));
    EXPECT_EQ(provider_->scheduleEvents, std::vector<int> { 16 });

    // From here on the test reads nothing through provider_, since the provider is not the test's
    // to keep alive.
    adapter->cleanup();

    EXPECT_FALSE(adapter->isCalendarBusy());
    EXPECT_EQ(adapter->getCalendarMeetingList(), std::nullopt);
    EXPECT_EQ(g_pPTUI->GetCalendarSink(), nullptr);
    // The remaining calls have no expected values; they check that a late event, a refresh, a new
    // type and a second cleanup all run through after the first cleanup.
    layer().raise(&ITNPTAppSink::OnScheduleEvent, 16u, 0u, static_cast<void*>(&record));
    adapter->refreshMeetingList();
    adapter->setCalendarType(1);
    adapter->cleanup();
}

TEST_F(CalendarEventsTest, AnEventIsForMyBossWhenAScheduleForHostCreatedIt)
{
    GOOGCalendarEvent_s event;
    event._creator_email = Qor::CStringT<char>("x@y.com");
    auto host = [](const char* email) {
        BossInfo info;
        info.email = Qor::CStringT<char>(email);
        return info;
    };

    EXPECT_FALSE(calendar_event_is_for_my_boss(event)) << "no hosts";
    // The second host matches although its address differs in case and has blanks and a tab around
    // it, so the comparison ignores both.
    ptApp().setBosses({ host("other@y.com"), host(" X@Y.com \t") });
    EXPECT_TRUE(calendar_event_is_for_my_boss(event));

    ptApp().setFailingBossReads({ 1 });
    EXPECT_FALSE(calendar_event_is_for_my_boss(event)) << "a host that cannot be read matches nothing";

    ptApp().setFailingBossReads({});
    // The hosts can be read again here, so the refusal comes from the event having no creator
    // address.
    GOOGCalendarEvent_s anonymous;
    EXPECT_FALSE(calendar_event_is_for_my_boss(anonymous));
}

} // namespace
} // namespace ptui::test
