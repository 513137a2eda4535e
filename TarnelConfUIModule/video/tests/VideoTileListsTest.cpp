// The strip's and the gallery's participant lists in the client as it runs:
// after each kind of change (a join, a leave, video on or off, a new name, a
// pin, hiding participants without video, a meeting that ends and a new one
// that starts) the lists the two managers keep are the ones a fresh walk of
// the roster gives, and the bounded counts (other participants, the strip's
// tiles) agree with the full ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/NotificationCenter.h"
#include "confui/test/MeetingTest.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sim/SimBusinessLayer.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimUser.h"
#include "video/VMConfWallViewController.h"
#include "video/VMPinVideoMgr.h"
#include "video/VPConfVideoThumbnailViewBarController.h"
#include "video/VPUserListVideosMgr.h"
#include "VideoTileListsTestSupport.h"

namespace confui::test {
namespace {

constexpr uint32_t kTileListsMe = 16778240;
constexpr uint32_t kTileListsOthers = 8;
constexpr uint32_t kTileListsReady = 8;
constexpr uint32_t kTileListsLeave = 1;
constexpr uint32_t kTileListsRosterEvent = 2;
constexpr uint32_t kTileListsUpdated = 4;
constexpr uint32_t kTileListsGuest = kTileListsMe + 500;

class VideoTileListsTest : public MeetingTest {
protected:
    void startMeeting(uint32_t myUserId, uint32_t others)
    {
        ASSERT_TRUE(sim::SimMeetingRoster::joinMeeting(layer(), myUserId, others));
        ASSERT_TRUE(layer().raiseConfStatus(kTileListsReady, 0));
        advance(1.0);
        ASSERT_NE(stripMgr(), nullptr);
        ASSERT_NE(managers::wallViewController(), nullptr);
    }

    void showGallery()
    {
        auto main = managers::mainUIMgr();
        ASSERT_NE(main, nullptr);
        main->toggleWallViewMode();
        advance(1.0);
        ASSERT_TRUE(main->isWallViewMode());
    }

    static std::shared_ptr<VPUserListVideosMgr> stripMgr()
    {
        auto strip = managers::thumbnailController();
        return strip ? strip->videosMgr() : nullptr;
    }

    static std::vector<uint32_t> freshStripList()
    {
        return stripListDerivedNow(static_cast<uint32_t>(stripMgr()->activeVideoForUserList()));
    }

    static std::vector<uint32_t> freshGalleryList() { return galleryListDerivedNow(managers::wallViewController()->showPureCallIn()); }

    // The strip's whole list, the gallery's page and size, and the bounded
    // counts, each against a fresh walk.
    void expectListsAsAFreshWalkGives(const std::string& after)
    {
        SCOPED_TRACE(after);
        EXPECT_EQ(stripMgr()->getTotalUsersIDs(), freshStripList());
        auto gallery = managers::wallViewController();
        const auto everyone = freshGalleryList();
        EXPECT_EQ(gallery->getTotalUsersCount(), everyone.size());
        const auto page = gallery->getVideoViewIDs();
        ASSERT_LE(page.size(), everyone.size());
        if (gallery->getCurrentPageIndex() == 0) {
            EXPECT_TRUE(std::equal(page.begin(), page.end(), everyone.begin()));
        }
        auto* helper = VPConfHelper::sharedConfHelper();
        const int32_t others = helper->getVideoUserListCountWithoutMyself();
        for (int32_t limit : { 0, 1, 2, 3, others, others + 1 }) {
            EXPECT_EQ(helper->countVideoUsersWithoutMyselfUpTo(limit), std::min(others, std::max(limit, 0)))
                << "up to " << limit;
        }
        const int32_t tiles = helper->getCountOfVideoUserList();
        for (int32_t limit : { 0, 1, 2, 3, tiles, tiles + 1 }) {
            EXPECT_EQ(helper->countOfVideoUserListUpTo(limit), std::min(tiles, std::max(limit, 0)))
                << "tiles up to " << limit;
        }
    }

