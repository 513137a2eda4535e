// The Google and Outlook calendars as the business layer lists them: one
// listing at a time, the meetings the meeting list already shows left out,
// the last good list kept.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/test/NotificationRecorder.h"
#include "business/BossInfo.h"
#include "business/ITNMeetingItem.h"
#include "core/VMCalendarItemAdapter.h"
#include "core/VMCalendarListDataHelper.h"
#include "core/VMVelaCalendarAdapter.h"
#include "core/VMVelaCalendarWrapper.h"
#include "core/VPPTAppSinkWrapper.h"
#include "core/VPPTSinkEventWrappers.h"
#include "ptui/test/PreMeetingTest.h"
#include "scheduling/VMCalendarHelper.h"
#include "scheduling/VMVelaGoogleCalendar.h"
#include "scheduling/VMVelaOutlookCalendar.h"
#include "TNPTUI/CTNPTUI.h"

namespace ptui::test {
namespace {

using QorString = Qor::CStringT<char>;
using Helper = ITNPTMeetingHelper;

// Plays the business layer to the calendar helper: a test picks a provider by type, asks for a
// refresh, raises the listed event and looks at what arrives. A refresh only sends the request;
// the events are fetched when the provider's own listed event comes, then filtered, kept in the
// store and passed to the sink. These two numbers are the events that end a listing, one for each
// provider. The provider in use is also reachable through the global PTUI object, so the helper
// has to be gone before the fixture is torn down.
constexpr uint32_t kGoogleListed = 11;
constexpr uint32_t kOutlookListed = 16;

// The times only have to be non-empty for the filter, so the defaults are mere placeholders and a
// test passes "" to get an event without one.
GOOGCalendarEvent_s listed(const char* summary, int64_t number, const char* creator, const char* start = "s",
                           const char* end = "e")
{
    GOOGCalendarEvent_s event;
    event._summary = QorString(summary);
    event._meetNo = number;
    event._creator_email = QorString(creator);
    event._start_time = QorString(start);
    event._end_time = QorString(end);
    return event;
}

// Reduces a list to its summaries in their order, so that one comparison checks both the choice of
// events and their sequence.
std::vector<std::string> summaries(const GOOGCalendarEventList& events)
{
    std::vector<std::string> result;
    for (const auto& event : events)
        result.push_back(event._summary.c_str());
    return result;
}

// Records what the calendar helper passes on.
class RecordingTarget final : public IVelaCalendarSinkInterface {
public:
    // Both vectors grow together, so an index means the same call in each. A null list is recorded
    // as an empty one, and the events are copied so that a test can read them after the call.
    void OnListCalendarReady(uint32_t result, const GOOGCalendarEventList* events) override
    {
        results.push_back(result);
        lists.push_back(events ? *events : GOOGCalendarEventList {});
    }
    std::vector<uint32_t> results;
    std::vector<GOOGCalendarEventList> lists;
};

class CalendarProvidersTest : public PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        // The helper gets a plain pointer to the target and does not own it, so the target must
        // live longer.
        calendar_ = std::make_unique<VMCalendarHelper>(std::make_unique<VMCalendarListDataHelper>(), &target_);
    }
    void TearDown() override
    {
        // The helper goes first, while the simulated layer still stands, because its destruction
        // clears the global sink pointer.
        calendar_.reset();
        PreMeetingTest::TearDown();
    }

    sim::SimMeetingHelper& helper() { return ptApp().meetingHelper(); }
    void raise(uint32_t event, uint32_t result)
    {
        // Goes in through the business layer's sink, the way a real event would, and not by a
        // direct call of the helper.
        layer().raise(&ITNPTAppSink::OnScheduleEvent, event, result, static_cast<void*>(nullptr));
    }
    GOOGCalendarEventList kept() const { return calendar_->store()->m_events; }

    // Declared before the helper, so it is destroyed after it and the helper's pointer to it stays
    // good.
    RecordingTarget target_;
    std::unique_ptr<VMCalendarHelper> calendar_;
};

