// The scroll view over a received share in the real meeting window: edge
// bands, auto-scroll on the manual clock, drags past the 10-point filter and
// the renderer's scroll.
#include <gtest/gtest.h>

#include "sharing/tests/ShareViewTestSupport.h"

namespace confui::test {
namespace {

// Fixture with a 1920 x 1080 share in a 1000 x 600 viewport, so the content overflows both ways
// and an offset can move in either direction. Events go straight to the scroll view's handlers,
// and the tests read the resulting offset through scrolledTo().
class VPConfSharingScrollViewTest : public ShareViewTest {
protected:
    void SetUp() override
    {
        ShareViewTest::SetUp();
        showShare(kShareViewSharer, { 1000, 600 }, 1920, 1080);
        scroll = controller->scrollView();
        setPointerFollowable(kShareViewSharer);
        setFollowingPointer(false); // edge auto-scroll on
    }
    void TearDown() override
    {
        // Dropped before the base tears the window down, so the fixture holds no extra reference
        // to the scroll view by then.
        scroll = nullptr;
        ShareViewTest::TearDown();
    }
    // An event at a point of the scroll view (its own, flipped coordinates).
    ui::EventRef at(ui::EventType type, ui::Point inScroll, int clicks = 1) const
    {
        // Tests give points with y growing downwards, so y = 5 is the top band and y = 595 the
        // bottom one; the conversion takes them out of the scroll view's own space before the
        // event is built.
        return ui::Event::mouseEvent(type, scroll->convertPointToView(inScroll, nullptr), 0, clicks);
    }
    void moveTo(ui::Point p) { scroll->mouseMoved(*at(ui::EventType::MouseMoved, p)); }

