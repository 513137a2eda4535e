// The video list panel: page sizes, tile frames in the meeting window and in
// the floating window, tiles kept in place across refreshes, hiding.
#include <gtest/gtest.h>

#include "ThumbnailStandIns.h"
#include "ui/Screen.h"
#include "video/floating/VPFloatVideoArrow.h"
#include "video/floating/VPFloatVideoArrowButton.h"
#include "video/VPFloatVideoPanel.h"

namespace confui::test {
namespace {

class VPFloatVideoPanelTest : public MeetingTest, protected ThumbnailScene {
protected:
    std::shared_ptr<VPFloatVideoPanel> makePanel(const ui::Rect& frame)
    {
        strip->pager.setTarget(strip);
        auto panel = VPFloatVideoPanel::create(frame, strip);
        strip->panel = panel;
        return panel;
    }
    // The panel running with `ids` on the strip's first page, user 1 speaking.
    std::shared_ptr<VPFloatVideoPanel> runningPanel(const ui::Rect& frame, const std::vector<uint32_t>& ids)
    {
        auto panel = makePanel(frame);
        strip->pager.setUserIDs(ids);
        uiMgr->activeId = 1;
        panel->restartAllVideos();
        return panel;
    }
    static std::vector<double> tileXs(const VPFloatVideoPanel& panel)
    {
        std::vector<double> xs;
        for (const auto& tile : panel.videoViews())
            xs.push_back(tile->frame().origin.x);
        return xs;
    }
    static std::vector<uint32_t> tileUsers(const VPFloatVideoPanel& panel)
    {
        std::vector<uint32_t> ids;
        for (const auto& tile : panel.videoViews())
            ids.push_back(tile->userID());
        return ids;
    }

    std::shared_ptr<PagedStripManager> strip = std::make_shared<PagedStripManager>();
};

TEST_F(VPFloatVideoPanelTest, FloatingPageSizeFollowsTheScreensShorterSide)
{
    floatVideos();
    struct Case {
        double width, height;
        int32_t pageSize;
    };
    for (auto c : { Case { 1440, 900, 5 }, Case { 1680, 1050, 6 }, Case { 1280, 800, 4 } }) {
        ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, c.width, c.height), 0 } });
        auto window = makeWindow(ui::Rect(100, 100, 244, 580));
        auto panel = makePanel(ui::Rect(0, 0, 244, 580));
        window->contentView()->addSubview(panel);
        panel->calMaxNumberOfVideo();
        EXPECT_EQ(panel->maxNumberOfVideo(), c.pageSize) << c.width << " x " << c.height;
        EXPECT_EQ(strip->pager.mgr()->pageSize(), static_cast<uint32_t>(c.pageSize));
    }
    auto alone = makePanel(ui::Rect(0, 0, 244, 580));
    alone->calMaxNumberOfVideo();
    EXPECT_EQ(alone->maxNumberOfVideo(), 4) << "no window";
}

TEST_F(VPFloatVideoPanelTest, WindowedPageSizeStaysWithinOneToSix)
{
    for (double width : { 300.0, 1000.0, 4000.0 }) {
        auto window = makeWindow(ui::Rect(0, 40, width, 700));
        main().window = window;
        auto panel = makePanel(ui::Rect(0, 0, width, 110));
        window->contentView()->addSubview(panel);
        panel->calMaxNumberOfVideo();
        EXPECT_GE(panel->maxNumberOfVideo(), 1) << width;
        EXPECT_LE(panel->maxNumberOfVideo(), 6) << width;
    }
    auto bare = make<ThumbnailUIAnswers>();
    VPConfUIMgr::setSharedInstance(bare->mgr);
    auto panel = makePanel(ui::Rect(0, 0, 800, 110));
    panel->calMaxNumberOfVideo();
    EXPECT_EQ(panel->maxNumberOfVideo(), 1) << "no layout manager: no metrics, one tile";
}

