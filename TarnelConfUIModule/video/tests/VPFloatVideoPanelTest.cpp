// The video list panel: page sizes, tile frames in the meeting window and in
// the floating window, tiles kept in place across refreshes, hiding.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "LiveStripTestSupport.h"
#include "business/IQorRecordAPI.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimVideo.h"
#include "ui/Screen.h"
#include "video/floating/VPFloatVideoArrow.h"
#include "video/floating/VPFloatVideoArrowButton.h"
#include "video/thumbnails/VMThumbnailVideoView.h"
#include "video/VPFloatVideoPanel.h"

namespace confui::test {
namespace {

// The ready meeting's own strip panel, fed by the strip's videos manager
// from the participants who joined.
class VPFloatVideoPanelTest : public LiveStripTest {
protected:
    // The reference does not keep the panel alive and the pointer is not checked, so the strip
    // must already have its list when a test calls this.
    static VPFloatVideoPanel& panel() { return *strip().userList(); }
    // The meeting window goes to full screen with two others present: the
    // strip floats in the floating window, laid out in a row or a column.
    void floatVideos(bool vertical = false)
    {
        // The argument is how many others there are in all, not how many more to add: a later call
        // with 3 gives four tiles together with the local user.
        othersSendVideo(2);
        enterFullScreen();
        // A failed ASSERT in a helper ends the helper, not the test. It stands here because the
        // next line uses the floating window.
        ASSERT_EQ(panel().window(), floating().floatingVideoWindow());
        floating().floatingVideoWindow()->reLayout(vertical);
    }
    // The panel laid out at `frame` with the page it has, its tiles shown
    // while a participant speaks.
    void runAt(const ui::Rect& frame)
    {
        // Somebody has to speak first: with no speaker the panel's videos stay stopped and it
        // places no tiles, as the paused panel test shows.
        speaks(kMe + 1);
        panel().setFrame(frame);
        panel().updateSubViews();
    }
    static std::vector<double> tileXs()
    {
        std::vector<double> xs;
        for (const auto& tile : panel().videoViews())
            xs.push_back(tile->frame().origin.x);
        return xs;
    }
    // Gives null when the user has no tile on the page shown.
    static std::shared_ptr<VMThumbnailVideoView> tileOf(uint32_t userId)
    {
        for (const auto& tile : panel().videoViews())
            if (tile->userID() == userId)
                return tile;
        return nullptr;
    }
    static std::vector<uint32_t> tileUsers()
    {
        std::vector<uint32_t> ids;
        for (const auto& tile : panel().videoViews())
            ids.push_back(tile->userID());
        return ids;
    }
};

TEST_F(VPFloatVideoPanelTest, FloatingPageSizeFollowsTheScreensShorterSide)
{
    floatVideos();
    struct Case {
        double width, height;
        int32_t pageSize;
    };
    // The height is the shorter side in these screens: 800 gives four tiles, 900 five and 1050
    // six.
    for (auto c : { Case { 1440, 900, 5 }, Case { 1680, 1050, 6 }, Case { 1280, 800, 4 } }) {
        ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, c.width, c.height), 0 } });
        panel().calMaxNumberOfVideo();
        EXPECT_EQ(panel().maxNumberOfVideo(), c.pageSize) << c.width << " x " << c.height;
        // The setter returns false when the size is the one the pager has already, so a false here
        // shows that the panel passed its new size on.
        EXPECT_FALSE(strip().setMaxCountPerPage(c.pageSize)) << "the strip's pager has that size";
    }
    panel().removeFromSuperview();
    panel().calMaxNumberOfVideo();
    EXPECT_EQ(panel().maxNumberOfVideo(), 4) << "no window";
}

TEST_F(VPFloatVideoPanelTest, WindowedPageSizeStaysWithinOneToSix)
{
    ASSERT_EQ(panel().window(), managers::confWindow()) << "docked in the meeting window";
    // By the sum in the centred row test, 300 leaves room for one tile (172 / 164) and 1000 for
    // five (872 / 164), while 4000 would hold 23 and is cut to six.
    for (double width : { 300.0, 1000.0, 4000.0 }) {
        meetingWindow(width, 700);
        panel().setFrame(ui::Rect(0, 0, width, 110));
        panel().calMaxNumberOfVideo();
        EXPECT_GE(panel().maxNumberOfVideo(), 1) << width;
        EXPECT_LE(panel().maxNumberOfVideo(), 6) << width;
    }
}

