// The pre-meeting sink's wrapped event groups: each business event becomes
// the notification its windows observe, synchronously or queued, with items
// wrapped in adapters, and nothing at all while its group is switched off.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TNPTUI/CTNPTUI.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "mainwindow/VMBOWaitingDlg.h"
#include "mainwindow/VMWaitingPromoteWindowController.h"
#include "ui/Application.h"
#include "ui/TextField.h"
#include "base/test/NotificationRecorder.h"
#include "business/PTAppSinkRecords.h"
#include "core/VPIMMessageAdapter.h"
#include "core/VPInvitationItemAdapter.h"
#include "core/VPPTAppSinkWrapper.h"
#include "core/VPPTBuddyItemAdapter.h"
#include "messaging/VMContact.h"
#include "ptui/test/PreMeetingTest.h"
#include "scheduling/IVelaCalendarSink.h"
#include "messaging/VPIMSubscriptionAdapter.h"
#include "sim/SimBuddyItem.h"
#include "sim/SimIMEventItems.h"
#include "sim/SimMeetingItem.h"

namespace ptui::test {
namespace {

using base::Dictionary;
using Group = VPPTAppSinkWrapper::Group;

// An empty userInfo expects a notification with no dictionary at all, which is different from one
// with an empty dictionary.
struct Posted {
    std::string name;
    std::optional<Dictionary> userInfo;
};

// Used for failure messages, so that a mismatch shows the names and contents that were really
// posted.
std::string describe(const std::vector<base::Notification>& posted)
{
    std::string text;
    for (const auto& n : posted)
        text += n.name() + (n.userInfo() ? " " + base::Value(*n.userInfo()).description() : "") + "; ";
    return text;
}

// Names and dictionaries are compared position by position, so the order of posting matters too.
void expectPosted(const std::vector<base::Notification>& actual, const std::vector<Posted>& expected, const std::string& what)
{
    // A wrong count leaves this helper before the loop can index past the end. The calling test
    // itself goes on.
    ASSERT_EQ(actual.size(), expected.size()) << what << ": " << describe(actual);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].name(), expected[i].name) << what;
        EXPECT_EQ(actual[i].userInfo(), expected[i].userInfo) << what << ": " << describe(actual);
    }
}

// Stands in for the calendar and notes what it is told. The data pointer is kept as it came and is
// meant for comparing, not for reading the record later.
class RecordingCalendarSink final : public IVelaCalendarSink {
public:
    void OnCalendarEvent(int event, int result, void* data) override { events.push_back({ event, result, data }); }
    struct Event {
        int event;
        int result;
        void* data;
    };
    std::vector<Event> events;
};

// Most tests here pass an event to postedBy and compare the two lists it returns. The waiting card
// helpers serve the events that show or close windows instead of posting.
class PTSinkEventGroupsTest : public PreMeetingTest {
protected:
    void TearDown() override
    {
        // A test may have registered a calendar sink that lives on its own stack. By now that
        // object is gone, so the pointer has to be cleared before anything else can raise a
        // schedule event.
        if (g_pPTUI)
            g_pPTUI->SetCalendarSink(nullptr);
        // The recorder goes first so that it no longer listens while the base fixture takes the
        // module down.
        recorder.reset();
        PreMeetingTest::TearDown();
    }

    ITNPTAppSink& sink() { return *layer().sink<ITNPTAppSink>(); }
    // What one event posts at once and what it leaves queued for the run loop;
    // the window system's own notices of the windows it opens are left out.
    std::pair<std::vector<base::Notification>, std::vector<base::Notification>> postedBy(const std::function<void()>& event)
    {
        // Each call starts with a fresh recorder, so nothing from an earlier event is counted. The
        // lists are returned by value and stay valid after the next call replaces it.
        recorder = std::make_unique<base::test::NotificationRecorder>();
        event();
        // The first list must be taken before the run loop runs. Clearing the recorder afterwards
        // leaves only what the queue delivers for the second list.
        auto sync = moduleNotices(recorder->notifications());
        recorder->clear();
        runLoop().runPending();
        return { sync, moduleNotices(recorder->notifications()) };
    }
    static std::vector<base::Notification> moduleNotices(std::vector<base::Notification> posted)
    {
        // The filter goes by the "NS" prefix alone, so a module notification with such a name
        // would go unseen in these tests.
        std::erase_if(posted, [](const base::Notification& n) { return n.name().starts_with("NS"); });
        return posted;
    }

