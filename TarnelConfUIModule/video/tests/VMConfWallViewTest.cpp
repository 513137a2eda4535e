// The gallery view: tiles reconciled with the page, the tile pool, the page
// buttons and the double click.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "LiveStripTestSupport.h"
#include "VCommonUI/VMButton.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorRecordAPI.h"
#include "business/IQorVideoAPI.h"
#include "meetingwindow/VMUserMeetingPreferences.h"
#include "sim/SimMeetingRoster.h"
#include "video/VMConfWallViewController.h"
#include "video/gallery/VMConfWallVideoView.h"
#include "video/gallery/VMConfWallView.h"

namespace confui::test {
namespace {

// The ready meeting's own gallery view in its 1600 x 740 meeting window,
// shown by the user; I send video.
class VMConfWallViewTest : public LiveStripTest {
protected:
    // The conference's user event naming the gallery's active video.
    static constexpr uint32_t kGalleryActiveVideoEvent = 18;

    // The order matters: the base fixture first, then the window size and my own video, and the
    // gallery last, so that it opens with my tile already in its list. The closing assertion is
    // what lets wall() dereference the view in the tests.
    void SetUp() override
    {
        LiveStripTest::SetUp();
        // A fatal assertion in the base set-up returns from that function alone, so the failure
        // has to be looked up here before the meeting is used.
        if (HasFatalFailure())
            return;
        meetingWindow(1600, 740);
        ASSERT_TRUE(sim::SimMeetingRoster::participantVideo(layer(), kMe, true));
        advance(1.0);
        enterGallery();
        ASSERT_NE(gallery().wallView(), nullptr);
    }

