// The small views of the chat window: the split view's divider, the message
// area's background with its attendee-chat band, the tip bands, the input's
// placeholder and the user tile.
#include "confui/test/QueryHelperTestSupport.h"

#include "ChatDrawingTestSupport.h"

#include <string>
#include <vector>

#include "VCommonUI/VMPTIMInMeetingHeaderCell.h"
#include "VCommonUI/VMPTRoundImageView.h"
#include "chat/VPChatInMeetingTextView.h"
#include "chat/window/VPChatBackViews.h"
#include "chat/window/VPChatInMeetingWindow.h"
#include "chat/window/VPChatInfoBackgroundView.h"
#include "chat/window/VPChatUserViewCtrl.h"
#include "chat/window/VPSplitView.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/TextField.h"
#include "ui/TextMeasurer.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

using Kind = ui::DrawOperation::Kind;

// A null drawn colour compares as different. The expected colour is dereferenced unchecked, so
// callers must pass a real one.
bool sameColor(const ui::ColorRef& drawn, const ui::ColorRef& expected)
{
    return drawn && drawn->isEqualToColor(*expected);
}

// Takes channels on the 0 to 255 scale and divides them as doubles, so 240 becomes about 0.941 and
// not zero. The result is opaque.
ui::ColorRef device(double red, double green, double blue)
{
    return ui::Color::colorWithDeviceRed(red / 255, green / 255, blue / 255, 1);
}

class ChatWindowViewsTest : public MeetingTest, public QueryHelpers {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
        // The window is larger than the views the hover tests put in it, so the pointer can leave
        // a view and still be inside the window.
        window = makeWindow(ui::Rect(100, 100, 600, 400));
        window->makeKeyAndOrderFront();
    }
    // Each call draws into a new context, so results do not pile up between calls, and only the
    // operations belonging to the view itself are returned.
    static std::vector<ui::DrawOperation> drawn(const ui::ViewRef& view)
    {
        ui::GraphicsContext context;
        view->displayInContext(context);
        return context.operationsOf(view.get());
    }
    void hover(ui::Point point) { sendMouse(window, ui::EventType::MouseMoved, point); }

    ui::WindowRef window;
};

TEST_F(ChatWindowViewsTest, TheSplitViewIsAtLeast100HighAndItsDividerShowsOnlyUnderThePointer)
{
    // The height of 60 is below the minimum, and create already raises it to 100. A frame above
    // the minimum, such as 250, is kept as given.
    auto split = VPSplitView::create(ui::Rect(0, 0, 300, 60));
    EXPECT_EQ(split->frame().size.height, 100);
    split->setFrame(ui::Rect(0, 0, 300, 250));
    EXPECT_EQ(split->frame().size.height, 250);
    window->contentView()->addSubview(split);
    EXPECT_NE(split->trackingArea(), nullptr) << "made once the view is in a window";

    // Calls the divider drawing directly with a fixed rect, so two results can differ only through
    // the view's hover state.
    const auto divider = [&] {
        ui::GraphicsContext context;
        ui::GraphicsContext::CurrentScope current(&context);
        split->drawDividerInRect(ui::Rect(0, 120, 300, 9));
        return context.operations();
    };
    auto resting = divider();
    ASSERT_EQ(resting.size(), 1u);
    EXPECT_EQ(resting[0].rect, ui::Rect(0, 120, 300, 9));
    EXPECT_TRUE(sameColor(resting[0].color, ui::Color::whiteColor()));

    // The point lies inside the 300 by 250 view. The divider's own rect does not matter: hovering
    // anywhere over the split view counts.
    hover(ui::Point(150, 100));
    ASSERT_TRUE(split->hovered());
    auto hovered = divider();
    // The base class's drawing is not pinned down here. It is enough that the plain white fill of
    // the resting state is gone.
    EXPECT_TRUE(hovered.empty() || !sameColor(hovered[0].color, ui::Color::whiteColor())) << "the split view's own divider";
    hover(ui::Point(550, 380));
    EXPECT_FALSE(split->hovered());

    // Leaving the window must also drop the tracking area, the counterpart of its creation on
    // being added.
    split->removeFromSuperview();
    EXPECT_EQ(split->trackingArea(), nullptr);
}

