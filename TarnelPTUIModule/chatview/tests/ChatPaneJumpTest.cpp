// The jump view of a chat pane: batches of the messages around a wanted one
// merged in time order into the history list, grown by wheels past its top or
// end, one request at a time with a 60-second time-out and a Retry, the
// placeholder's states, answers that are not the pane's, and marks cleared.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/NotificationCenter.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaMessenger.h"
#include "business/MessengerRecords.h"
#include "chatlists/VMChatCheckDownAndUpScrollView.h"
#include "chatlists/VMChatLoadingInfoViewCtrl.h"
#include "chatview/tests/ChatPaneReceiveTestSupport.h"
#include "chatwindows/VMChatHistoryBackgroundView.h"
#include "ui/Event.h"
#include "ui/LayoutManager.h"
#include "ui/ProgressIndicator.h"
#include "ui/TabView.h"
#include "ui/TextStorage.h"

namespace ptui::test {
namespace {

using IDs = std::vector<std::string>;

class ChatPaneJumpTest : public ChatPaneMessagesTest {
protected:
    static constexpr const char* kRequest = "jump-1";

    void SetUp() override
    {
        ChatPaneMessagesTest::SetUp();
        messenger().setConnected(true);
        messenger().setAnswer(&IVelaMessenger::JumpToMessage, true);
        messenger().setAnswer(&IVelaMessenger::SearchMessageContext, true);
        // Messages m0 .. m79, a minute apart; the XMPP GUID of each is "g" and its ID.
        for (int i = 0; i < 80; ++i) {
            const std::string id = "m" + std::to_string(i);
            simMessage(id, Sim().at(60.0 * i).withGuid("g" + id).serverTimeOf(1000 + i));
        }
    }
    void TearDown() override
    {
        ChatPaneMessagesTest::TearDown();
    }

    void open() { pane->jumpToHistoryWithRequestID(kRequest, base::Value(m_start)); }
    IDs ids(int from, int to)
    {
        IDs made;
        for (int i = from; i < to; ++i)
            made.push_back("m" + std::to_string(i));
        return made;
    }
    // "kIM_MessageContext_back" with the GUIDs of those messages, posted as the messaging sink does.
    void answer(const IDs& messages, std::string requestID = "", base::Dictionary extra = {})
    {
        base::Array guids;
        for (const auto& id : messages)
            guids.emplace_back("g" + id);
        base::Dictionary info { { "sessionID", kSession },
                                { "requestID", requestID.empty() ? pane->jumpToRequestID().value_or("") : requestID },
                                { "array", std::move(guids) } };
        for (const auto& [key, value] : extra)
            info.set(key, value);
        base::NotificationCenter::defaultCenter()->post("kIM_MessageContext_back", {}, std::move(info));
    }

    VMChatMessagesTextView& history() { return *pane->historyTextView(); }
    IDs historyIDs()
    {
        IDs listed;
        const auto& storage = history().textStorage();
        storage->enumerateAttribute("messageID", { 0, storage->length() }, ui::TextStorage::Direction::Forwards,
                                    [&](const ui::TextAttributes& attributes, base::Range) {
                                        const base::Value id = attributes.customValue("messageID");
                                        if (id.isString() && (listed.empty() || listed.back() != id.stringValue()))
                                            listed.push_back(id.stringValue());
                                        return true;
                                    });
        return listed;
    }
    IDs jumpIDs()
    {
        IDs listed;
        for (const auto& message : pane->allJumpToMessages())
            listed.push_back(message->m_msgID.value_or(""));
        return listed;
    }
    // A wheel over the history list: positive towards the top.
    void wheel(double deltaY) { pane->historyScrollView()->scrollWheel(*ui::Event::scrollEvent({ 10, 10 }, 0, deltaY)); }
    // The y of the scroll view and the room the history area leaves it.
    std::pair<double, double> placement()
    {
        const ui::Rect frame = pane->historyScrollView()->frame();
        return { frame.minY(), pane->historyContentView()->frame().height() - frame.height() };
    }
    // Where the message's text starts, from the top of what shows.
    double onScreen(const std::string& id)
    {
        const base::Range range = history().findMessageRangeWithMessageID(id);
        auto layout = history().layoutManager();
        const base::Range glyphs = layout->glyphRangeForCharacterRange(range);
        return layout->boundingRectForGlyphRange(glyphs, history().textContainer().get()).minY()
               - history().visibleRect().minY();
    }
    JumpToMessageRequest_s lastJump() { return calls().last(&IVelaMessenger::JumpToMessage).arg<0>(); }
    size_t jumps() { return calls().count(&IVelaMessenger::JumpToMessage); }

