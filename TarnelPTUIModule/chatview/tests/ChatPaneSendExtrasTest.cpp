// The smaller roads of sending: tokens rebuilt in a shown message, replies
// from a notification, resending, drafts and the width of the text views.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "messaging/VMChatGroupListInfo.h"
#include "VCommonUI/VMNewMessageReceivedView.h"
#include "VCommonUI/VMPTTokenCells.h"
#include "base/Strings.h"
#include "base/test/OutsideInput.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaMessenger.h"
#include "business/MessageStyleRecords.h"
#include "chatview/tests/ChatPaneReceiveTestSupport.h"
#include "messaging/VPFriend.h"
#include "ui/Color.h"

namespace ptui::test {
namespace {

// Appends one code point as UTF-8. The text is taken by value and returned, so calls can be
// nested. Codes from U+100000 up take four bytes here but two UTF-16 units in the positions used
// by style items and attributed text.
std::string withCode(std::string text, char32_t code)
{
    base::appendUtf8(text, code);
    return text;
}

class ChatPaneSendExtrasTest : public ChatPaneMessagesTest {
protected:
    void SetUp() override
    {
        ChatPaneMessagesTest::SetUp();
        // Without a connection a reply is refused with the offline notice, so the tests start
        // connected and switch it off where they need to.
        messenger().setConnected(true);
    }

