/*
 * Checks how chat messages, contact requests and meeting reminders turn into system notifications,
 * and what a reply, a click, a dismissal, a locked screen or a sign-out does with them. The
 * manager under test is built by the first chats() call; reminders are posted as notifications, so
 * a test calls chats() before it posts one. Results are read back from the notification center's
 * delivered list and from the log of window calls. The last tests run the same manager against a
 * desktop server, where notices and clicks arrive later and have to be waited for.
 */
#include "messaging/VPUserNotificationChatMgr.h"

#include <gtest/gtest.h>

#include "ChatMgrTestSupport.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/DistributedNotificationCenter.h"
#include "base/NotificationCenter.h"
#include "base/StringFormat.h"
#include "base/UserDefaults.h"
#include "base/test/NotificationServerStandIn.h"
#include "base/test/RunLoopWait.h"
#include "business/ITNPTAppMeetingAPI.h"
#include "mainwindow/VPMeetingListHelper.h"
#include "sim/SimIMEventItems.h"
#include "ui/SystemInfo.h"

namespace ptui::test {
namespace {

using Notice = base::UserNotification;

// New messages, contact requests and meeting reminders as the system's
// notifications (10.9 unless a test says otherwise).
class VPUserNotificationChatMgrTest : public ChatMgrTest {
protected:
    // The version counts only in the first call, which sets it before building the manager. Later
    // calls return that same manager: after chats(8), the plain chats() inside receive() still
    // gives the one made for 10.8.
    VPUserNotificationChatMgr& chats(int minorVersion = 9)
    {
        if (!m_chats) {
            ui::SystemInfo::shared()->setOperatingSystemVersion({ 10, minorVersion, 0 });
            base::UserDefaults::standardUserDefaults()->setBool(true, "VoicePrompt");
            m_chats = &makeChatMgr<VPUserNotificationChatMgr>();
            m_chats->createChatWindow();
        }
        return *m_chats;
    }
    base::UserNotificationCenter& center() { return *base::UserNotificationCenter::defaultUserNotificationCenter(); }
    const std::vector<std::shared_ptr<Notice>>& delivered() { return center().deliveredNotifications(); }
    void receive(const std::string& sessionID, const char* sender, const char* id)
    {
        chats().receiveMessage(sessionID, sender, id);
    }
    void remind(base::Dictionary info)
    {
        base::NotificationCenter::defaultCenter()->post("kNoti_UpcomingMeetingReminder", {}, std::move(info));
    }
    // The tests below show how the fields are taken: action 0 shows the reminder and 1 withdraws
    // the one with that ID, while a false reminderType offers Start and a true one Join.
    static base::Dictionary reminder(int64_t action = 0, const char* id = "r1")
    {
        return { { "meetingNumStr", "123456789" }, { "reminderType", false }, { "reminderTime", 5 },
                 { "reminderActionType", action }, { "reminderID", id }, { "meetingTitle", "Weekly" } };
    }
    static std::string text(const char* key) { return VPBundleHelper::localizedString(key); }

private:
    VPUserNotificationChatMgr* m_chats { nullptr };
};

TEST_F(VPUserNotificationChatMgrTest, EachChatShowsOnlyItsLatestMessage)
{
    chats();
    message("ann@x", "m1", "ann@x").setAnswer(&IVelaMessage::GetBody, QorString("first"));
    message("ann@x", "m2", "ann@x").setAnswer(&IVelaMessage::GetBody, QorString("second"));
    receive("ann@x", "ann@x", "m1");
    // The session is the same, so this notice takes the place of the first. The chat window is
    // still told of both messages, as the log count of 2 shows.
    receive("ann@x", "ann@x", "m2");
    ASSERT_EQ(delivered().size(), 1u);
    const Notice& notice = *delivered()[0];
    EXPECT_EQ(notice.title(), "Ann");
    EXPECT_EQ(notice.informativeText(), "second");
    EXPECT_EQ(notice.userInfo(), (base::Dictionary { { "sessionID", "ann@x" } }));
    EXPECT_EQ(notice.soundName(), base::kUserNotificationDefaultSoundName);
    EXPECT_TRUE(notice.hasReplyButton());
    EXPECT_TRUE(notice.isPresented()) << "shown even with the application in front";
    EXPECT_EQ(bubble->popups, 0) << "the system's notifications replace the bubble";
    EXPECT_EQ(log->count("chat receiveMessage ann@x"), 2u);
}

TEST_F(VPUserNotificationChatMgrTest, AChatOnScreenInTheMainChatWindowGetsNoneButArrivesUnread)
{
    chats().openSessionWindow("ann@x");
    log->lines.clear();
    message("ann@x", "m1", "ann@x");
    receive("ann@x", "ann@x", "m1");
    EXPECT_TRUE(delivered().empty());
    EXPECT_EQ(log->lines, std::vector<std::string> { "chat receiveMessage ann@x m1 YES YES" });
    EXPECT_TRUE(main().shouldBounce());
}

TEST_F(VPUserNotificationChatMgrTest, MutingCountsOnlyInAMeetingOrAPhoneCall)
{
    chats();
    notificationSettings().storeInCall(1);
    base::NotificationCenter::defaultCenter()->post("MuteNotifications");
    message("ann@x", "m1", "ann@x");
    // Status 2 or a phone call mutes; status 0 and 1 without a phone call do not. The last row
    // also shows that delivery comes back after two muted rows.
    struct Case {
        uint32_t callStatus;
        bool phoneCall;
        size_t delivered;
    } cases[] = { { 0, false, 1 }, { 2, false, 0 }, { 0, true, 0 }, { 1, false, 1 } };
    for (const auto& c : cases) {
        // A notice left from the row before would be counted again: after the first row delivers
        // 1, the muted second row would read 1 instead of 0.
        center().removeAllDeliveredNotifications();
        ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCallStatus, c.callStatus);
        setPhoneCall(c.phoneCall);
        receive("ann@x", "ann@x", "m1");
        EXPECT_EQ(delivered().size(), c.delivered) << "call status " << c.callStatus << " phone " << c.phoneCall;
    }
}

TEST_F(VPUserNotificationChatMgrTest, ALockedScreenHidesTheText)
{
    chats();
    ASSERT_TRUE(base::DistributedNotificationCenter::defaultCenter()->postNotification("com.apple.screenIsLocked"));
    // The lock is announced through a distributed notification, so the manager may learn of it
    // only once the run loop turns. A message received before that would still show its text.
    ASSERT_TRUE(base::test::runUntil([&] { return chats().isScreenSaving(); }));
    message("ann@x", "text", "ann@x").setAnswer(&IVelaMessage::GetBody, QorString("secret plans"));
    message("bob@x", "pic", "bob@x", 1);
    receive("ann@x", "ann@x", "text");
    receive("bob@x", "bob@x", "pic");
    ASSERT_EQ(delivered().size(), 2u);
    EXPECT_EQ(delivered()[0]->informativeText(), text("LN_IM_Notification_Text_31106"));
    EXPECT_EQ(delivered()[1]->informativeText(), text("LN_IM_Notification_Image_31106"));
}

TEST_F(VPUserNotificationChatMgrTest, AReplyGoesToThePoppedOutWindowAndClearsItsUnreadCount)
{
    chats();
    messenger().setConnected(true);
    // Only Ann's chat is popped out, so the two replies take different ways: hers through the
    // single window, Bob's through the main chat window.
    popOut("ann@x");
    message("ann@x", "m1", "ann@x");
    message("bob@x", "m2", "bob@x");
    receive("ann@x", "ann@x", "m1");
    receive("bob@x", "bob@x", "m2");
    ASSERT_EQ(delivered().size(), 2u);
    log->lines.clear();
    {
        // While it lives, this helper puts the two named business calls into the same log as the
        // window calls, which makes their order checkable. The inner braces end it before Bob's
        // reply.
        BusinessCallsInLog sent(calls().log(), log, { "SendMessage", "CleanUnreadMessageCount" });
        center().reply(delivered()[0].get(), "on my way");
    }
    EXPECT_EQ(log->lines,
              (std::vector<std::string> { "single ann@x showWindow",
                                          // The window became main: its pane marks the chat read.
                                          "session ann@x CleanUnreadMessageCount()",
                                          "IVelaMessenger SendMessage({0, 0, 0, \"ann@x\", \"on my way\", \"\", [], null, "
                                          "\"\", 0, null, 0, 1, \"\"})",
                                          "session ann@x CleanUnreadMessageCount()" }))
        << "the popped-out pane sends the reply to Ann and clears the chat's unread count";
    ASSERT_EQ(delivered().size(), 1u);

    log->lines.clear();
    // Replying removed Ann's notice, so index 0 is now Bob's. His session is opened first, then
    // the text is sent, then the unread count is cleared.
    center().reply(delivered()[0].get(), "soon");
    EXPECT_EQ(log->lines, (std::vector<std::string> { "chat addSession bob@x YES", "chat responseMessage soon bob@x",
                                                     "chat cleanUpUnreadMessages bob@x" }));
    EXPECT_TRUE(delivered().empty());
}

TEST_F(VPUserNotificationChatMgrTest, ClickingAChatNotificationOpensTheChat)
{
    chats();
    message("ann@x", "m1", "ann@x");
    receive("ann@x", "ann@x", "m1");
    log->lines.clear();
    center().activate(delivered()[0].get());
    EXPECT_EQ(log->lines, std::vector<std::string> { "chat addSession ann@x YES" });
    EXPECT_TRUE(delivered().empty());
}

TEST_F(VPUserNotificationChatMgrTest, AMeetingReminderOffersStartAndStartsTheMeeting)
{
    chats();
    remind(reminder());
    ASSERT_EQ(delivered().size(), 1u);
    const Notice& notice = *delivered()[0];
    EXPECT_EQ(notice.identifier(), "r1");
    EXPECT_EQ(notice.title(), "Weekly");
    std::string minutes = text("LN_In_%d_Mins_41652");
    minutes.replace(minutes.find("%d"), 2, "5");
    EXPECT_EQ(notice.subtitle(), minutes);
    EXPECT_EQ(notice.informativeText(), base::stringWithFormat(text("LN_Meeting_ID_%@_41652"), { "123456789" }));
    EXPECT_TRUE(notice.hasActionButton());
    EXPECT_EQ(notice.actionButtonTitle(), text("Start"));
    EXPECT_EQ(notice.otherButtonTitle(), text("Close"));
    EXPECT_EQ(notice.userInfo(),
              (base::Dictionary { { "meetingID", "123456789" }, { "typeNum", false }, { "notifiType", "reminder" } }));

    center().activate(delivered()[0].get(), Notice::ActivationType::ActionButtonClicked);
    ASSERT_EQ(calls().count(&ITNPTAppMeetingAPI::StartMeeting), 1u) << "the root's meeting list starts it";
    EXPECT_EQ(calls().last(&ITNPTAppMeetingAPI::StartMeeting).arg<0>(), 123456789);
    EXPECT_TRUE(delivered().empty());

    // Only the type changes. No activation type is given to activate this time, and the meeting is
    // joined all the same; its number is the second argument of JoinMeeting but the first of
    // StartMeeting.
    base::Dictionary join = reminder();
    join.set("reminderType", true);
    remind(join);
    EXPECT_EQ(delivered()[0]->actionButtonTitle(), text("Join"));
    center().activate(delivered()[0].get());
    ASSERT_EQ(calls().count(&ITNPTAppMeetingAPI::JoinMeeting), 1u);
    EXPECT_EQ(std::get<1>(calls().last(&ITNPTAppMeetingAPI::JoinMeeting).arguments), 123456789);
}

TEST_F(VPUserNotificationChatMgrTest, TheBusinessLayersReminderEventIsShownAndWithdrawn)
{
    chats();
    const base::Value none;
    // Only the action differs between the two events. The details are a dictionary in the last
    // slot, index 6, and use "meetingNumber" where the posted reminders use "meetingNumStr". The
    // type is the number 1, which counts as true and gives Join, and a time of 1 picks the
    // singular text.
    auto event = [&](int action) {
        return base::Array { uint32_t { 24 }, uint32_t { 0 }, none, none, none, none,
                             base::Dictionary { { "reminderID", "r9" }, { "reminderType", 1 }, { "meetingNumber", "987654321" },
                                                { "meetingTitle", "Review" }, { "reminderTime", 1 },
                                                { "reminderActionType", action } } };
    };
    ASSERT_EQ(sim::SimIMEventItems::check(event(0)), "");
    ASSERT_TRUE(sim::SimIMEventItems::raise(layer(), event(0)));
    ASSERT_EQ(delivered().size(), 1u);
    EXPECT_EQ(delivered()[0]->title(), "Review");
    EXPECT_EQ(delivered()[0]->subtitle(), text("LN_In_1_Min_41652"));
    EXPECT_EQ(delivered()[0]->actionButtonTitle(), text("Join"));
    ASSERT_TRUE(sim::SimIMEventItems::raise(layer(), event(1)));
    EXPECT_TRUE(delivered().empty());
}

TEST_F(VPUserNotificationChatMgrTest, RemindersAreWithdrawnByIDAndAllAtOnce)
{
    chats();
    message("ann@x", "m1", "ann@x");
    receive("ann@x", "ann@x", "m1");
    remind(reminder(0, "r1"));
    remind(reminder(0, "r2"));
    ASSERT_EQ(delivered().size(), 3u);

    // Of these three only the first has an effect: "unknown" matches no notice, and action 7
    // neither shows nor withdraws. Three notices thus become two, with r2 moving up to index 1
    // behind Ann's.
    remind(reminder(1, "r1"));
    remind(reminder(1, "unknown"));
    remind(reminder(7, "r2"));
    ASSERT_EQ(delivered().size(), 2u);
    EXPECT_EQ(delivered()[1]->identifier(), "r2");

    // Whatever its name suggests, this call takes the reminders away and leaves the chat notice,
    // so Ann's is the one that remains.
    chats().deliverAllReminderNotification();
    ASSERT_EQ(delivered().size(), 1u);
    EXPECT_EQ(chats().hasDeliveredNotificationWithSessionID("ann@x"), delivered()[0]);

    chats().onVelaLogOut();
    EXPECT_TRUE(delivered().empty()) << "signing out removes every notification";
}

TEST_F(VPUserNotificationChatMgrTest, ClosingAReminderRemovesItButAChatNotificationStays)
{
    chats();
    message("ann@x", "m1", "ann@x");
    receive("ann@x", "ann@x", "m1");
    remind(reminder());
    // Notices stand in order of arrival, Ann's at 0 and the reminder at 1. Both are dismissed and
    // one stays; the null lookup for r1 shows which one went.
    center().dismiss(delivered()[1].get());
    center().dismiss(delivered()[0].get());
    ASSERT_EQ(delivered().size(), 1u);
    EXPECT_EQ(chats().hasDeliveredNotificationWithReminderID("r1"), nullptr);
}

TEST_F(VPUserNotificationChatMgrTest, BeforeTenNineThereAreNoRemindersNorRepliesOrPictures)
{
    chats(8);
    remind(reminder());
    EXPECT_TRUE(delivered().empty());
    message("ann@x", "m1", "ann@x");
    receive("ann@x", "ann@x", "m1");
    ASSERT_EQ(delivered().size(), 1u);
    EXPECT_FALSE(delivered()[0]->hasReplyButton());
    // The notice is there, as the count shows, yet the lookup gives null, so on 10.8 a null answer
    // does not mean that the chat has no notice.
    EXPECT_EQ(chats().hasDeliveredNotificationWithSessionID("ann@x"), nullptr) << "no lookups before 10.9";
}

TEST_F(VPUserNotificationChatMgrTest, ContactRequestNoticesOpenTheRequestsWhileThereAreAny)
{
    chats().showUserNotificationWithJID("###request###", "Ann would like to add you");
    chats().showUserNotificationWithJID("###request###", "");
    ASSERT_EQ(delivered().size(), 1u);
    EXPECT_EQ(delivered()[0]->userInfo(), (base::Dictionary { { "jid", "###request###" } }));
    log->lines.clear();
    // With no request waiting the click opens nothing, and the notice stays: the same one is
    // clicked again below once a request exists.
    center().activate(delivered()[0].get());
    EXPECT_TRUE(log->lines.empty()) << "no request waits";

    messenger().addContactRequest("ann@x");
    center().activate(delivered()[0].get());
    EXPECT_EQ(log->lines, std::vector<std::string> { "panel showSysNotificationWindow" });
}

// The same with the desktop's notification server played by a stand-in on a
// private session bus: what the user sees and does there.
class VPUserNotificationChatMgrDesktopTest : public VPUserNotificationChatMgrTest {
protected:
    // The base fixture goes first, then the server, and both are up before a test builds the
    // manager with chats(). A fatal failure here makes googletest skip the test body.
    void SetUp() override
    {
        VPUserNotificationChatMgrTest::SetUp();
        ASSERT_TRUE(server.start(tempDir())) << server.failure();
    }

