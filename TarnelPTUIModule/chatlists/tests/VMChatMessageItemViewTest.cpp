// A message hit of the chat search: its time and conversation line, Jump
// To and the context around the hit.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/Calendar.h"
#include "base/Date.h"
#include "base/test/NotificationRecorder.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaGroup.h"
#include "business/IVelaMessenger.h"
#include "business/MessengerUIRecords.h"
#include "chatlists/VMChatMessageItemView.h"
#include "chatlists/VMChatSearchMessageInfo.h"
#include "base/Notification.h"
#include "chatwindows/VMChatSearchResultViewCtrl.h"
#include "chatlists/tests/ChatListRowsTestSupport.h"
#include "chatwindows/VMChatSearchMessageTextView.h"
#include "messaging/VMChatMessageItemInfo.h"
#include "sim/SimChatSession.h"
#include "ui/AttributedString.h"
#include "ui/TextStorage.h"

namespace ptui::test {
namespace {

class VMChatMessageItemViewTest : public ChatListRowsTest {
protected:
    void SetUp() override
    {
        ChatListRowsTest::SetUp();
        // Context requests are accepted by default, so a row that sends one goes on to wait for
        // the answer.
        messenger().setAnswer(&IVelaMessenger::SearchMessageContext, true);
    }

    // A hit of Bob's in that session at that time.
    std::shared_ptr<VMChatMessageItemView> hitRow(const std::string& sessionID, base::Date when)
    {
        MessageSearchResult_s result;
        result.sessionID = QorString(sessionID);
        result.messageID = QorString("m-1");
        result.senderJID = QorString("bob@x");
        result.senderName = QorString("Bob");
        result.body = QorString("lunch at noon");
        result.searchKey = QorString("lunch");
        // The time is in milliseconds, and the extra 250 lets a test tell whether the row drops
        // the part below a second.
        result.timeStamp = static_cast<int64_t>(when.timeIntervalSince1970()) * 1000 + 250;
        // These positions mark "lunch", the first five characters of the body.
        result.positions = { 0, 5 };
        // The item is kept in the fixture so a test can read its waiting state and request ID;
        // each new row replaces it.
        info = VMChatMessageItemInfo::init();
        info->setMessageInfo(VMChatSearchMessageInfo::initWithMessageContent(result));
        auto made = VMChatMessageItemView::create();
        made->setItemInfo(info);
        // The texts are built from the item, so it has to be set before this call.
        made->updateUI();
        return made;
    }
    // A group conversation of that title.
    void groupSession(const std::string& id, const std::string& title)
    {
        // The group is made first because the session's answer points to it. The cast gives that
        // answer the interface pointer type the call returns.
        auto& group = messenger().addGroup(QorString(id), QorString(title));
        auto& session = messenger().addSession(QorString(id));
        session.setAnswer(&IVelaChatSession::IsGroup, true);
        session.setAnswer(&IVelaChatSession::GetSessionGroup, static_cast<IVelaGroup*>(&group));
    }
    // The time and conversation line: the text's last paragraph.
    static std::string dateLine(const VMChatMessageItemView& row)
    {
        // One closing separator is dropped, then everything after the last remaining one is
        // returned; text with no separator comes back whole. The separator takes three bytes in
        // UTF-8, so its size is used instead of 1.
        std::string text = row.myTextView()->string();
        const std::string separator = "\u2029";
        if (text.ends_with(separator))
            text.resize(text.size() - separator.size());
        const size_t start = text.rfind(separator);
        return start == std::string::npos ? text : text.substr(start + separator.size());
    }
    static base::Date today(int hour, int minute)
    {
        // The current calendar sets the hour, so the result is a local time that the row shows as
        // today.
        return *base::Calendar::currentCalendar().dateBySettingHour(hour, minute, 0, base::Date::now());
    }

