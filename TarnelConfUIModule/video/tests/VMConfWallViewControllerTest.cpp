// The gallery's controller: who is in the grid and in which order, its pages,
// one rebuild after a burst of departures, one relayout after a run of
// requests, and what the indicator strip is told.
#include <memory>
#include <string>
#include <vector>

#include "LiveStripTestSupport.h"
#include "base/NotificationCenter.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorRecordAPI.h"
#include "TNConfUI/CTNConfUI.h"
#include "core/VPConfEventHandler.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimVideo.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarController.h"
#include "VCommonUI/VMButton.h"
#include "video/gallery/VMConfWallView.h"
#include "video/VMConfWallViewController.h"

namespace confui::test {
namespace {

// The ready meeting's own gallery in its 1600 x 740 meeting window, and the
// toolbar's strip of indicators it tells about silent participants; I send
// video.
class VMConfWallViewControllerTest : public LiveStripTest {
protected:
    // The base class brings the meeting up first, and the rest is skipped if that failed. The
    // local user's video is reported as on and given a second to arrive, so the lists below count
    // the local user among those sending video. The gallery is checked here because the helpers
    // dereference it without looking.
    void SetUp() override
    {
        LiveStripTest::SetUp();
        if (HasFatalFailure())
            return;
        window = meetingWindow(1600, 740);
        ASSERT_TRUE(sim::SimMeetingRoster::participantVideo(layer(), kMe, true));
        advance(1.0);
        ASSERT_NE(managers::wallViewController(), nullptr);
    }

    static VMConfWallViewController& gallery() { return *managers::wallViewController(); }
    static VPConfButtonContainer& indicators() { return *managers::toolbarController()->buttonContainer(); }
    // Gives null when the strip has no view with that tag or the view is no button, so check with
    // shown() before reading a title.
    static std::shared_ptr<VMButton> indicator(long tag) { return std::dynamic_pointer_cast<VMButton>(indicators().viewWithTag(tag)); }
    // The count button names a participant talking without video, or counts them.
    static bool countNamesATalker()
    {
        // Searching backwards from position 0 can match only at the start, so this tests for the
        // prefix. A title without it is taken to be a name.
        return indicator(VPConfButtonContainer::kNoVideoUserTag)->title().rfind("Total non-video participants:", 0) != 0;
    }
    static bool shown(long tag)
    {
        // An indicator that does not exist counts as not shown.
        auto view = indicator(tag);
        return view && !view->isHidden();
    }
    // The participant kMe + offset joins, sending video or not.
    uint32_t participant(uint32_t offset, bool video = true)
    {
        const uint32_t id = kMe + offset;
        // An EXPECT is used because an ASSERT cannot leave a function that returns a value.
        EXPECT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), id, sim::SimMeetingRoster::participantName(offset), video, false));
        // Each join takes a second of the test's time, so delayed work from the join before has
        // had time to run.
        advance(1.0);
        return id;
    }
    std::vector<uint32_t> listed()
    {
        gallery().updateWallViewList();
        return gallery().getTotalPageCount() == 0 ? std::vector<uint32_t> {} : allPages();
    }
    // Walks the gallery one page at a time, because it gives out only the ids of the current page,
    // and leaves it on the last page. Pages can overlap when the list does not divide evenly, so
    // an id may then appear twice.
    std::vector<uint32_t> allPages()
    {
        std::vector<uint32_t> ids;
        for (uint32_t page = 0; page < gallery().getTotalPageCount(); ++page) {
            while (gallery().getCurrentPageIndex() > page)
                gallery().previousPage();
            while (gallery().getCurrentPageIndex() < page)
                gallery().nextPage();
            const auto shownIds = gallery().getVideoViewIDs();
            ids.insert(ids.end(), shownIds.begin(), shownIds.end());
        }
        return ids;
    }
    void hideNoVideoUsers(bool hide) { confApp().video().setHideNoVideoUsers(hide); }
    // The gallery's frame is put out of place; a relayout puts it back.
    void misplaceGallery() { gallery().view()->setFrame(kMisplaced); }
    // Any frame other than the misplaced one counts as a relayout, so the gallery must have been
    // misplaced before this means anything.
    bool relaidOut() const { return gallery().view()->frame() != kMisplaced; }

    const ui::Rect kMisplaced { 1, 1, 1, 1 };
    ui::WindowRef window;
};