TEST_F(VPFloatVideoPanelTest, FloatingListsPlaceOverlappingTilesAndSizeTheWindow)
{
    floatVideos();
    strip->vertical = true;
    auto column = runningPanel(ui::Rect(0, 0, 244, 580), userIdsFrom(1, 4));
    ASSERT_EQ(column->cellRects().size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(column->cellRects()[i], ui::Rect(0, 441 - 137.0 * static_cast<double>(i), 244, 139)) << i;
    EXPECT_EQ(column->calcWindowSizeAccording2Contents(ui::Rect(0, 0, 244, 700)), ui::Rect(0, 120, 244, 580));
    EXPECT_EQ(tileUsers(*column), userIdsFrom(1, 4));

    strip->vertical = false;
    auto row = runningPanel(ui::Rect(0, 0, 758, 139), userIdsFrom(1, 3));
    EXPECT_EQ(tileXs(*row), (std::vector<double> { 0, 242, 484 }));
    EXPECT_EQ(row->calcWindowSizeAccording2Contents(ui::Rect(5, 5, 10, 10)), ui::Rect(5, 5, 758, 139));
    EXPECT_EQ(row->getPListViewSize(false), ui::Size(758, 139));
}

TEST_F(VPFloatVideoPanelTest, WindowedRowIsCentredBetweenItsArrows)
{
    auto window = makeWindow(ui::Rect(0, 40, 1120, 740));
    main().window = window;
    auto panel = makePanel(ui::Rect(0, 0, 1120, 110));
    window->contentView()->addSubview(panel);
    strip->pager.setUserIDs(userIdsFrom(1, 3));
    uiMgr->activeId = 1;
    panel->restartAllVideos();
    ASSERT_EQ(panel->maxNumberOfVideo(), 6) << "(1120 - 2 x (44 + 20)) / (160 + 2 x 2)";
    EXPECT_EQ(strip->pager.mgr()->pageSize(), 6u);
    EXPECT_GE(recordLayoutUpdates(calls()), 1u) << "a new page size changes the recorded layout";
    ASSERT_EQ(panel->cellRects().size(), 3u);
    const auto& cells = panel->cellRects();
    EXPECT_EQ(cells[0].size, ui::Size(168, 98)) << "the 160 x 90 tile and 4 all round";
    EXPECT_EQ(cells[1].origin.x - cells[0].origin.x, 164);
    EXPECT_EQ(panel->leftArrowRect().origin.x + 64, cells[0].origin.x);
    EXPECT_NEAR(panel->leftArrowRect().origin.x, panel->bounds().width() - panel->rightArrowRect().maxX(), 1)
        << "centred";
    EXPECT_TRUE(panel->leftArrow()->isHidden());
    EXPECT_TRUE(panel->rightArrow()->isHidden()) << "one page";

    strip->pager.setUserIDs(userIdsFrom(1, 8));
    strip->scrollRight();
    EXPECT_EQ(panel->cellRects().size(), 6u) << "a later page is always full";
    EXPECT_EQ(panel->videoViews().size(), 6u);
    EXPECT_FALSE(panel->leftArrow()->isHidden());
    advance(0.1);
    EXPECT_GT(window->shadowInvalidationCount(), 0) << "the window's shadow follows the new tiles";
}

TEST_F(VPFloatVideoPanelTest, FloatingFrameIsCentredAtTheSizeThatFits)
{
    floatVideos();
    auto panel = makePanel(ui::Rect(0, 0, 10, 10));
    struct Case {
        ui::Rect given, placed;
    };
    for (auto c : { Case { ui::Rect(0, 0, 300, 700), ui::Rect(28, 49, 244, 602) },
                    Case { ui::Rect(0, 0, 1000, 400), ui::Rect(60, 145, 880, 110) } }) {
        panel->onFrameChanged(c.given);
        EXPECT_EQ(panel->frame(), c.placed);
    }
}

TEST_F(VPFloatVideoPanelTest, FirstPageOrderKeepsTilesWherePossible)
{
    constexpr uint32_t A = 1, B = 2, C = 3, E = 5, F = 6;
    struct Case {
        std::vector<uint32_t> page, expected;
    };
    const Case cases[] = {
        { { A, C, B }, { A, B, C } },
        { { B, A, C }, { B, A, C } },
        { { A, C, E, F }, { A, E, C, F } },
    };
    auto panel = makePanel(ui::Rect(0, 0, 800, 110));
    strip->pager.setUserIDs(userIdsFrom(1, 4));
    for (const auto& c : cases) {
        panel->setPreviousIDsForTesting(std::vector<uint32_t> { A, B, C });
        EXPECT_EQ(panel->conformPreviousOrder(c.page), c.expected);
    }
    strip->pager.setUserIDs(userIdsFrom(1, 9));
    strip->scrollRight();
    panel->setPreviousIDsForTesting(std::vector<uint32_t> { A, B, C });
    EXPECT_EQ(panel->conformPreviousOrder({ A, C, B }), (std::vector<uint32_t> { A, C, B })) << "later pages as given";
}

TEST_F(VPFloatVideoPanelTest, StayingUsersKeepTheirTilesWhenThePageIsReordered)
{
    floatVideos();
    auto panel = runningPanel(ui::Rect(0, 0, 758, 139), { 1, 2, 3 });
    const auto tiles = panel->videoViews();
    strip->pager.setUserIDs({ 1, 3, 2 });
    EXPECT_EQ(panel->videoViews(), tiles) << "same tiles, same places";
    EXPECT_EQ(tileUsers(*panel), (std::vector<uint32_t> { 1, 2, 3 }));

    strip->pager.setUserIDs({ 1, 3, 4 });
    EXPECT_EQ(tileUsers(*panel), (std::vector<uint32_t> { 1, 4, 3 }));
    EXPECT_EQ(panel->videoViews()[2], tiles[2]) << "user 3 kept his tile";
    EXPECT_EQ(panel->videoViews()[1], tiles[1]) << "user 2's tile went to the pool and came back for user 4";
    EXPECT_TRUE(panel->videoViews()[0]->isActiveVideo());
}

TEST_F(VPFloatVideoPanelTest, PausedPanelPlacesNoTiles)
{
    floatVideos();
    auto panel = makePanel(ui::Rect(0, 0, 758, 139));
    strip->pager.setUserIDs({ 1, 2, 3 });
    panel->restartAllVideos();
    EXPECT_TRUE(panel->isAllVideoStopped()) << "nobody speaks yet";
    EXPECT_TRUE(panel->videoViews().empty());
    EXPECT_EQ(panel->cellRects().size(), 3u);
}

TEST_F(VPFloatVideoPanelTest, HidingReturnsTilesAndGalleryKeepsThePanelHidden)
{
    floatVideos();
    auto panel = runningPanel(ui::Rect(0, 0, 758, 139), { 1, 2, 3 });
    panel->hideVideos(true);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_TRUE(panel->videoViews().empty());
    EXPECT_EQ(VMThumbnailVideoView::videoViewPoolCount(), 3u);

    main().wallViewMode = true;
    panel->hideVideos(false);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_TRUE(panel->isAllVideoStopped());

    userShares(true);
    panel->hideVideos(false);
    EXPECT_FALSE(panel->isHidden()) << "a gallery beside the user's own share shows the list";
    EXPECT_EQ(panel->videoViews().size(), 3u);
    EXPECT_EQ(uiMgr->listVisibility, (std::vector<bool> { false, true, true }));
}

TEST_F(VPFloatVideoPanelTest, ArrowsShowWhereThereIsAnotherPage)
{
    floatVideos();
    auto panel = runningPanel(ui::Rect(0, 0, 758, 139), userIdsFrom(1, 9));
    EXPECT_TRUE(panel->floatingRightArrow()->isHidden()) << "only while the pointer is over the window";
    panel->setFocused(true);
    EXPECT_FALSE(panel->floatingRightArrow()->isHidden());
    EXPECT_TRUE(panel->floatingLeftArrow()->isHidden());
    EXPECT_EQ(panel->floatingRightArrow()->frame(), ui::Rect(730, 0, 28, 139));
    EXPECT_TRUE(panel->rightArrow()->isHidden()) << "the picture arrows belong to the meeting window";

    panel->floatingRightArrow()->performClick();
    EXPECT_EQ(strip->pager.mgr()->pageIndex(), 1u);
    EXPECT_FALSE(panel->floatingLeftArrow()->isHidden());
}

TEST_F(VPFloatVideoPanelTest, TilesUnderAShownFloatingArrowKnowHowMuchItCovers)
{
    floatVideos();
    auto window = makeWindow(ui::Rect(100, 100, 1212, 139));
    auto panel = makePanel(ui::Rect(0, 0, 1212, 139));
    window->contentView()->addSubview(panel);
    strip->pager.setUserIDs(userIdsFrom(1, 9));
    uiMgr->activeId = 1;
    panel->restartAllVideos();
    ASSERT_EQ(panel->videoViews().size(), 5u) << "five across on a 1440 x 900 screen";
    const auto tileOnScreen = [&](size_t i) { return panel->videoViews().at(i)->convertRectToScreen(panel->videoViews()[i]->bounds()); };
    EXPECT_FALSE(panel->checkIfCoverVideoByPrevBar(tileOnScreen(panel->videoViews().size() - 1)).has_value())
        << "hidden arrows cover nothing";
    panel->setFocused(true);
    auto last = panel->checkIfCoverVideoByPrevBar(tileOnScreen(panel->videoViews().size() - 1));
    ASSERT_TRUE(last.has_value());
    EXPECT_FALSE(last->isPrevious);
    EXPECT_EQ(last->coverWidth, 28);
    EXPECT_FALSE(last->isVertical);
    EXPECT_FALSE(panel->checkIfCoverVideoByPrevBar(tileOnScreen(1)).has_value()) << "no previous page, no left arrow";
}

TEST_F(VPFloatVideoPanelTest, SelectionIsRefusedInLeadModeAndClearedWhenTurnedOff)
{
    auto panel = makePanel(ui::Rect(0, 0, 800, 110));
    panel->setItemSelectable(true);
    EXPECT_TRUE(panel->isVideoItemSelectable());
    leadMode();
    EXPECT_FALSE(panel->isVideoItemSelectable());
    strip->selected = 4;
    panel->setItemSelectable(false);
    EXPECT_EQ(strip->selected, 0u);
}

} // namespace
} // namespace confui::test