    // A group pane with Ann and me among its members.
    void openGroupPane() { openGroupPaneWith({ { "ann@x", "Ann" }, { "me@x", "Me" } }); }
    // A group pane with these members (id, name).
    void openGroupPaneWith(const std::vector<std::pair<std::string, std::string>>& named)
    {
        // Replaces the fixture's pane with one for the group. The members must be handed over as
        // well: a message lists its mentions by id while its text holds names, and the member
        // records connect the two.
        group("g1");
        pane = makePane("g1");
        host->addSessionWithViewController(pane);
        std::vector<std::shared_ptr<VPFriend>> members;
        for (const auto& [jid, name] : named) {
            auto member = VPFriend::init();
            member->setFriendId(jid);
            member->setFriendName(name);
            members.push_back(member);
        }
        pane->setAllMembers(memberRecords(members));
    }
    // The ids of the mention tokens of the text, in order.
    std::vector<std::string> mentionedIds(const ui::AttributedString& text)
    {
        // Runs without an attachment, or with another kind of cell, are skipped. A mention token
        // that has no id is kept as "?", so it shows up in a comparison instead of vanishing.
        std::vector<std::string> ids;
        for (const auto& run : text.runs()) {
            const auto cell = run.attributes.attachment
                ? std::dynamic_pointer_cast<VMPTAtUserCell>(run.attributes.attachment->cell)
                : nullptr;
            if (cell)
                ids.push_back(cell->jid().value_or("?"));
        }
        return ids;
    }
    // The message is unread and comes from Ann, not from me, which are the conditions under which
    // a mention can raise the reminder. Tests override the sender or the unread flag to take one
    // of them away.
    MessageRef message(const std::string& body)
    {
        auto made = VMMessageAdapter::init();
        made->m_msgID = "m1";
        made->m_msgBody = body;
        made->m_isUnread = true;
        made->m_senderID = "ann@x";
        return made;
    }
    template <class Cell>
    std::shared_ptr<Cell> cellAt(const ui::AttributedString& text, uint64_t index)
    {
        // Null both when there is no token at the index and when the token is of another kind, so
        // one check of the result covers both.
        const auto attachment = text.attributesAtIndex(index).attachment;
        return attachment ? std::dynamic_pointer_cast<Cell>(attachment->cell) : nullptr;
    }
};

TEST_F(ChatPaneSendExtrasTest, StyleItemsBecomeEmojiTokensAndOnesOutOfTheTableStayAsText)
{
    // The list comes from the messenger and the message only points to it. The test gives it back
    // at the end, after the last use of the message.
    MessageExtension_s* styles = messenger().CreateMessageStyleList();
    MessageStyleItem_s known;
    // Positions are UTF-16 units with an exclusive end. "hi " fills 0 to 2, so the first code, a
    // surrogate pair, covers 3 to 5 and the second 5 to 7. The code is U+100000 plus the index: 3
    // gives U+100003, and 20, hexadecimal 14, gives U+100014.
    known.start = 3;
    known.end = 5;
    known.emojiIndex = 3;
    MessageStyleItem_s unknown = known;
    unknown.start = 5;
    unknown.end = 7;
    unknown.emojiIndex = 20;
    messenger().AppendMessageStyleItem(styles, known);
    messenger().AppendMessageStyleItem(styles, unknown);
    const std::string body = withCode(withCode("hi ", U'\U00100003'), U'\U00100014');
    MessageRef shown = message(body);
    shown->m_extention = styles;
    // The paragraph separator is added to the shown text only and not to the message body, so the
    // two differ in length when the tokens are placed.
    ui::AttributedString text(withCode(body, U'\u2029'));

    pane->checkAtListAndEmojisForMessage(shown, text);

    auto emoji = cellAt<VMPTEmojiCell>(text, 3);
    ASSERT_TRUE(emoji);
    EXPECT_EQ(emoji->index(), 3);
    EXPECT_EQ(emoji->name(), ":tongue_out:");
    EXPECT_EQ(text.length(), 7u); // "hi ", the token, the unknown code's two units, the separator
    // The unknown code has moved from 5 to 4, because the token before it takes one unit where the
    // code took two.
    EXPECT_EQ(base::substringWithRange(text.string(), { 4, 2 }), withCode("", U'\U00100014'));
    messenger().DestroyMessageStyleList(styles);
}

TEST_F(ChatPaneSendExtrasTest, MentionsInAGroupBecomeTokensAndAnUnreadOneOfMeShowsTheReminder)
{
    openGroupPane();
    MessageRef shown = message("@Ann and @Me, hey @everyone");
    shown->m_atList = std::vector<std::string> { "ann@x", "me@x" };
    shown->m_atEveryone = true;
    ui::AttributedString text(shown->m_msgBody.value());

    pane->checkAtListAndEmojisForMessage(shown, text);

    auto ann = cellAt<VMPTAtUserCell>(text, 0);
    ASSERT_TRUE(ann);
    EXPECT_EQ(std::tuple(ann->name(), ann->jid()), std::tuple(std::optional<std::string>("@Ann"), std::optional<std::string>("ann@x")));
    EXPECT_FALSE(text.attributesAtIndex(0).backgroundColor);
    auto me = cellAt<VMPTAtUserCell>(text, 6);
    ASSERT_TRUE(me);
    EXPECT_EQ(me->jid(), "me@x");
    // Only the token that names me gets a background; Ann's has none.
    EXPECT_TRUE(text.attributesAtIndex(6).backgroundColor);
    auto everyone = cellAt<VMPTAtUserCell>(text, 13);
    ASSERT_TRUE(everyone);
    // The body says "@everyone", but the token has the fixed name "@all" and a reserved id in
    // place of a member's.
    EXPECT_EQ(std::tuple(everyone->name(), everyone->jid()),
              std::tuple(std::optional<std::string>("@all"), std::optional<std::string>("##@EVERYONE##")));
    const auto& pill = *pane->newMessageRemindView();
    EXPECT_TRUE(pill.isMentioned());
    EXPECT_TRUE(pill.isMentionedMe());
    EXPECT_FALSE(pill.isHidden());
    EXPECT_EQ(pane->atMeMessageID(), "m1");
}

// As if the names were replaced one after the other: a mention takes the
// first place of its name that no earlier mention took.
TEST_F(ChatPaneSendExtrasTest, EachMentionTakesTheFirstPlaceOfItsNameThatNoEarlierOneTook)
{
    openGroupPaneWith({ { "al@x", "Al" }, { "alice@x", "Alice" }, { "ann@x", "Ann" } });
    const std::string token = withCode("", ui::kAttachmentCharacter);
    struct Case {
        const char* body;
        std::vector<std::string> atList;
        std::string shown;
        std::vector<std::string> ids;
    };
    // Mentions are placed in the order of the id list. With Al first, "@Al" matches the start of
    // "@Alice" and leaves "ice", and Alice then finds no place; with Alice first, both fit. The
    // last case has characters of several bytes before the names, an id that is no member and is
    // passed over, and a list order that differs from the order in the text.
    const Case cases[] = {
        { "@Alice @Al", { "al@x", "alice@x" }, token + "ice @Al", { "al@x" } },
        { "@Alice @Al", { "alice@x", "al@x" }, token + " " + token, { "alice@x", "al@x" } },
        { "@Ann, @Ann!", { "ann@x", "ann@x" }, token + ", " + token + "!", { "ann@x", "ann@x" } },
        { "\xC3\xA9 @Ann \xF0\x9F\x98\x80 @Al", { "al@x", "ann@x", "nobody@x" },
          "\xC3\xA9 " + token + " \xF0\x9F\x98\x80 " + token, { "ann@x", "al@x" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        MessageRef shown = message(c.body);
        shown->m_atList = c.atList;
        shown->m_isUnread = false;
        ui::AttributedString text(c.body);
        pane->checkAtListAndEmojisForMessage(shown, text);
        EXPECT_EQ(text.string(), c.shown);
        EXPECT_EQ(mentionedIds(text), c.ids);
    }
}

// A group message naming 1,000 members in 200 KB took over two minutes to
// arrive (a search of the members and a copy of the whole text per mention):
// ten times the mentions a hundred times as long. Now ten times.
TEST_F(ChatPaneSendExtrasTest, MentionsBecomeTokensInTimeLinearInTheMessage)
{
    constexpr size_t kMembers = 1'000;
    std::vector<std::pair<std::string, std::string>> named;
    for (size_t i = 0; i < kMembers; ++i)
        named.emplace_back("m" + std::to_string(i) + "@x", "Member " + std::to_string(i));
    openGroupPaneWith(named);
    const auto body = [&](size_t count) {
        std::string text;
        // Past 1,000 mentions the index wraps round and names repeat. The 100 letters after each
        // name make the text grow along with the number of mentions.
        for (size_t i = 0; i < count; ++i)
            text += "@" + named[i % kMembers].second + ", " + std::string(100, 'w') + " ";
        return text;
    };
    const auto receive = [&](std::string_view text) {
        // Neither the names nor the filler contain an '@', so counting them gives back the number
        // of mentions the body was built with.
        const size_t count = static_cast<size_t>(std::count(text.begin(), text.end(), '@'));
        MessageRef shown = message(std::string(text));
        shown->m_atList.emplace();
        for (size_t i = 0; i < count; ++i)
            shown->m_atList->push_back(named[i % kMembers].first);
        ui::AttributedString tokens { std::string(text) };
        pane->checkAtListAndEmojisForMessage(shown, tokens);
        // Compared in order as well as in number. "@Member 1" is also the start of "@Member 10",
        // but the list follows the text, so each mention finds its own place as the first one
        // free.
        if (mentionedIds(tokens) != *shown->m_atList)
            ADD_FAILURE() << "a mention did not become its token";
    };
    const double ratio = base::test::timeRatioOfTenfoldInput(body, receive, 100);
    // Linear work gives a ratio near 10 and quadratic work one near 100. The limit of 30 leaves
    // room for timing noise and still tells them apart.
    EXPECT_LT(ratio, 30) << "ten times the mentions took " << ratio << " times as long";
}

TEST_F(ChatPaneSendExtrasTest, AMessageForEveryoneThatISentDoesNotRemindMe)
{
    openGroupPane();
    MessageRef shown = message("hey @all");
    shown->m_atEveryone = true;
    // The message is unread and names everyone, so the sender is the only thing that keeps the
    // reminder away. The token is still made, at index 4 behind "hey ".
    shown->m_senderID = "me@x";
    ui::AttributedString text(shown->m_msgBody.value());

    pane->checkAtListAndEmojisForMessage(shown, text);

    EXPECT_TRUE(cellAt<VMPTAtUserCell>(text, 4));
    EXPECT_FALSE(pane->newMessageRemindView()->isMentioned());
    EXPECT_FALSE(pane->atMeMessageID());
}

TEST_F(ChatPaneSendExtrasTest, ANotificationReplyIsCheckedAsItStandsAndAlwaysTakesANumber)
{
    struct Case {
        size_t length;
        bool connected;
        const char* notice;
    };
    // The limit is inclusive: 4096 characters go out and 4097 do not. The last reply is short, so
    // only the missing connection can refuse it.
    const Case cases[] = {
        { 4096, true, nullptr },
        { 4097, true, VMChatViewController::kTooLongNotice },
        { 5, false, VMChatViewController::kOfflineNotice },
    };
    int sends = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        messenger().setConnected(c.connected);
        pane->responseMessage(std::string(c.length, 'r'));
        sends += c.notice ? 0 : 1;
        // The calls are not cleared between the cases, so this is a running total: it reaches 1
        // with the first reply and stays there through both refusals.
        EXPECT_EQ(calls().count(&IVelaMessenger::SendMessage), static_cast<size_t>(sends));
        if (c.notice) {
            EXPECT_NE(list().textStorage()->string().find(c.notice), std::string::npos);
        }
    }
    // Three replies took temp_0 .. temp_2; the two notices are temp_1 and temp_2.
    const auto ids = listedIDs();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "temp_0"), 0);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "temp_2"), 1);
}