    std::shared_ptr<VMChatMessageItemInfo> info;
};

TEST_F(VMChatMessageItemViewTest, ALongConversationTitleIsCutAndLinkedToTheConversation)
{
    // The title has 45 characters, 5 over the 40 that are kept before the dots.
    const std::string title = std::string(40, 't') + "-tail";
    groupSession("g@conf", title);
    auto made = hitRow("g@conf", today(9, 5));

    const std::string shown = std::string(40, 't') + "...";
    EXPECT_EQ(dateLine(*made), "09:05 AM, Today in " + shown);
    const ui::AttributedString text = made->myTextView()->textStorage()->attributedString();
    // The text ends in a paragraph separator, so this is the index of that separator and the title
    // fills the 43 places before it. Bytes and characters agree here because the title is plain
    // ASCII.
    const uint64_t end = text.length() - 1;
    const auto first = text.attributesAtIndex(end - shown.size());
    const auto last = text.attributesAtIndex(end - 1);
    // This is the space between "in" and the title, the nearest character that must stay without a
    // link.
    const auto before = text.attributesAtIndex(end - shown.size() - 1);
    // The link holds the session ID, not the shortened title, so the conversation can still be
    // found from it.
    EXPECT_EQ(first.link.value_or(""), "g@conf");
    EXPECT_EQ(last.link.value_or(""), "g@conf");
    EXPECT_EQ(first.underlineStyle.value_or(0), 1);
    EXPECT_TRUE(isListColour(first.foregroundColor, listColour(153, 153, 153)));
    EXPECT_FALSE(before.link) << "only the title links";
}

TEST_F(VMChatMessageItemViewTest, AnOlderHitShowsItsCalendarYear)
{
    // 30 December 2024 is a Monday in ISO week 1 of 2025, so a date format using the week's year
    // would print 2025. No session was added for this ID, and the line ends after the date.
    base::DateComponents day;
    day.year = 2024;
    day.month = 12;
    day.day = 30;
    day.hour = 10;
    day.minute = 0;
    auto made = hitRow("nobody@x", *base::Calendar::currentCalendar().dateFromComponents(day));
    EXPECT_EQ(dateLine(*made), "10:00 AM, 12 30, 2024") << "not the week-based year 2025";
}

TEST_F(VMChatMessageItemViewTest, ShowContextAsksOnceUntilTheContextArrivesAndHideAsksThePane)
{
    auto made = hitRow("g@conf", today(9, 5));
    made->showContext(nullptr);
    // The first request is still unanswered, so this second call must not send another.
    made->showContext(nullptr);

    ASSERT_EQ(calls().count(&IVelaMessenger::SearchMessageContext), 1u);
    const auto asked = calls().last(&IVelaMessenger::SearchMessageContext);
    EXPECT_EQ(asked.arg<0>(), QorString("g@conf"));
    // The hit was stored with 250 milliseconds on top; the request carries the time cut back to
    // the full second.
    EXPECT_EQ(asked.arg<1>(), static_cast<int64_t>(today(9, 5).timeIntervalSince1970()) * 1000) << "whole seconds";
    EXPECT_EQ(asked.arg<2>(), 5);
    EXPECT_TRUE(info->isWaiting());
    // The item keeps the ID of its request, by which an arriving answer can be matched to it.
    EXPECT_EQ(info->requestID().value_or(""), messenger().lastRequestId().str());

    // The results panel that lists the hit closes its context when asked.
    messenger().setAnswer(&IVelaMessenger::SearchMessages, true);
    auto pane = VMChatSearchResultViewCtrl::create();
    // A search has to be started first, since the results posted below are matched to the pane by
    // its request ID.
    pane->startSearchWithSearchInfo(base::Dictionary { { "info", base::Value(base::Array { base::Value("lunch") }) } });
    base::NotificationCenter::defaultCenter()->post(
        "kIM_SearchMessage_back", {},
        base::Dictionary { { "requestID", base::Value(pane->searchMessagesRequestID().value_or("")) },
                           { "result", base::Value(0) },
                           { "messages", base::Value(base::Array { base::Value(info->messageInfo()) }) } });
    ASSERT_EQ(pane->searchMessages().size(), 1u);
    // The pane wraps the posted message in an item of its own, so the row is switched to that one;
    // the pane could not close the context of an item it doesn't list.
    const auto listed = pane->searchMessages()[0];
    // Context and flag are set by hand to stand for an answer that has arrived and is on show.
    listed->setContextInfo(base::Array { base::Value("context") });
    listed->setIsShowContext(true);
    made->setItemInfo(listed);
    made->setController(pane);
    // The same action now hides, because the item says its context is shown. The row leaves this
    // to its controller, and the item loses both the flag and the context.
    made->showContext(nullptr);
    EXPECT_FALSE(listed->isShowContext());
    EXPECT_FALSE(listed->contextInfo());
    EXPECT_EQ(made->showContextButton()->attributedTitle().string(), "Show Context");
    pane->cleanUp();
}

TEST_F(VMChatMessageItemViewTest, JumpToOpensTheConversationAtTheHitAndMyOwnChatAtTheSender)
{
    // A hit in a group opens that group. In the chat with myself the session ID is my own, so the
    // sender, bob@x, is used as the peer instead.
    struct Case {
        const char* sessionID;
        const char* peer;
    } cases[] = { { "g@conf", "g@conf" }, { "me@x", "bob@x" } };
    for (const auto& c : cases) {
        // A new recorder for each case starts its count at 0, so the check for one jump holds in
        // both rounds.
        base::test::NotificationRecorder jumps({ "kIM_JumpToHistory" });
        auto made = hitRow(c.sessionID, today(9, 5));
        made->jumpTo(nullptr);

        const auto asked = calls().last(&IVelaMessenger::SearchMessageContext);
        EXPECT_EQ(asked.arg<0>(), QorString(c.peer));
        // A jump asks with 20 where Show Context asks with 5, so the two requests can be told
        // apart.
        EXPECT_EQ(asked.arg<2>(), 20);
        ASSERT_EQ(jumps.count(), 1u) << c.sessionID;
        const auto jump = *jumps.last();
        EXPECT_TRUE(jump.object().isNull());
        EXPECT_EQ((*jump.userInfo())["sessionID"].stringValue(), c.peer);
        // Whoever handles the jump gets the ID of the request just sent and can pick out its
        // answer. The date goes along in seconds, not in the request's milliseconds.
        EXPECT_EQ((*jump.userInfo())["requestID"].stringValue(), messenger().lastRequestId().str());
        EXPECT_EQ((*jump.userInfo())["date"].doubleValue(), today(9, 5).timeIntervalSince1970());
    }
}

TEST_F(VMChatMessageItemViewTest, TheActionsShowOnlyUnderThePointer)
{
    auto made = hitRow("g@conf", today(9, 5));
    EXPECT_TRUE(made->actionView()->isHidden());
    made->enteredView();
    EXPECT_FALSE(made->actionView()->isHidden());
    // The actions are lined up with the row's right edge, whatever their width.
    EXPECT_EQ(made->actionView()->frame().maxX(), made->frame().size.width);
    // Show Context ends before Jump To begins, so the two never overlap.
    EXPECT_LT(made->showContextButton()->frame().maxX(), made->jumpToButton()->frame().origin.x);
    // Leaving is called directly, which puts the row back to how it was made, with the actions
    // hidden.
    made->existedView();
    EXPECT_TRUE(made->actionView()->isHidden());
}

} // namespace
} // namespace ptui::test
