// A chat pane taking messages into its live list: the filters, following the
// end, the unread count and its pill, revokes, deletions and the date lines
// after midnight.
#include "chatview/tests/ChatPaneReceiveTestSupport.h"

#include <functional>

#include "VCommonUI/VPBundleHelper.h"

namespace ptui::test {
namespace {

using IDs = std::vector<std::string>;

class ChatPaneReceiveTest : public ChatPaneMessagesTest { };

TEST_F(ChatPaneReceiveTest, EachMessageIsListedOnceAndOfflineOnesOnlyWhenNewer)
{
    struct Case {
        const char* name;
        std::function<void(ChatPaneReceiveTest&)> receive;
        IDs listed;
    };
    const Case cases[] = {
        { "the same ID twice",
          [](ChatPaneReceiveTest& t) {
              t.pane->receiveMessage(t.simMessage("a1"), true, true);
              t.pane->receiveMessage(t.pane->getChatSession()->getMessageByID("a1"), true, true);
          },
          { "a1" } },
        { "offline: older than the newest dropped, newer added",
          [](ChatPaneReceiveTest& t) {
              t.pane->receiveMessage(t.simMessage("b1", Sim().serverTimeOf(100)), true, true);
              t.pane->receiveMessage(t.simMessage("old", Sim().offlineAt(50)), true, true);
              t.pane->receiveMessage(t.simMessage("new", Sim().offlineAt(150)), true, true);
          },
          { "b1", "new" } },
        { "type 99 and a message without ID",
          [](ChatPaneReceiveTest& t) {
              t.pane->receiveMessage(t.simMessage("t99", Sim().ofType(99)), true, true);
              auto nameless = t.simMessage("c2");
              nameless->m_msgID.reset();
              t.pane->receiveMessage(nameless, true, true);
              t.pane->receiveMessage(nullptr, true, true);
              t.pane->receiveMessage(t.simMessage("c3"), true, true);
          },
          { "c3" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openPane();
        c.receive(*this);
        EXPECT_EQ(listedIDs(), c.listed);
        EXPECT_EQ(pane->messageCount(), c.listed.size());
    }
}

TEST_F(ChatPaneReceiveTest, TheUsersOwnTextIsFollowedToTheEndEvenWhenScrolledUp)
{
    fill(60);
    scrollToTop();
    ASSERT_FALSE(showsTheEnd());

    // Someone else's message leaves the view where the user put it.
    pane->receiveMessage(simMessage("bob-1", Sim().at(100)), true, true);
    EXPECT_FALSE(showsTheEnd());
    // The user's own system line too, while the list is not at its end.
    pane->receiveMessage(simMessage("sys-1", Sim().from(kMe).ofType(20).at(101)), true, false);
    EXPECT_FALSE(showsTheEnd());
    // The user's own text is followed.
    pane->receiveMessage(simMessage("me-1", Sim().from(kMe).at(102)), true, false);
    EXPECT_TRUE(showsTheEnd());

    // At its end, the user's own system line is followed as well.
    scrollToTop();
    list().setShouldAutoScroll(true);
    pane->receiveMessage(simMessage("sys-2", Sim().from(kMe).ofType(20).at(103)), true, false);
    EXPECT_TRUE(showsTheEnd());
}

TEST_F(ChatPaneReceiveTest, MessagesOutOfViewAreCountedOnThePillKeepingItsRightEdge)
{
    fill(60);
    host->current = "someone-else";
    scrollToTop();
    auto& pill = *pane->newMessageRemindView();
    ASSERT_TRUE(pill.isHidden());
    const double rightEdge = pill.frame().maxX();

    // Not counted: the messenger said it is not unread news.
    pane->receiveMessage(simMessage("quiet", Sim().at(100)), true, false);
    EXPECT_EQ(pane->unreadMessage(), 0u);

    pane->receiveMessage(simMessage("news", Sim().at(101)), true, true);
    EXPECT_EQ(pane->unreadMessage(), 1u);
    EXPECT_FALSE(pill.isHidden());
    EXPECT_FALSE(pill.isMentioned());
    EXPECT_EQ(pill.unreadMessage(), 1u);
    EXPECT_DOUBLE_EQ(pill.frame().width(), pill.getStringWidth());
    EXPECT_DOUBLE_EQ(pill.frame().maxX(), rightEdge);
    // The user's own message is never counted.
    pane->receiveMessage(simMessage("mine", Sim().from(kMe).at(102)), false, true);
    EXPECT_EQ(pane->unreadMessage(), 1u);

    // Catching up hides the pill and tells the session.
    const size_t told = calls().count(&IVelaChatSession::CleanUnreadMessageCount);
    pane->cleanUpUnreadMessages();
    EXPECT_EQ(pane->unreadMessage(), 0u);
    EXPECT_TRUE(pill.isHidden());
    EXPECT_EQ(calls().count(&IVelaChatSession::CleanUnreadMessageCount), told + 1);
}

TEST_F(ChatPaneReceiveTest, ThePillPointsToAMentionUntilItIsSeenThenCountsWhatIsLeft)
{
    fill(60);
    scrollToTop();
    auto& pill = *pane->newMessageRemindView();
    // A mention of the user arrived out of view (the sending side sets mention mode).
    pill.setIsMentioned(true);
    pill.setIsMentionedMe(true);
    pill.setHidden(false);
    pane->setAtMeMessageID(std::string("m55"));
    pane->setUnreadMessage(2);

    pane->checkRemindInfoView();
    EXPECT_FALSE(pill.isUp()) << "the mention lies below what is in view";
    pane->checkAtMeNotification();
    EXPECT_TRUE(pill.isMentioned()) << "not seen yet";

    list().scrollRangeToVisible(list().findMessageRangeWithMessageID("m55"));
    pane->checkAtMeNotification();
    EXPECT_FALSE(pill.isMentioned());
    EXPECT_FALSE(pill.isMentionedMe());
    EXPECT_FALSE(pill.isHidden());
    EXPECT_EQ(pill.unreadMessage(), 2u);
    EXPECT_FALSE(pane->atMeMessageID());

    // In count mode a click goes to the end and catches up.
    pane->newMessageReceivedViewClicked(pill);
    EXPECT_TRUE(showsTheEnd());
    EXPECT_EQ(pane->unreadMessage(), 0u);
    EXPECT_TRUE(pill.isHidden());

    // A click on a mention that is gone from the list hides the pill.
    pill.setIsMentioned(true);
    pill.setHidden(false);
    pane->setAtMeMessageID(std::string("deleted"));
    pane->newMessageReceivedViewClicked(pill);
    EXPECT_TRUE(pill.isHidden());
    EXPECT_FALSE(pill.isMentioned());
    EXPECT_FALSE(pane->atMeMessageID());
}

TEST_F(ChatPaneReceiveTest, AFailedSendIsShownAndADeletedFileMessageGoes)
{
    fill(2);
    // The user's message was shown as it went out, then its send failed.
    auto failed = simMessage("f1", Sim().from(kMe).at(10));
    pane->receiveMessage(failed, true, false);
    failed->m_msgState = 3;
    pane->messageSendFailed(failed);
    EXPECT_FALSE(list().getRecsendCellByID("f1", false)) << "only state 4 is a failed send";
    failed->m_msgState = 4;
    pane->messageSendFailed(failed);
    EXPECT_TRUE(list().getRecsendCellByID("f1", false));

    auto deleted = [&](const char* sessionID, const char* messageID) {
        pane->onFileMessageDeleted(base::Notification(
            "kIM_FileMessageDeleted", {}, base::Dictionary { { "sessionID", sessionID }, { "messageID", messageID } }));
    };
    deleted("other@x", "m0");
    deleted(kSession, "");
    EXPECT_EQ(listedIDs(), (IDs { "m0", "m1", "f1" }));
    deleted(kSession, "m0");
    EXPECT_EQ(listedIDs(), (IDs { "m1", "f1" }));
    EXPECT_FALSE(pane->allMessageID().contains("m0"));
}

// The revoke names a message by its XMPP guid; the list knows it by its
// message ID. The simulated messenger gives the two apart (a message carries
// the ID it is added with and a guid only when one is set), as the messaging
// layer's recall event does (its message ID and guid are separate fields).
TEST_F(ChatPaneReceiveTest, ARevokeRemovesTheMessageFromBothListsAndAFailedOneOfMineIsTold)
{
    pane->receiveMessage(simMessage("m1", Sim().withGuid("guid-1")), true, true);
    pane->receiveMessage(simMessage("m2", Sim().at(1).withGuid("guid-2")), true, true);
    pane->setShowMessageType(VMChatViewController::kShowHistoryPages);
    pane->historyTextView()->addMessage(pane->getChatSession()->getMessageByID("m1"));
    auto revoke = [&](const char* owner, const char* guid, int32_t result) {
        pane->onMessageRevoked(base::Notification("kIM_RecallMessage", {},
                                                  base::Dictionary { { "sessionID", kSession },
                                                                     { "owner", owner },
                                                                     { "xmppGuid", guid },
                                                                     { "result", result } }));
    };

    revoke(kBob, "guid-1", 1);
    EXPECT_EQ(listedIDs(), IDs { "m2" });
    EXPECT_FALSE(pane->historyTextView()->findMessageRangeWithMessageID("m1").found());
    EXPECT_EQ(pane->messageCount(), 1u);

    // Failed: on someone else's message nothing shows; on mine a local notice.
    revoke(kBob, "guid-2", 0);
    revoke(kMe, "", 0);
    EXPECT_EQ(listedIDs(), IDs { "m2" });
    revoke(kMe, "guid-2", 0);
    EXPECT_EQ(listedIDs(), (IDs { "m2", "temp_0" }));
    EXPECT_NE(list().string().find(VPBundleHelper::localizedString("LN_IM_Delete_Failed_30533")), std::string::npos);
}

TEST_F(ChatPaneReceiveTest, AfterMidnightTodaysDateLineReadsAsItsDate)
{
    pane->receiveMessage(simMessage("older", Sim().at(-3 * 86400)), true, true);
    pane->receiveMessage(simMessage("today", Sim().at(0)), true, true);
    const std::string today = VMDateAdditions::stringWithPattern(base::Date::now(), "MM/dd/yyyy");
    const std::string older = VMDateAdditions::stringWithPattern(base::Date(m_start - 3 * 86400), "MM/dd/yyyy");
    ASSERT_NE(list().string().find("Today\u2029"), std::string::npos);

    pane->updateDateStringAfterOneDayPast("");
    EXPECT_NE(list().string().find("Today\u2029"), std::string::npos);

    pane->updateDateStringAfterOneDayPast(today);
    const std::string text = list().string();
    EXPECT_EQ(text.find("Today"), std::string::npos);
    EXPECT_NE(text.find(today + "\u2029"), std::string::npos);
    EXPECT_NE(text.find(older + "\u2029"), std::string::npos);
    EXPECT_EQ(listedIDs(), (IDs { "older", "today" }));
}

} // namespace
} // namespace ptui::test
