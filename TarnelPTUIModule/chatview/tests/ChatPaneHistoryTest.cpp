// The history pages, closing the history area, and the chat alerts' answers.
#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VCommonUI/VMChatPaneControls.h"
#include "business/IVelaBuddy.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaMessenger.h"
#include "business/ITNPTAppMeetingAPI.h"
#include "chatview/tests/ChatPaneHistoryTestSupport.h"
#include "core/VMMessageAdapter.h"
#include "messaging/VMChatGroupListInfo.h"
#include "sim/SimGroup.h"
#include "ui/ScrollView.h"

namespace ptui::test {
namespace {

// "m<first>" .. "m<last>".
std::vector<std::string> storedIDs(int first, int last)
{
    // Both ends are included, so storedIDs(0, 0) is just "m0" and storedIDs(70, 119) has 50
    // entries. A last below first gives an empty list.
    std::vector<std::string> made;
    for (int i = first; i <= last; ++i)
        made.push_back("m" + std::to_string(i));
    return made;
}

// JID, friend ID and name are all the one string, so an expectation can name a member by the JID
// alone.
std::shared_ptr<VPFriend> invitee(const std::string& jid)
{
    auto user = VPFriend::init();
    user->setJID(jid);
    user->setFriendId(jid);
    user->setFriendName(jid);
    return user;
}

// Pages hold 50 entries and are filled from the newest message back, so the remainder lands on the
// oldest page: 120 messages give 50, 50 and 20. The current page counts from the newest page,
// while the label counts from the oldest. Page 1 of 3 therefore reads "3 / 3", and page 3 reads "1
// / 3".
TEST_F(ChatPaneHistoryTest, StoredMessagesArePagedNewestPageFirst)
{
    struct Page {
        std::vector<std::string> shown;
        std::string label;
    };
    // The pages must be listed as the older button reaches them, because the loop below uses the
    // position in this list both as the expected page number and as the number of clicks.
    struct Case {
        const char* name;
        int stored;
        bool localStorage;
        std::vector<Page> pages; // newest first
    };
    // 50 and 51 sit on either side of the page boundary. With local storage on, 50 messages
    // already need a second page, because the separator is entry 51.
    const Case cases[] = {
        { "120 messages", 120, false, { { storedIDs(70, 119), "3 / 3" }, { storedIDs(20, 69), "2 / 3" }, { storedIDs(0, 19), "1 / 3" } } },
        { "exactly one page", 50, false, { { storedIDs(0, 49), "1 / 1" } } },
        { "one message more", 51, false, { { storedIDs(1, 50), "2 / 2" }, { storedIDs(0, 0), "1 / 2" } } },
        // The separator is the oldest entry and takes a place on its page.
        { "local storage on", 50, true, { { storedIDs(0, 49), "2 / 2" }, { {}, "1 / 2" } } },
    };
    // Each case opens a session of its own ("c0@x", "c1@x" and so on), so messages stored for one
    // case are not counted in the next.
    int chat = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set on every pass, also to nullopt, so that one case's retention does not carry over. It
        // has to come before the history is loaded, since that is when the separator is expected
        // in the list.
        messenger().setRetention(c.localStorage ? std::optional(std::array<int64_t, 3> { 0, 6, 0 }) : std::nullopt);
        openChat("c" + std::to_string(chat++) + "@x");
        store(c.stored);
        openHistory();
        // Asserted rather than expected: with another page count, the clicks and labels checked
        // below would all be off.
        ASSERT_EQ(pane->pageCount(), int64_t(c.pages.size()));
        // The front of the history messages is the oldest entry. The comparison works both ways:
        // the separator must be there with local storage on and must be absent with it off.
        EXPECT_EQ(pane->historyMessages().front()->m_msgType == VMChatViewController::kLocalNoticeType, c.localStorage);
        EXPECT_TRUE(pane->cleanHistoryButton()->isEnabled());
        for (size_t p = 0; p < c.pages.size(); ++p) {
            SCOPED_TRACE("page " + std::to_string(p + 1));
            // Loading the history already shows the newest page, so the first pass checks it
            // without a click. Each later pass moves one page towards the oldest.
            if (p > 0)
                pane->previewButton()->performClick();
            EXPECT_EQ(pane->currentpage(), int64_t(p + 1));
            std::vector<std::string> shown = historyIDs();
            // The separator's ID is not one of the "m" IDs and is not known to the table, so its
            // page is listed there as empty and checked against the message itself.
            if (c.localStorage && p + 1 == c.pages.size()) {
                ASSERT_EQ(shown.size(), 1u);
                EXPECT_EQ(shown[0], *pane->historyMessages().front()->m_msgID) << "only the separator";
            } else {
                EXPECT_EQ(shown, c.pages[p].shown);
            }
            EXPECT_EQ(pageLabel(), c.pages[p].label);
            const bool oldest = p + 1 == c.pages.size();
            const bool newest = p == 0;
            // The order is oldest, older, newer, newest. A single page is the oldest and the
            // newest at once, so all four buttons are off.
            EXPECT_EQ(pageButtonsEnabled(), (std::vector<bool> { !oldest, !oldest, !newest, !newest }));
        }
        // From the oldest page, one press must go straight to the newest one. With a single page
        // the view is there already, so the expectations hold in that case too.
        pane->endButton()->performClick();
        EXPECT_EQ(pane->currentpage(), 1);
        EXPECT_EQ(historyIDs(), c.pages[0].shown) << "the newest page again";
    }
}

TEST_F(ChatPaneHistoryTest, PageButtonsMoveOnePageOrToEitherEndAndStopThere)
{
    store(160); // 4 pages: m110.., m60.., m10.., m0..m9
    openHistory();
    // One press goes from page 1 to page 4, which holds the 10 messages left over after three full
    // pages.
    pane->topButton()->performClick();
    EXPECT_EQ(historyIDs(), storedIDs(0, 9));
    EXPECT_EQ(pageLabel(), "1 / 4");
    // The handler is called directly because the button is disabled on this page. This checks the
    // handler's own limit rather than the button's state.
    pane->onPreviewPage(); // past the oldest page: stays there
    EXPECT_EQ(pane->currentpage(), 4);
    EXPECT_EQ(historyIDs(), storedIDs(0, 9));
    // Going newer lowers the current page from 4 to 3 and raises the label from "1 / 4" to "2 /
    // 4".
    pane->nextButton()->performClick();
    EXPECT_EQ(historyIDs(), storedIDs(10, 59));
    EXPECT_EQ(pageLabel(), "2 / 4");
    pane->endButton()->performClick();
    pane->onNextPage(); // past the newest page: stays there
    EXPECT_EQ(pane->currentpage(), 1);
    EXPECT_EQ(historyIDs(), storedIDs(110, 159));
    EXPECT_EQ(pageLabel(), "4 / 4");
}

TEST_F(ChatPaneHistoryTest, AnEmptyHistoryHasOnePageAndNothingToPress)
{
    // Nothing is stored here. The page count is still 1 and not 0, so the label stays meaningful
    // and both ends are the same page.
    openHistory();
    EXPECT_EQ(pane->pageCount(), 1);
    EXPECT_EQ(pageLabel(), "1 / 1");
    EXPECT_EQ(pageButtonsEnabled(), (std::vector<bool> { false, false, false, false }));
    EXPECT_FALSE(pane->cleanHistoryButton()->isEnabled());
    EXPECT_TRUE(historyIDs().empty());
}

TEST_F(ChatPaneHistoryTest, HiddenAndMissingMessagesStayOutOfTheHistoryList)
{
    store(2);
    openHistory();
    // Null is a valid argument and adds nothing.
    pane->addMessageToHistory(nullptr);
    auto hidden = VMMessageAdapter::init();
    // The hidden message has an ID of its own, so it would show up in historyIDs() if it were
    // listed. Only its type keeps it out.
    hidden->m_msgID = "hidden";
    hidden->m_msgType = VMChatViewController::kHiddenHistoryType;
    pane->addMessageToHistory(hidden);
    EXPECT_EQ(historyIDs(), storedIDs(0, 1));
}

TEST_F(ChatPaneHistoryTest, ClosingShowsTheConversationAgainFromPagesAndFromTheJumpView)
{
    store(3);
    // The view has to be in the window before the focus checks below, since a window's first
    // responder is one of its own views.
    host->window()->contentView()->addSubview(pane->view());
    // The pages come first so that their geometry is checked before any jump view was shown. The
    // second pass only switches the type to the jump view; no jump is requested.
    for (uint64_t shown : { VMChatViewController::kShowHistoryPages, VMChatViewController::kShowJumpTo }) {
        SCOPED_TRACE(shown);
        openHistory();
        pane->setShowMessageType(shown);
        const ui::ScrollViewRef& scroll = pane->historyScrollView();
        if (shown == VMChatViewController::kShowHistoryPages) {
            EXPECT_EQ(scroll->frame().origin.y, 36) << "the pages' geometry from the start";
            // 36 points stay free at either end: in an area 400 high, the list runs from 36 to 364
            // and is 328 high.
            EXPECT_EQ(scroll->frame().height(), scroll->superview()->frame().height() - 72);
        }
        // A frame that neither view uses shows whether closing lays the list out again. It does so
        // from the jump view, while from the pages the height of 10 stays.
        scroll->setFrame(ui::Rect(0, 0, scroll->frame().width(), 10));
        // The focus is moved to the history text first, so that finding it in the input box
        // afterwards is the work of closing.
        host->window()->makeFirstResponder(pane->historyTextView());
        // The hover state is set by hand, because a programmatic click involves no mouse. Closing
        // has to reset it, or the button would look hovered the next time it shows.
        pane->closeButton()->setHovered(true);
        pane->closeButton()->performClick();
        EXPECT_EQ(pane->showMessageType(), VMChatViewController::kShowConversation);
        // openHistory() selected tab 1; the conversation is tab 0.
        EXPECT_EQ(pane->mainTabView()->indexOfTabViewItem(pane->mainTabView()->selectedTabViewItem().get()), 0);
        EXPECT_TRUE(pane->historyMessages().empty());
        EXPECT_TRUE(historyIDs().empty());
        EXPECT_FALSE(pane->closeButton()->hovered());
        EXPECT_EQ(host->window()->firstResponder(), pane->inputTextView());
        const double area = scroll->superview()->frame().height();
        if (shown == VMChatViewController::kShowJumpTo) {
            EXPECT_EQ(scroll->frame().origin.y, 36) << "the pages' geometry again";
            EXPECT_EQ(scroll->frame().height(), area - 72);
        } else {
            EXPECT_EQ(scroll->frame().height(), 10) << "the pages keep their geometry";
        }
    }
}

// ---- Clearing the history ----

TEST_F(ChatPaneHistoryTest, ConfirmingClearEmptiesBothListsAndLeavesANoticeOnlyInAOneToOneChat)
{
    // The group has to exist before its pane is opened, because openChat() adds a session only for
    // a one-to-one chat.
    group("team@conference");
    struct Case {
        const char* session;
        bool notice;
    };
    for (const Case& c : { Case { "ann@x", true }, Case { "team@conference", false } }) {
        SCOPED_TRACE(c.session);
        // The notice flag doubles as the one-to-one flag: the chat that expects a notice is the
        // one that gets a session of its own.
        openChat(c.session, c.notice);
        // 60 messages make two pages, so the "1 / 1" expected at the end shows that clearing also
        // resets the paging.
        if (c.notice)
            store(60);
        // Puts a message into the live conversation, so that both lists of the one-to-one chat,
        // and the conversation of the group, have something to lose.
        pane->receiveMessage(pane->makeLocalMessage(VMChatViewController::kLocalNoticeType, "hi", base::Date::now()),
                             true, false);
        openHistory();
        // Opening the chat may have told the panel something already. From here on, only the calls
        // caused by clearing are recorded.
        panel->calls.clear();
        // The call record runs on through both cases, so the counts are compared with this
        // starting value.
        const size_t deletes = calls().count(&IVelaChatSession::DeleteMessage);

        // An empty history leaves the button disabled: the group's alert is asked for directly.
        c.notice ? pane->cleanHistoryButton()->performClick() : pane->onClearHistory();
        EXPECT_EQ(alert->alertType(), VMChatAlertWindowController::kClearHistory);
        EXPECT_EQ(alert->title(), "Clear chat history on this computer?");
        EXPECT_EQ(alert->buttonTitles(), (std::vector<std::string> { "Clear", "Cancel" }));
        EXPECT_EQ(calls().count(&IVelaChatSession::DeleteMessage), deletes) << "nothing before the answer";
        alert->confirm();

        ASSERT_EQ(calls().count(&IVelaChatSession::DeleteMessage), deletes + 1);
        EXPECT_EQ(calls().last(&IVelaChatSession::DeleteMessage).arg<0>(), QorString()) << "every message";
        EXPECT_TRUE(historyIDs().empty());
        const std::vector<std::string> live = idsIn(*pane->textView());
        // The group's conversation ends up empty, while the one-to-one chat keeps exactly one
        // entry, the notice put in after the clearing.
        ASSERT_EQ(live.size(), c.notice ? 1u : 0u);
        if (c.notice) {
            const auto& storage = pane->textView()->textStorage();
            EXPECT_NE(storage->string().find("You cleared all past messages."), std::string::npos);
            EXPECT_EQ(pane->textView()->lastMessage()->m_msgType, VMChatViewController::kHistoryClearedNoticeType);
        } else {
            EXPECT_EQ(pane->allMessageID().size(), 0u);
            EXPECT_FALSE(pane->textView()->lastMessage());
        }
        EXPECT_EQ(pageLabel(), "1 / 1");
        EXPECT_EQ(pageButtonsEnabled(), (std::vector<bool> { false, false, false, false }));
        EXPECT_FALSE(pane->cleanHistoryButton()->isEnabled());
        EXPECT_EQ(panel->calls, std::vector<std::string> { std::string("cleanUpHistoryChatUserMessage ") + c.session });
    }
}

// ---- The other alerts ----

class ChatPaneGroupAlertsTest : public ChatPaneHistoryTest {
protected:
    static constexpr const char* kGroup = "team@conference";

