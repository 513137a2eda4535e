// The chat's help tooltip: its size for long and short texts, where it
// shows, what closes it, its link, and what another type shows.
#include <gtest/gtest.h>

#include "chatlists/VMChatToolTipMgr.h"
#include "chatlists/tooltips/VMChatToolTipWindow.h"
#include "chatlists/tooltips/VMToolTipView.h"
#include "ptui/test/PreMeetingTest.h"
#include "ui/AttributedString.h"
#include "ui/Font.h"
#include "ui/LayoutManager.h"
#include "ui/TextContainer.h"
#include "ui/TextMeasurer.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"
#include "ui/WindowRenderer.h"
#include "ui/Workspace.h"

namespace ptui::test {
namespace {

// Each test starts with a visible chat window and no tooltip manager of an earlier test, because
// TearDown releases the shared one. Links the tip opens are recorded in opened and never reach the
// system.
class VMChatToolTipMgrTest : public PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        // With the fixed metric a character is half the font size wide, 6.5 points at 13 points,
        // so widths can be worked out by hand and do not depend on installed fonts.
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
        ui::Workspace::sharedWorkspace()->setOpener([this](const ui::OpenRequest& request) {
            opened.push_back(request.target);
            // Returning true reports the request as handled.
            return true;
        });
        chatWindow = makeWindow(ui::Rect(100, 100, 800, 600));
        chatWindow->makeKeyAndOrderFront();
    }
    void TearDown() override
    {
        // The opener captures this fixture and the workspace is shared, so the opener has to be
        // removed before the fixture is destroyed.
        ui::Workspace::sharedWorkspace()->setOpener({});
        // The manager keeps the last text it showed. Without this release, the test that expects
        // nothing on first use would depend on which test ran before it.
        VMChatToolTipMgr::releaseSharedInstance();
        PreMeetingTest::TearDown();
    }
    VMChatToolTipMgr& tips() { return *VMChatToolTipMgr::sharedInstance(); }
    ui::Window& tipWindow() { return *tips().tooltipWindow(); }
    VMToolTipView& view() { return *tips().tooltipView(); }
    // Type 1 is the default because it is the type that brings its own text and link.
    void showAt(ui::Point point, uint64_t type = 1) { tips().showToolTipAtPoint(point, chatWindow, type); }
    // The middle of the link in the tip's window, as the tip is drawn.
    ui::Point onLink()
    {
        // The tip is drawn first so that the layout and the text offsets read below are those of
        // the drawn tip.
        ui::WindowRenderer::renderWindow(tipWindow());
        auto layout = view().textStorage()->layoutManagers().front();
        // The link's characters are turned into glyphs, and those into a rectangle in the text
        // container. Adding the view's text offsets moves its middle into the view, and converting
        // to a null view gives window coordinates, which a mouse event needs.
        const ui::Rect glyphs = layout->boundingRectForGlyphRange(layout->glyphRangeForCharacterRange(view().actionRange()),
                                                                  view().textContainer().get());
        return view().convertPointToView({ glyphs.midX() + static_cast<double>(view().textHOffset()),
                                           glyphs.midY() + static_cast<double>(view().textVOffset()) },
                                         nullptr);
    }

    ui::WindowRef chatWindow;
    std::vector<std::string> opened;
};

TEST_F(VMChatToolTipMgrTest, TheAdministratorsExplanationWrapsAt200PointsAboveThePoint)
{
    showAt({ 400, 300 });
    ASSERT_TRUE(tips().isTipShown());
    EXPECT_EQ(view().textStorage()->string(), "This setting has been configured by your admin. learn more");
    EXPECT_EQ(base::substringWithRange(view().textStorage()->string(), view().actionRange()), "learn more");
    const ui::Rect frame = tipWindow().frame();
    // The text wraps at 200 points and the bubble adds 20 to the width; the height adds 24 to that
    // of the container. Half of 220 is the 110 by which the frame starts left of the point.
    EXPECT_EQ(frame.size.width, 220);
    EXPECT_EQ(frame.size.height, view().textContainer()->containerSize().height + 24);
    // Two lines of 13 points plus the 24 would be 50; the height has to exceed that.
    EXPECT_GT(frame.size.height, 24 + 2 * 13) << "more than one line";
    EXPECT_EQ(frame.origin, ui::Point(400 - 110, 306)) << "centred on the point, 6 points above it";
    EXPECT_EQ(tipWindow().parentWindow(), chatWindow);
}