    std::shared_ptr<VPConfSharingScrollView> scroll;
};

TEST_F(VPConfSharingScrollViewTest, TheEdgeBandUnderThePointerGivesTheDirection)
{
    struct Case {
        ui::Point point;
        int32_t direction;
    };
    // The bands are under 10 points deep: 5 points from an edge counts, while (10, 10) is already
    // inside. A corner wins where two bands overlap. The far edge is exclusive, so x = 1000 is
    // outside the 1000-point width and gives no direction, as does x = -1.
    const Case cases[] = {
        { { 5, 5 }, ShareScrollTopLeft },   { { 500, 5 }, ShareScrollTop },      { { 995, 5 }, ShareScrollTopRight },
        { { 995, 300 }, ShareScrollRight }, { { 995, 595 }, ShareScrollBottomRight }, { { 500, 595 }, ShareScrollBottom },
        { { 5, 595 }, ShareScrollBottomLeft }, { { 5, 300 }, ShareScrollLeft },   { { 500, 300 }, ShareScrollNone },
        { { 10, 10 }, ShareScrollNone },    { { 1000, 300 }, ShareScrollNone },  { { -1, 300 }, ShareScrollNone },
    };
    for (const auto& c : cases)
        EXPECT_EQ(scroll->getScrollDirectionWithMouseLocation(c.point), c.direction) << c.point.x << ", " << c.point.y;
}

TEST_F(VPConfSharingScrollViewTest, RestingInABandScrollsEveryTickUntilTheEdge)
{
    controller->docView()->scrollPoint({ 100, 100 });
    moveTo({ 995, 595 }); // bottom right: the first step runs at once
    ASSERT_TRUE(scroll->timer());
    // One step is 20 points across and 12 down, from (100, 100) to (120, 112), without the clock
    // having moved. The next 0.02 s must add exactly one more step.
    EXPECT_EQ(scrolledTo(), ui::Point(120, 112));
    advance(0.02);
    EXPECT_EQ(scrolledTo(), ui::Point(140, 124));

    // Leaving the band has to stop the timer itself; the offset is checked again after 0.1 s, long
    // enough for several more steps.
    moveTo({ 500, 300 });
    EXPECT_FALSE(scroll->timer());
    advance(0.1);
    EXPECT_EQ(scrolledTo(), ui::Point(140, 124));

    // Already at the left edge: the first tick stops the timer.
    controller->docView()->scrollPoint({ 0, 50 });
    moveTo({ 0, 300 });
    EXPECT_FALSE(scroll->timer());
    EXPECT_EQ(scrolledTo(), ui::Point(0, 50));
}

TEST_F(VPConfSharingScrollViewTest, NothingScrollsByItselfInFitToWindowOrWhileThePointerIsFollowed)
{
    struct Case {
        const char* name;
        int32_t mode;
        bool followingPointer;
    };
    const Case cases[] = {
        { "fit to window", ShareViewModeFitToWindow, false },
        { "pointer followed", ShareViewModeOriginalSize, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        controller->onSetShareViewMode1(c.mode, c.mode);
        setFollowingPointer(c.followingPointer);
        // Starts away from the edges, so that an unwanted step to the right would have room to
        // show up as a changed offset.
        controller->docView()->scrollPoint({ 100, 100 });
        moveTo({ 995, 300 });
        advance(0.1);
        EXPECT_FALSE(scroll->timer());
        EXPECT_EQ(scrolledTo(), ui::Point(100, 100));
    }
}

// A drag step waits for 10 points of movement from the last applied step.
TEST_F(VPConfSharingScrollViewTest, DragsScrollPastTheTenPointFilter)
{
    controller->docView()->scrollPoint({ 100, 100 });
    scroll->mouseDown(*at(ui::EventType::LeftMouseDown, { 500, 300 }));
    EXPECT_EQ(scroll->lastDraggingLocation(), ui::Point(500, 300));

    // The filter adds the two axes: 5 + 4 = 9 points, one short. The rejected move must leave the
    // last location at (500, 300), or slow drags would never add up to a step.
    scroll->mouseDragged(*at(ui::EventType::LeftMouseDragged, { 495, 296 }));
    EXPECT_FALSE(scroll->isDragging());
    EXPECT_EQ(scrolledTo(), ui::Point(100, 100)) << "9 points";

    // Measured from (500, 300) again, 6 + 4 = 10 points passes. The offset grows by what the
    // pointer moved back, 6 and 4, giving (106, 104).
    scroll->mouseDragged(*at(ui::EventType::LeftMouseDragged, { 494, 296 }));
    EXPECT_TRUE(scroll->isDragging());
    EXPECT_EQ(scrolledTo(), ui::Point(106, 104)) << "10 points: the content follows the pointer";
    EXPECT_EQ(scroll->lastDraggingLocation(), ui::Point(494, 296));

    // The renderer's scroll waits for the drag to end.
    scroll->vmScrollByOffset({ 30, 30 });
    EXPECT_EQ(scrolledTo(), ui::Point(106, 104));
    scroll->mouseUp(*at(ui::EventType::LeftMouseUp, { 494, 296 }));
    // The same call that was ignored during the drag now applies in full: 106 + 30 and 104 + 30.
    scroll->vmScrollByOffset({ 30, 30 });
    EXPECT_EQ(scrolledTo(), ui::Point(136, 134));
}

TEST_F(VPConfSharingScrollViewTest, NoDragInFitToWindowOrUnderAnothersControlPrivilege)
{
    struct Case {
        const char* name;
        int32_t mode;
        bool privilege;
    };
    const Case cases[] = {
        { "fit to window", ShareViewModeFitToWindow, false },
        { "privilege", ShareViewModeOriginalSize, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        controller->onSetShareViewMode1(c.mode, c.mode);
        setRemoteControl(c.privilege, false);
        controller->docView()->scrollPoint({ 100, 100 });
        scroll->mouseDown(*at(ui::EventType::LeftMouseDown, { 500, 300 }));
        // 100 points on each axis is far past the filter, so only the view mode or the privilege
        // can be what holds this drag back.
        scroll->mouseDragged(*at(ui::EventType::LeftMouseDragged, { 400, 200 }));
        EXPECT_EQ(scrolledTo(), ui::Point(100, 100));
        EXPECT_FALSE(scroll->isDragging());
    }
}

TEST_F(VPConfSharingScrollViewTest, AClickOnContentThatFitsKeepsNoDragStart)
{
    // The share is stopped and shown again at 800 x 450, which fits in 1000 x 600, while the test
    // keeps using the scroll view fetched in SetUp.
    controller->stopSharingView();
    showShare(kShareViewSharer, { 1000, 600 }, 800, 450);
    ASSERT_FALSE(scroll->needScrollView());
    scroll->mouseDown(*at(ui::EventType::LeftMouseDown, { 500, 300 }));
    EXPECT_EQ(scroll->lastDraggingLocation(), ui::Point(0, 0));
}

// Every scroll of the viewport tells the renderer what shows, once.
TEST_F(VPConfSharingScrollViewTest, EveryViewportChangeReachesTheRendererOnce)
{
    // Clears what the set-up sent, so the count of one belongs to this scroll alone.
    calls().clear();
    scroll->vmScrollByOffset({ 40, 30 });
    ASSERT_EQ(calls().count(&IQorShareAPI::SetVisibleContent), 1u);
    EXPECT_EQ(calls().last(&IQorShareAPI::SetVisibleContent).arguments, std::tuple(renderView(), 40, 30, 1000, 600, 16));
    controller->stopSharingView();
    // Cleared after the stop, so calls made by stopping are not counted against the scroll that
    // follows.
    calls().clear();
    scroll->vmScrollByOffset({ 10, 10 });
    EXPECT_EQ(calls().count(&IQorShareAPI::SetVisibleContent), 0u) << "no longer tracked once stopped";
}

} // namespace
} // namespace confui::test