TEST_F(ChatWindowViewsTest, TheAttendeeChatBandTakesOneLineExactlyWhenItsTextFitsTheWidthLess56)
{
    const std::string text = "The host has disabled attendee chat.";
    // The text has 36 characters, so at 6.5 each it is 234 wide.
    const double textWidth = text.size() * 6.5;
    struct Case {
        double width;
        bool oneLine;
    };
    // Width 291 leaves room for 235, more than 234, so one line. Width 290 leaves exactly 234 and
    // already takes two lines, so the comparison is strict. Width 150 leaves 94 and wraps clearly.
    for (const Case& c : { Case { textWidth + 56 + 1, true }, Case { textWidth + 56, false }, Case { 150, false } }) {
        SCOPED_TRACE(c.width);
        auto background = VPChatInfoBackgroundView::create(ui::Rect(0, 0, c.width, 300));
        EXPECT_EQ(drawnOfKind(drawn(background), Kind::DrawText).size(), 0u) << "no band until told";
        background->setIsShowTip(true);
        const auto ops = drawn(background);
        const auto fills = drawnOfKind(ops, Kind::FillRect);
        // The white background comes first and the band second; in the other order the background
        // would cover the band. The band is the lowest 40 of the 300 height in both layouts, so
        // only the text rect changes.
        ASSERT_EQ(fills.size(), 2u);
        EXPECT_TRUE(sameColor(fills[0].color, ui::Color::whiteColor()));
        EXPECT_EQ(fills[1].rect, ui::Rect(0, 260, c.width, 40));
        EXPECT_TRUE(sameColor(fills[1].color, device(255, 240, 180)));
        const auto texts = drawnOfKind(ops, Kind::DrawText);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, text);
        EXPECT_TRUE(sameColor(texts[0].color, device(160, 135, 100)));
        // The text starts at 16 and is 56 narrower than the view, which leaves 40 free on its
        // right. Two lines take 36, twice the single line's 18, and start higher in the band to
        // fit.
        EXPECT_EQ(texts[0].rect, c.oneLine ? ui::Rect(16, 272, c.width - 56, 18) : ui::Rect(16, 263, c.width - 56, 36));
    }
}

TEST_F(ChatWindowViewsTest, MessageTimesShowOnlyWhileThePointerIsOverTheMessages)
{
    auto background = VPChatInfoBackgroundView::create(ui::Rect(0, 0, 300, 300));
    window->contentView()->addSubview(background);
    // Brings the tracking area up to date before the first mouse move, as the hover state depends
    // on the pointer entering and leaving it.
    background->updateTrackingAreas();
    hover(ui::Point(100, 100));
    EXPECT_TRUE(background->hovered());
    // The flag belongs to the header cell class and not to one cell, so the background switches
    // the times for the whole list at once.
    EXPECT_TRUE(VMPTIMInMeetingHeaderCell::showingDateTime());
    hover(ui::Point(500, 350));
    EXPECT_FALSE(background->hovered());
    // Leaving must clear the class-wide flag, or header cells drawn later would go on showing
    // their times.
    EXPECT_FALSE(VMPTIMInMeetingHeaderCell::showingDateTime());
}