    // These two helpers dereference what the manager and the controller answer, so they need a
    // set-up that has succeeded.
    static VMConfWallViewController& gallery() { return *managers::wallViewController(); }
    static VMConfWallView& wall() { return *gallery().wallView(); }
    // The gallery reads its list again and lays out the page.
    static void refresh()
    {
        // The list comes first, because the layout works on the users the list names; the other
        // way round the page would still show the old users.
        gallery().updateWallViewList();
        gallery().relayoutUI();
    }
    // Gives null when the tag is missing or belongs to another kind of view. Callers dereference
    // the result directly, so pass only tags of page buttons.
    static std::shared_ptr<VMButton> button(long tag) { return std::dynamic_pointer_cast<VMButton>(wall().viewWithTag(tag)); }
    static std::vector<long> shownButtons()
    {
        // The answer keeps the order of the tags below: previous then next at the sides, then
        // previous at the top and next at the bottom. Expected vectors in the tests must be
        // written in that order.
        std::vector<long> shown;
        for (long tag : { VMConfWallView::kPreviousSideTag, VMConfWallView::kNextSideTag, VMConfWallView::kPreviousTopTag,
                          VMConfWallView::kNextBottomTag })
            if (!button(tag)->isHidden())
                shown.push_back(tag);
        return shown;
    }
    // An index past the last tile throws from at() instead of reading outside the vector.
    static VMConfWallVideoView& tile(size_t i) { return *wall().videoViews().at(i); }
    static std::vector<uint32_t> tileUsers()
    {
        // Ids come out in tile order, so a position found in this list is also an index for
        // tile().
        std::vector<uint32_t> ids;
        for (const auto& view : wall().videoViews())
            ids.push_back(view->userID());
        return ids;
    }
    // The videos the conference was told to stop drawing into the tile.
    size_t videosHiddenIn(const ui::View& view)
    {
        // Counts the recorded calls since the log was last cleared. A call counts when its first
        // argument is a view inside the given one, because the video may be drawn into a view
        // nested in the tile; a null target adds nothing.
        size_t hidden = 0;
        for (const auto& call : calls().calls(&IQorVideoAPI::HideVideo)) {
            const auto* target = static_cast<const ui::View*>(call.arg<0>());
            hidden += target && target->isDescendantOf(&view) ? 1 : 0;
        }
        return hidden;
    }
    void leaves(uint32_t userId)
    {
        // A fatal assertion ends this helper alone; the calling test goes on and is still marked
        // as failed.
        ASSERT_TRUE(sim::SimMeetingRoster::participantLeaves(layer(), userId));
        advance(1.0);
    }
};

TEST_F(VMConfWallViewTest, OnePageShowsNoPageButtons)
{
    othersSendVideo(1);
    refresh();
    EXPECT_TRUE(shownButtons().empty());
    EXPECT_EQ(wall().videoViews().size(), 2u);
}

// Twenty-six make two pages of twenty-five.
TEST_F(VMConfWallViewTest, FirstOfTwoPagesCountsAndDisablesGoingBack)
{
    othersSendVideo(25);
    refresh();
    ASSERT_EQ(gallery().getTotalPageCount(), 2u);
    // 241 and 213 are the previous and next buttons at the sides; 242 and 243, their counterparts
    // at top and bottom, stay hidden in this layout.
    EXPECT_EQ(shownButtons(), (std::vector<long> { 241, 213 }));
    for (long tag : { 241, 213 })
        EXPECT_EQ(button(tag)->title(), "1/2") << tag;
    // Both previous buttons are disabled on the first page, including 242, which is hidden here,
    // so enabling does not depend on which pair is on show.
    EXPECT_FALSE(button(241)->isEnabled());
    EXPECT_FALSE(button(242)->isEnabled());
    EXPECT_TRUE(button(213)->isEnabled());
    const ui::Size size = wall().bounds().size;
    // The button is 60 wide and 90 high: its left edge is 60 short of the right side, and half of
    // the height it leaves over lies below it.
    EXPECT_EQ(button(213)->frame().origin, ui::Point(size.width - 60, (size.height - 90) / 2)) << "at the right edge, centred";

    // Earlier steps may have asked for the recording layout already, so the count is compared with
    // its value just before the click.
    const size_t before = calls().count(&IQorRecordAPI::UpdateRecordLayout);
    button(213)->performClick();
    // The index counts from zero while the title counts from one: index 1 reads as "2/2".
    EXPECT_EQ(gallery().getCurrentPageIndex(), 1u);
    EXPECT_EQ(button(213)->title(), "2/2");
    EXPECT_EQ(calls().count(&IQorRecordAPI::UpdateRecordLayout), before + 1) << "the recording follows the page";
}

TEST_F(VMConfWallViewTest, BesideAShareOnlyTheCentredTopAndBottomButtonsShow)
{
    othersSendVideo(25);
    receiveShare();
    // The split view is switched on after the share has arrived, since it is the share that stands
    // beside the gallery.
    main().switchSplitViewFromMenu();
    advance(1.0);
    ASSERT_TRUE(main().isShowSharingWithSplitView());
    refresh();
    // Page buttons need more than one page; the exact number does not matter for their placing.
    ASSERT_GE(gallery().getTotalPageCount(), 2u);
    EXPECT_EQ(shownButtons(), (std::vector<long> { 242, 243 }));
    const ui::Rect b = wall().bounds();
    const ui::Rect top = button(242)->frame();
    const ui::Rect bottom = button(243)->frame();
    EXPECT_EQ(top.size, ui::Size(70, 30)) << "the 30 x 10 triangle with its margins";
    // The x position is rounded up: a view 501 wide gives 215.5 and so 216. The bottom button
    // below is instead rounded down in y before its 10 point gap is taken off.
    EXPECT_EQ(top.origin, ui::Point(std::ceil((b.width() - 70) / 2), b.origin.y + 10));
    EXPECT_EQ(bottom.origin, ui::Point(std::ceil((b.width() - 70) / 2), std::floor(b.origin.y + b.height() - 30) - 10));
}

// The meeting makes the local user a view-only attendee while the gallery
// still holds two pages: the buttons are refused.
TEST_F(VMConfWallViewTest, ViewOnlyAttendeeSeesNoPageButtons)
{
    othersSendVideo(25);
    refresh();
    ASSERT_FALSE(shownButtons().empty());
    // The answer is changed without a refresh, so the gallery keeps the two pages it has already
    // counted.
    confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true);
    // Hiding first makes the check meaningful: the buttons could be visible afterwards only if the
    // update had shown them again.
    wall().hidePageButton();
    wall().updatePageButton();
    EXPECT_TRUE(shownButtons().empty());
}

TEST_F(VMConfWallViewTest, MovingUserKeepsHisTileAndNewUsersTakeFromThePool)
{
    othersSendVideo(2);
    refresh();
    ASSERT_EQ(wall().videoViews().size(), 3u);
    // The last tile's user is the one to watch, because someone ahead of him leaves and his place
    // in the list can change.
    const uint32_t mover = tile(2).userID();
    auto* moved = &tile(2);
    const uint32_t leaving = tile(0).userID() == kMe ? tile(1).userID() : tile(0).userID();
    ASSERT_NE(leaving, mover);
    // Raw addresses identify the tiles later on; comparing user ids could not tell a reused tile
    // from a new one.
    auto* left = &*wall().getVideoByUserId(leaving);
    // Clears the log so that videosHiddenIn() counts only what the leaving and joining cause.
    calls().clear();

    leaves(leaving);
    ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), kMe + 3, sim::SimMeetingRoster::participantName(3), true, false));
    advance(1.0);
    refresh();
    ASSERT_EQ(wall().videoViews().size(), 3u);
    const auto users = tileUsers();
    const auto at = std::find(users.begin(), users.end(), mover);
    ASSERT_NE(at, users.end());
    // The iterator's distance from the start is the tile index, as tileUsers() follows the tile
    // order.
    EXPECT_EQ(&tile(static_cast<size_t>(at - users.begin())), moved) << "the staying user keeps the tile";
    EXPECT_EQ(moved->userID(), mover) << "moved, not restarted";
    EXPECT_EQ(videosHiddenIn(*moved), 0u) << "moved, not stopped";
    EXPECT_GE(videosHiddenIn(*left), 1u) << "the leaving user's video stopped";
    EXPECT_EQ(wall().getVideoByUserId(kMe + 3).get(), left) << "and the tile came back for the new user";
    EXPECT_NE(std::find(users.begin(), users.end(), kMe + 3), users.end());
    EXPECT_EQ(wall().videoViewReusePoolCount(), 0u) << "the leaving user's tile went to the pool and came back for the new one";
}