    // The waiting cards the root shows, as they read on screen: the role
    // change's text, "breakout join", "breakout leave".
    static std::vector<std::string> waitingCardsOnScreen()
    {
        std::vector<std::string> shown;
        auto root = ptmanagers::loader();
        // The controller may not exist and its window may not be loaded yet; both are checked
        // before the window is asked for. Its text is returned rather than a fixed label, since
        // the same window serves both role changes.
        if (auto* promote = root->waitingPromoteWindowController(); promote && promote->isWindowLoaded() && promote->window()->isVisible())
            shown.push_back(promote->textField()->stringValue());
        for (const ui::WindowRef& window : ui::Application::sharedApplication()->windows()) {
            if (!window->isVisible())
                continue;
            // The breakout windows are recognised by their type, in the order the application
            // lists them. Comparisons with this result depend on that order, with the role change
            // always first.
            if (std::dynamic_pointer_cast<VMBOJoiningDlg>(window))
                shown.push_back(kJoinCard);
            if (std::dynamic_pointer_cast<VMBOLeavingDlg>(window))
                shown.push_back(kLeaveCard);
        }
        return shown;
    }
    static void showEveryWaitingCard()
    {
        // True selects the promotion text, which is why the full list of cards expects kPromoted.
        // The join card is shown before the leave card, matching the order of that list.
        auto root = ptmanagers::loader();
        root->showWaitingWindowWithPromote(true);
        root->showBOJoinWaitingWindow();
        root->showBOLeaveWaitingWindow();
    }
    static void closeEveryWaitingCard()
    {
        auto root = ptmanagers::loader();
        root->closeWaitingPromoteWindow();
        // One call closes both breakout cards; the table test relies on this when it requires an
        // empty screen before each case.
        root->closeBOWaitingWindow();
    }

    // These two texts must equal what the role change window displays, since its text field is
    // compared with them directly.
    static constexpr const char* kPromoted = "The host has promoted you to a panelist.";
    static constexpr const char* kToAttendee = "The host has changed your role to attendee.";
    // These two are labels used by the helper above, not text read from a window.
    static constexpr const char* kJoinCard = "breakout join";
    static constexpr const char* kLeaveCard = "breakout leave";
    std::unique_ptr<base::test::NotificationRecorder> recorder;
};