TEST_F(ChatPaneSendExtrasTest, ResendPicksTheSessionsRoadByMessageType)
{
    simMessage("t1");
    // Type 12 takes the Giphy road and the default type the ordinary one. The third id belongs to
    // no message, and the counts of one each show that it resends nothing.
    simMessage("g1", Sim().ofType(12));
    pane->resendMessageWithMessageID(std::string("t1"));
    pane->resendMessageWithMessageID(std::string("g1"));
    pane->resendMessageWithMessageID(std::string("unknown"));

    EXPECT_EQ(calls().count(&IVelaChatSession::ResendPendingMessage), 1u);
    EXPECT_EQ(calls().count(&IVelaChatSession::ResendPendingGiphyMessage), 1u);
}

TEST_F(ChatPaneSendExtrasTest, DraftsStoreTheSavedStringAndCleaningStoresNothing)
{
    inputBox().setSavedString("[\"hello \",{\"type\":\"emoji\",\"index\":2}]");
    pane->saveDraft();
    // The draft is parsed and written out again, not passed through: "index" now stands before
    // "type".
    EXPECT_EQ(calls().last(&IVelaChatSession::SaveMessageDraft).arg<0>().str(),
              "[\"hello \",{\"index\":2,\"type\":\"emoji\"}]");
    pane->cleanDraft();
    // Cleaning makes a store call of its own with an empty string; had it made none, the last call
    // would still hold the draft above.
    EXPECT_EQ(calls().last(&IVelaChatSession::SaveMessageDraft).arg<0>().str(), "");
}

} // namespace
} // namespace ptui::test
