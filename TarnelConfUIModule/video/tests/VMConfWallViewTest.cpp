// The gallery view: tiles reconciled with the page, the tile pool, the page
// buttons and the double click.
#include <gtest/gtest.h>

#include "ThumbnailStandIns.h"
#include "VCommonUI/VMButton.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "video/gallery/VMConfWallVideoView.h"
#include "video/gallery/VMConfWallView.h"
#include "video/VMConfWallViewController.h"

namespace confui::test {
namespace {

// A gallery controller answering the page it is given.
struct PagedWallController final : VMConfWallViewController {
    std::vector<uint32_t> ids;
    std::vector<ui::Rect> rects;
    uint32_t pages { 1 };
    uint32_t index { 0 };
    int previousAsked { 0 };
    int nextAsked { 0 };

    std::vector<uint32_t> getVideoViewIDs() const override { return ids; }
    std::vector<ui::Rect> getVideoViewRects() const override { return rects; }
    uint32_t getTotalPageCount() const override { return pages; }
    uint32_t getCurrentPageIndex() const override { return index; }
    bool isFirstPage() const override { return index == 0; }
    bool isLastPage() const override { return pages == 0 || index == pages - 1; }
    void previousPage() override { ++previousAsked; }
    void nextPage() override { ++nextAsked; }

    void showPage(std::vector<uint32_t> users)
    {
        ids = std::move(users);
        rects.clear();
        for (size_t i = 0; i < ids.size(); ++i)
            rects.emplace_back(200.0 * static_cast<double>(i), 0, 200, 120);
    }
};

// A gallery tile that counts what it is told.
struct CountingWallTile final : VMConfWallVideoView {
    CountingWallTile(const ui::Rect& frame, uint32_t userId)
        : VMConfWallVideoView(frame, userId)
    {
    }
    int refreshes { 0 };
    int starts { 0 };
    int stops { 0 };
    void refreshRender() override { ++refreshes; }
    void startShowingVideo(uint32_t userId) override
    {
        ++starts;
        VMConfWallVideoView::startShowingVideo(userId);
    }
    void stopShowingVideo() override { ++stops; }
};

class VMConfWallViewTest : public MeetingTest, protected ThumbnailScene {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        wall = VMConfWallView::create(controller, ui::Rect(0, 0, 1000, 600));
        wall->setVideoViewMaker([](const ui::Rect& frame, uint32_t userId) {
            return std::make_shared<CountingWallTile>(frame, userId);
        });
    }
    void TearDown() override
    {
        wall->cleanUp();
        MeetingTest::TearDown();
    }
    ui::ViewRef button(long tag) const { return wall->viewWithTag(tag); }
    std::vector<long> shownButtons() const
    {
        std::vector<long> shown;
        for (long tag : { VMConfWallView::kPreviousSideTag, VMConfWallView::kNextSideTag, VMConfWallView::kPreviousTopTag,
                          VMConfWallView::kNextBottomTag })
            if (!button(tag)->isHidden())
                shown.push_back(tag);
        return shown;
    }
    CountingWallTile& tile(size_t i) const { return static_cast<CountingWallTile&>(*wall->videoViews().at(i)); }

