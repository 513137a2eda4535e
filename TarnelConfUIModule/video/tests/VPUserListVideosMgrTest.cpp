// The thumbnail strip's videos manager: pages, the active-speaker mark,
// selection, where the strip lives, hands on its tiles and the recording
// layout's blocks; the one the ready meeting made, with its own strip view
// and floating video manager.
#include <algorithm>
#include <memory>
#include <vector>

#include "LiveStripTestSupport.h"
#include "core/VPConfEventHandler.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimShare.h"
#include "ui/Window.h"
#include "video/render/VMConfBaseVideoView.h"
#include "VCommonUI/VMButton.h"
#include "video/VPFloatVideoPanel.h"
#include "video/thumbnails/VMThumbnailVideoView.h"

namespace confui::test {
namespace {

// The helpers build on each other: meetingOf() fills the list, and pagesOfFour() then checks its
// page against the users already in it.
class VPUserListVideosMgrTest : public LiveStripTest {
protected:
    // Me and the others until `count`, all sending video, the first of
    // them speaking, the list rebuilt.
    void meetingOf(uint32_t count)
    {
        // The count includes the local user, so it must be at least 1; 0 would wrap round in the
        // unsigned subtraction.
        othersSendVideo(count - 1);
        if (count > 1)
            speaks(kMe + 1);
        strip().updateVideoUsers();
    }
    // A meeting window whose strip has room for four tiles a page.
    void pagesOfFour()
    {
        // A width of 800 gives (800 - 128) / 164, so four whole tiles. The check below allows for
        // fewer when the meeting has fewer users.
        meetingWindow(800, 600);
        advance(1.0);
        ASSERT_EQ(strip().getDisplayingUserIDs().size(), std::min<size_t>(4, strip().getTotalUsersIDs().size()));
    }
    // The speaker is announced as a notification carrying the user ID, so the tests also cover the
    // manager's way of receiving it.
    void speakerIs(uint32_t userId)
    {
        VPConfEventHandler::notifyObject("Noti_User_ActiveVideo_For_Deck", base::Value(static_cast<int64_t>(userId)));
    }
    static uint32_t markedOnStrip() { return strip().userList()->activedUserID(); }
};

TEST_F(VPUserListVideosMgrTest, EmptyStripIsOnePageThatNeedsNoScrolling)
{
    strip().updateVideoUsers();
    EXPECT_TRUE(strip().isFirstPage());
    EXPECT_TRUE(strip().isLastPage());
    EXPECT_FALSE(strip().needScrollPageLeft());
    EXPECT_FALSE(strip().needScrollPageRight());
    // The setter answers whether the size changed: 0 is refused, the first 4 is taken, the second
    // 4 changes nothing and 5 is taken again.
    EXPECT_FALSE(strip().setMaxCountPerPage(0));
    ASSERT_TRUE(strip().setMaxCountPerPage(4));
    EXPECT_FALSE(strip().setMaxCountPerPage(4)) << "the size it has";
    EXPECT_TRUE(strip().setMaxCountPerPage(5));
}

TEST_F(VPUserListVideosMgrTest, TenUsersInPagesOfFourFillTheLastPage)
{
    meetingOf(10);
    pagesOfFour();
    const auto all = strip().getTotalUsersIDs();
    ASSERT_EQ(all.size(), 10u);
    // The last page is moved back to stay full: ten users less four start it at index 6, so the
    // users at 6 and 7 appear on two pages.
    const std::vector<std::vector<uint32_t>> pages {
        { all.begin(), all.begin() + 4 }, { all.begin() + 4, all.begin() + 8 }, { all.begin() + 6, all.end() }
    };
    // The third scroll happens on the last page already and must leave the strip there.
    for (const auto& page : pages) {
        EXPECT_EQ(strip().getDisplayingUserIDs(), page);
        strip().scrollRight();
    }
    EXPECT_TRUE(strip().isLastPage());
}

// A rebuilt list reads the conference's users again: one who came in
// unannounced shows only after a rebuild.
TEST_F(VPUserListVideosMgrTest, SpeakerRebuildsTheListOnlyOnTheFirstOfSeveralPages)
{
    struct Case {
        const char* what;
        uint32_t users;
        int scrolls;
        bool rebuilt;
    };
    const Case cases[] = {
        { "one page", 3, 0, false },
        { "first of three pages", 10, 0, true },
        { "second of three pages", 10, 1, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        meetingOf(c.users);
        pagesOfFour();
        for (int i = 0; i < c.scrolls; ++i)
            strip().scrollRight();
        const auto before = strip().getTotalUsersIDs();
        const uint32_t last = before.back();
        // The ID is different in each case (kMe + 23, + 30 and + 31), because a user added for one
        // case is still in the conference during the next. The scroll count keeps the two cases of
        // ten users apart.
        const uint32_t unannounced = kMe + 20 + c.users + static_cast<uint32_t>(c.scrolls);
        // The user is put straight into the conference with no roster event, so that a rebuilt
        // list is the way for it to appear.
        confApp().addUser(unannounced).info().videoStatus.isSending = 1;
        speakerIs(last);
        const auto after = strip().getTotalUsersIDs();
        EXPECT_EQ(std::find(after.begin(), after.end(), unannounced) != after.end(), c.rebuilt);
        EXPECT_EQ(strip().activeVideoForUserList(), static_cast<int32_t>(last));
        EXPECT_EQ(markedOnStrip(), last) << "three or more video users: marked";
        // The strip outlives the case, so it is taken back to the first page, where the next case
        // starts counting its scrolls.
        while (!strip().isFirstPage())
            strip().scrollLeft();
    }
}

TEST_F(VPUserListVideosMgrTest, MarkNeedsTwoVideoUsersAndSelectionNeedsThree)
{
    meetingOf(2);
    ASSERT_EQ(VPConfHelper::sharedConfHelper()->getCountOfVideoUserList(), 1) << "me alone in the strip beside the big video";
    EXPECT_FALSE(strip().needSetActiveOnUserList());
    strip().updateUserListItemSelectableStatus();
    EXPECT_FALSE(strip().isVideoItemSelectable());

    // The share brings the second video user into the strip, which is enough for the mark but
    // still one short for selecting.
    userShares(true);
    ASSERT_EQ(VPConfHelper::sharedConfHelper()->getCountOfVideoUserList(), 2);
    EXPECT_TRUE(strip().needSetActiveOnUserList()) << "two, while the meeting window shows video";
    strip().updateUserListItemSelectableStatus();
    EXPECT_FALSE(strip().isVideoItemSelectable());

    meetingOf(3);
    strip().updateUserListItemSelectableStatus();
    EXPECT_TRUE(strip().isVideoItemSelectable());
}

TEST_F(VPUserListVideosMgrTest, SelectionDropsWhenItsUserLeavesAndZeroSelectsNobody)
{
    meetingOf(4);
    speakerIs(kMe + 1);
    // Selection and mark exclude each other on the strip: selecting kMe + 2 turns the marked ID to
    // 0, although kMe + 1 is still the speaker.
    strip().setSelectedByID(kMe + 2, true);
    EXPECT_EQ(markedOnStrip(), 0u) << "a selection takes the mark away";
    // An ID of 0 clears the selection even though the flag says to select.
    strip().setSelectedByID(0, true);
    EXPECT_EQ(strip().getSelectedUserID(), 0u);
    EXPECT_EQ(markedOnStrip(), kMe + 1) << "the mark is restored";

    strip().setSelectedByID(kMe + 2, true);
    EXPECT_TRUE(strip().isSelectedByID(kMe + 2));
    ASSERT_TRUE(sim::SimMeetingRoster::participantLeaves(layer(), kMe + 2));
    advance(1.0);
    EXPECT_EQ(strip().getSelectedUserID(), 0u);
    EXPECT_EQ(strip().getTotalUsersIDs().size(), 3u);
}

TEST_F(VPUserListVideosMgrTest, SendingAShareFloatsTheStripAndHandsGoWhereTheStripIs)
{
    meetingOf(3);
    ASSERT_NE(strip().userList()->superview(), nullptr) << "docked in the meeting window";
    userShares(true);
    // The change of style moves the strip into the floating window. Calling it again below must
    // leave the strip there and not dock it.
    strip().updateUserListStyle();
    EXPECT_TRUE(floating().isUserListFloating());
    EXPECT_EQ(strip().userList()->window(), floating().floatingVideoWindow());
    strip().updateUserListStyle();
    EXPECT_TRUE(floating().isUserListFloating()) << "already floating";

    // The window is shown before the tiles are looked up, since the hand is checked on a tile of
    // the visible strip.
    floating().showWindowType(kVMFloatingVideoTypeUserList, true);
    ASSERT_TRUE(floating().floatingVideoWindow()->isVisible()) << "the floating window shows the strip";
    const auto tileOf = [](uint32_t userId) -> std::shared_ptr<VMThumbnailVideoView> {
        for (const auto& tile : strip().userList()->videoViews())
            if (tile->userID() == userId)
                return tile;
        return nullptr;
    };
    // False can mean a hidden button, a missing button or no tile at all, so the test first makes
    // sure that the user has a tile.
    const auto handShown = [&](uint32_t userId) {
        auto tile = tileOf(userId);
        auto hand = tile ? tile->button(VMConfBaseVideoView::kHandButtonTag) : nullptr;
        return hand && !hand->isHidden();
    };
    ASSERT_NE(tileOf(kMe + 1), nullptr);
    confApp().user(kMe)->info().host = true;
    // The conference's own record is changed before the manager is told, both for raising and for
    // lowering, so the two agree when the tile is updated.
    confApp().user(kMe + 1)->info().handRaised = true;
    strip().userRaiseHandById(kMe + 1);
    EXPECT_TRUE(handShown(kMe + 1)) << "the host sees the hand on the floating strip's tile";
    confApp().user(kMe + 1)->info().handRaised = false;
    strip().userLowerHandById(kMe + 1);
    EXPECT_FALSE(handShown(kMe + 1));
}

TEST_F(VPUserListVideosMgrTest, RecordingBlocksAreMeasuredFromTheWindowsTop)
{
    meetingOf(3);
    auto window = meetingWindow(800, 600);
    auto list = strip().userList();
    ASSERT_EQ(list->window(), window);
    list->setFrame(ui::Rect(0, 0, 800, 139));
    list->hideVideos(false);
    strip().updateFloatVideoUser();
    const auto& tiles = list->videoViews();
    ASSERT_FALSE(tiles.empty());
    // The frame is set after the refresh and away from its usual place, so the block can match it
    // only if the tile itself is measured.
    tiles.front()->setFrame(ui::Rect(10, 20, 160, 90));
    // Window coordinates count up from the bottom while blocks count down from the top, hence the
    // height less maxY. In a frame 600 high, a tile whose upper edge is at 110 gets a top of 490.
    const ui::Rect inWindow = tiles.front()->convertRectToView(tiles.front()->bounds(), nullptr);
    const auto blocks = strip().getVideosArrayForRecording();
    ASSERT_FALSE(blocks.empty());
    EXPECT_EQ(blocks.front().viewRect, ui::Rect(inWindow.origin.x, window->frame().size.height - inWindow.maxY(), 160, 90))
        << "from the top of the window's frame";
    EXPECT_EQ(blocks.front().userId, static_cast<int32_t>(tiles.front()->userID()));

    // With the share the strip belongs to the floating window, so this manager reports no blocks
    // and the same tiles are not given twice.
    userShares(true);
    EXPECT_TRUE(strip().getVideosArrayForRecording().empty()) << "the floating side answers";
}

} // namespace
} // namespace confui::test