    void renameGuest(uint32_t userId, const char* name)
    {
        auto* user = confApp().user(userId);
        ASSERT_NE(user, nullptr);
        user->info().screenName = Qor::CStringT<char>(name);
        ASSERT_TRUE(layer().raiseRosterEvent(kTileListsRosterEvent, { { userId, kTileListsUpdated } }));
    }
};

struct TileListChange {
    const char* name;
    std::function<void()> apply;
};

// Each change, applied in turn to a meeting the guest joins with video.
class VideoTileListsChangeTest : public VideoTileListsTest {
protected:
    std::vector<TileListChange> changes()
    {
        auto hideOrShowWithoutVideo = [] { base::NotificationCenter::defaultCenter()->post("Noti_HideNoVideoUser"); };
        return {
            { "a join", [this] { sim::SimMeetingRoster::participantJoins(layer(), kTileListsGuest, "Guest", true, false); } },
            { "video off", [this] { sim::SimMeetingRoster::participantVideo(layer(), kTileListsGuest, false); } },
            { "video on", [this] { sim::SimMeetingRoster::participantVideo(layer(), kTileListsGuest, true); } },
            { "a new name", [this] { renameGuest(kTileListsGuest, "Zed Guest"); } },
            { "a pin", [] { managers::pinVideoMgr()->pinToFocusWnd(kTileListsGuest); } },
            { "an unpin", [] { managers::pinVideoMgr()->unpinFoucsWnd(); } },
            { "hiding participants without video", hideOrShowWithoutVideo },
            { "showing them again", hideOrShowWithoutVideo },
            { "a leave", [this] { sim::SimMeetingRoster::participantLeaves(layer(), kTileListsGuest); } },
        };
    }

    void runChanges(bool inGallery)
    {
        startMeeting(kTileListsMe, kTileListsOthers);
        if (inGallery)
            showGallery();
        ASSERT_NE(managers::pinVideoMgr(), nullptr);
        expectListsAsAFreshWalkGives("the meeting is ready");
        for (const auto& change : changes()) {
            change.apply();
            advance(1.0);
            expectListsAsAFreshWalkGives(change.name);
        }
    }
};

TEST_F(VideoTileListsChangeTest, SpeakerViewListsFollowEveryChange) { runChanges(false); }

TEST_F(VideoTileListsChangeTest, GalleryListsFollowEveryChange) { runChanges(true); }

TEST_F(VideoTileListsTest, ANewMeetingStartsFromItsOwnRoster)
{
    startMeeting(kTileListsMe, kTileListsOthers);
    showGallery();
    expectListsAsAFreshWalkGives("the first meeting");
    const auto first = stripMgr()->getTotalUsersIDs();

    ASSERT_TRUE(layer().raiseConfStatus(kTileListsLeave, 0));
    advance(1.0);
    EXPECT_EQ(managers::thumbnailController(), nullptr) << "the first meeting's managers are gone";
    // The next meeting: the host brings the module up again in the same process.
    bringUp().shutDown();
    bringUp().startUp(modules());

    startMeeting(kTileListsMe + 1000, 3);
    expectListsAsAFreshWalkGives("the second meeting");
    const auto second = stripMgr()->getTotalUsersIDs();
    EXPECT_NE(second, first);
    EXPECT_EQ(std::count(second.begin(), second.end(), kTileListsMe + 1000), 1) << "the new local user's tile";
}

// While the local user waits, the strip is not shown and keeps what it had;
// once admitted, both lists are those of the roster again.
TEST_F(VideoTileListsTest, AdmittedFromTheWaitingRoomTheListsFollow)
{
    startMeeting(kTileListsMe, kTileListsOthers);
    ASSERT_TRUE(sim::SimMeetingRoster::waitingRoom(layer(), true));
    advance(1.0);
    ASSERT_TRUE(sim::SimMeetingRoster::participantLeaves(layer(), kTileListsMe + 2));
    advance(1.0);
    ASSERT_TRUE(sim::SimMeetingRoster::waitingRoom(layer(), false));
    advance(1.0);
    expectListsAsAFreshWalkGives("admitted");
}

// The bounded count never walks further than it needs: asking whether there
// is anyone reads a few users of a large roster, not all of them.
TEST_F(VideoTileListsTest, TheBoundedCountStopsEarlyInALargeMeeting)
{
    startMeeting(kTileListsMe, 300);
    auto* helper = VPConfHelper::sharedConfHelper();
    layer().calls().clear();
    EXPECT_EQ(helper->countVideoUsersWithoutMyselfUpTo(2), 2);
    const size_t bounded = layer().calls().size();
    layer().calls().clear();
    EXPECT_EQ(helper->getVideoUserListCountWithoutMyself(), 300);
    const size_t full = layer().calls().size();
    EXPECT_LT(bounded * 20, full) << bounded << " calls against " << full;
}

} // namespace
} // namespace confui::test