TEST_F(VPFloatVideoPanelTest, FloatingListsPlaceOverlappingTilesAndSizeTheWindow)
{
    floatVideos(true);
    othersSendVideo(3);
    runAt(ui::Rect(0, 0, 244, 580));
    ASSERT_EQ(panel().cellRects().size(), 4u);
    // Tiles are 139 high but 137 apart, so neighbours share 2. The first sits at the top, 580 -
    // 139 = 441, and the fourth at 441 - 3 x 137 = 30.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(panel().cellRects()[i], ui::Rect(0, 441 - 137.0 * static_cast<double>(i), 244, 139)) << i;
    // A column is fitted from the top edge: 700 - 580 leaves the origin at 120.
    EXPECT_EQ(panel().calcWindowSizeAccording2Contents(ui::Rect(0, 0, 244, 700)), ui::Rect(0, 120, 244, 580));
    EXPECT_EQ(tileUsers(), strip().getDisplayingUserIDs());

    ASSERT_TRUE(sim::SimMeetingRoster::participantLeaves(layer(), kMe + 3));
    // The leave reaches the strip as the clock runs, so the row below is laid out for three tiles.
    advance(1.0);
    floating().floatingVideoWindow()->reLayout(false);
    runAt(ui::Rect(0, 0, 758, 139));
    // In a row the step is 242 for tiles 244 wide, the same overlap of 2. The last tile ends at
    // 484 + 244 = 728 in a list 758 wide.
    EXPECT_EQ(tileXs(), (std::vector<double> { 0, 242, 484 }));
    // For a row the given origin stays and the given size is ignored, unlike the column, which
    // holds its top edge.
    EXPECT_EQ(panel().calcWindowSizeAccording2Contents(ui::Rect(5, 5, 10, 10)), ui::Rect(5, 5, 758, 139));
    EXPECT_EQ(panel().getPListViewSize(false), ui::Size(758, 139));
}

TEST_F(VPFloatVideoPanelTest, WindowedRowIsCentredBetweenItsArrows)
{
    auto window = meetingWindow(1120, 740);
    // The meeting window lays the strip out where it shows; here it is
    // shown at the top of a 1120-wide meeting window.
    othersSendVideo(2);
    panel().hideVideos(false);
    runAt(ui::Rect(0, 0, 1120, 110));
    ASSERT_EQ(panel().maxNumberOfVideo(), 6) << "(1120 - 2 x (44 + 20)) / (160 + 2 x 2)";
    EXPECT_FALSE(strip().setMaxCountPerPage(6)) << "the strip's pager has that size";
    EXPECT_GE(calls().count(&IQorRecordAPI::UpdateRecordLayout), 1u) << "a new page size changes the recorded layout";
    ASSERT_EQ(panel().cellRects().size(), 3u);
    const auto& cells = panel().cellRects();
    EXPECT_EQ(cells[0].size, ui::Size(168, 98)) << "the 160 x 90 tile and 4 all round";
    // Cells are 168 wide but 164 apart, so the margins of neighbouring tiles overlap by 4.
    EXPECT_EQ(cells[1].origin.x - cells[0].origin.x, 164);
    // The 64 is the arrow's 44 and the gap of 20 beside it, the same two numbers that are taken
    // off the width for the page size.
    EXPECT_EQ(panel().leftArrowRect().origin.x + 64, cells[0].origin.x);
    EXPECT_NEAR(panel().leftArrowRect().origin.x, panel().bounds().width() - panel().rightArrowRect().maxX(), 1) << "centred";
    EXPECT_TRUE(panel().leftArrow()->isHidden());
    EXPECT_TRUE(panel().rightArrow()->isHidden()) << "one page";

    othersSendVideo(7);
    panel().hideVideos(false);
    // Eight users in pages of six leave two for the second page, which is filled up with four from
    // the first.
    strip().scrollRight();
    EXPECT_EQ(panel().cellRects().size(), 6u) << "a later page is always full";
    EXPECT_EQ(panel().videoViews().size(), 6u);
    EXPECT_FALSE(panel().leftArrow()->isHidden());
    // The count is read before the clock moves, because the shadow is renewed later from the run
    // loop and not during the scroll itself.
    const int shadows = window->shadowInvalidationCount();
    advance(0.1);
    EXPECT_GT(window->shadowInvalidationCount(), shadows) << "the window's shadow follows the new tiles";
}