TEST_F(PTSinkEventGroupsTest, ApplicationEventsPostTheirNotificationsAndDriveTheWaitingWindows)
{
    // Each row gives an event with its value, what it posts at once and what it queues. The card
    // fields cover events whose effect is a window.
    struct Case {
        uint32_t event;
        uint32_t value;
        std::vector<Posted> sync;
        std::vector<Posted> queued;
        // The waiting cards on screen after the event; null: as before it.
        std::optional<std::vector<std::string>> cards = std::nullopt;
        // The event comes while every card is on screen, else while none is.
        bool cardsShownBefore = false;
    };
    const std::vector<std::string> none;
    const std::vector<std::string> every = { kPromoted, kJoinCard, kLeaveCard };
    // The value 4294967295 is read as signed and becomes -1. Event 6 posts 0 whatever its value,
    // here 9. The update events look at the low byte: 257 gives true, while 256 gives false
    // although it is not zero. Call status 0 and 2 close the cards and 1 leaves them. Event 24
    // closes the role card for 0, shows it for 1 and 2, and ignores 3. Events 13 and 95 do
    // nothing.
    const std::vector<Case> cases = {
        { 0, 0, { { "Noti_Login_TN", Dictionary { { "wparam", 0 } } }, { "Noti_IPC_Web_Start_LaunchCall", std::nullopt } }, {} },
        { 0, 5, { { "Noti_Login_TN", Dictionary { { "wparam", 5 } } } }, {} },
        { 1, 4294967295u, { { "Noti_LogOut", Dictionary { { "wparam", -1 } } } }, {} },
        { 6, 9, { { "Noti_Login_FB_AuthPage_Ready", Dictionary { { "wparam", 0 } } } }, {} },
        { 8, 3, { { "Noti_Login_IM", Dictionary { { "param", 3 } } } }, {} },
        { 17, 3, {}, { { "Noti_Setting_Changed", std::nullopt } } },
        { 22, 2, {}, { { "Noti_IPC_CallStatusChange", Dictionary { { "param", 2 } } } }, none, true },
        { 22, 0, {}, { { "Noti_IPC_CallStatusChange", Dictionary { { "param", 0 } } } }, none, true },
        { 22, 1, {}, { { "Noti_IPC_CallStatusChange", Dictionary { { "param", 1 } } } }, std::nullopt, true },
        { 24, 0, {}, {}, std::vector<std::string> { kJoinCard, kLeaveCard }, true },
        { 24, 1, {}, {}, std::vector<std::string> { kPromoted } },
        { 24, 2, {}, {}, std::vector<std::string> { kToAttendee } },
        { 24, 3, {}, {} },
        { 24, 3, {}, {}, std::nullopt, true },
        { 25, 257, {}, { { "Noti_PT_NewVersionReady", Dictionary { { "param", true } } } } },
        { 27, 256, {}, { { "Noti_PT_Download_Progress_Updated", Dictionary { { "param", false } } } } },
        { 29, 7, {}, { { "Noti_PT_OnSendFeedback", Dictionary { { "param", 7 } } } } },
        { 47, 7, { { "Noti_PT_Name_update", std::nullopt } }, {} },
        { 50, 1, {}, {}, std::vector<std::string> { kJoinCard } },
        { 50, 0, {}, {}, std::vector<std::string> { kLeaveCard } },
        { 94, 12, { { "kNoti_RealNameAuthentication_VerifySMSFailed", Dictionary { { "param", 12 } } } }, {} },
        { 13, 1, {}, {} },
        { 95, 1, {}, {} },
        { 95, 1, {}, {}, std::nullopt, true },
    };
    for (const auto& c : cases) {
        const std::string what = "event " + std::to_string(c.event) + " value " + std::to_string(c.value);
        // Cases such as 24 with value 1 leave a card open, so each round first returns to an empty
        // screen.
        closeEveryWaitingCard();
        if (c.cardsShownBefore)
            showEveryWaitingCard();
        // The starting state is proved first; without it, "unchanged" at the end of the round
        // would mean little.
        ASSERT_EQ(waitingCardsOnScreen(), c.cardsShownBefore ? every : none) << what;
        auto [sync, queued] = postedBy([&] { sink().OnPTAppEvent(c.event, c.value); });
        expectPosted(sync, c.sync, what + " (at once)");
        expectPosted(queued, c.queued, what + " (queued)");
        // When a row names no cards, the screen must look as it did before the event: full if the
        // cards were shown, empty if not.
        EXPECT_EQ(waitingCardsOnScreen(), c.cards.value_or(c.cardsShownBefore ? every : none)) << what;
    }
    // The flag of the update events is a flag, not the number 0.
    auto [sync, queued] = postedBy([&] { sink().OnPTAppEvent(27, 256); });
    // The size is asserted before the first entry is read, as indexing an empty list would be
    // undefined.
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ((*queued[0].userInfo())["param"].type(), base::Value::Type::Bool);
}

