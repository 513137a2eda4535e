// The wheel over a chat pane's message list: at the top, an upward wheel
// asks the pane for the older page once and the wheel rests for half a
// second; elsewhere, or when the pane starts no load, it scrolls.
#include "chatview/tests/ChatPaneReceiveTestSupport.h"

#include "chatlists/VMChatTextScrollView.h"
#include "ui/ClipView.h"
#include "ui/Event.h"

namespace ptui::test {
namespace {

class ChatPaneListWheelTest : public ChatPaneMessagesTest {
protected:
    void SetUp() override
    {
        ChatPaneMessagesTest::SetUp();
        messenger().setConnected(true);
        m_session->setAnswer(&IVelaChatSession::ContainMoreMessages, true);
        sim::SimChatSession::Page page;
        page.requestId = QorString("req-1");
        m_session->setPage(page);
    }
    VMChatTextScrollView& scroller() { return static_cast<VMChatTextScrollView&>(*pane->listScrollView()); }
    void wheel(double deltaY) { scroller().scrollWheel(*ui::Event::scrollEvent({ 10, 10 }, 0, deltaY)); }
    double visibleY() { return scroller().documentVisibleRect().origin.y; }
    // A list long enough to scroll, shown from its top.
    void longListAtTop()
    {
        fill(60);
        scroller().contentView()->scrollToPoint({ 0, 0 });
        ASSERT_GT(list().frame().height(), scroller().contentSize().height);
    }
    size_t pageRequests() { return calls().count(&IVelaChatSession::GetPrePageMessages); }
};

TEST_F(ChatPaneListWheelTest, ThePaneMakesTheMessageListScrollViewAndIsItsController)
{
    auto scroll = std::dynamic_pointer_cast<VMChatTextScrollView>(pane->listScrollView());
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->documentView(), pane->textView());
    EXPECT_EQ(scroll->myController(), pane);
    EXPECT_EQ(scroll->scrollerStyle(), ui::ScrollerStyle::Overlay);
    pane->cleanUp();
    EXPECT_EQ(scroll->myController(), nullptr) << "the pane detaches at clean-up";
}

TEST_F(ChatPaneListWheelTest, AnUpwardWheelAtTheTopAsksOnceThenTheWheelRestsHalfASecond)
{
    longListAtTop();
    wheel(3);
    ASSERT_EQ(pageRequests(), 1u);
    ASSERT_TRUE(scroller().lastTime());

    // In the next half second nothing moves and nothing is asked, downward either.
    struct Case {
        double after;
        double delta;
    } resting[] = { { 0.125, 3 }, { 0.25, -3 }, { 0.0625, -3 } };
    for (const auto& c : resting) {
        advance(c.after);
        wheel(c.delta);
        EXPECT_EQ(visibleY(), 0);
        EXPECT_EQ(pageRequests(), 1u);
    }
    advance(0.07);
    wheel(-3);
    EXPECT_GT(visibleY(), 0) << "after half a second the wheel scrolls again";
}

TEST_F(ChatPaneListWheelTest, WithoutALoadStartedTheWheelScrollsAndDoesNotRest)
{
    longListAtTop();
    wheel(3);
    ASSERT_EQ(pageRequests(), 1u);
    advance(0.5);
    // One request at a time: the pane starts no second load and answers NO.
    wheel(3);
    EXPECT_EQ(pageRequests(), 1u);
    const auto rested = scroller().lastTime();
    wheel(-3);
    EXPECT_GT(visibleY(), 0) << "no rest after a NO";
    EXPECT_EQ(scroller().lastTime(), rested);
}

TEST_F(ChatPaneListWheelTest, AWheelBelowTheTopOrDownwardNeverAsks)
{
    longListAtTop();
    wheel(-3);
    EXPECT_GT(visibleY(), 0);
    wheel(1);
    EXPECT_EQ(pageRequests(), 0u) << "below the top an upward wheel scrolls";
    scroller().contentView()->scrollToPoint({ 0, 0 });
    wheel(-3);
    EXPECT_EQ(pageRequests(), 0u);
}

TEST_F(ChatPaneListWheelTest, AListShorterThanTheViewCountsAsAtTheTop)
{
    fill(1);
    ASSERT_LE(list().frame().height(), scroller().contentSize().height + 1);
    wheel(3);
    EXPECT_EQ(pageRequests(), 1u);
}

} // namespace
} // namespace ptui::test
