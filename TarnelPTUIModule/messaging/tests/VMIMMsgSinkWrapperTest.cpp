// The sink bridge as the module makes it: which neighbour hears of each
// messenger event through the bridge's own event objects (the contacts
// panel, the chat window, the real main window and chat manager), what it
// posts, how connection reports and last-message refreshes are counted, and
// events that arrive off the main thread.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "SinkBridgeTestSupport.h"
#include "business/IVelaMessenger.h"
#include "business/InvitationItem.h"
#include "core/VMPTAlertMgr.h"
#include "core/VPInvitationItemAdapter.h"
#include "messaging/VMIMUserListEvents.h"

namespace ptui::test {
namespace {

// Calls the bridge's event methods directly and collects panel lines, chat lines and posted
// notifications in one log, so that tests can check the order between neighbours as well as what
// each was told.
class VMIMMsgSinkWrapperTest : public SinkBridgeTest {
protected:
    void SetUp() override
    {
        // Must come first: the messenger, the log and the notifications used below are set up by
        // the base fixture.
        SinkBridgeTest::SetUp();
        // Bob is a contact in the buddy group g3; s1 and g are chats; the
        // messenger knows me as a buddy too.
        buddyGroup("g3", 0, { "bob@x" });
        messenger().addSession("s1");
        messenger().addSession("g");
        messenger().addBuddy("me@x");
        // Setting up may leave lines of its own; tests compare the whole log, so it has to start
        // empty.
        log->lines.clear();
        // The bridge's and the chat side's notifications, not the windows'.
        notes->setOnRecord([this](const base::Notification& posted) {
            // rfind with position 0 can match only at the very start, so this asks whether the
            // name begins with "NS". "kIM_FileDeleted" gives npos and is logged; a name starting
            // with "NS" gives 0 and is skipped.
            if (posted.name().rfind("NS", 0) != 0)
                log->add("posted " + posted.name());
        });
    }
    // Runs the pending refreshes due within the seconds; true when the
    // last-message refresh (the facade asking the messenger for the chats'
    // last messages) was among them.
    bool refreshedWithin(double seconds)
    {
        // Compares the number of calls before and after moving the clock. The clock is not set
        // back, so waits add up: 0.49 followed by 0.01 reaches 0.50 seconds.
        const size_t before = calls().count(&IVelaMessenger::SearchSessionsLastMessageCtx);
        advance(seconds);
        return calls().count(&IVelaMessenger::SearchSessionsLastMessageCtx) > before;
    }
    static std::string alertShownAndClosed()
    {
        // The text is read before closing, as nothing is shown afterwards. Closing also keeps one
        // row's alert from being taken for the next row's.
        const std::string text = shownAlertText();
        ptmanagers::alertMgr()->closeAlert();
        return text;
    }
};

using Lines = std::vector<std::string>;
// The chats list as it is rebuilt from the messenger's chats.
const std::string kChatsList = "updateHistoryChatList ";
// What the first success after signing in causes, in order: the panel hears the result, the chat
// window goes online and is updated, then the chats list is rebuilt. kChatsList has to be defined
// above this line, because constants at namespace scope are initialised in the order in which they
// are written.
const Lines kFirstSuccess { "connectReturn 0", "chat setOnline YES", "chat updateUI", kChatsList };

// Joins the parts in the given order, so that expected logs can be put together from kFirstSuccess
// and a few further lines.
Lines concat(std::initializer_list<Lines> parts)
{
    Lines all;
    for (const Lines& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST_F(VMIMMsgSinkWrapperTest, ConnectionReportsReachTheBuddyListAndOnChangeTheChatManager)
{
    // A marker in the list of reports that stands for a sign-out. It is negative, and reports are
    // therefore kept as int, so that it cannot be mistaken for a real report, which is unsigned.
    constexpr int kUnregister = -1;
    struct Case {
        const char* what;
        std::vector<int> reports;
        Lines lines;
        // The rows show 0 before any success, 1 after a success and 2 after a loss that followed a
        // success.
        uint64_t connectType;
        bool refreshesLastMessages;
    };
    // A failure counts only once there was a success: { 7 } tells nobody and leaves the type at 0,
    // while in { 0, 5 } the 5 takes the chat window offline, sets the type to 2 and asks for the
    // last messages. A repeated success reaches the panel alone, as the state did not change.
    // After a sign-out a success is a first one again, so the full set of lines comes twice.
    const Case cases[] = {
        { "a failure before the first success", { 7 }, {}, 0, false },
        { "the first success", { 0 }, kFirstSuccess, 1, false },
        { "a failure, then the first success", { 7, 0 }, kFirstSuccess, 1, false },
        { "success twice", { 0, 0 }, concat({ kFirstSuccess, { "connectReturn 0" } }), 1, false },
        { "success, then a loss",
          { 0, 5 },
          concat({ kFirstSuccess, { "connectReturn 5", "chat setOnline NO", kChatsList } }),
          2,
          true },
        { "success, sign-out, success", { 0, kUnregister, 0 }, concat({ kFirstSuccess, kFirstSuccess }), 1, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Makes every row start as if nobody had signed in; otherwise the success of one row would
        // turn the first success of the next into a repeated one. The log is cleared afterwards,
        // so nothing this call may leave is counted.
        bridge->unregisterUISink();
        log->lines.clear();
        for (int report : c.reports) {
            if (report == kUnregister)
                bridge->unregisterUISink();
            else
                bridge->onConnectRetrurn(static_cast<uint32_t>(report));
        }
        EXPECT_EQ(log->lines, c.lines);
        EXPECT_EQ(bridge->connectType(), c.connectType);
        // Three steps pin the delay down: nothing up to 0.49 seconds, the refresh at 0.50 if the
        // row expects one, and no second refresh in the second after that. This also leaves no
        // refresh waiting for the next row.
        EXPECT_FALSE(refreshedWithin(0.49));
        EXPECT_EQ(refreshedWithin(0.01), c.refreshesLastMessages);
        EXPECT_FALSE(refreshedWithin(1.0));
    }
}

TEST_F(VMIMMsgSinkWrapperTest, ABurstOfLastMessageRequestsRefreshesOnceHalfASecondAfterTheLast)
{
    const size_t before = calls().count(&IVelaMessenger::SearchSessionsLastMessageCtx);
    // The clock moves 0.1 seconds after each of the first nine requests and not after the tenth,
    // so the last request is made at 0.9 seconds.
    for (int i = 0; i < 10; ++i) {
        bridge->updateChatsListLastMessage();
        advance(i < 9 ? 0.1 : 0.0);
    }
    // Ten requests leave a single pending call, so each new request replaces the one before
    // instead of adding to it.
    EXPECT_EQ(runLoop().pendingPerformCount(bridge->userListEvents().get()), 1u);
    EXPECT_FALSE(refreshedWithin(0.49)) << "0.9 s + 0.49 s";
    EXPECT_TRUE(refreshedWithin(0.01)) << "at 1.4 s";
    EXPECT_FALSE(refreshedWithin(2.0));
    // Counts from before the loop, which also catches a refresh during the burst: the first
    // request alone would have been due at 0.5 seconds, while the loop was still running.
    EXPECT_EQ(calls().count(&IVelaMessenger::SearchSessionsLastMessageCtx), before + 1);
}

TEST_F(VMIMMsgSinkWrapperTest, EachEventReachesItsNeighboursInOrder)
{
    const base::Date time(100);
    // Looked up once, outside the table, because the addition row passes the buddy object itself
    // and not its JID.
    auto bob = ptmanagers::messengerAdapter()->getBuddyByJID("bob@x");
    ASSERT_NE(bob, nullptr);
    struct Case {
        const char* what;
        std::function<void(VMIMMsgSinkWrapper&)> event;
        Lines lines;
        // The empty default lets a row leave the alert out, which then means that no alert may be
        // shown.
        std::string alert {};
    };
    // Group results come in pairs: an error gives only the alert, and 0 gives only the lines, the
    // chat window's before the panel's. That order is not general: for a group's information or a
    // presence change the panel is told first.
    const Case cases[] = {
        { "a group made with an error",
          [&](auto& b) { b.onMakeGroup(3, "owner", "group", time, "req"); }, {}, "Create group chat failed. Error:3" },
        { "a group made",
          [&](auto& b) { b.onMakeGroup(0, "owner", "group", time, "req"); },
          { "chat addCreatedGroupSession group|req|owner|0", "groupCreatedWithGroupId group|owner" } },
        { "a failed rename", [&](auto& b) { b.onModifyGroupName(4, "owner", "group", "name", time); }, {},
          "Change group chat name failed. Error:4" },
        { "a rename",
          [&](auto& b) { b.onModifyGroupName(0, "owner", "group", "name", time); },
          { "chat changeGroupChatNameWithId group|name", "changeGroupNameWithSessionID group|name" } },
        { "a failed deletion by the administrator",
          [&](auto& b) { b.onDeleteGroup(5, std::nullopt, "group", time); }, {}, "Leave group chat failed. Error:5" },
        { "a deletion", [&](auto& b) { b.onDeleteGroup(0, std::nullopt, "group", time); },
          { "chat removeSession group 2", "saveOrRemoveGroup group NO" } },
        { "a failed addition", [&](auto& b) { b.onAddedToGroup(1, "owner", "group", {}, time); }, {},
          "Add user to group chat failed. Error:1" },
        { "an addition",
          [&](auto& b) { b.onAddedToGroup(0, "owner", "group", { bob }, time); },
          { "chat addGroupUser bob@x group", "addUsersWithBuddies bob@x|group" } },
        { "a removal",
          [&](auto& b) { b.onRemovedFromGroup(0, "owner", "group", "bob@x", time); },
          { "chat removeGroupUser bob@x group", "removeUserWithJID bob@x|group" } },
        { "a group without an ID", [](auto& b) { b.onGroupInfoChangedWithId(""); }, {} },
        { "a group's information",
          [](auto& b) { b.onGroupInfoChangedWithId("g"); },
          { "onChatSessionUpdatedWithSessionId g", "chat updateUIWithSessionID g" } },
        { "a presence change",
          [](auto& b) { b.onBuddyInfoUpdated("bob@x", true); },
          { "updateFriend bob@x YES", "chat updateUserInfo bob@x YES", "posted kIM_UpdateInviteNotification" } },
        { "my presence", [](auto& b) { b.onMyPresenceChanged(); }, { "updateMyInfo me@x", "chat updateUserInfo me@x NO" } },
        { "the buddy list, and its rebuild half a second later",
          [this](auto& b) {
              // The rebuild waits for kRefreshDelay, so the row moves the clock itself. Without
              // that step the lines of the rebuild would be missing here.
              b.onBuddyListUpdated();
              advance(VMIMUserListEvents::kRefreshDelay);
          },
          { "updateSearchResult", "chat updateSearchResult", "cleanUpAllUesrContacts",
            "addGroup Favorites|Favorites||contacts|small|-1", "addTipToGroup Favorites", "setHasLargeGroup NO",
            "addGroup Contacts|Company Contacts||contacts|small|-1", "addGroup g3|Other Contacts|bob@x|contacts|small|-1",
            "fininshUpdateAllUserContacts" } },
        { "a search by key", [](auto& b) { b.onSearchBuddyByKey("ann", 0); },
          { "addSearchResultFromWeb ann|", "files addSearchResultFromWeb ann|", "posted kIM_SearchBuddyByKey" } },
        { "contact groups",
          [](auto& b) {
              // Three events in a row, each with its own line. onRemoveContact is given only a
              // JID, yet the panel is told a group as well: g3, the buddy group made in SetUp.
              b.onBuddyGroupsRemoved({ "g1", "g2" });
              b.onBuddyGroupMembersAdded("g3", { "bob@x" });
              b.onRemoveContact("c@x");
          },
          { "removeBuddyGroups g1,g2", "addGroup g3|Other Contacts|bob@x|contacts|small|-1",
            "removeuserFromBuddyGroup g3|c@x" } },
        { "a contact request", [](auto& b) { b.notifySubscribeRequest("j", "hi"); }, { "notifySubscribeRequest j|hi" } },
        { "the sessions, and the chats list half a second later",
          [this](auto& b) {
              // The list update is raised first but seen last: the single session is reported at
              // once, the chats list only when the delay is over. The two calls together give one
              // rebuild.
              b.onChatSessionListUpdated();
              b.onChatSessionUpdatedWithId("s1");
              advance(VMIMUserListEvents::kRefreshDelay);
          },
          { "onChatSessionUpdatedWithSessionId s1", kChatsList } },
        { "typing", [](auto& b) { b.onInputStateChanged("s1", 1); }, { "chat inputStatus 1 s1" } },
        { "history without a session", [](auto& b) { b.onHistoryReqComplete("r", "", 3, 0); }, {} },
        { "history without a request", [](auto& b) { b.onHistoryReqComplete("", "s", 3, 0); }, {} },
        { "file lists and encryption",
          [](auto& b) {
              // 9000000000 does not fit into 32 bits, whose unsigned limit is 4294967295, so the
              // expected line also shows that the last argument is not cut short on its way.
              b.onQuerySessionFilesResponse("s", "r", 0, { "f" }, 9000000000);
              b.onE2ESessionStateUpdate("s", 2);
              b.onFTSend("m", "s", 1);
              b.onPublicRoomSearchBackWithCount(4, 8);
          },
          { "chat onQuerySessionFilesResponse s r 0 f 9000000000", "chat onE2ESessionStateUpdate s 2",
            "chat fileUplaoded m s 1", "chat onPublicRoomSearchBackWithCount 4 8" } },
        { "data ready and a new JID",
          [](auto& b) {
              // Neither event may leave a line or an alert.
              b.onDataReady();
              b.onJIDUpdated();
          },
          {} },
    };
    for (const Case& c : cases) {
        // Emptied for each row, because all rows share one bridge and one log.
        log->lines.clear();
        c.event(*bridge);
        EXPECT_EQ(log->lines, c.lines) << c.what;
        EXPECT_EQ(alertShownAndClosed(), c.alert) << c.what;
    }
}

TEST_F(VMIMMsgSinkWrapperTest, MessagesReachTheChatWindowThroughTheChatManager)
{
    // The bridge is given only the IDs of chat, sender and message, so the message has to be in
    // the messenger's chat to be found. "nosuch" is not, and so never gets to the window.
    auto& chat = messenger().addSession("bob@x");
    chat.addMessage("m1").setAnswer(&IVelaMessage::GetSenderID, QorString("bob@x"));
    chatWindow->addSession("bob@x", true);
    // Opening the chat in the window may write lines; they are no part of this test.
    log->lines.clear();
    bridge->onMessageRecieved("bob@x", "bob@x", "m1");
    bridge->onMessageRecieved("bob@x", "bob@x", "nosuch");
    bridge->onSystemMessageReceive(nullptr);
    ASSERT_EQ(chatWindow->received.size(), 1u) << "only a message the chat has, and no nil one";
    EXPECT_EQ(chatWindow->received[0]->m_msgID, "m1");
}

// The chat manager shows nothing of uploads: a manager that writes them down
// in the root the bridge reaches.
TEST_F(VMIMMsgSinkWrapperTest, UploadEventsNeedARequestAndAWebIDToReachTheChatManager)
{
    auto uploads = std::make_shared<UploadsChatMgr>();
    installRootWith({ nullptr, nullptr, uploads, nullptr, nullptr });
    // The bridge is asked for after the root with the recording manager is in place, and through
    // the module's helper, which is the way the module itself holds it.
    auto made = ptmanagers::imMessageHelper()->imSinkWrapper();
    // Five calls give two lines. Progress needs a request ID; a finished upload needs both a
    // request ID and a web ID, so each of the two is left empty once. Of the numbers passed with
    // the progress, only the first, 5, is written down.
    made->onUploadFileProgressWithRequestID("", 5, 6, 7);
    made->onUploadFileProgressWithRequestID("r", 5, 6, 7);
    made->onUploadFileDoneWithRequestID("r", "", 0);
    made->onUploadFileDoneWithRequestID("", "w", 0);
    made->onUploadFileDoneWithRequestID("r", "w", 0);
    EXPECT_EQ(uploads->lines, (Lines { "progress r|5", "done r|w" }));
}

TEST_F(VMIMMsgSinkWrapperTest, NotificationsCarryTheEventUnderFixedKeys)
{
    // Passed to the bridge as a finished dictionary and expected back unchanged, unlike the other
    // rows, where the bridge builds the dictionary from its arguments.
    const base::Dictionary byOther { { "type", 1 }, { "fileID", "f" } };
    const base::Array found { base::Value("m1"), base::Value("m2") };
    struct Case {
        const char* name;
        std::function<void(VMIMMsgSinkWrapper&)> event;
        base::Dictionary userInfo;
    };
    // Missing and empty results differ: a search answered with nullopt has no key for its hits at
    // all, while empty MessageHits gives "messages" with an empty array. Argument order is no
    // guide to the keys: onFileDeleteFile takes the file before the request, and the message
    // context takes its list before the session.
    const Case cases[] = {
        { "kIM_UpdateInviteNotification", [](auto& b) { b.onBuddyInfoUpdated("j", true); },
          { { "jid", "j" }, { "isOnlyPreseceChanged", true } } },
        { "kIM_SearchFile_back", [](auto& b) { b.onFileSearchBackWithRequestID("r", 2, std::nullopt); },
          { { "requestID", "r" }, { "result", 2u } } },
        { "kIM_SearchMessage_back", [](auto& b) { b.onMessageSearchBackWithRequestID("r", 0, VMIMMsgSinkWrapper::MessageHits {}); },
          { { "requestID", "r" }, { "messages", base::Array {} }, { "result", 0u } } },
        { "kIM_SyncHistoryMessages_back", [](auto& b) { b.onHistoryReqComplete("r", "s", 3, 1); },
          { { "requestID", "r" }, { "sessionID", "s" }, { "count", 3 }, { "errorCode", 1 } } },
        { "kIM_Download_WebFile_progress", [](auto& b) { b.onDownloadProgressWithRequestID("r", "f", 50, 1024, 8); },
          { { "requestID", "r" }, { "fileID", "f" }, { "ratio", 50u }, { "size", 1024 }, { "speed", 8 } } },
        { "kIM_Download_WebFile_downloaded", [](auto& b) { b.onWebFileDownloadedWithRequsetID("r", "f", -1); },
          { { "requestID", "r" }, { "fileID", "f" }, { "result", -1 } } },
        { "kIM_FileDeleted", [](auto& b) { b.onFileDeleteFile("f", "r", 0); },
          { { "requestID", "r" }, { "fileID", "f" }, { "result", 0u } } },
        { "kIM_FileDeletedByOther", [&](auto& b) { b.onFileDeletedByOther(byOther); }, byOther },
        { "kIM_FileMessageDeleted", [](auto& b) { b.onFileMessageDeletedInSession("s", "m"); },
          { { "sessionID", "s" }, { "messageID", "m" } } },
        { "kIM_MessageContext_back", [](auto& b) { b.onMessageContextBackWithRequestID("r", { "m1", "m2" }, "s"); },
          { { "requestID", "r" }, { "sessionID", "s" }, { "array", found } } },
        { "kIM_JoinPublicRoom_back", [](auto& b) { b.OnJoinRoom("room", 4); }, { { "roomID", "room" }, { "result", 4 } } },
    };
    for (const Case& c : cases) {
        // Only what this row posts may be found below, so the notifications of earlier rows go
        // first.
        notes->clear();
        c.event(*bridge);
        EXPECT_EQ(onlyInfo(c.name), c.userInfo) << c.name;
    }
}

TEST_F(VMIMMsgSinkWrapperTest, AMeetingCallFromChatIsPostedWithItsInvitation)
{
    const InvitationItem item {};
    const auto invitation = VPInvitationItemAdapter::initWithInvitationItem(&item);
    bridge->onCallReceived("s", "j", invitation);
    const auto posted = notes->last("Noti_IMCmd_Invitation");
    // The notification is optional and is read through the pointer operator next, so the test has
    // to stop here if none was posted.
    ASSERT_TRUE(posted.has_value());
    // The invitation object itself travels under "param"; the session and the JID given to the
    // call are not posted.
    EXPECT_EQ(posted->userInfo(), (base::Dictionary { { "param", invitation } }));
    EXPECT_EQ(log->lines, Lines { "posted Noti_IMCmd_Invitation" }) << "neither the panel nor the chat window hears of it";
}

TEST_F(VMIMMsgSinkWrapperTest, EventsFromAnotherThreadAreHandledOnTheMainThreadInOrder)
{
    // The three calls are made one after the other on a single thread, which gives them a definite
    // order to be checked later.
    std::thread messengerThread([this] {
        bridge->onConnectRetrurn(0);
        bridge->onBuddyInfoUpdated("bob@x", false);
        bridge->onGroupInfoChangedWithId("g");
    });
    // Joining first makes sure that all three events have been raised, and that the log is not
    // read while the other thread could still be running.
    messengerThread.join();
    EXPECT_TRUE(log->lines.empty()) << "nothing runs on the messenger's thread";
    // Not only the lines but also the bridge's own state waits for the main thread: the type is
    // still 0 although the success was already reported.
    EXPECT_EQ(bridge->connectType(), 0u);
    // Runs what was queued, on the test's thread. The lines then follow in the order of the calls,
    // and the connection counts as made.
    runLoop().runPending();
    EXPECT_EQ(log->lines, concat({ kFirstSuccess,
                                   { "updateFriend bob@x NO", "chat updateUserInfo bob@x NO",
                                     "posted kIM_UpdateInviteNotification", "onChatSessionUpdatedWithSessionId g",
                                     "chat updateUIWithSessionID g" } }));
    EXPECT_EQ(bridge->connectType(), 1u);
}

TEST_F(VMIMMsgSinkWrapperTest, EventsQueuedForABridgeThatIsGoneAreDropped)
{
    // Raised from another thread on purpose: on the main thread the event would be handled at once
    // and there would be nothing left in the queue.
    std::thread([this] { bridge->onBuddyInfoUpdated("bob@x", false); }).join();
    // The helper and the fixture each refer to the bridge, so both have to let go before the queue
    // runs; with one reference left the bridge would still be there to handle the event.
    ptmanagers::imMessageHelper()->cleanup();
    bridge.reset();
    // The queued event now finds no bridge. It must neither reach a neighbour nor post anything,
    // so the log stays empty.
    runLoop().runPending();
    EXPECT_TRUE(log->lines.empty());
}

} // namespace
} // namespace ptui::test
