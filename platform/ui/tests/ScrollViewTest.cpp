/*
 * Checks how a scroll view limits, reports and displays scrolling over documents of different
 * heights. The clip view's bounds origin holds the scroll position; scrollToPoint,
 * scrollRectToVisible and the wheel all change it, and the visible rectangle and scrollers follow
 * from it. The fixture shows 200 by 100 points with an autohiding vertical scroller, so the
 * expected numbers come from that size and the document's.
 */
#include "ui/ScrollView.h"

#include <gtest/gtest.h>

#include "base/test/NotificationRecorder.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

// A document whose y grows downwards from its top, so y 0 is the start of the text-like content.
class FlippedView final : public View {
public:
    static std::shared_ptr<FlippedView> create(const Rect& frame) { return std::shared_ptr<FlippedView>(new FlippedView(frame)); }
    bool isFlipped() const override { return true; }

private:
    using View::View;
};

class ScrollViewTest : public test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        scrollView = ScrollView::create({ 0, 0, 200, 100 });
        scrollView->setHasVerticalScroller(true);
        scrollView->setAutohidesScrollers(true);
    }
    ScrollViewRef scrollView;
};

TEST_F(ScrollViewTest, ScrollToPointMovesTheVisibleRectWithinTheDocument)
{
    auto document = FlippedView::create({ 0, 0, 200, 1000 });
    scrollView->setDocumentView(document);
    auto clip = scrollView->contentView();
    EXPECT_EQ(scrollView->documentVisibleRect(), (Rect { 0, 0, 200, 100 }));

    struct Case {
        Point asked;
        Rect visible;
    };
    // A 1000-point document under 100 visible points can scroll from 0 to 1000 - 100 = 900, and
    // positions outside that are clamped.
    const Case cases[] = {
        { { 0, 300 }, { 0, 300, 200, 100 } },
        { { 0, 950 }, { 0, 900, 200, 100 } }, // the end of the document stops it
        { { -40, -10 }, { 0, 0, 200, 100 } },
        { { 0, 900 }, { 0, 900, 200, 100 } },
    };
    for (const auto& c : cases) {
        clip->scrollToPoint(c.asked);
        EXPECT_EQ(scrollView->documentVisibleRect(), c.visible) << c.asked.y;
    }
    // The last case left the view at the end: 900 of 900 gives the value 1, and 100 of 1000
    // visible gives the knob 0.1.
    EXPECT_DOUBLE_EQ(scrollView->verticalScroller().value, 1);
    EXPECT_DOUBLE_EQ(scrollView->verticalScroller().knobProportion, 0.1);
}

TEST_F(ScrollViewTest, ScrollingPostsTheClipViewsBoundsChange)
{
    scrollView->setDocumentView(FlippedView::create({ 0, 0, 200, 1000 }));
    auto clip = scrollView->contentView();
    base::test::NotificationRecorder posted({ kViewBoundsDidChangeNotification }, clip.get());
    clip->scrollToPoint({ 0, 50 });
    // The second call asks for the position already held, so no bounds change is posted and the
    // count stays 1.
    clip->scrollToPoint({ 0, 50 });
    EXPECT_EQ(posted.count(), 1u);
}

TEST_F(ScrollViewTest, ShortDocumentSitsAtTheTopOrBottom)
{
    auto flipped = FlippedView::create({ 0, 0, 200, 40 });
    scrollView->setDocumentView(flipped);
    // 40 points fit into 100, so there is no range to scroll and the origin stays at 0.
    scrollView->contentView()->scrollToPoint({ 0, 30 });
    EXPECT_EQ(scrollView->contentView()->bounds().origin, (Point { 0, 0 }));

    scrollView->setDocumentView(View::create({ 0, 0, 200, 40 })); // not flipped: at the bottom
    EXPECT_EQ(scrollView->contentView()->bounds().origin, (Point { 0, 0 }));
    // Setting a new document takes the old one out of the clip view.
    EXPECT_EQ(flipped->superview(), nullptr);
}