TEST_F(VMConfWallViewControllerTest, ListPutsMyselfAfterTheFirstParticipantUnlessIHideMySelfView)
{
    for (uint32_t offset : { 5u, 6u, 7u })
        participant(offset);
    // The local user comes second, behind the first of the others, who keep the order in which
    // they joined.
    EXPECT_EQ(listed(), (std::vector<uint32_t> { kMe + 5, kMe, kMe + 6, kMe + 7 }));

    confApp().video().setHideSelfView(true);
    EXPECT_EQ(listed(), (std::vector<uint32_t> { kMe + 5, kMe + 6, kMe + 7 })) << "the user hides the own video";
}

TEST_F(VMConfWallViewControllerTest, AloneWithoutVideoIAmStillListedUnlessViewOnly)
{
    ASSERT_TRUE(sim::SimMeetingRoster::participantVideo(layer(), kMe, false));
    advance(1.0);
    // The local user now sends no video and would be filtered out, but a list of one entry is left
    // as it is.
    hideNoVideoUsers(true);
    EXPECT_EQ(listed(), (std::vector<uint32_t> { kMe })) << "removing me needs two entries";

    // For a view-only user that exception does not hold, and list, count and page all end up
    // empty.
    confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true);
    EXPECT_EQ(listed(), (std::vector<uint32_t> {}));
    EXPECT_EQ(gallery().getTotalUsersCount(), 0u);
    EXPECT_TRUE(gallery().getVideoViewIDs().empty());
}

TEST_F(VMConfWallViewControllerTest, TwentySixParticipantsMakeTwoFullPages)
{
    // 25 others and the local user make 26, one more than the 25 that fit on a page.
    for (uint32_t offset = 100; offset < 125; ++offset)
        participant(offset);
    gallery().updateWallViewList();
    ASSERT_EQ(gallery().getTotalUsersCount(), 26u);
    EXPECT_EQ(gallery().getTotalPageCount(), 2u);
    EXPECT_TRUE(gallery().isFirstPage());

    gallery().nextPage();
    // The last page is filled back to 25 and does not hold just the one left over. The list runs
    // 100, me, 101 to 124, so the page starts with me.
    const auto second = gallery().getVideoViewIDs();
    ASSERT_EQ(second.size(), 25u);
    EXPECT_EQ(second.front(), kMe) << "the second page holds the list's entries 2 to 26";
    EXPECT_EQ(second.back(), kMe + 124);
    EXPECT_TRUE(gallery().isLastPage());
    // Already on the last page, so this must change nothing.
    gallery().nextPage();
    EXPECT_EQ(gallery().getCurrentPageIndex(), 1u) << "the pager clamps";
}

TEST_F(VMConfWallViewControllerTest, WithoutConferenceThePagerIsEmptied)
{
    participant(5);
    gallery().updateWallViewList();
    // Two entries are there before the conference goes away, so the 0 below comes from the update
    // clearing them.
    ASSERT_EQ(gallery().getTotalUsersCount(), 2u);
    unbind();
    gallery().updateWallViewList();
    EXPECT_EQ(gallery().getTotalUsersCount(), 0u);
    // An empty pager still reports its last page, so there is nothing to turn to.
    EXPECT_TRUE(gallery().isLastPage());
}