TEST_F(VPFloatVideoPanelTest, PausedPanelPlacesNoTiles)
{
    othersSendVideo(2);
    enterFullScreen();
    panel().pauseAllVideos();
    // User 0 stands for no speaker. It is set between the pause and the restart, so that the
    // restart finds nobody speaking.
    ASSERT_TRUE(sim::SimMeetingRoster::activeSpeaker(layer(), 0));
    panel().restartAllVideos();
    EXPECT_TRUE(panel().isAllVideoStopped()) << "nobody speaks";
    EXPECT_TRUE(panel().videoViews().empty());
    // The cells are worked out from the page even while no tiles fill them, so their number can
    // differ from the number of tiles.
    EXPECT_EQ(panel().cellRects().size(), 3u);
}

TEST_F(VPFloatVideoPanelTest, FloatingFrameIsCentredAtTheSizeThatFits)
{
    floatVideos();
    struct Case {
        ui::Rect given, placed;
    };
    // The leftover space is halved on both axes: (300 - 244) / 2 = 28 and (700 - 602) / 2 = 49,
    // then (1000 - 880) / 2 = 60 and (400 - 110) / 2 = 145.
    for (auto c : { Case { ui::Rect(0, 0, 300, 700), ui::Rect(28, 49, 244, 602) },
                    Case { ui::Rect(0, 0, 1000, 400), ui::Rect(60, 145, 880, 110) } }) {
        panel().onFrameChanged(c.given);
        EXPECT_EQ(panel().frame(), c.placed);
    }
}

TEST_F(VPFloatVideoPanelTest, FirstPageOrderKeepsTilesWherePossible)
{
    const uint32_t A = kMe, B = kMe + 1, C = kMe + 2, E = kMe + 4, F = kMe + 5;
    struct Case {
        std::vector<uint32_t> page, expected;
    };
    // The previous order is A, B, C. In the first case B and C go back to their old places. In the
    // second B stays in front, although A held that place, and C keeps the third. In the third A
    // and C keep the first and third places, and the newcomers E and F fill the second and fourth
    // in the order given.
    const Case cases[] = {
        { { A, C, B }, { A, B, C } },
        { { B, A, C }, { B, A, C } },
        { { A, C, E, F }, { A, E, C, F } },
    };
    othersSendVideo(3);
    ASSERT_TRUE(strip().isFirstPage());
    for (const auto& c : cases) {
        panel().setPreviousIDsForTesting(std::vector<uint32_t> { A, B, C });
        EXPECT_EQ(panel().conformPreviousOrder(c.page), c.expected);
    }
    othersSendVideo(8);
    ASSERT_TRUE(strip().setMaxCountPerPage(4));
    strip().scrollRight();
    ASSERT_FALSE(strip().isFirstPage());
    // The same previous order and page as in the first case, so the different result comes from
    // the page index alone.
    panel().setPreviousIDsForTesting(std::vector<uint32_t> { A, B, C });
    EXPECT_EQ(panel().conformPreviousOrder({ A, C, B }), (std::vector<uint32_t> { A, C, B })) << "later pages as given";
}

// One participant leaves and another joins: the staying users keep their
// tiles and the newcomer takes the leaver's tile.
TEST_F(VPFloatVideoPanelTest, StayingUsersKeepTheirTilesWhenThePageChanges)
{
    floatVideos();
    othersSendVideo(3);
    runAt(ui::Rect(0, 0, 1000, 139));
    const auto users = tileUsers();
    // This is a copy of the list, so the old tiles can still be compared by identity after the
    // panel has changed its own.
    const auto tiles = panel().videoViews();
    ASSERT_EQ(tiles.size(), 4u);
    const uint32_t leaver = users[1];
    ASSERT_TRUE(sim::SimMeetingRoster::participantLeaves(layer(), leaver));
    // The join follows the leave before the clock moves, so the panel gets both changes in the
    // same stretch of time.
    ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), kMe + 9, sim::SimMeetingRoster::participantName(9), true, false));
    advance(1.0);
    for (size_t i : { 0u, 2u, 3u })
        EXPECT_EQ(tileOf(users[i]), tiles[i]) << users[i] << " kept his tile";
    EXPECT_EQ(tileOf(kMe + 9), tiles[1]) << "the leaver's tile went to the pool and came back for the newcomer";
}

