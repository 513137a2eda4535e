// The meeting's chat manager: what a received message does (stored, counted
// while the chat hides, tipped, spoken, listed), the tip's words, the unread
// counts and the default recipient.
#include "ChatMeetingTestSupport.h"

#include <tuple>

#include "VCommonUI/VMChatTextView.h"
#include "business/IQorConfContext.h"
#include "chat/VPConfChatTipView.h"
#include "sim/SimConfStatus.h"
#include "ui/Application.h"
#include "ui/Window.h"
#include "video/VPAvatarImageHelper.h"

namespace confui::test {
namespace {

// Fixture for the tests of the chat manager. Its helpers read what the user would see, the tip in
// a visible window and the text of the chat list, so the tests can check the effect on screen
// beside the manager's own counts.
class VPConfChatMgrTest : public ChatMeetingTest {
protected:
    // The chat tip the toolbar shows, wherever its window is.
    static std::shared_ptr<VPConfChatTipView> shownTip()
    {
        // Windows that are not visible are skipped, so a tip view that exists in a hidden window
        // does not count as shown. The first match is returned, and null means no tip is on
        // screen.
        for (const auto& window : ui::Application::sharedApplication()->windows())
            if (window->isVisible())
                if (auto tip = findView<VPConfChatTipView>(window))
                    return tip;
        return nullptr;
    }
    static std::string listed() { return managers::chatMgr()->chatInMeetingWindowController()->textView()->string(); }
};

// Follows one message through its effects. The chat is neither docked nor on screen here, so the
// message has to raise the counts and bring up the tip as well as being stored.
TEST_F(VPConfChatMgrTest, AMessageWhileTheChatHidesIsKeptCountedTippedSpokenAndListed)
{
    ready();
    receive("m1", text(kAnn, "Ann", "hello"));

    // A hard stop, because front() further down must not be called on an empty list.
    ASSERT_EQ(chat()->chats().size(), 1u);
    EXPECT_EQ(chat()->unread(), 1);
    // The map's key is the sender's id written in decimal, so one message from kAnn gives "17"
    // with a count of 1.
    EXPECT_EQ(chat()->unreadDic(), (std::map<std::string, int32_t> { { "17", 1 } }));
    auto tip = shownTip();
    ASSERT_NE(tip, nullptr) << "the toolbar shows the chat tip";
    // A recipient id of 0 addresses everyone, which is why the title ends in "Everyone".
    EXPECT_EQ(std::tuple(tip->name(), tip->message(), tip->fromUserId(), tip->toUserId()),
              std::tuple(std::string("From Ann to Everyone"), std::string("hello"), kAnn, 0));
    EXPECT_EQ(chat()->chats().front()->photoURL(), VPAvatarImageHelper::getUserAvatarPathByUser(kAnn));
    EXPECT_TRUE(wasSpoken("Ann to everyone: hello"));
    EXPECT_NE(listed().find("hello"), std::string::npos) << "the chat window lists it";
}

// Runs three chat states through one manager. A collapsed chat counts the message as unread though
// it is docked, an expanded one does not, and with chat off the message is neither stored, counted
// nor spoken.
TEST_F(VPConfChatMgrTest, WhereTheChatShowsDecidesWhetherAMessageCountsAndTips)
{
    struct Case {
        const char* where;
        bool docked;
        bool collapsed;
        bool chatOff;
        size_t kept;
        int32_t unread;
        bool spoken;
    };
    const Case cases[] = {
        { "docked and expanded", true, false, false, 1, 0, true },
        { "docked and collapsed", true, true, false, 1, 1, true },
        { "chat off for the meeting", false, false, true, 0, 0, false },
    };
    ready();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // a section collapses only beside another
        content->arrange({ .plistIn = c.collapsed, .chatIn = c.docked, .chatCollapsed = c.collapsed });
        confApp().confContext().answers().set(&IQorConfContext::IsChatOff, c.chatOff);
        // Messages pile up from case to case, so the check compares growth. The first case goes
        // from 0 to 1 and the second from 1 to 2, both a growth of 1.
        const size_t before = chat()->chats().size();
        // The unread count and the spoken strings carry over between cases too, and are cleared so
        // that a result can only come from this case's message.
        chat()->setUnread(0);
        VMSpeecher::clearSpokenStrings();
        receive(std::string("m-") + c.where, text(kAnn, "Ann", "hi"));
        EXPECT_EQ(chat()->chats().size() - before, c.kept);
        EXPECT_EQ(chat()->unread(), c.unread);
        EXPECT_EQ(wasSpoken("Ann to everyone: hi"), c.spoken);
    }
}

TEST_F(VPConfChatMgrTest, AnIdTheConferenceDoesNotKnowAppendsNothing)
{
    ready();
    // The callback carries just an id. It is raised directly instead of through receive(), so no
    // message contents stand behind the id and the manager has nothing to append, count or speak.
    layer().raise(&IQorConfUIAPI::OnChatMessage, Qor::CStringT<char>("nobody-knows-this"));
    EXPECT_TRUE(chat()->chats().empty());
    EXPECT_EQ(chat()->unread(), 0);
    EXPECT_TRUE(spoken().empty());
}

// Checks the three wordings made from one record: the tip's title, its description and the spoken
// sentence. They differ on purpose in the table: a message to Bob and all panelists names Bob in
// the title but is spoken as "to everyone", because the listener is not Bob.
TEST_F(VPConfChatMgrTest, TitlesAndSpeechFollowTheAddressing)
{
    struct Case {
        const char* what;
        Contents message;
        std::string title;
        std::string description;
        std::string speech;
    };
    // The fourth argument is the message type: in this table 1 goes to all panelists, 2 to one
    // user and all panelists, and 3 privately to one user. The receiver's id and name follow it.
    auto toMe = text(kAnn, "Ann", "psst", 2, kLocalUserId, "Me");
    auto toBob = text(kAnn, "Ann", "fyi", 2, kBob, "Bob");
    auto privately = text(kAnn, "Ann", "secret", 3, kLocalUserId, "Me");
    auto file = text(kAnn, "Ann", "", 1, 1);
    // A file message has an empty body here, so the description must come from fixed wording,
    // which depends on whether the file was shared with the group or sent privately.
    file.isFile = true;
    auto privateFile = text(kAnn, "Ann", "", 3, kLocalUserId, "Me");
    privateFile.isFile = true;
    const Case cases[] = {
        { "to all panelists", text(kAnn, "Ann", "hi", 1, 1), "From Ann to All Panelists", "hi", "Ann to everyone: hi" },
        { "to me and all panelists", toMe, "From Ann to Me, All Panelists", "psst", "Ann to me: psst" },
        { "to Bob and all panelists", toBob, "From Ann to Bob, All Panelists", "fyi", "Ann to everyone: fyi" },
        { "privately to me", privately, "From Ann to Me (Privately)", "secret", "Ann to me: secret" },
        { "a file to all panelists", file, "Ann", "Shared a file in the meeting.", "Ann to everyone: Shared a file in the meeting." },
        { "a private file", privateFile, "Ann", "Sent you a file.", "Ann to me: Sent you a file." },
    };
    ready();
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VMSpeecher::clearSpokenStrings();
        // The running index gives the messages the ids t0 to t5, so no case repeats an earlier id.
        receive("t" + std::to_string(index++), c.message);
        // New records are appended, so the last one belongs to the message just received.
        const auto& record = *chat()->chats().back();
        EXPECT_EQ(VPConfChatMgr::tipTitle(record), c.title);
        EXPECT_EQ(VPConfChatMgr::tipDescription(record), c.description);
        // On failure the last spoken sentence is printed, guarded because back() on an empty list
        // is undefined.
        EXPECT_TRUE(wasSpoken(c.speech)) << (spoken().empty() ? "" : spoken().back());
    }
}

