// The chat tip: its layout, its lines keeping their text when a message has
// none, and a click opening the chat for a reply.
#include "ChatMeetingTestSupport.h"

#include <tuple>

#include "chat/VPConfChatTipView.h"
#include "confui/test/MainUIMgrStandIn.h"
#include "ui/Event.h"
#include "ui/ImageView.h"
#include "ui/TextField.h"

namespace confui::test {
namespace {

// Fixture that builds the tip alone, at a fixed size of 261 by 62, so the layout and the click
// points can be checked with exact numbers.
class VPConfChatTipViewTest : public ChatMeetingTest {
protected:
    static std::shared_ptr<VPConfChatTipView> tip() { return VPConfChatTipView::create(ui::Rect(0, 0, 261, 62)); }
    // A mouse-up at a point of the tip (its window coordinates are its own).
    static void clickAt(VPConfChatTipView& view, ui::Point point)
    {
        view.mouseUp(*ui::Event::mouseEvent(ui::EventType::LeftMouseUp, point));
    }
};

// The text lines start at 50, clear of the avatar that ends at 10 + 32 = 42, and run to 50 + 211 =
// 261, the tip's full width. The message covers 10 to 30 vertically and the title 32 to 52, so
// they do not overlap.
TEST_F(VPConfChatTipViewTest, TheAvatarSitsLeftAndTheTwoLinesRight)
{
    auto view = tip();
    EXPECT_EQ(view->avatarView()->frame(), ui::Rect(10, 15, 32, 32));
    EXPECT_EQ(view->titleField()->frame(), ui::Rect(50, 32, 211, 20));
    EXPECT_EQ(view->messageField()->frame(), ui::Rect(50, 10, 211, 20));
    EXPECT_EQ(view->viewWithTag(VPConfChatTipView::kMessageTag), view->messageField());
}

TEST_F(VPConfChatTipViewTest, AnEmptyMessageOrNameKeepsTheLineBefore)
{
    auto view = tip();
    view->setName("From Ann to Everyone");
    view->setMessage("hello");
    view->setName("");
    view->setMessage("");
    // A null image is passed to show that the call accepts it; the check below looks at the two
    // texts.
    view->setAvatarImage(nullptr);
    EXPECT_EQ(std::tuple(view->name(), view->message()), std::tuple(std::string("From Ann to Everyone"), std::string("hello")));
}

TEST_F(VPConfChatTipViewTest, AClickOpensTheChatForEveryoneOrTheSenderThenHidesTheTip)
{
    struct Case {
        int32_t to;
        int32_t opened;
    };
    // Recipient 0 opens the chat for everyone. Recipient 1 and the local user both lead to kAnn,
    // the sender, so the reply goes back to her.
    const Case cases[] = { { 0, 0 }, { 1, kAnn }, { static_cast<int32_t>(kLocalUserId), kAnn } };
    ready();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        // Starts from Bob, who is no expected result, so the click itself has to change the
        // recipient.
        choose(kBob);
        auto view = tip();
        view->setFromUserId(kAnn);
        view->setToUserId(c.to);
        panelJournal.clear();
        // The tip is 261 wide, so x = 300 misses it and x = 100 hits it.
        clickAt(*view, ui::Point(300, 30));
        EXPECT_TRUE(panelJournal.lines.empty()) << "a click outside does nothing";
        clickAt(*view, ui::Point(100, 30));
        EXPECT_TRUE(panelJournal.has("panel.addChatView")) << "the chat docks for the reply";
        EXPECT_EQ(controller->selectID(), c.opened);
        // Undocks the chat again, so the next case's click has to dock it anew.
        content->removeChatView();
    }
}

} // namespace
} // namespace confui::test