    // The placeholder the pane made for the jump.
    std::shared_ptr<VMChatLoadingInfoViewCtrl> placeholder() { return pane->messageLoadingInfo(); }
    bool placeholderShown() { return !placeholder()->view()->isHidden(); }
};

TEST_F(ChatPaneJumpTest, OpeningShowsTheLoadingPlaceholderAndTheFirstBatchByTime)
{
    const ui::Rect scroll = pane->historyScrollView()->frame(); // where the placeholder is centred
    open();
    ASSERT_TRUE(placeholder());
    EXPECT_EQ(pane->showMessageType(), VMChatViewController::kShowJumpTo);
    EXPECT_TRUE(history().isJumpToView());
    EXPECT_EQ(pane->mainTabView()->indexOfTabViewItem(pane->mainTabView()->selectedTabViewItem().get()), 1);
    EXPECT_TRUE(pane->historyActionView()->isHidden());
    EXPECT_EQ(placement(), std::make_pair(0.0, 36.0));
    EXPECT_EQ(placeholder()->type(), VMChatLoadingInfoViewCtrl::kLoading);
    EXPECT_TRUE(placeholderShown());
    EXPECT_EQ(placeholder()->delegate(), pane);
    EXPECT_EQ(placeholder()->view()->superview(), pane->historyScrollView());
    EXPECT_EQ(placeholder()->view()->frame().origin, ui::Point((scroll.width() - VMChatLoadingInfoViewCtrl::kViewSize.width) / 2,
                                                        (scroll.height() - VMChatLoadingInfoViewCtrl::kViewSize.height) / 2 + 10));
    EXPECT_DOUBLE_EQ(pane->jumpToDate()->timeIntervalSince1970(), m_start);

    // Out of order, with a GUID the session does not know: skipped, the rest by time.
    answer({ "m12", "m10", "unknown", "m11" });
    EXPECT_FALSE(placeholderShown());
    EXPECT_EQ(jumpIDs(), ids(10, 13));
    EXPECT_EQ(historyIDs(), ids(10, 13));
    EXPECT_EQ(pane->allJumpToMessages().front()->m_msgGroupID, kSession);
    EXPECT_FALSE(pane->jumpToRequestID().has_value());

    // A second jump while the view is open merges with what it shows.
    pane->jumpToHistoryWithRequestID("jump-2", base::Value());
    answer({ "m13", "m12" });
    EXPECT_EQ(historyIDs(), ids(10, 14));
    EXPECT_FALSE(pane->jumpToDate().has_value());
}

// Scrolling past the top asks for 20 older messages, past the end for 20
// newer ones; overlaps and repeats add nothing twice, and what the user read
// stays where it was when older messages come in above it.
TEST_F(ChatPaneJumpTest, WheelsPastTheEdgesGrowTheViewOneBatchAtATime)
{
    open();
    answer(ids(30, 60));
    ASSERT_EQ(history().visibleRect().minY(), 0);
    const double topBefore = onScreen("m30");

    wheel(3);
    ASSERT_EQ(jumps(), 1u);
    EXPECT_EQ(lastJump().direction, 3);
    EXPECT_EQ(lastJump().maxCount, 20);
    EXPECT_EQ(lastJump().sessionID.str(), kSession);
    EXPECT_EQ(lastJump().timeStamp, int64_t((m_start + 60 * 30) * 1000));
    EXPECT_EQ(placement(), std::make_pair(0.0, 63.0));
    EXPECT_FALSE(pane->jumpToProgress()->isHidden());
    EXPECT_DOUBLE_EQ(pane->jumpToProgress()->frame().minY(), pane->historyScrollView()->frame().height() + 5);
    wheel(3);
    EXPECT_EQ(jumps(), 1u) << "a batch is outstanding";

    answer(ids(10, 35)); // overlaps the top: only m10 .. m29 are new
    EXPECT_EQ(historyIDs(), ids(10, 60));
    EXPECT_DOUBLE_EQ(onScreen("m30"), topBefore);
    EXPECT_EQ(placement(), std::make_pair(0.0, 36.0));
    EXPECT_TRUE(pane->jumpToProgress()->isHidden());

    history().scrollToEndOfDocument();
    wheel(-3);
    ASSERT_EQ(jumps(), 2u);
    EXPECT_EQ(lastJump().direction, 2);
    EXPECT_EQ(lastJump().timeStamp, int64_t((m_start + 60 * 59) * 1000));
    EXPECT_EQ(placement(), std::make_pair(27.0, 63.0));
    EXPECT_DOUBLE_EQ(pane->jumpToProgress()->frame().minY(), 5);
    answer(ids(55, 75));
    EXPECT_EQ(historyIDs(), ids(10, 75));

    // The same batch again changes nothing, not even what shows.
    history().scrollPoint({ 0, 100 });
    const uint64_t length = history().textStorage()->length();
    wheel(3); // not at an edge: an ordinary scroll
    EXPECT_EQ(jumps(), 2u);
    history().scrollPoint({ 0, 100 });
    pane->setJumpToRequestID(std::string("again"));
    answer(ids(55, 75), "again");
    EXPECT_EQ(history().textStorage()->length(), length);
    EXPECT_DOUBLE_EQ(history().visibleRect().minY(), 100);
    EXPECT_EQ(jumpIDs(), ids(10, 75));
}

// A jump opened after a batch came in at the top is not a top batch: its
// answer leaves the view where it was instead of moving it by the growth.
TEST_F(ChatPaneJumpTest, ANewJumpsBatchDoesNotMoveTheViewAsATopBatchWould)
{
    open();
    answer(ids(30, 60));
    wheel(3);
    answer(ids(10, 30));
    ASSERT_EQ(historyIDs(), ids(10, 60));

    history().scrollPoint({ 0, 100 });
    pane->jumpToHistoryWithRequestID("jump-2", base::Value());
    answer(ids(0, 10));
    EXPECT_EQ(historyIDs(), ids(0, 60));
    EXPECT_DOUBLE_EQ(history().visibleRect().minY(), 100);
}

// An empty batch, or a first one of which the session knows no message:
// "No content" unless the answer reports an error; a marked jump is finished
// and, with local storage on, the separator goes on top.
TEST_F(ChatPaneJumpTest, EmptyBatchesTellWhetherTheyFailed)
{
    struct Case {
        const char* name;
        std::optional<int32_t> result;
        int64_t type;
        IDs messages;
    };
    const Case cases[] = {
        { "no result", std::nullopt, VMChatLoadingInfoViewCtrl::kNoContent, {} },
        { "result 0", 0, VMChatLoadingInfoViewCtrl::kNoContent, {} },
        { "result 5", 5, VMChatLoadingInfoViewCtrl::kLoadingError, {} },
        { "no message known", std::nullopt, VMChatLoadingInfoViewCtrl::kNoContent, { "gone1", "gone2" } },
    };
    messenger().setRetention(std::array<int64_t, 3> { 1, 0, 0 });
    for (const auto& c : cases) {
        open();
        base::Dictionary extra;
        if (c.result)
            extra.set("result", *c.result);
        answer(c.messages, "", extra);
        EXPECT_TRUE(pane->allJumpToMessages().empty()) << c.name;
        EXPECT_EQ(placeholder()->type(), c.type) << c.name;
        EXPECT_TRUE(placeholderShown()) << c.name;
        EXPECT_TRUE(history().isTimedChatMsgAdded()) << c.name;
        EXPECT_FALSE(pane->jumpToRequestID().has_value()) << c.name;
    }
}

// Answers that are not this pane's outstanding request change nothing.
TEST_F(ChatPaneJumpTest, AnswersForOtherRequestsSessionsOrOutsideTheJumpViewAreIgnored)
{
    struct Case {
        const char* name;
        std::string session;
        std::string request;
        bool jumpView;
    };
    const Case cases[] = {
        { "another session", "carol@x", kRequest, true },
        { "another request", kSession, "other", true },
        { "no session", "", kRequest, true },
        { "not in the jump view", kSession, kRequest, false },
    };
    for (const auto& c : cases) {
        open();
        history().setIsJumpToView(c.jumpView);
        base::NotificationCenter::defaultCenter()->post(
            "kIM_MessageContext_back", {},
            base::Dictionary { { "sessionID", c.session }, { "requestID", c.request },
                               { "array", base::Array { base::Value("gm1") } } });
        EXPECT_TRUE(pane->allJumpToMessages().empty()) << c.name;
        EXPECT_EQ(pane->jumpToRequestID(), std::optional<std::string>(kRequest)) << c.name;
        EXPECT_TRUE(placeholderShown()) << c.name;
    }
}

// No answer within 60 s: "Loading error" while nothing shows, and Retry loads
// again with a fresh time-out; with messages shown only the spinner goes,
// and the late answer is still taken while no edge asks for more.
TEST_F(ChatPaneJumpTest, TimeOutsShowTheErrorOrDropTheSpinner)
{
    open();
    advance(59.9);
    EXPECT_EQ(placeholder()->type(), VMChatLoadingInfoViewCtrl::kLoading);
    advance(0.1);
    EXPECT_EQ(placeholder()->type(), VMChatLoadingInfoViewCtrl::kLoadingError);
    EXPECT_TRUE(placeholderShown());

    placeholder()->retry();
    EXPECT_EQ(placeholder()->type(), VMChatLoadingInfoViewCtrl::kLoading);
    EXPECT_EQ(calls().last(&IVelaMessenger::SearchMessageContext).arg<1>(), int64_t(m_start * 1000));
    advance(59);
    EXPECT_EQ(placeholder()->type(), VMChatLoadingInfoViewCtrl::kLoading);
    advance(1);
    EXPECT_EQ(placeholder()->type(), VMChatLoadingInfoViewCtrl::kLoadingError);

    answer(ids(5, 10)); // the retry's answer, late
    EXPECT_EQ(historyIDs(), ids(5, 10));
    wheel(3);
    ASSERT_EQ(jumps(), 1u);
    advance(60);
    EXPECT_TRUE(pane->jumpToProgress()->isHidden());
    EXPECT_EQ(placement(), std::make_pair(0.0, 36.0));
    EXPECT_EQ(placeholder()->type(), VMChatLoadingInfoViewCtrl::kLoadingError) << "messages show: no error";
    EXPECT_FALSE(placeholderShown());
    wheel(3);
    EXPECT_EQ(jumps(), 1u);
    answer(ids(0, 5));
    EXPECT_EQ(historyIDs(), ids(0, 10));
    advance(60); // the answer cancelled the time-out
    EXPECT_EQ(placement(), std::make_pair(0.0, 36.0));
}

// Closing gives the jump up: the history pages opened next are neither
// reached by its late answer or its time-out nor covered by its placeholder.
TEST_F(ChatPaneJumpTest, ClosingLeavesJumpModeAndForgetsTheOutstandingBatch)
{
    open();
    const std::string request = pane->jumpToRequestID().value_or("");
    pane->onCloseHistory();
    EXPECT_FALSE(history().isJumpToView());
    EXPECT_FALSE(pane->jumpToRequestID());
    EXPECT_FALSE(placeholderShown());

    pane->setShowMessageType(VMChatViewController::kShowHistoryPages);
    pane->mainTabView()->selectTabViewItemAtIndex(1);
    pane->loadHistory();
    const IDs page = historyIDs();
    answer(ids(0, 5), request);
    advance(60);
    EXPECT_EQ(historyIDs(), page) << "the late answer leaves the page alone";
    EXPECT_EQ(placeholder()->type(), VMChatLoadingInfoViewCtrl::kLoading) << "no time-out after the close";
    EXPECT_FALSE(placeholderShown());
}

// The history pages keep one geometry: y 36 with 72 points of the history
// area left, from the pane's making, and again after a jump was closed.
TEST_F(ChatPaneJumpTest, TheHistoryPagesSitAt36WithRoomFor72BeforeAndAfterAJump)
{
    EXPECT_EQ(placement(), std::make_pair(36.0, 72.0)) << "before any jump";
    pane->setShowMessageType(VMChatViewController::kShowHistoryPages);
    pane->mainTabView()->selectTabViewItemAtIndex(1);
    pane->loadHistory();
    EXPECT_EQ(placement(), std::make_pair(36.0, 72.0)) << "the first pages";
    pane->onCloseHistory();

    open();
    answer(ids(10, 13));
    EXPECT_EQ(placement(), std::make_pair(0.0, 36.0)) << "the jump view's own";
    pane->onCloseHistory();
    EXPECT_EQ(placement(), std::make_pair(36.0, 72.0)) << "after the jump";
    pane->setShowMessageType(VMChatViewController::kShowHistoryPages);
    pane->mainTabView()->selectTabViewItemAtIndex(1);
    pane->loadHistory();
    EXPECT_EQ(placement(), std::make_pair(36.0, 72.0)) << "the pages opened next";
}

// The chat manager hands a jump for a popped-out chat to the chat's window,
// which hands it to its pane.
TEST_F(ChatPaneJumpTest, APoppedOutChatsWindowHandsAJumpToItsPane)
{
    auto single = VMChatSingleChatWindow::create(pane);
    single->jumpToHistoryWithRequestID("r-9", base::Value(1.7e9));
    EXPECT_EQ(pane->jumpToRequestID(), "r-9");
    EXPECT_EQ(pane->showMessageType(), VMChatViewController::kShowJumpTo);
}

// Marked messages shown in the jump view lose their mark a second later.
TEST_F(ChatPaneJumpTest, MarkedMessagesShownAreUnmarkedASecondLater)
{
    m_session->setAnswer(&IVelaChatSession::IsMessageMarkUnread, true);
    m_session->setAnswer(&IVelaChatSession::UnmarkUnreadMessage, true);
    open();
    answer(ids(0, 3));
    advance(0.9);
    EXPECT_EQ(calls().count(&IVelaChatSession::UnmarkUnreadMessage), 0u);
    advance(0.1);
    ASSERT_EQ(calls().count(&IVelaChatSession::UnmarkUnreadMessage), 3u);
    EXPECT_EQ(calls().last(&IVelaChatSession::UnmarkUnreadMessage).arg<0>().str(), "gm2");
}

// The jump view's copy of a message follows the session's after an attachment changed.
TEST_F(ChatPaneJumpTest, UpdatesReplaceTheJumpViewsCopy)
{
    open();
    answer(ids(0, 2));
    const auto before = pane->allJumpToMessages()[1];
    for (const char* id : { "", "unknown", "m5" })
        pane->updateJumpToMessageWithMessageID(id);
    EXPECT_EQ(pane->allJumpToMessages()[1], before);
    pane->updateJumpToMessageWithMessageID("m1");
    EXPECT_NE(pane->allJumpToMessages()[1], before);
    EXPECT_EQ(pane->allJumpToMessages()[1]->m_msgID, "m1");
}

} // namespace
} // namespace ptui::test
