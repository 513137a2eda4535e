// The floating single video: it follows the active speaker only while it
// shows the active speaker's video, takes the window's hover, and passes
// presses and drags on to the window: the meeting's own floating window.
#include <gtest/gtest.h>

#include "LiveStripTestSupport.h"
#include "business/IQorVideoAPI.h"
#include "ui/GraphicsContext.h"
#include "video/minimal/VMConfSmallVideoItem.h"
#include "video/floating/VMFloatingSingleDragView.h"
#include "video/floating/VMFloatingSingleVideoView.h"

namespace confui::test {
namespace {

class VMFloatingSingleVideoViewTest : public LiveFloatingWindowTest {
protected:
    std::shared_ptr<VMFloatingSingleVideoView> makeTile(uint32_t userId)
    {
        // The tile gets the window as an argument and is not put into its view tree, so the tests
        // call its handlers directly.
        return VMFloatingSingleVideoView::create(ui::Rect(0, 0, 244, 139), userId, window);
    }
    // Changes only the answer to the question who is speaking; the tile learns of it when
    // activeVideoChanged() is called.
    void speakerIs(uint32_t userId) { confApp().video().answers().set(&IQorVideoControlAPI::GetActiveVideoID, userId); }
    bool gripShown() const { return window->draggingView()->isShowingDraggingArea(); }
};

TEST_F(VMFloatingSingleVideoViewTest, FollowsANewActiveSpeakerOnlyWhenShowingTheActiveSpeaker)
{
    struct Case {
        const char* what;
        uint32_t shownId;
        bool hidden;
        uint32_t speakerBefore, speakerNow;
        bool refreshed;
        int32_t shownSpeaker;
    };
    // Id 1 stands for whoever is speaking and 9 for a fixed user. In the first row the speaker
    // goes from 0 to 7, so the tile refreshes and remembers 7; in the second it has remembered 7
    // already and nothing is left to do.
    const Case cases[] = {
        { "the active speaker's video, a new speaker", 1, false, 0, 7, true, 7 },
        { "the active speaker's video, the same speaker", 1, false, 7, 7, false, 7 },
        { "a named user", 9, false, 0, 7, false, 0 },
        { "hidden", 1, true, 0, 7, false, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto tile = makeTile(c.shownId);
        speakerIs(c.speakerBefore);
        // This first call lets the tile take in the earlier speaker, the baseline for the second
        // call.
        tile->activeVideoChanged();
        const auto& item = tile->videoItem();
        ASSERT_NE(item, nullptr);
        // The three flags are set to the opposite of what a refresh leaves behind, so an untouched
        // item can be told from a refreshed one.
        item->setIsActive(false);
        item->setActiveChanged(false);
        item->setInfoShowedBefore(true);
        // Hidden only after the baseline call, so that the second call alone meets a hidden tile.
        tile->setHidden(c.hidden);
        speakerIs(c.speakerNow);
        tile->activeVideoChanged();
        EXPECT_EQ(item->isActive(), c.refreshed);
        EXPECT_EQ(item->activeChanged(), c.refreshed);
        EXPECT_EQ(item->infoShowedBefore(), !c.refreshed);
        // The remembered speaker stays 0 for a named user and for a hidden tile, as neither takes
        // over the new one.
        EXPECT_EQ(tile->oldUserID(), c.shownSpeaker);
        EXPECT_EQ(tile->userID(), c.shownId) << "the tile keeps standing for whom it shows";
        tile->cleanup();
    }
}

TEST_F(VMFloatingSingleVideoViewTest, TheWindowsHoverShowsTheGripAndTheTilesOwnHoverDoesNothing)
{
    auto tile = makeTile(1);
    // The tile's own hover is ignored; the state changes only through the window's call below,
    // which also switches the grip.
    tile->setHovered(true);
    EXPECT_FALSE(tile->hovered());
    EXPECT_FALSE(gripShown());

    tile->setHoveredbyWindow(true);
    EXPECT_TRUE(tile->hovered());
    EXPECT_TRUE(gripShown());
    tile->setHoveredbyWindow(false);
    EXPECT_FALSE(tile->hovered());
    EXPECT_FALSE(gripShown());
    tile->cleanup();
}

TEST_F(VMFloatingSingleVideoViewTest, PressesAndDragsMoveTheWindowUntilCleanUp)
{
    auto tile = makeTile(1);
    EXPECT_TRUE(tile->acceptsFirstMouse(nullptr));
    EXPECT_FALSE(tile->mouseDownCanMoveWindow());
    tile->mouseDown(*mouse(ui::EventType::LeftMouseDown, { 50, 50 }));
    EXPECT_TRUE(window->isDragging());
    // The pointer goes 30 right and 10 down, which takes the window from (100, 531) to (130, 521)
    // at the same size.
    tile->mouseDragged(*mouse(ui::EventType::LeftMouseDragged, { 80, 40 }));
    EXPECT_EQ(window->frame(), ui::Rect(130, 521, 244, 169)) << "moved with the pointer";
    tile->mouseUp(*mouse(ui::EventType::LeftMouseUp, { 80, 40 }));
    EXPECT_FALSE(window->isDragging());

    // The press goes straight to the window, so a drag is open there when the tile is cleaned up.
    // Were the tile still passing drags on, the next one would move the window.
    window->mouseDown(*mouse(ui::EventType::LeftMouseDown, { 50, 50 }));
    tile->cleanup();
    tile->mouseDragged(*mouse(ui::EventType::LeftMouseDragged, { 90, 40 }));
    EXPECT_EQ(window->frame(), ui::Rect(130, 521, 244, 169)) << "a tile cleaned up passes nothing on";
    // The hover path to the grip is cut by the clean-up too.
    tile->setHoveredbyWindow(true);
    EXPECT_FALSE(gripShown());
}

TEST_F(VMFloatingSingleVideoViewTest, DrawsARoundedDarkBackgroundAndRendersAsFloating)
{
    auto tile = makeTile(1);
    EXPECT_DOUBLE_EQ(tile->getBaseViewFrameOffset(), 2);
    EXPECT_FALSE(tile->focused());
    ui::GraphicsContext context;
    ui::GraphicsContext::CurrentScope scope(&context);
    tile->drawRect(tile->bounds());
    // The whole background is one filled path; any further drawing by the tile itself would raise
    // this count.
    ASSERT_EQ(context.operations().size(), 1u);
    const auto& fill = context.operations().front();
    EXPECT_EQ(fill.kind, ui::DrawOperation::Kind::FillPath);
    EXPECT_TRUE(fill.color->isEqualToColor(*ui::Color::colorWithCalibratedRed(0.14, 0.19, 0.23, 1.0)));
    tile->cleanup();
}

} // namespace
} // namespace confui::test