// A controller whose page lists more users than it has cells for, which
// the meeting's own controller never answers (it makes a cell per user): the
// view keeps its tiles.
struct UnevenWallController final : VMConfWallViewController {
    std::vector<uint32_t> ids;
    std::vector<ui::Rect> rects;
    std::vector<uint32_t> getVideoViewIDs() const override { return ids; }
    std::vector<ui::Rect> getVideoViewRects() const override { return rects; }
};

TEST_F(VMConfWallViewTest, UnequalIdsAndRectanglesChangeNothing)
{
    auto controller = std::make_shared<UnevenWallController>();
    controller->ids = { kMe, kMe + 1 };
    controller->rects = { ui::Rect(0, 0, 200, 120), ui::Rect(200, 0, 200, 120) };
    auto view = VMConfWallView::create(controller, ui::Rect(0, 0, 1000, 600));
    view->startWallViewVideo();
    // This is a copy of the vector, so later changes to the view's own list would show up in the
    // comparison.
    const auto tiles = view->videoViews();
    ASSERT_EQ(tiles.size(), 2u);
    // Now there are three ids for two rectangles, and the layout has no cell for the last user.
    controller->ids.push_back(kMe + 2);
    view->relayoutUI();
    // The elements are shared pointers, so equality means the very same tiles in the same order.
    EXPECT_EQ(view->videoViews(), tiles);
    view->cleanUp();
}