TEST_F(ScrollViewTest, AutohiddenScrollerShowsOnlyForALongDocument)
{
    auto document = FlippedView::create({ 0, 0, 200, 80 });
    scrollView->setDocumentView(document);
    EXPECT_TRUE(scrollView->verticalScroller().hidden);
    // Resizing the document is enough to update the scroller; nothing is scrolled or set again.
    document->setFrameSize({ 200, 500 });
    EXPECT_FALSE(scrollView->verticalScroller().hidden);
    scrollView->setAutohidesScrollers(false);
    // The document fits again, but without autohiding the scroller remains until it is removed
    // altogether.
    document->setFrameSize({ 200, 80 });
    EXPECT_FALSE(scrollView->verticalScroller().hidden);
    scrollView->setHasVerticalScroller(false);
    EXPECT_TRUE(scrollView->verticalScroller().hidden);
}

TEST_F(ScrollViewTest, LegacyScrollersTakeRoomOverlayOnesDoNot)
{
    scrollView->setDocumentView(FlippedView::create({ 0, 0, 190, 500 }));
    EXPECT_EQ(scrollView->contentSize(), (Size { 200, 100 }));
    scrollView->setScrollerStyle(ScrollerStyle::Legacy);
    // A legacy scroller takes 15 points of width: 200 - 15 = 185. The overlay style before it left
    // the full 200.
    EXPECT_EQ(scrollView->contentSize(), (Size { 185, 100 }));
    scrollView->setBorderType(BorderType::LineBorder);
    // The line border takes one point on every side, so the width is 200 - 2 - 15 = 183 and the
    // height 100 - 2 = 98.
    EXPECT_EQ(scrollView->contentView()->frame(), (Rect { 1, 1, 183, 98 }));
}

TEST_F(ScrollViewTest, ContentInsetsWidenTheScrollRange)
{
    scrollView->setDocumentView(FlippedView::create({ 0, 0, 200, 300 }));
    // 20 at the top and 10 at the bottom: the range grows from 0 to 200 into -20 to 210.
    scrollView->setContentInsets({ 20, 0, 10, 0 });
    auto clip = scrollView->contentView();
    clip->scrollToPoint({ 0, -100 });
    EXPECT_DOUBLE_EQ(clip->bounds().origin.y, -20);
    clip->scrollToPoint({ 0, 1000 });
    EXPECT_DOUBLE_EQ(clip->bounds().origin.y, 300 + 10 - 100);
}

TEST_F(ScrollViewTest, ScrollRectToVisibleMovesTheLeast)
{
    auto document = FlippedView::create({ 0, 0, 200, 1000 });
    scrollView->setDocumentView(document);
    auto clip = scrollView->contentView();
    // The rectangle lies below the view, so its lower end at 470 meets the view's lower end: 470 -
    // 100 = 370.
    EXPECT_TRUE(clip->scrollRectToVisible({ 0, 450, 10, 20 }));
    EXPECT_EQ(scrollView->documentVisibleRect(), (Rect { 0, 370, 200, 100 }));
    EXPECT_FALSE(clip->scrollRectToVisible({ 0, 400, 10, 20 })); // already shown
    // This one lies above the view, so its top is aligned instead and the origin becomes 100.
    EXPECT_TRUE(clip->scrollRectToVisible({ 0, 100, 10, 20 }));
    EXPECT_EQ(scrollView->documentVisibleRect(), (Rect { 0, 100, 200, 100 }));
}

TEST_F(ScrollViewTest, ScrollWheelScrollsTheDocument)
{
    auto window = makeWindow({ 0, 0, 200, 100 });
    window->contentView()->addSubview(scrollView);
    auto document = FlippedView::create({ 0, 0, 200, 1000 });
    scrollView->setDocumentView(document);
    window->makeKeyAndOrderFront();

    // A line counts as 10 points here, and a negative delta moves down the document: 3 lines give
    // 30.
    sendScroll(window, { 50, 50 }, 0, -3); // three lines down
    EXPECT_DOUBLE_EQ(scrollView->documentVisibleRect().minY(), 30);
    // Ten lines up would be 100 points from 30, so the start of the document stops it at 0.
    sendScroll(window, { 50, 50 }, 0, 10);
    EXPECT_DOUBLE_EQ(scrollView->documentVisibleRect().minY(), 0);
}

} // namespace
} // namespace ui