    base::test::NotificationServerStandIn server;
};

TEST_F(VPUserNotificationChatMgrDesktopTest, AMessageAndAReminderReachTheDesktopAndTheirClicksOpenTheChatAndStartTheMeeting)
{
    chats();
    message("ann@x", "m1", "ann@x").setAnswer(&IVelaMessage::GetBody, QorString("See you at 3"));
    receive("ann@x", "ann@x", "m1");
    remind(reminder());
    ASSERT_TRUE(server.waitForNotices(2));

    const auto shown = server.notices();
    EXPECT_EQ(shown[0].summary, "Ann");
    EXPECT_EQ(shown[0].body, "See you at 3");
    EXPECT_EQ(shown[0].hints.at("sound-name"), "message");
    // Actions come as pairs of key and label. The chat offers only the default click; the reminder
    // adds "action" for Start and "other" for Close. The reminder's subtitle becomes the first
    // line of its body, with the meeting ID on the second.
    EXPECT_EQ(shown[0].actions, (std::vector<std::string> { "default", "" }));
    std::string minutes = text("LN_In_%d_Mins_41652");
    minutes.replace(minutes.find("%d"), 2, "5");
    EXPECT_EQ(shown[1].summary, "Weekly");
    EXPECT_EQ(shown[1].body, minutes + "\n" + base::stringWithFormat(text("LN_Meeting_ID_%@_41652"), { "123456789" }));
    EXPECT_EQ(shown[1].actions, (std::vector<std::string> { "default", "", "action", text("Start"), "other", text("Close") }));

    log->lines.clear();
    server.invokeAction(shown[0].id, "default");
    // The click comes back over the bus, so the log is filled only after the run loop has turned.
    ASSERT_TRUE(base::test::runUntil([&] { return !log->lines.empty(); }));
    EXPECT_EQ(log->lines, std::vector<std::string> { "chat addSession ann@x YES" }) << "the click opens the chat";
    EXPECT_EQ(chatWindow->current, "ann@x");

    server.invokeAction(shown[1].id, "action");
    ASSERT_TRUE(base::test::runUntil([&] { return calls().count(&ITNPTAppMeetingAPI::StartMeeting) > 0; }));
    ASSERT_EQ(calls().count(&ITNPTAppMeetingAPI::StartMeeting), 1u) << "the root's meeting list starts it";
    EXPECT_EQ(calls().last(&ITNPTAppMeetingAPI::StartMeeting).arg<0>(), 123456789);
    EXPECT_TRUE(delivered().empty());
}

TEST_F(VPUserNotificationChatMgrDesktopTest, AReminderClosedOnTheDesktopGoesAndAWithdrawnOneIsClosedThere)
{
    chats();
    remind(reminder(0, "r1"));
    remind(reminder(0, "r2"));
    ASSERT_TRUE(server.waitForNotices(2));
    const auto shown = server.notices();

    // Both directions are tested in turn: a close by the user removes the notice here, and a
    // withdrawal here closes it on the desktop. The server's closed list ends up with just r2's
    // ID, so the user's own close of r1 is not in it.
    server.closeByUser(shown[0].id);
    ASSERT_TRUE(base::test::runUntil([&] { return delivered().size() == 1; }));
    EXPECT_EQ(delivered()[0]->identifier(), "r2");

    remind(reminder(1, "r2"));
    ASSERT_TRUE(server.waitForClosed(1));
    EXPECT_EQ(server.closed(), std::vector<uint32_t> { shown[1].id });
    EXPECT_TRUE(delivered().empty());
}

} // namespace
} // namespace ptui::test