// The tiles are grown by their border around their cells.
TEST_F(VMConfWallViewTest, TilesStandInTheirCellsGrownByTheBorder)
{
    othersSendVideo(2);
    refresh();
    const auto rects = gallery().getVideoViewRects();
    ASSERT_EQ(rects.size(), wall().videoViews().size());
    // Four points are added on every side: a cell at (0, 0) of 200 x 120 gives a tile at (-4, -4)
    // of 208 x 128.
    for (size_t i = 0; i < rects.size(); ++i)
        EXPECT_EQ(tile(i).frame(), ui::Rect(rects[i].origin.x - 4, rects[i].origin.y - 4, rects[i].size.width + 8, rects[i].size.height + 8)) << i;
}

TEST_F(VMConfWallViewTest, StoppingReturnsEveryTileAndStartingResetsThem)
{
    othersSendVideo(2);
    refresh();
    // Holding the pointer lets the test follow this tile into the pool and out again.
    auto first = wall().videoViews().front();
    gallery().stopWallViewVideo();
    EXPECT_TRUE(wall().videoViews().empty());
    EXPECT_EQ(wall().videoViewReusePoolCount(), 3u);
    EXPECT_EQ(first->userID(), 0u) << "its video stopped";
    EXPECT_EQ(first->superview(), nullptr);

    leaves(kMe + 1);
    leaves(kMe + 2);
    // With both others gone the list has to be read again before starting, so that one tile is
    // taken and two of the three stay pooled.
    gallery().updateWallViewList();
    gallery().startWallViewVideo();
    ASSERT_EQ(wall().videoViews().size(), 1u);
    EXPECT_EQ(wall().videoViews().front(), first);
    EXPECT_EQ(first->userID(), kMe);
    EXPECT_EQ(wall().videoViewReusePoolCount(), 2u);
}

TEST_F(VMConfWallViewTest, ActiveSpeakerReachesTheRightTile)
{
    othersSendVideo(1);
    refresh();
    ASSERT_TRUE(layer().raiseUserEvent(kGalleryActiveVideoEvent, kMe + 1));
    advance(1.0);
    // Asserted first because the next line dereferences the tile found for this user.
    ASSERT_NE(wall().getVideoByUserId(kMe + 1), nullptr);
    EXPECT_TRUE(wall().getVideoByUserId(kMe + 1)->isActiveVideo());
    EXPECT_FALSE(wall().getVideoByUserId(kMe)->isActiveVideo());
    // Nobody with this id is in the meeting, and an unknown user is answered with null.
    EXPECT_EQ(wall().getVideoByUserId(kMe + 5), nullptr);
    EXPECT_EQ(wall().getUserIDsForReceive(), tileUsers());
}

TEST_F(VMConfWallViewTest, DoubleClickRecordsTheChoiceOnlyInTheMeetingWindow)
{
    auto preferences = managers::userMeetingPreferences();
    ASSERT_NE(preferences, nullptr);
    // The last argument makes it a double click; the same event serves all three presses.
    auto doubleClick = ui::Event::mouseEvent(ui::EventType::LeftMouseDown, ui::Point(10, 10), 0, 2);
    preferences->setMeetingMainWindowFullscreenStatusByUser(false);
    wall().mouseDown(*doubleClick);
    advance(1.0);
    EXPECT_TRUE(preferences->meetingMainWindowFullscreenStatusByUser());
    // The second double click is expected to leave full screen, so the window must have entered it
    // first.
    ASSERT_TRUE(main().isFullScreen());
    wall().mouseDown(*doubleClick);
    advance(1.0);
    EXPECT_FALSE(preferences->meetingMainWindowFullscreenStatusByUser());
    ASSERT_FALSE(main().isFullScreen());

    auto second = makeWindow();
    auto view = gallery().wallView();
    // Adding the view to another window's content takes it out of the meeting window.
    second->contentView()->addSubview(view);
    view->mouseDown(*doubleClick);
    advance(1.0);
    // The preference was false before this click, so a toggle recorded from here would have turned
    // it true.
    EXPECT_FALSE(preferences->meetingMainWindowFullscreenStatusByUser()) << "another window records nothing";
}

} // namespace
} // namespace confui::test