    std::shared_ptr<PagedWallController> controller = make<PagedWallController>();
    std::shared_ptr<VMConfWallView> wall;
};

TEST_F(VMConfWallViewTest, OnePageShowsNoPageButtons)
{
    controller->showPage({ 1, 2 });
    wall->startWallViewVideo();
    EXPECT_TRUE(shownButtons().empty());
    EXPECT_EQ(wall->videoViews().size(), 2u);
}

TEST_F(VMConfWallViewTest, FirstOfTwoPagesCountsAndDisablesGoingBack)
{
    controller->pages = 2;
    wall->startWallViewVideo();
    EXPECT_EQ(shownButtons(), (std::vector<long> { 241, 213 }));
    for (long tag : { 241, 213 })
        EXPECT_EQ(std::dynamic_pointer_cast<VMButton>(button(tag))->title(), "1/2") << tag;
    EXPECT_FALSE(std::dynamic_pointer_cast<VMButton>(button(241))->isEnabled());
    EXPECT_FALSE(std::dynamic_pointer_cast<VMButton>(button(242))->isEnabled());
    EXPECT_TRUE(std::dynamic_pointer_cast<VMButton>(button(213))->isEnabled());
    EXPECT_EQ(button(213)->frame().origin, ui::Point(940, 255));

    std::dynamic_pointer_cast<VMButton>(button(213))->performClick();
    EXPECT_EQ(controller->nextAsked, 1);
    EXPECT_EQ(recordLayoutUpdates(calls()), 1u) << "the recording follows the page";
}

TEST_F(VMConfWallViewTest, BesideAShareOnlyTheCentredTopAndBottomButtonsShow)
{
    controller->pages = 3;
    main().splitView = true;
    wall->startWallViewVideo();
    EXPECT_EQ(shownButtons(), (std::vector<long> { 242, 243 }));
    const ui::Rect top = button(242)->frame();
    const ui::Rect bottom = button(243)->frame();
    EXPECT_EQ(top.size, ui::Size(70, 30)) << "the 30 x 10 triangle with its margins";
    EXPECT_EQ(top.origin, ui::Point(465, 10));
    EXPECT_EQ(bottom.origin, ui::Point(465, 600 - 30 - 10));
}

TEST_F(VMConfWallViewTest, ViewOnlyAttendeeSeesNoPageButtons)
{
    viewOnly();
    controller->pages = 3;
    wall->startWallViewVideo();
    EXPECT_TRUE(shownButtons().empty());
}

TEST_F(VMConfWallViewTest, MovingUserKeepsHisTileAndNewUsersTakeFromThePool)
{
    controller->showPage({ 1, 2, 3 });
    wall->startWallViewVideo();
    auto& moved = tile(2);
    controller->showPage({ 3, 1, 4 });
    wall->relayoutUI();
    ASSERT_EQ(wall->videoViews().size(), 3u);
    EXPECT_EQ(&tile(0), &moved);
    EXPECT_EQ(moved.frame(), ui::Rect(-4, -4, 208, 128)) << "the cell, grown by the tile's border";
    EXPECT_EQ(moved.refreshes, 1);
    EXPECT_EQ(moved.starts, 1) << "moved, not restarted";
    EXPECT_EQ(tile(2).userID(), 4u);
    EXPECT_EQ(wall->videoViewReusePoolCount(), 0u) << "user 2's tile went to the pool and came back for user 4";
}

TEST_F(VMConfWallViewTest, UnequalIdsAndRectanglesChangeNothing)
{
    controller->showPage({ 1, 2 });
    wall->startWallViewVideo();
    const auto tiles = wall->videoViews();
    controller->ids = { 1, 2, 3 };
    wall->relayoutUI();
    EXPECT_EQ(wall->videoViews(), tiles);
}

TEST_F(VMConfWallViewTest, StoppingReturnsEveryTileAndStartingResetsThem)
{
    controller->showPage({ 1, 2, 3 });
    wall->startWallViewVideo();
    auto& first = tile(0);
    wall->stopWallViewVideo();
    EXPECT_TRUE(wall->videoViews().empty());
    EXPECT_EQ(wall->videoViewReusePoolCount(), 3u);
    EXPECT_EQ(first.stops, 1);
    EXPECT_EQ(first.superview(), nullptr);

    controller->showPage({ 9 });
    wall->startWallViewVideo();
    EXPECT_EQ(&tile(0), &first);
    EXPECT_EQ(first.userID(), 9u);
    EXPECT_EQ(wall->videoViewReusePoolCount(), 2u);

    controller->showPage({});
    wall->relayoutUI();
    EXPECT_TRUE(wall->videoViews().empty());
}

TEST_F(VMConfWallViewTest, ActiveSpeakerAndRaisedHandsReachTheRightTile)
{
    uiMgr->activeId = 2;
    controller->showPage({ 1, 2 });
    wall->startWallViewVideo();
    EXPECT_FALSE(tile(0).isActiveVideo());
    EXPECT_TRUE(tile(1).isActiveVideo());
    EXPECT_EQ(wall->getVideoByUserId(1).get(), &tile(0));
    EXPECT_EQ(wall->getVideoByUserId(5), nullptr);
    EXPECT_EQ(wall->getUserIDsForReceive(), (std::vector<uint32_t> { 1, 2 }));
}

TEST_F(VMConfWallViewTest, DoubleClickRecordsTheChoiceOnlyInTheMeetingWindow)
{
    auto meeting = VPConfMainWindow::initWindow();
    meeting->contentView()->addSubview(wall);
    auto doubleClick = ui::Event::mouseEvent(ui::EventType::LeftMouseDown, ui::Point(10, 10), 0, 2);
    uiMgr->preferences->setMeetingMainWindowFullscreenStatusByUser(false);
    wall->mouseDown(*doubleClick);
    EXPECT_TRUE(uiMgr->preferences->meetingMainWindowFullscreenStatusByUser());
    main().fullScreen = true;
    wall->mouseDown(*doubleClick);
    EXPECT_FALSE(uiMgr->preferences->meetingMainWindowFullscreenStatusByUser());

    auto second = makeWindow();
    second->contentView()->addSubview(wall);
    main().fullScreen = false;
    wall->mouseDown(*doubleClick);
    EXPECT_FALSE(uiMgr->preferences->meetingMainWindowFullscreenStatusByUser()) << "the second window records nothing";
}

} // namespace
} // namespace confui::test