TEST_F(CalendarProvidersTest, OnlyTheOwnAndTheHostsNonRecurringMeetingsTheListHoldsAreLeftOut)
{
    ptApp().userProfile().setAnswer(&ITTNPTUserProfile::GetEmail, QorString("me@x.com"));
    BossInfo boss;
    boss.email = QorString(" B@x.com ");
    ptApp().setBosses({ boss });
    // Type 2 stands for a single meeting and 3 for a recurring one. Meetings 4 and 7 are not
    // added, so the list does not know them.
    helper().addMeeting(1, "single").setAnswer(&ITNMeetingItem::GetScheduleType, int32_t { 2 });
    helper().addMeeting(2, "recurring").setAnswer(&ITNMeetingItem::GetScheduleType, int32_t { 3 });
    helper().addMeeting(3, "other's").setAnswer(&ITNMeetingItem::GetScheduleType, int32_t { 2 });
    helper().addMeeting(5, "host's").setAnswer(&ITNMeetingItem::GetScheduleType, int32_t { 2 });
    struct Case {
        GOOGCalendarEvent_s event;
        bool kept;
    };
    // An event is left out for a missing number, start or end, or when three things hold together:
    // the list has its number, the meeting is not recurring, and its creator is the user or a
    // host. Number 9 is unknown to the list, so only the empty time can drop those two rows.
    const std::vector<Case> cases = {
        { listed("no number", 0, "x@y.com"), false },
        { listed("no start", 9, "x@y.com", ""), false },
        { listed("no end", 9, "x@y.com", "s", ""), false },
        { listed("own single", 1, "ME@x.com"), false },
        { listed("own recurring", 2, "ME@x.com"), true },
        { listed("someone else's", 3, "x@y.com"), true },
        { listed("own unknown", 4, "me@x.com"), true },
        { listed("host's single", 5, "b@x.com"), false },
        { listed("last", 7, "x@y.com"), true },
    };
    GOOGCalendarEventList fetched;
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        fetched.push_back(c.event);
        if (c.kept)
            expected.push_back(c.event._summary.c_str());
    }
    helper().setCalendarEvents(fetched);
    // The answer 1 means that the request was accepted; without it a refresh returns false.
    helper().setAnswer(&Helper::ListGoogleCalendar, 1);
    calendar_->SetCalendarType(1);
    ASSERT_TRUE(calendar_->RefreshMeetingList());

    raise(kGoogleListed, 0);

    ASSERT_EQ(target_.lists.size(), 1u);
    // The target and the store must both get the filtered list, and filtering must not change the
    // order.
    EXPECT_EQ(summaries(target_.lists[0]), expected) << "in fetch order";
    EXPECT_EQ(summaries(kept()), expected);
}

TEST_F(CalendarProvidersTest, OnlyTypesOneAndTwoMakeAProvider)
{
    helper().setAnswer(&Helper::ListGoogleCalendar, 1);
    helper().setAnswer(&Helper::ListOutlookCalendar, 1);
    // For any other type there is no provider at all, so the refresh fails without reaching the
    // layer, as the two counts after the loop show.
    for (int32_t type : { 0, 5, -1 }) {
        calendar_->SetCalendarType(type);
        EXPECT_FALSE(calendar_->RefreshMeetingList()) << type;
        EXPECT_FALSE(calendar_->IsCalendarBusy()) << type;
        EXPECT_EQ(g_pPTUI->GetCalendarSink(), nullptr) << type;
    }
    EXPECT_EQ(calls().count(&Helper::ListGoogleCalendar), 0u);
    EXPECT_EQ(calls().count(&Helper::ListOutlookCalendar), 0u);

    // The rejected types leave nothing behind that would keep a valid one from working.
    calendar_->SetCalendarType(2);
    EXPECT_NE(dynamic_cast<VMVelaOutlookCalendar*>(g_pPTUI->GetCalendarSink()), nullptr);
    EXPECT_TRUE(calendar_->RefreshMeetingList());
    EXPECT_EQ(calls().count(&Helper::ListOutlookCalendar), 1u);
}