TEST_F(PTSinkEventGroupsTest, EachGroupHandlesNothingWithoutItsWrapper)
{
    struct Case {
        Group group;
        std::function<void(ITNPTAppSink&)> event;
    };
    // One call stands for each group, with two for Favorite because its events arrive through two
    // slots. With its wrapper present, call status 2 closes the cards, which gives the final check
    // its meaning.
    const std::vector<Case> cases = {
        { Group::App, [](ITNPTAppSink& s) { s.OnPTAppEvent(22, 2); } },
        { Group::IM, [](ITNPTAppSink& s) { s.OnIMEvent(1, 0, 0); } },
        { Group::Favorite, [](ITNPTAppSink& s) { s.OnFavoriteEvent(0, 1); } },
        { Group::Favorite, [](ITNPTAppSink& s) { s.OnFavoriteAvatarReady(Qor::CStringT<char>("u")); } },
        { Group::Schedule, [](ITNPTAppSink& s) { s.OnScheduleEvent(4, 1, nullptr); } },
        { Group::Aux, [](ITNPTAppSink& s) { s.OnReleaseNote(Qor::CStringT<char>("1"), Qor::CStringT<char>("n")); } },
    };
    // The cards have to be up before the App case runs, or a wrongly handled call status change
    // would have nothing to close.
    showEveryWaitingCard();
    for (const auto& c : cases) {
        // Removals add up over the loop, and the second Favorite case removes a group that is
        // already gone.
        get_pt_app_sink_wrapper()->removeWrapper(c.group);
        auto [sync, queued] = postedBy([&] { c.event(sink()); });
        EXPECT_TRUE(sync.empty() && queued.empty()) << static_cast<int>(c.group) << ": " << describe(sync) << describe(queued);
    }
    EXPECT_EQ(waitingCardsOnScreen(), (std::vector<std::string> { kPromoted, kJoinCard, kLeaveCard }))
        << "the call status change closed no card";
}

TEST_F(PTSinkEventGroupsTest, IMEventsWrapTheirItemsAndGuardTheOnesTheyMustNotPostEmpty)
{
    sim::SimBuddyItem buddy(layer().calls(), "buddy");
    // Events carry their item as an integer, so a pointer has to be cast to travel in that
    // argument. Zero means no item.
    const auto item = [](auto* p) { return reinterpret_cast<uintptr_t>(p); };

    // Presence without a buddy is dropped, whereas the added-buddy event below is still posted
    // with an adapter that holds null. Observers of the latter have to expect an empty adapter.
    auto [sync, queued] = postedBy([&] { sink().OnIMEvent(0, 0, 0); });
    EXPECT_TRUE(sync.empty() && queued.empty()) << "presence of no buddy";

    std::tie(sync, queued) = postedBy([&] { sink().OnIMEvent(1, 0, 0); });
    ASSERT_EQ(sync.size(), 1u);
    EXPECT_EQ(sync[0].name(), "Noti_Buddy_Add");
    // The adapter itself must exist even though the buddy inside it does not, so the two are
    // checked separately.
    auto added = (*sync[0].userInfo())["param"].objectAs<VPPTBuddyItemAdapter>();
    ASSERT_NE(added, nullptr) << "an adapter even around no buddy";
    EXPECT_EQ(added->getBuddyItem(), nullptr);

    struct Case {
        uint32_t event;
        const char* name;
        const char* key;
    };
    // The key is not the same throughout: the picture event uses "wparam" while the other three
    // use "param". An observer that looks under the wrong key would find nothing.
    for (const Case& c : { Case { 0, "Noti_Buddy_Presence", "param" }, Case { 3, "Noti_Buddy_Name", "param" },
                           Case { 7, "Noti_Buddy_Pic", "wparam" }, Case { 22, "Noti_Buddy_Update", "param" } }) {
        std::tie(sync, queued) = postedBy([&] { sink().OnIMEvent(c.event, 0, item(&buddy)); });
        ASSERT_EQ(sync.size(), 1u) << c.name;
        EXPECT_EQ(sync[0].name(), c.name);
        auto adapter = (*sync[0].userInfo())[c.key].objectAs<VPPTBuddyItemAdapter>();
        ASSERT_NE(adapter, nullptr) << c.name;
        // The adapter has to lead back to the same buddy object, so the addresses are compared.
        EXPECT_EQ(adapter->getBuddyItem(), &buddy) << c.name;
    }

    std::tie(sync, queued) = postedBy([&] { sink().OnIMEvent(4, 0, 0); });
    ASSERT_EQ(sync.size(), 1u);
    // A message event with no item still posts an adapter, unlike presence.
    EXPECT_NE((*sync[0].userInfo())["wparam"].objectAs<VPIMMessageAdapter>(), nullptr);

    InvitationItem invitation;
    std::tie(sync, queued) = postedBy([&] { sink().OnIMEvent(10, 0, item(&invitation)); });
    ASSERT_EQ(sync.size(), 1u);
    EXPECT_EQ(sync[0].name(), "Noti_IMCmd_Accept");
    EXPECT_NE((*sync[0].userInfo())["param"].objectAs<VPInvitationItemAdapter>(), nullptr);

    // The integer is a plain number here, not a pointer. 4294967294 is read as signed 32 bits and
    // arrives as -2.
    std::tie(sync, queued) = postedBy([&] { sink().OnIMEvent(12, 0, 4294967294u); });
    expectPosted(sync, { { "Noti_IMCmd_Hangup", Dictionary { { "wparam", -2 } } } }, "hang-up");
    // Event 5 posts nothing even with a valid buddy, so its silence is not caused by a missing
    // item.
    std::tie(sync, queued) = postedBy([&] { sink().OnIMEvent(5, 0, item(&buddy)); });
    EXPECT_TRUE(sync.empty() && queued.empty());
}