    // The group is made before the pane that shows it, and the pane is opened without a one-to-one
    // session.
    void SetUp() override
    {
        ChatPaneHistoryTest::SetUp();
        m_group = &group(kGroup);
        openChat(kGroup, false);
    }
    // Goes through the alert as a user would: the pane sets it up for the type, and the answer
    // comes back to the pane from the alert's confirmation.
    void confirm(int64_t type)
    {
        pane->showChatAlertWithType(type);
        alert->confirm();
    }
    // Set in SetUp(). Tests use it to change the group while its pane is open.
    sim::SimGroup* m_group { nullptr };
};

TEST_F(ChatPaneGroupAlertsTest, GroupMeetingsStartWithTheMembersOnlyWhenThereAreAny)
{
    struct Case {
        const char* name;
        int64_t type;
        bool members;
        int kind; // 3 video, 4 screen share; 0 none started
    };
    const Case cases[] = {
        { "video", VMChatAlertWindowController::kGroupVideo, true, 3 },
        { "without video", VMChatAlertWindowController::kGroupScreenShare, true, 4 },
        { "video, no members", VMChatAlertWindowController::kGroupVideo, false, 0 },
        { "without video, no members", VMChatAlertWindowController::kGroupScreenShare, false, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<IVelaBuddy*> members;
        // A case without members sets an empty list, which also replaces the members left by the
        // case before.
        if (c.members)
            members = { &messenger().addBuddy("ann@x"), &messenger().addBuddy("cid@x") };
        // The members change while the same pane stays open, so the meeting has to start with the
        // group as it is at the confirmation.
        m_group->setMembers(members);
        const size_t started = calls().count(&ITNPTAppMeetingAPI::StartGroupVideoCallByJIDs);
        confirm(c.type);
        // The kind doubles as the flag for a start: any value but 0 expects exactly one more call.
        // The assertion also guards the look at the last call below, which would otherwise show an
        // earlier case's meeting.
        ASSERT_EQ(calls().count(&ITNPTAppMeetingAPI::StartGroupVideoCallByJIDs), started + (c.kind ? 1 : 0));
        if (!c.kind)
            continue;
        const auto& call = calls().last(&ITNPTAppMeetingAPI::StartGroupVideoCallByJIDs);
        EXPECT_EQ(call.arg<0>(), (std::vector<QorString> { QorString("ann@x"), QorString("cid@x") }));
        EXPECT_EQ(call.arg<4>(), c.kind);
    }
}

TEST_F(ChatPaneGroupAlertsTest, InvitingTheGroupMeetsEveryMemberButTheUser)
{
    // The user stands between the two others, which shows that skipping the user does not end the
    // round of invitations.
    pane->setAllMembers(memberRecords({ invitee("ann@x"), invitee(kMe), invitee("cid@x") }));
    confirm(VMChatAlertWindowController::kInviteGroup);
    std::vector<QorString> met;
    // Each member is invited by a call of its own, so the JIDs are collected over all the calls,
    // in their order.
    for (const auto& call : calls().calls(&ITNPTAppMeetingAPI::InviteToVideoCallByJID))
        met.push_back(call.arg<0>());
    EXPECT_EQ(met, (std::vector<QorString> { QorString("ann@x"), QorString("cid@x") }));
}

TEST_F(ChatPaneGroupAlertsTest, ConfirmingTheRemovalNoticeClosesTheChat)
{
    // Confirming removes the session through the panel, and that is the only thing the panel is
    // told.
    confirm(VMChatAlertWindowController::kRemovedFromGroup);
    EXPECT_EQ(panel->calls, std::vector<std::string> { std::string("removeChatSession ") + kGroup });
}

TEST_F(ChatPaneHistoryTest, ConfirmedContactAlertsDeleteOrBlockTheContact)
{
    struct Case {
        const char* name;
        int64_t type;
        bool blocked;
        bool removed;            // the contact is one of the user's, so the messenger removes it
        size_t blocks;           // BlockContacts calls
        std::vector<std::string> panelCalls;
        size_t deletes;          // DeleteMessage calls
    };
    // In this one-to-one chat the session ID is also the contact's JID, so the one string serves
    // for both panel calls.
    const std::string bob(kSession);
    // A contact already blocked is not blocked a second time. A deletion always updates the friend
    // on the panel, but the messages and the session go only when the messenger did remove the
    // contact.
    const Case cases[] = {
        { "block", VMChatAlertWindowController::kBlockContact, false, false, 1, {}, 0 },
        { "block a blocked contact", VMChatAlertWindowController::kBlockContact, true, false, 0, {}, 0 },
        { "delete", VMChatAlertWindowController::kDeleteContact, false, true, 0,
          { "updateFriend " + bob + " NO", "removeChatSession " + bob }, 1 },
        { "delete refused", VMChatAlertWindowController::kDeleteContact, false, false, 0, { "updateFriend " + bob + " NO" }, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The blocked list and the user's buddies are both set anew on every pass, so no case
        // depends on the one before.
        messenger().setBlockedContacts(c.blocked ? IVelaMessenger::JIDList { QorString(kBob) } : IVelaMessenger::JIDList {});
        messenger().addBuddy(kBob);
        messenger().setMyBuddies(c.removed ? std::set<QorString> { QorString(kBob) } : std::set<QorString> {});
        panel->calls.clear();
        // The two counts grow over the whole test, so each case is measured by the difference.
        const size_t blocks = calls().count(&IVelaMessenger::BlockContacts);
        const size_t deletes = calls().count(&IVelaChatSession::DeleteMessage);
        pane->showChatAlertWithType(c.type);
        alert->confirm();
        EXPECT_EQ(calls().count(&IVelaMessenger::BlockContacts), blocks + c.blocks);
        EXPECT_EQ(panel->calls, c.panelCalls);
        EXPECT_EQ(calls().count(&IVelaChatSession::DeleteMessage), deletes + c.deletes);
    }
}

TEST_F(ChatPaneHistoryTest, OnlyTheAlertsConfirmationAndKnownTypesAct)
{
    // Stored and loaded messages give a wrongly handled answer something to delete, which the
    // checks at the end would show.
    store(3);
    openHistory();
    pane->onAlertConfirmed(nullptr);
    pane->onAlertConfirmed(pane.get()); // not the alert
    // These types go straight to the click handler, past the alert. None of them may delete
    // messages, change the history list or reach the panel.
    for (int64_t type : { -1, 1, 6, 8, 9, 11 })
        pane->onAlertClickedWithType(type);
    EXPECT_EQ(calls().count(&IVelaChatSession::DeleteMessage), 0u);
    EXPECT_EQ(historyIDs(), storedIDs(0, 2));
    EXPECT_TRUE(panel->calls.empty());
}

} // namespace
} // namespace ptui::test