TEST_F(CalendarProvidersTest, OneListingAtATimeUntilItsOwnListedEvent)
{
    helper().setCalendarEvents(GOOGCalendarEventList { listed("a", 1, "x@y.com") });
    helper().setAnswer(&Helper::ListGoogleCalendar, 1);
    calendar_->SetCalendarType(1);
    // Setting the type is enough to install the provider as the sink; it does not wait for the
    // first refresh.
    ASSERT_NE(dynamic_cast<VMVelaGoogleCalendar*>(g_pPTUI->GetCalendarSink()), nullptr);

    EXPECT_TRUE(calendar_->RefreshMeetingList());
    EXPECT_TRUE(calendar_->IsCalendarBusy());
    EXPECT_FALSE(calendar_->RefreshMeetingList()) << "a second request before the listed event";
    // Still one call, so the second request was turned down before it reached the layer.
    EXPECT_EQ(calls().count(&Helper::ListGoogleCalendar), 1u);

    // The Outlook number is among them: an event for the other provider must neither end this
    // listing nor start a fetch.
    for (uint32_t event : { 1u, 6u, 7u, kOutlookListed })
        raise(event, 0);
    EXPECT_TRUE(calendar_->IsCalendarBusy()) << "other events are not the Google calendar's";
    EXPECT_EQ(calls().count(&Helper::GetGoogleCalendarEvents), 0u);

    raise(kGoogleListed, 0);
    EXPECT_FALSE(calendar_->IsCalendarBusy());
    EXPECT_EQ(calls().count(&Helper::GetGoogleCalendarEvents), 1u);
    EXPECT_EQ(target_.results, std::vector<uint32_t> { 0 });

    // The Outlook calendar waits for its own event.
    helper().setAnswer(&Helper::ListOutlookCalendar, 1);
    calendar_->SetCalendarType(2);
    ASSERT_TRUE(calendar_->RefreshMeetingList());
    raise(kGoogleListed, 0);
    EXPECT_TRUE(calendar_->IsCalendarBusy());
    raise(kOutlookListed, 0);
    EXPECT_FALSE(calendar_->IsCalendarBusy());
    EXPECT_EQ(calls().count(&Helper::GetOutlookCalendarEvents), 1u);
}

TEST_F(CalendarProvidersTest, ARefusedOrUnsentRequestAnswersFalseAndLeavesItIdle)
{
    calendar_->SetCalendarType(1);
    // No answer has been set for the listing, so the layer refuses it. The provider must not turn
    // busy, or it would wait for an event that never comes.
    EXPECT_FALSE(calendar_->RefreshMeetingList()) << "refused";
    EXPECT_FALSE(calendar_->IsCalendarBusy());

    helper().setAnswer(&Helper::ListGoogleCalendar, 1);
    // The layer would accept now, but there is no helper to send the request through; the result
    // has to be the same as for a refusal.
    ptApp().setHelperAvailable(sim::PTAppHelper::MeetingHelper, false);
    EXPECT_FALSE(calendar_->RefreshMeetingList()) << "no meeting helper";
    EXPECT_FALSE(calendar_->IsCalendarBusy());
    ptApp().setHelperAvailable(sim::PTAppHelper::MeetingHelper, true);
    // Succeeds only because neither failure left the busy state behind.
    EXPECT_TRUE(calendar_->RefreshMeetingList());
}

TEST_F(CalendarProvidersTest, SettingTheTypeAgainEmptiesTheKeptListAndStartsIdle)
{
    helper().setCalendarEvents(GOOGCalendarEventList { listed("a", 1, "x@y.com") });
    helper().setAnswer(&Helper::ListGoogleCalendar, 1);
    calendar_->SetCalendarType(1);
    ASSERT_TRUE(calendar_->RefreshMeetingList());
    raise(kGoogleListed, 0);
    ASSERT_EQ(kept().size(), 1u);
    // Leaves a request outstanding, so the type is set again in the middle of a listing.
    ASSERT_TRUE(calendar_->RefreshMeetingList());

    calendar_->SetCalendarType(1);

    EXPECT_TRUE(kept().empty());
    EXPECT_FALSE(calendar_->IsCalendarBusy()) << "the outstanding request is forgotten";
    EXPECT_NE(g_pPTUI->GetCalendarSink(), nullptr);
    // A busy state carried over from the old request would make this answer false.
    EXPECT_TRUE(calendar_->RefreshMeetingList());
}

