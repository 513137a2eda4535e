// The thumbnail tile: its process-wide pool and its drawing.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "confui/test/LiveMeetingTestSupport.h"
#include "video/thumbnails/VMThumbnailVideoView.h"
#include "ui/Event.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

// The tiles in the meeting the module brought up; the pool is emptied
// after each test.
class VMThumbnailVideoViewTest : public LiveMeetingTest {
protected:
    // The pool outlives a single test, so it is emptied before the meeting goes down. Tiles left
    // in it would upset the exact pool counts that the next test checks.
    void TearDown() override
    {
        VMThumbnailVideoView::cleanUpVideoViewPool();
        LiveMeetingTest::TearDown();
    }
};

TEST_F(VMThumbnailVideoViewTest, EmptyPoolMakesATileForNobody)
{
    auto tile = VMThumbnailVideoView::getNewVideoView();
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->frame(), ui::Rect(0, 0, 16, 9));
    EXPECT_EQ(tile->userID(), 0u);
}

TEST_F(VMThumbnailVideoViewTest, RecycledTileComesBackResetAndOnlyOnce)
{
    auto parent = ui::View::create(ui::Rect(0, 0, 400, 100));
    auto tile = VMThumbnailVideoView::getNewVideoView();
    parent->addSubview(tile);
    // The superview, the user id and the active flag are the three pieces of state that recycling
    // has to clear.
    tile->startShowingVideo(7);
    tile->setIsActiveVideo(true);

    // Neither the repeated call nor the null one may add an entry, so the count stays 1. If the
    // tile were pooled twice, two later callers would be handed the same object.
    VMThumbnailVideoView::recyclingVideoView(tile);
    VMThumbnailVideoView::recyclingVideoView(tile);
    VMThumbnailVideoView::recyclingVideoView(nullptr);
    EXPECT_EQ(VMThumbnailVideoView::videoViewPoolCount(), 1u);
    EXPECT_EQ(tile->superview(), nullptr);

    auto again = VMThumbnailVideoView::getNewVideoView();
    EXPECT_EQ(again, tile);
    EXPECT_EQ(again->userID(), 0u);
    EXPECT_FALSE(again->isActiveVideo());
    EXPECT_EQ(VMThumbnailVideoView::videoViewPoolCount(), 0u);
}

TEST_F(VMThumbnailVideoViewTest, OtherThreadsGetNoTileAndRecycleOnTheMainThread)
{
    auto tile = VMThumbnailVideoView::getNewVideoView();
    auto parent = ui::View::create(ui::Rect(0, 0, 400, 100));
    parent->addSubview(tile);
    // Starts out non-null, so a null value afterwards proves that the thread's request was
    // answered with no tile.
    VMThumbnailVideoViewRef fromThread = tile;
    std::atomic<bool> done { false };
    size_t poolSeenByThread = 0;
    std::thread worker([&] {
        fromThread = VMThumbnailVideoView::getNewVideoView();
        VMThumbnailVideoView::recyclingVideoView(tile);
        poolSeenByThread = VMThumbnailVideoView::videoViewPoolCount();
        done = true;
    });
    // The main thread has to keep running its loop here. Recycling from the worker is carried out
    // on the main thread and returns only when the tile is pooled, so joining straight away would
    // leave each thread waiting for the other.
    while (!done)
        runLoop().runPending();
    // The plain variables written by the worker are read only after the join.
    worker.join();
    EXPECT_EQ(fromThread, nullptr);
    EXPECT_EQ(poolSeenByThread, 1u) << "the tile was pooled before the call returned";
    EXPECT_EQ(tile->superview(), nullptr);
}

TEST_F(VMThumbnailVideoViewTest, FloatingTilesLetTheWindowBeDragged)
{
    struct DraggedWindow final : ui::Window {
        DraggedWindow()
            : ui::Window(ui::Rect(0, 0, 300, 200), 0)
        {
        }
        int drags { 0 };
        void mouseDragged(const ui::Event&) override { ++drags; }
    };
    auto window = std::make_shared<DraggedWindow>();
    auto tile = VMThumbnailVideoView::create(ui::Rect(0, 0, 160, 90), 3);
    window->contentView()->addSubview(tile);
    auto drag = ui::Event::mouseEvent(ui::EventType::LeftMouseDragged, ui::Point(10, 10));
    // The handler is called directly. The same event leaves the window's count at 0 in the strip
    // and raises it to 1 once the videos float.
    tile->mouseDragged(*drag);
    EXPECT_EQ(window->drags, 0) << "a strip tile in the meeting window ignores drags";
    makeReady();
    enterFullScreen();
    ASSERT_TRUE(helper().isFloatingVideoMode()) << "the meeting window's full screen floats the videos";
    tile->mouseDragged(*drag);
    EXPECT_EQ(window->drags, 1);
    EXPECT_TRUE(tile->acceptsFirstMouse(drag.get()));
    EXPECT_FALSE(tile->mouseDownCanMoveWindow());
}

TEST_F(VMThumbnailVideoViewTest, RingOrBorderPictureByModeAndSpeaker)
{
    using Kind = ui::DrawOperation::Kind;
    auto tile = VMThumbnailVideoView::create(ui::Rect(0, 0, 160, 90), 3);
    tile->setActiveBkImage(ui::Image::placeholderNamed("border", ui::Size(10, 10)));
    struct Case {
        bool floating;
        bool active;
        std::vector<Kind> kinds;
        std::vector<ui::Rect> rects;
    };
    // Rectangles follow from the 160 x 90 tile. Insets of 2 and 4 give 156 x 86 and 152 x 82,
    // which leaves a ring 2 points wide, and an inset of 1.5 gives 157 x 87. Cases that float come
    // last because the loop enters full screen but does not leave it.
    const Case cases[] = {
        { false, false, { Kind::FillRect, Kind::FillRect }, { ui::Rect(2, 2, 156, 86), ui::Rect(4, 4, 152, 82) } },
        { false, true, { Kind::DrawImage }, { ui::Rect(1.5, 1.5, 157, 87) } },
        { true, true, { Kind::DrawImage }, { ui::Rect(0, 0, 160, 90) } },
        { true, false, {}, {} },
    };
    makeReady();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "floating " << c.floating << " active " << c.active);
        if (c.floating && !main().isFullScreen())
            enterFullScreen();
        ASSERT_EQ(helper().isFloatingVideoMode(), c.floating);
        tile->setIsActiveVideo(c.active);
        // Each case records into a fresh context, which is the current one until the iteration
        // ends, so operations of earlier cases are not counted.
        ui::GraphicsContext context;
        ui::GraphicsContext::CurrentScope scope(&context);
        tile->drawRect(tile->bounds());
        // Stops the test on a mismatch, before the recorded operations are indexed below.
        ASSERT_EQ(context.kinds(), c.kinds);
        for (size_t i = 0; i < c.rects.size(); ++i)
            EXPECT_EQ(context.operations()[i].rect, c.rects[i]);
        if (!c.active && !c.floating) {
            EXPECT_TRUE(context.operations()[0].color->isEqualToColor(*ui::Color::colorWithDeviceWhite(1, 1))) << "white ring";
            EXPECT_TRUE(context.operations()[1].color->isEqualToColor(*ui::Color::blackColor()));
        }
    }
    EXPECT_EQ(tile->getBaseViewFrameOffset(), 2) << "floating";
}

} // namespace
} // namespace confui::test