// Items a scenario gives by their fields: the simulated layer builds the real
// contact request subscription and reminder record, and the module reads them.
TEST_F(PTSinkEventGroupsTest, ASubscriptionAndAReminderGivenByTheirFieldsReachTheModule)
{
    const base::Value none;
    // The position in the array decides which record is built: the subscription fields sit at
    // index 5 and the reminder fields at index 6. The empty values keep the places in between.
    const base::Array subscription { uint32_t { 21 }, uint32_t { 0 }, none, none, none,
                                     Dictionary { { "jid", "carol@example.com" }, { "screenName", "Carol" }, { "type", 1 } }, none };
    // An empty answer means the description is accepted. It is checked before raising, so a badly
    // written array shows up as such and not as a missing notification.
    ASSERT_EQ(sim::SimIMEventItems::check(subscription), "");
    auto [sync, queued] = postedBy([&] { EXPECT_TRUE(sim::SimIMEventItems::raise(layer(), subscription)); });
    ASSERT_EQ(sync.size(), 1u);
    EXPECT_EQ(sync[0].name(), "Noti_IM_SubscriptionRequest");
    auto request = (*sync[0].userInfo())["wparam"].objectAs<VPIMSubscriptionAdapter>();
    ASSERT_NE(request, nullptr);
    // The screen name given in the array comes back through getBuddySN, which shows that the field
    // went through the real record.
    EXPECT_EQ(request->getJid(), "carol@example.com");
    EXPECT_EQ(request->getBuddySN(), "Carol");

    const base::Array reminder { uint32_t { 24 }, uint32_t { 0 }, none, none, none, none,
                                 Dictionary { { "meetingTitle", "Standup" }, { "meetingNumber", "415 555 0123" }, { "reminderTime", 5 } } };
    ASSERT_EQ(sim::SimIMEventItems::check(reminder), "");
    std::tie(sync, queued) = postedBy([&] { EXPECT_TRUE(sim::SimIMEventItems::raise(layer(), reminder)); });
    ASSERT_EQ(sync.size(), 1u);
    EXPECT_EQ(sync[0].name(), "kNoti_UpcomingMeetingReminder");
    // The entries are compared one by one because the array gives just these three fields, while
    // the posted dictionary may hold more.
    EXPECT_EQ((*sync[0].userInfo())["meetingTitle"], base::Value("Standup"));
    EXPECT_EQ((*sync[0].userInfo())["meetingNumStr"], base::Value("415 555 0123"));
    EXPECT_EQ((*sync[0].userInfo())["reminderTime"], base::Value(5));
}

