/*
 * Checks how the chat manager routes session events to the right pane and what opening, closing,
 * connecting, sleeping and changed settings lead to. Most tests build a manager, open or pop out
 * chats, clear the shared log, then post notifications or call the manager and compare the log
 * lines in order. The manager has to exist before anything is posted, since it does the listening.
 * Messenger calls are recorded separately, and selected ones can be merged into the log to check
 * their order against window changes. The presence tests add a step that drains the run loop,
 * because that work is deferred.
 */
#include "core/PTManagers.h"
#include "messaging/VMChatMgr.h"

#include <gtest/gtest.h>

#include "ChatMgrTestSupport.h"
#include "VCommonUI/VMChatPaneControls.h"
#include "base/DistributedNotificationCenter.h"
#include "base/NotificationCenter.h"
#include "base/UserDefaults.h"
#include "base/test/RunLoopWait.h"
#include "devices/Reachability.h"
#include "devices/test/FakeNetworkBackend.h"
#include "settings/VMSettingWindowController.h"
#include "ui/Workspace.h"

namespace ptui::test {
namespace {

using Messenger = IVelaMessenger;

// The chats: where each session's events go, opening and closing them.
class VMChatMgrTest : public ChatMgrTest {
protected:
    // Most handlers run within the post itself, so a test can check the outcome on the next line.
    // Presence expiry is deferred, and its tests go through expire() instead.
    void post(const char* name, base::Dictionary info)
    {
        base::NotificationCenter::defaultCenter()->post(name, {}, std::move(info));
    }
};

TEST_F(VMChatMgrTest, APoppedOutChatGetsItsEventsAndComesForwardWhenOpened)
{
    auto& chats = makeChatMgr();
    messenger().addBuddy("ann@x").setAnswer(&IVelaBuddy::GetScreenName, QorString("Ann"));
    message("ann@x", "m1", "ann@x");
    message("ann@x", "m2", "ann@x");
    chats.openSessionWindow("bob@x");
    auto ann = popOut("ann@x");
    // Both a popped-out window and a tab now exist for ann, which lets the test show that the
    // popped-out one gets the events and is the one returned.
    chatWindow->open("ann@x"); // a stale pane of the same session in the chat window
    log->lines.clear();
    // From here on GetMessageByID calls appear among the window lines, so lookups and window
    // updates are compared in one sequence. The log is cleared first to keep setup lines out.
    BusinessCallsInLog lookups(calls().log(), log, { "GetMessageByID" });

    post("kIM_FileDownloadSuccess", { { "sessionID", "ann@x" }, { "messageID", "m1" } });
    chats.inputStatusChangedWithSessionId("ann@x", VMChatViewController::kPeerTyping);
    chats.onFTSend("m2", "ann@x", 0);
    // bob has no window of its own, so this event goes to the chat window and appears as its
    // updateAttachment line. No lookup is logged for m3.
    post("kIM_FileDownloadSuccess", { { "sessionID", "bob@x" }, { "messageID", "m3" } });
    // Opening a popped-out chat brings its own window forward; no addSession line is logged for
    // the chat window.
    chats.openSessionWindow("ann@x");

    EXPECT_EQ(log->lines, (std::vector<std::string> { "session ann@x GetMessageByID(\"m1\")",
                                                     "session ann@x GetMessageByID(\"m2\")",
                                                     "session ann@x GetMessageByID(\"m2\")",
                                                     "chat updateAttachment m3 bob@x", "single ann@x showWindow" }))
        << "the popped-out pane looks up the messages it is told of";
    ASSERT_TRUE(ann->isTypingView());
    EXPECT_FALSE(ann->isTypingView()->isHidden()) << "and shows Ann typing";
    EXPECT_EQ(chats.getChatViewControllerBySessionId("ann@x"), ann);
    EXPECT_EQ(chats.getChatViewControllerBySessionId("bob@x"), chatWindow->views["bob@x"]);
    // An empty session id matches no pane, even while chats are open.
    EXPECT_EQ(chats.getChatViewControllerBySessionId(""), nullptr);
}

TEST_F(VMChatMgrTest, DoubleClickingAFriendOpensItsChatButNeverOneWithMyself)
{
    auto& chats = makeChatMgr();
    // The user's own id and a notification without a JID are both ignored, before a chat window is
    // even made.
    post("FriendDoubleClick", { { "JID", "me@x" } });
    post("FriendDoubleClick", {});
    EXPECT_EQ(chatWindowsMade, 0);
    EXPECT_TRUE(log->lines.empty());

    post("FriendDoubleClick", { { "JID", "ann@x" } });
    EXPECT_EQ(chatWindowsMade, 1);
    EXPECT_EQ(log->lines, std::vector<std::string> { "chat addSession ann@x YES" });
    EXPECT_TRUE(chatWindow->window()->isVisible());
    EXPECT_EQ(calls().last(&Messenger::RefreshBuddyVCard).arguments, std::tuple(QorString("ann@x"), true));
    // The manager acts only through notifications here; the cast just marks the reference as used.
    static_cast<void>(chats);
}

TEST_F(VMChatMgrTest, ClosingAChatAndRemovingItEverywhere)
{
    auto& chats = makeChatMgr();
    // The sessions must exist in the messenger, because closing a chat saves its draft there.
    for (const char* id : { "ann@x", "bob@x", "carl@x" })
        session(id);
    chats.openSessionWindow("ann@x");
    popOut("bob@x");
    // ann is only a tab and bob is only popped out, while carl is opened as a tab and then popped
    // out.
    chats.openSessionWindow("carl@x");
    popOut("carl@x");
    log->lines.clear();
    BusinessCallsInLog drafts(calls().log(), log, { "SaveMessageDraft" });

    // For a tab the draft is saved before the session is removed. The empty id in the next call
    // adds no line.
    chats.closeSessionWindow("ann@x");
    chats.closeSessionWindow("");
    EXPECT_EQ(log->lines,
              (std::vector<std::string> { "session ann@x SaveMessageDraft(\"\")", "chat removeSession ann@x 0" }));

    log->lines.clear();
    // For a popped-out chat the chat window is told first; then the draft is saved and the single
    // window is cleaned up.
    chats.closeSessionWindow("bob@x");
    EXPECT_EQ(log->lines, (std::vector<std::string> { "chat removeSession bob@x 0", "session bob@x SaveMessageDraft(\"\")",
                                                     "single bob@x cleanUp" }));

    log->lines.clear();
    // Removing a chat everywhere passes 2 where closing passes 0, and it also tells the panel to
    // drop the session.
    chats.removeAllSession("carl@x");
    EXPECT_EQ(log->lines, (std::vector<std::string> { "chat removeSession carl@x 2", "panel removeChatSession carl@x",
                                                     "session carl@x SaveMessageDraft(\"\")", "single carl@x cleanUp" }));
    // The list is empty only if closing bob and removing carl both took their windows out of it.
    EXPECT_TRUE(chats.sigleChatWindows().empty());
}

TEST_F(VMChatMgrTest, ARemovedMemberLeavesTheChatOnlyWhenItIsTheUserAndTheGroupIsNotOnScreen)
{
    auto& chats = makeChatMgr();
    chats.openSessionWindow("team@conference");
    // team is the group on screen, while other is open but not shown. The cases below depend on
    // this difference.
    chatWindow->open("other@conference");
    log->lines.clear();

    chats.userRemoveFromGroupWithId("team@conference", "me@x", "boss@x");
    chats.userRemoveFromGroupWithId("other@conference", "ann@x", "boss@x");
    // Here the user is removed from a group that is not shown, so the whole session goes, with no
    // removeGroupUser line. In the shown group the user is only taken off the member list, and so
    // is ann in the other one. The empty group id has no effect.
    chats.userRemoveFromGroupWithId("other@conference", "me@x", "boss@x");
    chats.userRemoveFromGroupWithId("", "me@x", "boss@x");

    EXPECT_EQ(log->lines, (std::vector<std::string> { "chat removeGroupUser me@x team@conference",
                                                     "chat removeGroupUser ann@x other@conference",
                                                     "chat removeSession other@conference 2",
                                                     "panel removeChatSession other@conference" }));
}

TEST_F(VMChatMgrTest, HistoryAnswersReachOnlyTheRequestThatIsPending)
{
    session("ann@x");
    makeChatMgr().openSessionWindow("ann@x");
    auto& pane = *chatWindow->views["ann@x"];
    // The pane remembers the id of the request it waits for. An answer with another id, or with
    // none, leaves it waiting; the matching one resets the id to an empty string.
    pane.setSyncRequestID("req-2");

    post("kIM_SyncHistoryMessages_back", { { "sessionID", "ann@x" }, { "requestID", "req-1" } });
    post("kIM_SyncHistoryMessages_back", { { "sessionID", "ann@x" } });
    EXPECT_EQ(pane.syncRequestID(), "req-2") << "still waiting";
    post("kIM_SyncHistoryMessages_back", { { "sessionID", "ann@x" }, { "requestID", "req-2" } });
    EXPECT_EQ(pane.syncRequestID(), "") << "the answer was taken";
}

TEST_F(VMChatMgrTest, WithoutAChatWindowOnlyTheOpeningOperationsMakeOne)
{
    auto& chats = makeChatMgr();
    // These four reach a manager without a chat window. They must cope with that and must not
    // create one as a side effect.
    post("SettingDndStatusNotification", { { "DndSwitch", true } });
    post("kIM_ShareFile_back", { { "sessionID", "ann@x" }, { "messageID", "m1" } });
    chats.updateMyPersonNote("away");
    chats.onConnectedReturn(0);
    EXPECT_EQ(chatWindowsMade, 0);

    // Starting a group is an opening operation, so it creates the window and adds the row for the
    // new group there.
    chats.newGroup();
    EXPECT_EQ(chatWindowsMade, 1);
    EXPECT_EQ(log->lines, std::vector<std::string> { "chat addNewGroupSession ##add_group##" });
}

// ---- Connection ----

// The connection steps as the chat window (declared) is told them: going
// offline takes it off line; the lists are updated only while on line.
TEST_F(VMChatMgrTest, AFailureWhileOnlineGoesOfflineBeforeTheListsAreUpdated)
{
    // Code 0 is a successful connection and 5 a failure. After 0 then 5 the window goes on line,
    // updates its lists and goes off line, with no further update. Two failures in a row tell it
    // nothing, since it was already off line.
    struct Case {
        std::vector<uint32_t> codes;
        std::vector<std::string> told;
        bool online;
    } cases[] = {
        { { 0, 5 }, { "chat setOnline YES", "chat updateUI", "chat setOnline NO" }, false },
        { { 5, 5 }, {}, false },
        { { 5, 0 }, { "chat setOnline YES", "chat updateUI" }, true },
    };
    for (const auto& c : cases) {
        // The expected lines number 3, 0 and 2, so the count alone identifies the failing case.
        SCOPED_TRACE(c.told.size());
        // A new manager for each case starts off line, so no connection state carries over from
        // the case before.
        auto& chats = makeChatMgr();
        chats.openSessionWindow("ann@x");
        log->lines.clear();
        for (uint32_t code : c.codes)
            chats.onConnectedReturn(code);
        EXPECT_EQ(log->lines, c.told);
        EXPECT_EQ(chats.isOnline(), c.online);
    }
}

class PresenceRenewalTest : public VMChatMgrTest {
protected:
    void expire(int64_t type, std::vector<std::string> jids)
    {
        base::Array list;
        for (auto& jid : jids)
            list.emplace_back(jid);
        // Each expiry is counted by itself, which lets a test call expire() twice and check only
        // the second.
        calls().clear();
        // The handler queues its work instead of doing it within the post. Without the
        // runPending() below, the checks would look before anything had happened.
        post("kIM_NotifySubscribedPresenceExpired", { { "type", type }, { "array", list } });
        EXPECT_EQ(calls().count(&Messenger::SubscribeContactsPresence_V2), 0u) << "the work waits for the main queue";
        runLoop().runPending();
    }
    using JIDs = std::vector<QorString>;
};

TEST_F(PresenceRenewalTest, WithoutOneToOneChatsNothingIsRenewedOrReleased)
{
    makeChatMgr();
    // A group chat is not a contact whose presence can be renewed, so the list of one-to-one chats
    // stays empty and no call is made at all.
    session("team@conference");
    expire(3, { "ann@x" });
    EXPECT_EQ(calls().count(&Messenger::SubscribeContactsPresence_V2), 0u);
    EXPECT_EQ(calls().count(&Messenger::UnsubscribeContactsPresence), 0u);
    EXPECT_EQ(calls().count(&Messenger::GetBuddiesPresence), 0u);
}

TEST_F(PresenceRenewalTest, TypeSixAsksForThePresenceOfTheChatsOnce)
{
    makeChatMgr();
    session("ann@x");
    session("team@conference");
    // The expired contact is bob, yet the request names ann: type 6 asks for the open one-to-one
    // chats, not for the ids in the notification. The group is left out.
    expire(6, { "bob@x" });
    ASSERT_EQ(calls().count(&Messenger::GetBuddiesPresence), 1u);
    EXPECT_EQ(calls().last(&Messenger::GetBuddiesPresence).arguments, std::tuple(JIDs { "ann@x" }, true));
    EXPECT_EQ(calls().count(&Messenger::UnsubscribeContactsPresence), 0u);
}

TEST_F(PresenceRenewalTest, OtherTypesSubscribeTheChatsAndReleaseOnlyContactsNoOneShows)
{
    auto& chats = makeChatMgr();
    session("ann@x");
    session("bob@x");
    // Each contact below has a different reason to be kept: ann is a chat, carl a visible member
    // of a popped-out group, dave is visible in the chat window and erin in the panel. Only fred
    // has none.
    showMembersOfPoppedOutGroup("team@conference", { "carl@x" });
    chats.openSessionWindow("ann@x");
    chatWindow->visibleJIDs = std::vector<std::string> { "dave@x" };
    panel->visibleJIDs = std::vector<std::string> { "erin@x" };

    expire(3, { "ann@x", "carl@x", "dave@x", "erin@x", "fred@x" });
    std::vector<JIDs> renewed; // the group's pane subscribes its visible members with a type of its own
    for (const auto& call : calls().calls(&Messenger::SubscribeContactsPresence_V2)) {
        // The presence type of the call equals the expired type 3, which separates the renewal
        // from the group pane's own subscription.
        if (std::get<1>(call.arguments) == 3)
            renewed.push_back(std::get<0>(call.arguments));
    }
    // bob is renewed as well although he had not expired, because the renewal covers all
    // one-to-one chats.
    const std::vector<JIDs> expected { JIDs { "ann@x", "bob@x" } };
    EXPECT_EQ(renewed, expected);
    ASSERT_EQ(calls().count(&Messenger::UnsubscribeContactsPresence), 1u);
    EXPECT_EQ(calls().last(&Messenger::UnsubscribeContactsPresence).arguments, std::tuple(JIDs { "fred@x" }));

    // ann is still a chat, so the list to release is empty, and then no call is made rather than
    // one with an empty list.
    expire(3, { "ann@x" });
    EXPECT_EQ(calls().count(&Messenger::UnsubscribeContactsPresence), 0u) << "nothing left to release";
}

TEST_F(VMChatMgrTest, SleepTakesMessagingOfflineAtOnceAndABurstOfWakesResumesOnce)
{
    makeChatMgr();
    // Sleep and wake are posted to the workspace's own notification center, not to the default one
    // that post() uses.
    auto& workspace = ui::Workspace::sharedWorkspace()->notificationCenter();
    calls().clear();
    workspace.post(ui::kWorkspaceWillSleepNotification);
    EXPECT_EQ(calls().count(&Messenger::GoOffline), 1u);

    // The wakes come at 0, 0.3 and 0.6 s, and the loop ends at 0.9 s. Each one restarts the
    // one-second delay, so the resume is due at 1.6 s; counted from the first wake it would
    // already have come at 1.0 s.
    for (int i = 0; i < 3; ++i) {
        workspace.post(ui::kWorkspaceDidWakeNotification);
        advance(0.3);
    }
    advance(0.6); // 1.5 s
    EXPECT_EQ(calls().count(&Messenger::ResumeFromOffline), 0u);
    advance(0.1); // 1.6 s: a second after the last wake
    EXPECT_EQ(calls().count(&Messenger::ResumeFromOffline), 1u);
    // More time passes to show that the two earlier wakes left no resume of their own behind.
    advance(5);
    EXPECT_EQ(calls().count(&Messenger::ResumeFromOffline), 1u);
}

TEST_F(VMChatMgrTest, TheScreenLockAndThePreferencesAreFollowed)
{
    auto& chats = makeChatMgr();
    auto* distributed = base::DistributedNotificationCenter::defaultCenter();
    ASSERT_TRUE(distributed->postNotification("com.apple.screenIsLocked"));
    // Distributed notifications arrive through the run loop some time after posting, so the test
    // waits for the state instead of checking it at once.
    EXPECT_TRUE(base::test::runUntil([&] { return chats.isScreenSaving(); }));
    ASSERT_TRUE(distributed->postNotification("com.apple.screenIsUnlocked"));
    EXPECT_TRUE(base::test::runUntil([&] { return !chats.isScreenSaving(); }));

    // The notification carries no value; the manager reads the stored setting when told of a
    // change. The value must therefore be stored before the post, and the same goes for the mute
    // setting below.
    base::UserDefaults::standardUserDefaults()->setBool(true, "ChatMessageReminder");
    post("ChatMessageReminder", {});
    EXPECT_TRUE(chats.alertWhenReceiveMessage());
    EXPECT_EQ(log->lines, std::vector<std::string> { "panel updateWithAlertModeChanged YES" });

    notificationSettings().storeInCall(1);
    post("MuteNotifications", {});
    EXPECT_TRUE(chats.muteNotification());
}

TEST_F(VMChatMgrTest, TheConnectingNoticeShowsOnlyWhenTheInternetIsReachable)
{
    auto backend = std::make_shared<devices::test::FakeNetworkBackend>();
    // The backend is replaced before the manager is built, so no reachability check sees the real
    // network. It is removed again at the end because it is not tied to this test.
    devices::NetworkBackend::setBackendForTesting(backend);
    auto& chats = makeChatMgr();
    chats.createChatWindow();
    // Only the last state counts as reachable: the first has no flags at all, the second is
    // reachable but still needs a connection, and the third is transient without the reachable
    // flag. Four posts therefore give one line.
    const std::optional<uint32_t> flags[] = {
        std::nullopt,
        devices::kReachabilityFlagsReachable | devices::kReachabilityFlagsConnectionRequired,
        devices::kReachabilityFlagsTransientConnection,
        devices::kReachabilityFlagsReachable,
    };
    for (const auto& state : flags) {
        backend->setReachabilityFlags(state);
        post("kIM_ChatBeginConnecting", {});
    }
    EXPECT_EQ(log->lines, std::vector<std::string> { "chat beginConnecting" });
    devices::NetworkBackend::setBackendForTesting(nullptr);
}

// The settings window's notifications page (built by a later issue).
class NotificationsPage final : public VMSettingWindowController {
public:
    // Keeps the keys in the order they arrive, so the test can match each manager call with its
    // key.
    void updateNotificationViewUI(const std::string& key) override { keys.push_back(key); }
    std::vector<std::string> keys;
};

TEST_F(VMChatMgrTest, NotificationSettingChangesReachTheSettingsWindowAndTheGroupMarks)
{
    auto& chats = makeChatMgr();
    auto page = std::make_shared<NotificationsPage>();
    ptmanagers::loginController()->setSettingWindowController(page);
    session("team@conference");
    chats.openSessionWindow("team@conference");
    notificationSettings().storeMucSettings({ { QorString("team@conference"), 3 } });
    auto& pane = *chatWindow->views["team@conference"];
    // Storing the setting does not change an open pane by itself; the mark follows only after the
    // manager is told.
    ASSERT_FALSE(pane.isDisturb());

    chats.globalNotificationSettingChanged();
    chats.DNDSettingsUpdated();
    chats.inCallNotificationSettingUpdated();
    chats.groupNotificationSettingUpdated();
    EXPECT_EQ(page->keys, (std::vector<std::string> { "GeneralNotify", "DndSchedule", "InCall", "GroupSetting" }));
    EXPECT_TRUE(pane.isDisturb()) << "the helper's types are one higher: its 3 is the pane's muted 2";

    // The type in the notification is taken without the shift by one: 3 here is the pane's own 3
    // and not its muted 2, so the mark goes away.
    post("SettingGroupNotification", { { "team@conference", 3 } });
    EXPECT_FALSE(pane.isDisturb());
    // The login controller outlives this test, so the page is taken out of it again.
    ptmanagers::loginController()->setSettingWindowController(nullptr);
}

} // namespace
} // namespace ptui::test