TEST_F(ChatWindowViewsTest, TheBandsAndBackgroundsFillTheirOwnColours)
{
    struct Case {
        const char* what;
        ui::ViewRef view;
        ui::Rect rect;
        ui::ColorRef color;
    };
    const ui::Rect frame(0, 0, 200, 120);
    // The first two views fill their whole frame. The user left tip fills only the lowest 40 of
    // the 120 height, hence y 80.
    const Case cases[] = {
        { "back", VPChatBackView::create(frame), frame, ui::Color::whiteColor() },
        { "saved tip", VPChatTipSaveChatView::create(frame), frame, device(185, 235, 135) },
        { "user left tip", VPChatTipUserLeftView::create(frame), ui::Rect(0, 80, 200, 40), device(255, 240, 180) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto ops = drawn(c.view);
        // Exactly one operation also rules out a border or text drawn along with the fill.
        ASSERT_EQ(ops.size(), 1u);
        EXPECT_EQ(ops[0].rect, c.rect);
        EXPECT_TRUE(sameColor(ops[0].color, c.color));
    }
    // Kept out of the table because this view strokes lines as well, and fills nothing until it is
    // selected.
    auto tileBack = VPChatUserBackView::create(frame);
    EXPECT_EQ(drawnOfKind(drawn(tileBack), Kind::FillRect).size(), 0u);
    EXPECT_EQ(drawnOfKind(drawn(tileBack), Kind::StrokePath).size(), 2u) << "the top and bottom lines";
    tileBack->setSelected(true);
    const auto selected = drawnOfKind(drawn(tileBack), Kind::FillRect);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_TRUE(sameColor(selected[0].color, device(213, 237, 255)));
}

TEST_F(ChatWindowViewsTest, TheInputsPlaceholderDrawsAt20And1OnlyWhileTheInputIsEmpty)
{
    auto input = VPChatInMeetingTextView::create(ui::Rect(0, 0, 300, 60));
    input->setPlaceHolderString("Type message here...");
    // Picks out the placeholder by its text, since the input may also draw what was typed into it.
    const auto placeholder = [&] {
        std::vector<ui::DrawOperation> found;
        for (const auto& op : drawnOfKind(drawn(input), Kind::DrawText))
            if (op.text == "Type message here...")
                found.push_back(op);
        return found;
    };
    auto shown = placeholder();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rect.origin, ui::Point(20, 1));
    EXPECT_TRUE(sameColor(shown[0].color, ui::Color::colorWithDeviceWhite(135.0 / 255, 1)));
    input->insertText("x");
    EXPECT_TRUE(placeholder().empty());
    // Clearing the text through setString has to bring the placeholder back, just as typing
    // through insertText took it away.
    input->setString("");
    EXPECT_EQ(placeholder().size(), 1u);
}

TEST_F(ChatWindowViewsTest, TheUserTileShowsTheGroupAUserOrStaysAsItWasForAnUnknownUser)
{
    participant(7).info().screenName = "Dana";
    auto tile = VPChatUserViewCtrl::create();
    ASSERT_TRUE(tile->isViewLoaded());
    EXPECT_EQ(tile->view()->identifier(), "VPChatUserView");

    tile->setUserID(7);
    // The tile's name and image are read after updateView, so each change of user or group below
    // is followed by that call.
    tile->updateView();
    EXPECT_EQ(tile->nameField()->stringValue(), "Dana");
    ASSERT_NE(tile->getImage(), nullptr) << "the default avatar";
    EXPECT_EQ(tile->getImage()->name(), "Avatar_Default.png");

    // No participant 99 was added. The tile must already show Dana at this point, or keeping the
    // old name would prove nothing.
    tile->setUserID(99);
    tile->updateView();
    EXPECT_EQ(tile->name(), "Dana") << "an unknown user leaves the tile as it was";

    // The user id is still the unknown 99 here, so the group setting has to win without any user
    // being found.
    tile->setIsGroup(true);
    tile->updateView();
    EXPECT_EQ(tile->name(), "All");
    EXPECT_EQ(tile->getImage()->name(), "GroupIcon.png");

    tile->setSelected(true);
    EXPECT_TRUE(tile->selected());

    auto chatWindow = VPChatInMeetingWindow::create(ui::Rect(0, 0, 300, 400), 0);
    // The marker is looked for at run time through a cast across the class's bases, which yields
    // null if the window stops inheriting it.
    auto* marked = dynamic_cast<VMInvisibleInSharing*>(chatWindow.get());
    ASSERT_NE(marked, nullptr) << "remote control finds the chat window by its marker";
}

} // namespace
} // namespace confui::test