TEST_F(PTSinkEventGroupsTest, AMeetingReminderCarriesOnlyTheTextsItHas)
{
    // The record gets no location. The expected dictionary is compared as a whole, so a location
    // entry with an empty text would fail the test.
    UpcomingMeetingReminder_s reminder;
    reminder.reminderID = Qor::CStringT<char>("r1");
    reminder.reminderType = 2;
    reminder.meetingNumStr = Qor::CStringT<char>("123 456 789");
    reminder.meetingTitle = Qor::CStringT<char>("Weekly");
    reminder.reminderTime = 300;
    reminder.reminderActionType = 1;

    // The record is passed by address and lives on the stack, which works because it is read while
    // the call runs and the notification is posted at once.
    auto [sync, queued] = postedBy([&] { sink().OnIMEvent(24, 0, reinterpret_cast<uintptr_t>(&reminder)); });
    expectPosted(sync,
                 { { "kNoti_UpcomingMeetingReminder",
                     Dictionary { { "reminderType", 2 }, { "reminderActionType", 1 }, { "reminderTime", 300 },
                                  { "reminderID", "r1" }, { "meetingNumStr", "123 456 789" }, { "meetingTitle", "Weekly" } } } },
                 "reminder without a location");
    // A reminder event without a record is dropped and does not become a notification with empty
    // fields.
    std::tie(sync, queued) = postedBy([&] { sink().OnIMEvent(24, 0, 0); });
    EXPECT_TRUE(sync.empty() && queued.empty()) << "no reminder";
}

TEST_F(PTSinkEventGroupsTest, ScheduleResultsCarryTheMeetingNumberOrTheError)
{
    sim::SimMeetingItem item(layer().calls(), "meeting");
    // The two numbers differ on purpose, so the results show which one was used: the update event
    // reports the original number 9990001, the personal meeting and deletion events report
    // 5550001.
    item.setAnswer(&ITNMeetingItem::GetMeetingNumber, int64_t { 5550001 });
    item.setAnswer(&ITNMeetingItem::GetOriginalMeetingNumber, int64_t { 9990001 });
    // The kind of the record decides what is read from it. This one is an error, so its item is
    // ignored and the number is 0, while the text is carried along.
    ScheduleResult_s error { ScheduleResult_s::kErrorText, &item, Qor::CStringT<char>("Host is busy") };
    // Here the kind selects the item, so the text "ignored" must not appear in the dictionary.
    ScheduleResult_s scheduled { ScheduleResult_s::kMeetingItem, &item, Qor::CStringT<char>("ignored") };
    // An error with an empty text leaves the message entry out instead of adding an empty one.
    ScheduleResult_s quiet { ScheduleResult_s::kErrorText, nullptr, {} };

    struct Case {
        uint32_t event;
        // What this points to depends on the event: events 0, 2 and 9 take a schedule result,
        // event 3 takes the meeting item itself. The pointer has no type, so a mismatch would not
        // be caught by the compiler.
        void* record;
        Posted expected;
    };
    // A missing record still answers event 0, with the number 0. The listing events carry no
    // meeting at all: event 4 posts the result 3 and event 5 posts no dictionary.
    const std::vector<Case> cases = {
        { 0, &error,
          { "Noti_PT_Schedule_Meeting",
            Dictionary { { "Param_PT_Scheduler_Result", 3 }, { "Param_PT_Scheduler_MeetingItem", int64_t { 0 } },
                         { "Param_PT_Scheduler_ErrorMessage", "Host is busy" } } } },
        { 0, &quiet,
          { "Noti_PT_Schedule_Meeting", Dictionary { { "Param_PT_Scheduler_Result", 3 }, { "Param_PT_Scheduler_MeetingItem", 0 } } } },
        { 2, &scheduled,
          { "Noti_PT_Update_Meeting", Dictionary { { "Param_PT_Scheduler_Result", 3 }, { "Param_PT_Scheduler_MeetingItem", int64_t { 9990001 } } } } },
        { 9, &scheduled,
          { "Noti_PT_Personal_Meeting_Info_Updated",
            Dictionary { { "Param_PT_Scheduler_Result", 3 }, { "Param_PT_Scheduler_MeetingItem", int64_t { 5550001 } } } } },
        { 3, &item,
          { "Noti_PT_Delete_Meeting", Dictionary { { "Param_PT_Scheduler_Result", 3 }, { "Param_PT_Scheduler_MeetingItem", int64_t { 5550001 } } } } },
        { 0, nullptr,
          { "Noti_PT_Schedule_Meeting", Dictionary { { "Param_PT_Scheduler_Result", 3 }, { "Param_PT_Scheduler_MeetingItem", 0 } } } },
        { 4, nullptr, { "Noti_PT_List_Meeting", Dictionary { { "param", 3 } } } },
        { 5, nullptr, { "Noti_PT_List_History", std::nullopt } },
    };
    for (const auto& c : cases) {
        auto [sync, queued] = postedBy([&] { sink().OnScheduleEvent(c.event, 3, c.record); });
        // Schedule events are always expected in the queue in this table, so nothing may arrive at
        // once.
        EXPECT_TRUE(sync.empty()) << c.event;
        // The meeting list answers a failed change or deletion with a tip.
        const size_t tips = std::erase_if(queued, [](const base::Notification& n) { return n.name() == "Noti_ConfPoppingUpTipRequest"; });
        EXPECT_EQ(tips, c.event == 2 || c.event == 3 ? 1u : 0u) << c.event;
        expectPosted(queued, { c.expected }, "schedule event " + std::to_string(c.event));
    }
}