// The list is read again once, 0.01 s after the last departure of a burst.
TEST_F(VMConfWallViewControllerTest, BurstOfDeparturesRebuildsOnce)
{
    for (uint32_t offset = 100; offset < 110; ++offset)
        participant(offset);
    gallery().updateWallViewList();
    ASSERT_EQ(gallery().getTotalUsersCount(), 11u);
    // Five of the eleven leave, which makes six once the list is read again.
    for (uint32_t offset = 100; offset < 105; ++offset)
        confApp().removeUser(kMe + offset);
    for (int i = 0; i < 10; ++i) {
        base::NotificationCenter::defaultCenter()->post("Noti_User_Left");
        // Ten steps of 0.0009 s add up to 0.009 s, still short of the 0.01 s delay, so no rebuild
        // is due yet.
        advance(0.0009);
    }
    EXPECT_EQ(gallery().getTotalUsersCount(), 11u) << "not yet read again";
    // This passes the delay counted from the last notification as well.
    advance(0.011);
    EXPECT_EQ(gallery().getTotalUsersCount(), 6u);
}

TEST_F(VMConfWallViewControllerTest, RunOfRelayoutRequestsGivesOneRelayoutHalfASecondAfterTheLast)
{
    misplaceGallery();
    // Requests come at 0, 0.2 and 0.4 s and the loop ends at 0.6 s. The first would be due at 0.5
    // s, so a frame still out of place shows that each request restarts the wait.
    for (int i = 0; i < 3; ++i) {
        gallery().updateWallViewTopCount(true);
        advance(0.2);
    }
    EXPECT_FALSE(relaidOut());
    // Together with the 0.2 s at the end of the loop this makes 0.51 s since the last request,
    // just past the half second.
    advance(0.31);
    EXPECT_TRUE(relaidOut());
    // The gallery is put out of place again, so a second relayout from the earlier requests would
    // show.
    misplaceGallery();
    advance(2);
    EXPECT_FALSE(relaidOut()) << "one relayout";

    gallery().updateWallViewTopCount(true);
    // The first call leaves a relayout waiting; this one does its own without any time passing and
    // has to cancel the other.
    gallery().updateWallViewTopCount(false);
    EXPECT_TRUE(relaidOut()) << "NO relays out at once";
    misplaceGallery();
    advance(1);
    EXPECT_FALSE(relaidOut()) << "and drops the pending one";
}

// Four fill a page of two by two; a fifth needs a larger page.
TEST_F(VMConfWallViewControllerTest, PageSizeChangeRecomputesTheRecordingLayoutOnce)
{
    for (uint32_t offset = 1; offset < 4; ++offset)
        participant(offset);
    gallery().updateWallViewList();
    // The first relayout settles the page size, so the count is taken only after it.
    gallery().relayoutUI();
    const size_t before = calls().count(&IQorRecordAPI::UpdateRecordLayout);
    gallery().relayoutUI();
    EXPECT_EQ(calls().count(&IQorRecordAPI::UpdateRecordLayout), before) << "an unchanged page size";

    // The fifth user is added straight to the conference without a join report, so the rebuild and
    // relayout come from the two calls below.
    confApp().addUser(kMe + 4).info().videoStatus.isSending = 1;
    gallery().updateWallViewList();
    gallery().relayoutUI();
    EXPECT_EQ(calls().count(&IQorRecordAPI::UpdateRecordLayout), before + 1);
    EXPECT_EQ(gallery().getVideoViewIDs().size(), 5u);
    // The larger page size is now the known one, so repeating the relayout adds no further call.
    gallery().relayoutUI();
    EXPECT_EQ(calls().count(&IQorRecordAPI::UpdateRecordLayout), before + 1);
}

