// The gallery grid: how many rows and columns a page has, how large its
// 16:9 tiles are and where each goes.
#include <gtest/gtest.h>

#include "confui/test/LiveMeetingTestSupport.h"
#include "video/VMConfWallViewController.h"
#include "video/layout/VMWallViewLayoutHelper.h"

namespace confui::test {
namespace {

using ui::Rect;
using ui::Size;

// The gallery view of a ready meeting on the 900-point screen, with two
// other users sending video: a grid over the meeting's own gallery controller.
class VMWallViewLayoutHelperTest : public LiveMeetingTest {
protected:
    void SetUp() override
    {
        LiveMeetingTest::SetUp();
        makeReady();
        othersSendVideo(2);
        enterGallery();
        controller = managers::wallViewController();
        ASSERT_NE(controller, nullptr);
        meetingWindow(1600, 740);
        ASSERT_EQ(controller->getCurrentWindow(), managers::confWindow()) << "the gallery shows in the meeting window";
        grid = VMWallViewLayoutHelper::initWithController(controller);
    }
    // The gallery area: the meeting window's content, of the area's size.
    void useArea(const Rect& area) { meetingWindow(area.size.width, area.size.height); }

    std::shared_ptr<VMConfWallViewController> controller;
    std::shared_ptr<VMWallViewLayoutHelper> grid;
};

TEST_F(VMWallViewLayoutHelperTest, GridWithTheWidestTileHoldsEveryUser)
{
    struct Case {
        const char* what;
        Size content;
        uint64_t users;
        uint32_t rows;
        uint32_t cols;
        Size tile;
    };
    const Case cases[] = {
        { "one user", { 1600, 740 }, 1, 1, 1, { 1152, 648 } },
        { "five in a wide window", { 1600, 740 }, 5, 2, 3, { 512, 288 } },
        { "five in the first-run window", { 1120, 740 }, 5, 3, 2, { 368, 207 } },
        { "more than a 5 x 5 page", { 1600, 740 }, 26, 5, 5, { 208, 117 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        meetingWindow(c.content.width, c.content.height);
        EXPECT_EQ(grid->calRowsAndCols(c.users), c.rows * c.cols);
        EXPECT_EQ(grid->rows(), c.rows);
        EXPECT_EQ(grid->cols(), c.cols);
        EXPECT_EQ(grid->calVideoSize(int32_t(c.rows), int32_t(c.cols)), c.tile);
    }
}

TEST_F(VMWallViewLayoutHelperTest, FiveUsersTheShortSecondRowCentredOnItsOwn)
{
    ASSERT_EQ(grid->calRowsAndCols(5), 6u);
    const std::vector<Rect> expected {
        { 26, 79, 512, 288 }, { 544, 79, 512, 288 }, { 1062, 79, 512, 288 }, { 285, 373, 512, 288 }, { 803, 373, 512, 288 },
    };
    EXPECT_EQ(grid->getRectsForWallViews(5), expected);
    EXPECT_EQ(grid->getRectsForWallViews(6)[3], Rect(26, 373, 512, 288)) << "a full last row is not moved";
}

TEST_F(VMWallViewLayoutHelperTest, TiesKeepTheGridWithFewerColumns)
{
    // One column of two and one row of two both give 288 x 162 tiles here.
    useArea(Rect(0, 0, 600, 430));
    ASSERT_EQ(grid->calVideoSize(2, 1), grid->calVideoSize(1, 2));
    EXPECT_EQ(grid->calRowsAndCols(2), 2u);
    EXPECT_EQ(grid->rows(), 2u);
    EXPECT_EQ(grid->cols(), 1u);
}

TEST_F(VMWallViewLayoutHelperTest, NothingToLayOutKeepsTheGrid)
{
    ASSERT_EQ(grid->calRowsAndCols(5), 6u);
    EXPECT_EQ(grid->calRowsAndCols(0), 0u);
    EXPECT_EQ(grid->rows(), 2u);
    EXPECT_EQ(grid->cols(), 3u);
    EXPECT_TRUE(grid->getRectsForWallViews(0).empty());
    EXPECT_EQ(grid->calVideoSize(0, 3), Size());

    auto fresh = VMWallViewLayoutHelper::initWithController(controller);
    EXPECT_TRUE(fresh->getRectsForWallViews(4).empty()) << "no grid chosen yet";
}

TEST_F(VMWallViewLayoutHelperTest, TooSmallAnAreaStillGetsOneRowAndOneColumn)
{
    useArea(Rect(0, 0, 100, 100));
    EXPECT_EQ(grid->calRowsAndCols(3), 1u);
    EXPECT_EQ(grid->calVideoSize(1, 1), Size());

    // An area smaller than its margins counts as room for any number of
    // tiles: a full page of the limits, of empty tiles, never negative ones.
    useArea(Rect());
    EXPECT_EQ(grid->calRowsAndCols(3), 25u);
    auto rects = grid->getRectsForWallViews(1);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].size, Size());
}

TEST_F(VMWallViewLayoutHelperTest, WithoutAWindowOrALayoutManagerTheGridFallsBackToItsLimits)
{
    grid->cleanUp();
    EXPECT_EQ(grid->wallViewController(), nullptr);
    EXPECT_EQ(grid->calRowsAndCols(4), 25u) << "no window: a zero area, a full 5 x 5 page";

    auto meeting = managers::uiMgr();
    VPConfUIMgr::setSharedInstance(nullptr);
    EXPECT_EQ(grid->calRowsAndCols(4), 1u) << "no limits either: one row, one column";
    EXPECT_EQ(grid->calVideoSize(2, 2), Size());
    VPConfUIMgr::setSharedInstance(meeting);
}

} // namespace
} // namespace confui::test