TEST_F(PTSinkEventGroupsTest, ScheduleEventsReachTheCalendarSinkEvenWithoutTheScheduleWrapper)
{
    RecordingCalendarSink calendar;
    // The sink is a local object registered by raw pointer; the fixture's TearDown clears it after
    // the test.
    g_pPTUI->SetCalendarSink(&calendar);
    // Only the address of this number matters: it has to reach the calendar unchanged.
    int record = 0;

    sink().OnScheduleEvent(16, 4, &record);
    // The first event went out with the group present and the second goes out without it. Both
    // must arrive, as the calendar is told independently of the wrapper.
    get_pt_app_sink_wrapper()->removeWrapper(Group::Schedule);
    sink().OnScheduleEvent(4, 1, nullptr);

    ASSERT_EQ(calendar.events.size(), 2u);
    EXPECT_EQ(calendar.events[0].event, 16);
    EXPECT_EQ(calendar.events[0].result, 4);
    EXPECT_EQ(calendar.events[0].data, &record);
    EXPECT_EQ(calendar.events[1].event, 4);
}

TEST_F(PTSinkEventGroupsTest, FavouriteEventsAndTheDomainSearchAreQueued)
{
    // The two entries leave different fields empty, so between them they show that filled texts
    // are carried over and empty ones become no value instead of an empty string.
    std::vector<DomainUserSearchEntry_s> entries(2);
    entries[0].userID = Qor::CStringT<char>("u1");
    entries[0].email = Qor::CStringT<char>("a@x.com");
    entries[0].lastName = Qor::CStringT<char>("Lee");
    entries[1].firstName = Qor::CStringT<char>("Bo");

    auto [sync, queued] = postedBy([&] { sink().OnDomainUserSearchResult(0, 7, 0, &entries); });
    EXPECT_TRUE(sync.empty());
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].name(), "Noti_FavoriteSearchDomainUser");
    // The dictionary is copied so that the contact array read from it stays valid when the queued
    // list is replaced further down.
    const Dictionary info = *queued[0].userInfo();
    EXPECT_EQ(info["Param_Favorite_Result"], base::Value(7));
    const base::Array* contacts = info["Param_SearchDomainUser_Array"].array();
    // Both the presence and the size of the array are asserted before its entries are read by
    // index.
    ASSERT_TRUE(contacts && contacts->size() == 2);
    auto first = (*contacts)[0].objectAs<VMContact>();
    auto second = (*contacts)[1].objectAs<VMContact>();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->userID(), "u1");
    EXPECT_EQ(first->email(), "a@x.com");
    EXPECT_EQ(first->firstName(), std::nullopt) << "an empty text stays nil";
    EXPECT_EQ(first->lastName(), "Lee");
    EXPECT_EQ(second->firstName(), "Bo");
    EXPECT_EQ(second->userID(), std::nullopt);
    EXPECT_EQ(second->email(), std::nullopt) << "an empty e-mail stays nil";

    // A search without a list is still answered, with an empty array, so whoever waits for the
    // result is not left hanging.
    std::tie(sync, queued) = postedBy([&] { sink().OnDomainUserSearchResult(0, 1, 0, nullptr); });
    ASSERT_EQ(queued.size(), 1u) << "no entries still answers the search";
    EXPECT_TRUE(queued[0].userInfo()->find("Param_SearchDomainUser_Array")->array()->empty());

    struct Case {
        std::function<void()> event;
        Posted expected;
    };
    // The second argument of a favourite event is posted as "param". An avatar event with an empty
    // user posts its notification without any dictionary, not with an empty text.
    const std::vector<Case> cases = {
        { [&] { sink().OnFavoriteEvent(0, 2); }, { "Noti_FavoriteRefreshDomain", Dictionary { { "param", 2 } } } },
        { [&] { sink().OnFavoriteEvent(2, 0); }, { "Noti_FavoriteRefreshFavorite", Dictionary { { "param", 0 } } } },
        { [&] { sink().OnFavoriteAvatarReady(Qor::CStringT<char>("u9")); }, { "Noti_FavoriteAvatarReady", Dictionary { { "param", "u9" } } } },
        { [&] { sink().OnFavoriteAvatarReady(Qor::CStringT<char>()); }, { "Noti_FavoriteAvatarReady", std::nullopt } },
    };
    for (const auto& c : cases) {
        std::tie(sync, queued) = postedBy(c.event);
        expectPosted(queued, { c.expected }, c.expected.name);
    }
    // Event 1 posts nothing although the Favorite group is in place, so the silence belongs to
    // this event.
    std::tie(sync, queued) = postedBy([&] { sink().OnFavoriteEvent(1, 2); });
    EXPECT_TRUE(sync.empty() && queued.empty());
}