TEST_F(CalendarProvidersTest, AFailedListingKeepsTheLastGoodListAndStillReachesTheWrapper)
{
    helper().setAnswer(&Helper::ListGoogleCalendar, 1);
    // Goes through the adapter and not the fixture's helper, to follow a result all the way to the
    // notification and the list the user interface reads.
    const auto adapter = VMVelaCalendarAdapter::init();
    adapter->setCalendarType(1);
    helper().setCalendarEvents(GOOGCalendarEventList { listed("good", 1, "x@y.com") });
    adapter->refreshMeetingList();
    raise(kGoogleListed, 0);
    // The notification is sent from the run loop. It has to be out before the recorder starts, or
    // the count below would include the first listing's.
    runLoop().runPending();
    base::test::NotificationRecorder recorder({ "Noti_PT_List_CalendarMeeting" });

    helper().setCalendarEvents(GOOGCalendarEventList { listed("newer", 2, "x@y.com") });
    adapter->refreshMeetingList();
    // The layer already holds "newer", so finding "good" afterwards proves that a failed result
    // leaves the kept list untouched.
    raise(kGoogleListed, 7);
    runLoop().runPending();

    ASSERT_EQ(recorder.notifications().size(), 1u);
    // The failure is still announced, with the event's result 7 as the parameter.
    EXPECT_EQ(recorder.notifications()[0].userInfo(), (base::Dictionary { { "param", 7 } }));
    const auto list = adapter->getCalendarMeetingList().value();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->getSummary(), "good");
    EXPECT_FALSE(adapter->isCalendarBusy());
}

TEST_F(CalendarProvidersTest, AFetchThatFailsReportsAnEmptyListWithTheEventsResult)
{
    helper().setAnswer(&Helper::ListGoogleCalendar, 1);
    calendar_->SetCalendarType(1);
    ASSERT_TRUE(calendar_->RefreshMeetingList());
    raise(kGoogleListed, 0); // the fetch answers 0: nothing set
    ASSERT_TRUE(calendar_->RefreshMeetingList());
    // The helper disappears between the request and its event, so the request was sent but its
    // events cannot be fetched.
    ptApp().setHelperAvailable(sim::PTAppHelper::MeetingHelper, false);
    raise(kGoogleListed, 3);
    ptApp().setHelperAvailable(sim::PTAppHelper::MeetingHelper, true);

    // The numbers are those of the events, 0 and 3. A failed fetch shows only in the empty list,
    // and it still ends the busy state.
    EXPECT_EQ(target_.results, (std::vector<uint32_t> { 0, 3 }));
    EXPECT_TRUE(target_.lists[0].empty());
    EXPECT_TRUE(target_.lists[1].empty());
    EXPECT_FALSE(calendar_->IsCalendarBusy());
}

TEST_F(CalendarProvidersTest, DestroyingTheHelperClearsTheSinkPointer)
{
    calendar_->SetCalendarType(2);
    ASSERT_NE(g_pPTUI->GetCalendarSink(), nullptr);
    calendar_.reset();
    EXPECT_EQ(g_pPTUI->GetCalendarSink(), nullptr);
    // An event that arrives late must find no provider; a pointer left in place would lead it to a
    // destroyed object.
    raise(kOutlookListed, 0);
    EXPECT_TRUE(target_.results.empty());
    ASSERT_NE(get_pt_app_sink_wrapper(), nullptr);
    EXPECT_NE(get_pt_app_sink_wrapper()->scheduleEventWrapper(), nullptr) << "the wrapper outlives the helper";
}

} // namespace
} // namespace ptui::test