TEST_F(VMConfWallViewControllerTest, StartAndStopShowTheGridAndTellTheStripAboutSilentParticipants)
{
    participant(5);
    const uint32_t silent = participant(6, false);
    // The participant without video has audio and is talking, so the strip has someone it can
    // name.
    confApp().user(silent)->info().audioStatus.audioType = 0;
    confApp().user(silent)->info().audioStatus.isTalking = true;
    // Participants without video are left out of the grid, which is why three people give only two
    // tiles.
    hideNoVideoUsers(true);
    gallery().updateWallViewList();
    // Building the list does not show the grid by itself; that takes the start below.
    ASSERT_FALSE(gallery().isWallViewMode());
    ASSERT_TRUE(gallery().wallView()->isHidden());

    gallery().startWallViewVideo();
    EXPECT_TRUE(gallery().isWallViewMode());
    EXPECT_FALSE(gallery().wallView()->isHidden());
    EXPECT_EQ(gallery().wallView()->videoViews().size(), 2u) << "5 and me";
    ASSERT_TRUE(shown(VPConfButtonContainer::kNoVideoUserTag)) << "the count of participants without video";
    EXPECT_FALSE(countNamesATalker());

    // The notification carries the speaker's id. This one sends no video, so the strip shows the
    // name in place of the count.
    VPConfEventHandler::notifyObject("Noti_User_ActiveVideo_For_Wall", base::Value(int64_t(silent)));
    EXPECT_EQ(indicator(VPConfButtonContainer::kNoVideoUserTag)->title(), sim::SimMeetingRoster::participantName(6));
    // No participant has this id, so the button goes back to counting.
    VPConfEventHandler::notifyObject("Noti_User_ActiveVideo_For_Wall", base::Value(int64_t(kMe + 999)));
    EXPECT_FALSE(countNamesATalker()) << "an unknown speaker clears the name";

    // Stopping has to remove the tiles and take the indicator away, not just hide the grid.
    gallery().stopWallViewVideo();
    EXPECT_FALSE(gallery().isWallViewMode());
    EXPECT_TRUE(gallery().wallView()->isHidden());
    EXPECT_TRUE(gallery().wallView()->videoViews().empty());
    EXPECT_FALSE(shown(VPConfButtonContainer::kNoVideoUserTag));
}

TEST_F(VMConfWallViewControllerTest, ViewOnlyAttendeeGetsTheActiveTalkerInsteadOfTheCount)
{
    const uint32_t talker = participant(7, false);
    // View-only state and client support are both set before the list is read, so list and strip
    // work from the same state.
    confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true);
    confApp().confContext().flags().viewOnlyClientSupported = true;
    gallery().updateWallViewList();
    ASSERT_TRUE(gallery().getVideoViewIDs().empty()) << "a view-only attendee receives no participant's video";
    gallery().startWallViewVideo();
    EXPECT_FALSE(shown(VPConfButtonContainer::kTalkingUserTag)) << "nobody talks yet";
    // The participant's talking flag is not set in this test; the notification alone brings the
    // name up.
    VPConfEventHandler::notifyObject("Noti_User_ActiveVideo_For_Wall", base::Value(int64_t(talker)));
    EXPECT_TRUE(shown(VPConfButtonContainer::kTalkingUserTag));
    EXPECT_EQ(indicator(VPConfButtonContainer::kTalkingUserTag)->title(), sim::SimMeetingRoster::participantName(7));
    gallery().stopWallViewVideo();
    // Both indicators are checked, so stopping must not swap the talker for the count.
    EXPECT_FALSE(shown(VPConfButtonContainer::kTalkingUserTag));
    EXPECT_FALSE(shown(VPConfButtonContainer::kNoVideoUserTag));
}

TEST_F(VMConfWallViewControllerTest, GalleryLayoutFlagLivesInTheVideoInterface)
{
    gallery().setShowVideoAsWallView(true);
    EXPECT_TRUE(gallery().isShowVideoAsWallView());
    // After this the pager has no pages and the view is gone, so the helpers that dereference the
    // view cannot be used.
    gallery().cleanUp();
    EXPECT_FALSE(gallery().showPureCallIn());
    EXPECT_EQ(gallery().getTotalPageCount(), 0u);
    EXPECT_FALSE(gallery().isFirstPage());
    // Turning the page with no pages left must simply do nothing.
    gallery().nextPage();
    EXPECT_EQ(gallery().view(), nullptr);
}

} // namespace
} // namespace confui::test