TEST_F(PTSinkEventGroupsTest, AuxiliaryEventsPostTheReleaseNoteAndTheProxyPrompt)
{
    // The empty note must stay in the dictionary as an empty text, in contrast to a reminder,
    // which leaves out texts it does not have.
    auto [sync, queued] = postedBy([&] { sink().OnReleaseNote(Qor::CStringT<char>("6.1"), Qor::CStringT<char>()); });
    expectPosted(queued,
                 { { "Noti_ReleaseNoteForLatestVersion",
                     Dictionary { { "Param_ReleaseNoteForLatestVersion", "6.1" }, { "Param_ReleaseNoteForLatestNote", "" } } } },
                 "release note");

    // The start value is neither of the two answers expected below, so an assignment that never
    // happened would show.
    int answer = -1;
    std::tie(sync, queued) = postedBy([&] {
        // The event function returns nothing, so the slot's answer has to be carried out through a
        // captured variable.
        answer = sink().OnProxyAuthenticationRequest(Qor::CStringT<char>(), 8080, Qor::CStringT<char>("corp proxy"));
    });
    EXPECT_EQ(answer, 1);
    // The host is empty and its entry is therefore missing, while the port and the description are
    // posted. The prompt arrives at once, before the slot's answer of 1 is looked at.
    expectPosted(sync,
                 { { "Noti_ProxyServerAuthenticationRequest",
                     Dictionary { { "Param_ProxyServerAuthenticationPort", 8080u },
                                  { "Param_ProxyServerAuthenticationDescription", "corp proxy" } } } },
                 "proxy prompt");

    get_pt_app_sink_wrapper()->removeWrapper(Group::Aux);
    // Without the Aux group the request is answered with 0 instead of 1, even though a host is
    // given this time.
    EXPECT_EQ(sink().OnProxyAuthenticationRequest(Qor::CStringT<char>("h"), 1, Qor::CStringT<char>()), 0);
}

} // namespace
} // namespace ptui::test