TEST_F(VPConfChatMgrTest, ATextTheUserSentIsSpokenWithoutItsBodyAndNotCounted)
{
    ready();
    auto mine = text(kLocalUserId, "Me", "see you");
    // The sender id alone does not mark the message as the user's own in this set-up; the flag is
    // set explicitly.
    mine.selfSend = true;
    receive("mine", mine);
    // The whole list is compared, so exactly one sentence may be spoken, and the text "see you"
    // must not appear in it.
    EXPECT_EQ(spoken(), std::vector<std::string> { "Your message was sent to everyone" });
    EXPECT_EQ(chat()->unread(), 0);
    EXPECT_EQ(chat()->chats().size(), 1u);
}

TEST_F(VPConfChatMgrTest, TheDefaultRecipientIsTheSenderOfAnUnreadPrivateMessageElseTheGroupOfTheMeetingKind)
{
    struct Case {
        const char* what;
        bool webinar;
        int32_t lastType;
        int32_t expected;
    };
    const Case cases[] = {
        { "private in a meeting", false, 3, kBob },
        { "public in a webinar", true, 0, 1 },
        { "public in a meeting", false, 0, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The meeting is set up once, in the first pass. Later passes reuse the controller and
        // change the webinar flag only.
        if (!controller)
            ready(c.webinar);
        // The flag must be set before onConfReady(), so that the manager starts this case with the
        // right kind of meeting.
        confApp().confContext().flags().webinar = c.webinar;
        chat()->onConfReady();
        receive(std::string("d-") + c.what, text(kBob, "Bob", "hey", c.lastType, c.lastType == 3 ? kLocalUserId : 0));
        // Passing -1 names no user and leaves the choice to the manager: kBob after his private
        // message, 1 in a webinar, 0 in a meeting.
        chat()->selectChatUser(-1);
        EXPECT_EQ(controller->selectID(), c.expected);
    }
}

TEST_F(VPConfChatMgrTest, TwoIdsOfOneUserCountUnderOneKey)
{
    ready();
    // The link must exist before the messages arrive. Both then count under kAnn's key "17",
    // giving 2 there and no entry for "99", while a lookup by 99 still finds the 2.
    confApp().confStatus().linkSameUser(kAnn, 99);
    receive("a1", text(kAnn, "Ann", "one"));
    receive("a2", text(99, "Ann", "two"));
    EXPECT_EQ(chat()->unreadDic(), (std::map<std::string, int32_t> { { "17", 2 } }));
    EXPECT_EQ(chat()->getUnreadWithFriendId(99), 2);
    EXPECT_EQ(chat()->unread(), 2);
}

TEST_F(VPConfChatMgrTest, TheChatWindowBecomingKeyClearsEveryCount)
{
    ready();
    receive("b1", text(kAnn, "Ann", "one"));
    receive("b2", text(kBob, "Bob", "two"));
    // Makes sure there is something to clear; without two counted senders the zero checks at the
    // end would prove nothing.
    ASSERT_EQ(chat()->unread(), 2);
    ASSERT_EQ(chat()->unreadDic().size(), 2u);
    auto window = chat()->chatInMeetingWindowController()->window();
    // The delegate method is called directly, so the test does not depend on the window really
    // gaining key status.
    chat()->chatInMeetingWindowController()->windowDidBecomeKey(*window);
    EXPECT_EQ(chat()->unread(), 0);
    EXPECT_TRUE(chat()->unreadDic().empty());
}

TEST_F(VPConfChatMgrTest, SavingIsOffOnlyWhenTheMeetingSaysSo)
{
    ready();
    EXPECT_FALSE(chat()->isSaveChatOff());
    confApp().confContext().answers().set(&IQorConfContext::IsSaveChatOff, true);
    EXPECT_TRUE(chat()->isSaveChatOff());
    // Two calls must have led to two questions, so the answer is not cached and a change during
    // the meeting takes effect at once. The count is taken before the context is removed below.
    EXPECT_EQ(calls().count(&IQorConfContext::IsSaveChatOff), 2u) << "asked afresh each time";
    confApp().setPartAvailable(sim::ConfPart::ConfContext, false);
    EXPECT_FALSE(chat()->isSaveChatOff()) << "no meeting context: NO";
}

} // namespace
} // namespace confui::test