TEST_F(VPFloatVideoPanelTest, HidingReturnsTilesAndGalleryKeepsThePanelHidden)
{
    floatVideos();
    runAt(ui::Rect(0, 0, 758, 139));
    ASSERT_EQ(panel().videoViews().size(), 3u);
    // The pool is shared by the whole class and may hold tiles already, so the test checks the
    // growth by three and not a fixed number.
    const size_t pooled = VMThumbnailVideoView::videoViewPoolCount();
    panel().hideVideos(true);
    EXPECT_TRUE(panel().isHidden());
    EXPECT_TRUE(panel().videoViews().empty());
    EXPECT_EQ(VMThumbnailVideoView::videoViewPoolCount(), pooled + 3);

    exitFullScreen();
    enterGallery();
    // Asking to show the list is not enough in the gallery: the panel stays hidden and its videos
    // stopped until the share below is sent.
    panel().hideVideos(false);
    EXPECT_TRUE(panel().isHidden());
    EXPECT_TRUE(panel().isAllVideoStopped());

    sendShare();
    panel().hideVideos(false);
    EXPECT_FALSE(panel().isHidden()) << "a gallery beside the user's own share shows the list";
    EXPECT_EQ(panel().videoViews().size(), 3u);
}

TEST_F(VPFloatVideoPanelTest, ArrowsShowWhereThereIsAnotherPage)
{
    floatVideos();
    othersSendVideo(8);
    runAt(ui::Rect(0, 0, 758, 139));
    ASSERT_TRUE(strip().isFirstPage());
    EXPECT_TRUE(panel().floatingRightArrow()->isHidden()) << "only while the pointer is over the window";
    // Focus stands for the pointer being over the window. With nine users on the first page, the
    // right arrow has somewhere to go and the left has not.
    panel().setFocused(true);
    EXPECT_FALSE(panel().floatingRightArrow()->isHidden());
    EXPECT_TRUE(panel().floatingLeftArrow()->isHidden());
    // The arrow is 28 wide, as high as the list and flush with its right edge: 758 - 28 = 730.
    EXPECT_EQ(panel().floatingRightArrow()->frame(), ui::Rect(730, 0, 28, 139));
    EXPECT_TRUE(panel().rightArrow()->isHidden()) << "the picture arrows belong to the meeting window";

    panel().floatingRightArrow()->performClick();
    EXPECT_FALSE(strip().isFirstPage());
    EXPECT_FALSE(panel().floatingLeftArrow()->isHidden());
}

TEST_F(VPFloatVideoPanelTest, TilesUnderAShownFloatingArrowKnowHowMuchItCovers)
{
    floatVideos();
    othersSendVideo(8);
    // Five tiles fit this width exactly: 244 + 4 x 242 = 1212. The last one therefore ends under
    // the right arrow.
    floatingWindow(ui::Rect(100, 100, 1212, 139));
    runAt(ui::Rect(0, 0, 1212, 139));
    ASSERT_EQ(panel().videoViews().size(), 5u) << "five across on a 1440 x 900 screen";
    // The cover check takes a rectangle in screen coordinates, so the tile's bounds are converted
    // first.
    const auto tileOnScreen = [](size_t i) { return panel().videoViews().at(i)->convertRectToScreen(panel().videoViews()[i]->bounds()); };
    EXPECT_FALSE(panel().checkIfCoverVideoByPrevBar(tileOnScreen(panel().videoViews().size() - 1)).has_value())
        << "hidden arrows cover nothing";
    panel().setFocused(true);
    auto last = panel().checkIfCoverVideoByPrevBar(tileOnScreen(panel().videoViews().size() - 1));
    ASSERT_TRUE(last.has_value());
    EXPECT_FALSE(last->isPrevious);
    // The last tile spans 968 to 1212 and the arrow 1184 to 1212, so the arrow's full width of 28
    // lies on it.
    EXPECT_EQ(last->coverWidth, 28);
    EXPECT_FALSE(last->isVertical);
    EXPECT_FALSE(panel().checkIfCoverVideoByPrevBar(tileOnScreen(1)).has_value()) << "no previous page, no left arrow";
}

TEST_F(VPFloatVideoPanelTest, SelectionIsRefusedInLeadModeAndClearedWhenTurnedOff)
{
    othersSendVideo(4);
    panel().setItemSelectable(true);
    EXPECT_TRUE(panel().isVideoItemSelectable());
    // The panel's setter is not called again here: the answer changes with lead mode alone.
    confApp().video().setLeadMode(true);
    EXPECT_FALSE(panel().isVideoItemSelectable());
    // Lead mode does not stop a selection made by ID, which gives the next step something to
    // clear.
    strip().setSelectedByID(kMe + 4, true);
    ASSERT_EQ(strip().getSelectedUserID(), kMe + 4);
    panel().setItemSelectable(false);
    EXPECT_EQ(strip().getSelectedUserID(), 0u);
}

} // namespace
} // namespace confui::test