TEST_F(VMChatToolTipMgrTest, AShortTextGivesABubbleTwentyPointsWiderThanTheText)
{
    showAt({ 400, 300 });
    // The text is replaced behind the manager's back, so updateViewSize has to be called for the
    // window to follow. Two characters of 6.5 points make 13, and the bubble 33.
    view().textStorage()->setAttributedString(ui::AttributedString("Hi", { .font = ui::Font::systemFontOfSize(13) }));
    view().updateViewSize();
    EXPECT_EQ(tipWindow().frame().size.width, 13 + 20);
}

TEST_F(VMChatToolTipMgrTest, TheTipClosesTwoSecondsAfterItLastShowed)
{
    showAt({ 400, 300 });
    advance(1.5);
    // The first tip would close at 2.0 s. Showing it again at 1.5 s moves that to 3.5 s, so it is
    // still there at 3.49 s and gone at 3.51 s.
    showAt({ 500, 300 });
    advance(1.99);
    EXPECT_TRUE(tips().isTipShown()) << "showing again restarts the 2 s";
    advance(0.02);
    EXPECT_FALSE(tips().isTipShown());
    EXPECT_TRUE(chatWindow->childWindows().empty());
}

TEST_F(VMChatToolTipMgrTest, AnyClickClosesTheTipAndAClickOnItsLinkOpensTheArticle)
{
    struct Case {
        const char* what;
        bool onTheLink;
        ui::EventType press;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        { "a left click in the chat window", false, ui::EventType::LeftMouseDown, {} },
        { "a right click in the chat window", false, ui::EventType::RightMouseDown, {} },
        { "a click on the link", true, ui::EventType::LeftMouseDown, { VMToolTipView::kAdminSettingsArticleURL } },
    };
    for (const auto& c : cases) {
        opened.clear();
        showAt({ 400, 300 });
        // onLink gives a point in the tip's own window, so that click must be sent there and not
        // to the chat window.
        if (c.onTheLink)
            sendMouse(tips().tooltipWindow(), c.press, onLink());
        else
            sendMouse(chatWindow, c.press, { 50, 50 });
        EXPECT_FALSE(tips().isTipShown()) << c.what;
        EXPECT_EQ(opened, c.opened) << c.what;
        // Three seconds is more than the tip's 2 s, so no timer left from this case can close the
        // tip of the next one.
        advance(3);
    }
}

TEST_F(VMChatToolTipMgrTest, AnotherTypeShowsThePreviousTextAndNothingOnFirstUse)
{
    // Type 2 brings no text of its own. On a new manager there is nothing to show; after type 1
    // has been shown, its text is used again.
    tips().showToolTipAtPoint({ 400, 300 }, chatWindow, 2);
    EXPECT_FALSE(tips().isTipShown()) << "no text yet: no empty bubble";
    showAt({ 400, 300 });
    const std::string text = view().textStorage()->string();
    tips().closeTooltipWindow();
    tips().showToolTipAtPoint({ 400, 300 }, chatWindow, 2);
    EXPECT_TRUE(tips().isTipShown());
    EXPECT_EQ(view().textStorage()->string(), text);
    EXPECT_EQ(view().curType(), 2u);
    // The view is called directly with the point where type 1 had its link. The text is the same,
    // so the type alone decides that nothing opens.
    view().mouseDownAt(onLink());
    EXPECT_TRUE(opened.empty()) << "only type 1 has a link";
}

TEST_F(VMChatToolTipMgrTest, AClosingChatWindowTakesItsTipAndAReleasedManagerIsMadeAfresh)
{
    showAt({ 400, 300 });
    tips().tryToCloseTipWindow(makeWindow());
    EXPECT_TRUE(tips().isTipShown()) << "another window";
    tips().tryToCloseTipWindow(chatWindow);
    EXPECT_FALSE(tips().isTipShown());
    EXPECT_TRUE(chatWindow->childWindows().empty());

    VMChatToolTipMgr* first = VMChatToolTipMgr::sharedInstance();
    // shared_from_this gives a pointer to a base type, hence the cast. The weak pointer does not
    // keep the manager alive, so its expiry proves that the shared instance held the last
    // reference. The raw pointer first must not be used after the release.
    std::weak_ptr<VMChatToolTipMgr> released = std::static_pointer_cast<VMChatToolTipMgr>(first->shared_from_this());
    VMChatToolTipMgr::releaseSharedInstance();
    EXPECT_TRUE(released.expired());
    ASSERT_NE(VMChatToolTipMgr::sharedInstance(), nullptr) << "the next sign-in's chat windows have one again";
}

} // namespace
} // namespace ptui::test
