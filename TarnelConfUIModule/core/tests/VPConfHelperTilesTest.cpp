// The query helper's video tiles: who gets a tile in the thumbnail strip and
// the gallery, and in what order.
#include "confui/test/ReadyQueryHelpers.h"

#include <string>
#include <vector>

#include "business/IQorVideoAPI.h"
#include "core/MeetingManagers.h"
#include "sim/SimMeetingRoster.h"

namespace confui::test {
namespace {

using Ids = std::vector<uint32_t>;

using VPConfHelperTilesTest = ReadyQueryHelperTest;
using VPConfHelperDualMonitorTilesTest = DualMonitorQueryHelperTest;

// The cases share one meeting, with user 2 as the sole other participant. The loop puts the share,
// view-only and spotlight state back before it calls arrange, but not the active speaker or the
// waiting room, so the case that makes 2 the active speaker has to follow the one that expects
// tile 1 without active video.
TEST_F(VPConfHelperTilesTest, ThumbnailStripByMeetingState)
{
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas can't capture and get the fixture as their
        // argument. A failing ASSERT_TRUE inside one returns from that lambda alone, and the loop
        // still goes on to compare the tiles.
        void (*arrange)(VPConfHelperTilesTest&);
        Ids tiles;
    };
    const Case cases[] = {
        { "one other user, video showing, no share sent: only me", [](VPConfHelperTilesTest&) { }, { kMe } },
        { "the same while sending a share: both", [](VPConfHelperTilesTest& t) { t.sendShare(); }, { kMe, 2 } },
        { "my video spotlighted: both",
          [](VPConfHelperTilesTest& t) { t.confApp().video().setMyVideoSpotlighted(true); }, { kMe, 2 } },
        { "view-only, no share received: none", [](VPConfHelperTilesTest& t) { t.setViewOnly(); }, {} },
        { "view-only receiving a share without active video: tile 1",
          [](VPConfHelperTilesTest& t) {
              t.setViewOnly();
              t.receiveShare();
          },
          { 1 } },
        { "view-only receiving a share: the active video",
          [](VPConfHelperTilesTest& t) {
              t.setViewOnly();
              t.receiveShare();
              ASSERT_TRUE(sim::SimMeetingRoster::activeSpeaker(t.layer(), 2));
          },
          { 2 } },
        // Last: the meeting stays in the waiting room.
        { "in the waiting room: none", [](VPConfHelperTilesTest& t) { ASSERT_TRUE(sim::SimMeetingRoster::waitingRoom(t.layer(), true)); }, {} },
    };
    participant(2, { sendingVideo });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this reset the share sent in the second case would still be on in the third, and
        // both tiles would show whether or not my video is spotlighted.
        confApp().share().setShareStatus(0);
        confApp().share().answers().set(&IQorShareAPI::IsReceivingShare, 0);
        confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, false);
        confApp().video().setMyVideoSpotlighted(false);
        c.arrange(*this);
        EXPECT_EQ(ids(helper().getVideoUserList(0)), c.tiles);
    }
}

// The strip is nil rather than an empty list here, while the count turns that nil into 0. Sending
// a share is enough to bring my own tile back, even with nobody else in the meeting.
TEST_F(VPConfHelperTilesTest, AloneWithVideoShowingThereAreNoThumbnails)
{
    EXPECT_EQ(helper().getVideoUserList(0), std::nullopt) << "an empty strip goes through the order as nil";
    EXPECT_EQ(helper().getCountOfVideoUserList(), 0);
    sendShare();
    EXPECT_EQ(ids(helper().getVideoUserList(0)), (Ids { kMe }));
}

// One user for each reason to be left out, between two plain ones: 6 comes after the skipped
// users, which shows that the list goes on past them.
TEST_F(VPConfHelperTilesTest, ListsLeaveOutHiddenWaitingAndBreakoutUsers)
{
    participant(2);
    participant(3, { asWaiting });
    participant(4, { inBreakoutRoom });
    confApp().addUser(5).info().hidden = true;
    participant(6);

    EXPECT_EQ(ids(helper().generateVideoListWithoutMyself()), (Ids { 2, 6 }));
    // Being inside a breakout session adds user 4 and takes nobody away: 2 and 6, who are not in a
    // breakout room, stay listed. The users' own records don't change between the three calls, so
    // the list has to be worked out from the current session state on each call.
    breakout().setInside(true);
    EXPECT_EQ(ids(helper().generateVideoListWithoutMyself()), (Ids { 2, 4, 6 })) << "inside a breakout session";
    breakout().setInside(false);
    EXPECT_EQ(ids(helper().generateVideoListWithoutMyself()), (Ids { 2, 6 })) << "back in the main session";
}

// Three lists of decreasing width over the same users: the first keeps the phone user 3 and the
// room system 4, the second drops 3, the third drops both. The count goes with the widest list, so
// it gives 3 and can't serve as the size of the narrower ones.
TEST_F(VPConfHelperTilesTest, PhoneAndRoomUsersLeaveTheNarrowerLists)
{
    participant(2);
    confApp().addUser(3).setPureCallInUser(true);
    confApp().addUser(4).setH323User(true);

    EXPECT_EQ(ids(helper().generateVideoListWithoutMyself()), (Ids { 2, 3, 4 }));
    EXPECT_EQ(ids(helper().generateVideoListWithoutPureCallInAndMyself()), (Ids { 2, 4 }));
    EXPECT_EQ(ids(helper().getUserIDListWithoutMyself()), (Ids { 2 }));
    EXPECT_EQ(helper().getVideoUserListCountWithoutMyself(), 3);
}

TEST_F(VPConfHelperTilesTest, ListsWithoutTheStatusObjectAreNil)
{
    // User 2 would be listed if the status object were there, so nil stands for the missing object
    // and not for an empty meeting. The counts have no such distinction and give 0.
    participant(2);
    confApp().setPartAvailable(sim::ConfPart::ConfStatus, false);
    EXPECT_EQ(helper().generateVideoListWithoutMyself(), std::nullopt);
    EXPECT_EQ(helper().getWallViewUserListShowPureCallInUser(true, true, true), std::nullopt);
    EXPECT_EQ(helper().getNoVideoUserCount(), 0);
    EXPECT_EQ(helper().getVideoUserListCountWithoutMyself(), 0);
}

// The speaker moves when the list has more than four entries, the speaker is in it and is not me,
// and the speaker either sends video or users without video are shown. The other entries keep
// their order: with 3 active, { kMe, 2, 3, 4, 5 } becomes { kMe, 2, 4, 5, 3 }.
TEST_F(VPConfHelperTilesTest, TheActiveSpeakerMovesLastOnlyInBigMeetings)
{
    struct Case {
        const char* what;
        uint32_t others;
        uint32_t active;
        bool hideNoVideo;
        bool activeSends;
        Ids tiles;
    };
    const Case cases[] = {
        { "four tiles: the speaker keeps its place", 3, 3, false, true, { kMe, 2, 3, 4 } },
        { "five tiles: the speaker goes last", 4, 3, false, true, { kMe, 2, 4, 5, 3 } },
        { "the speaker is me: no move", 4, kMe, false, true, { kMe, 2, 3, 4, 5 } },
        { "the speaker sends no video and such users are hidden", 4, 3, true, false, { kMe, 2, 3, 4, 5 } },
        { "the speaker sends no video but such users show", 4, 3, false, false, { kMe, 2, 4, 5, 3 } },
        { "an unknown speaker: no move", 4, 42, false, true, { kMe, 2, 3, 4, 5 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Ids run from 2, so three others make 2 to 4 and, with me, a list of four tiles; four
        // others make the list of five at which the move starts.
        for (uint32_t id = 2; id < 2 + c.others; ++id) {
            auto& user = participant(id, { sendingVideo });
            user.info().videoStatus.hasSource = 1;
            // Just the active user can be without video, so the hide setting and this flag decide
            // the two no-video cases between them.
            user.info().videoStatus.isSending = (id == c.active && !c.activeSends) ? 0 : 1;
        }
        confApp().video().setHideNoVideoUsers(c.hideNoVideo);
        Ids all { kMe };
        for (uint32_t id = 2; id < 2 + c.others; ++id)
            all.push_back(id);
        EXPECT_EQ(ids(helper().orderVideoUsers(all, c.active)), c.tiles);
        // The users leave again because the next case adds its own from id 2 and counts on having
        // no one else in the meeting.
        for (uint32_t id = 2; id < 2 + c.others; ++id)
            confApp().removeUser(id);
    }
}

// Five tiles and a listed speaker meet the other conditions for the move, which leaves the share
// as the one thing that can hold speaker 3 in place.
TEST_F(VPConfHelperTilesTest, WhileSharingTheSpeakerMovesOnlyInDualMonitorStyle)
{
    addOthers(4);
    const Ids all { kMe, 2, 3, 4, 5 };
    EXPECT_EQ(ids(helper().orderVideoUsers(all, 3)), (Ids { kMe, 2, 4, 5, 3 })) << "no share";
    sendShare();
    EXPECT_EQ(ids(helper().orderVideoUsers(all, 3)), (Ids { kMe, 2, 3, 4, 5 })) << "share sent, single style";
    // Ends the sent share first, so that the last expectation rests on the received share alone.
    confApp().share().setShareStatus(0);
    receiveShare();
    EXPECT_EQ(ids(helper().orderVideoUsers(all, 3)), (Ids { kMe, 2, 3, 4, 5 })) << "share received, single style";
}

// The same list, speaker and shares as in the single-style test, with the opposite result: the
// fixture's dual-monitor style lifts the hold that a share puts on the move.
TEST_F(VPConfHelperDualMonitorTilesTest, WithDualMonitorsOnTheSpeakerMovesWhileSharing)
{
    addOthers(4);
    const Ids all { kMe, 2, 3, 4, 5 };
    sendShare();
    EXPECT_EQ(ids(helper().orderVideoUsers(all, 3)), (Ids { kMe, 2, 4, 5, 3 })) << "share sent";
    confApp().share().setShareStatus(0);
    receiveShare();
    EXPECT_EQ(ids(helper().orderVideoUsers(all, 3)), (Ids { kMe, 2, 4, 5, 3 })) << "share received";
}

// Levels of 6 and up go to the tail, 5 does not. From { kMe, 2, 3, 4, 5, 6 } the front keeps kMe,
// 5, 6, the tail takes 2 and 4, and speaker 3 goes behind both.
TEST_F(VPConfHelperTilesTest, HighOrderLevelsFormATailBeforeTheMovedSpeaker)
{
    addOthers(5);
    setOrderLevel(2, 6);
    // The largest 32-bit value must count as high. Read as a signed number it would be -1, and
    // user 4 would stay in the front part.
    setOrderLevel(4, 0xFFFFFFFFu);
    setOrderLevel(5, 5);
    EXPECT_EQ(ids(helper().orderVideoUsers(Ids { kMe, 2, 3, 4, 5, 6 }, 3)), (Ids { kMe, 5, 6, 2, 4, 3 }));
}

TEST_F(VPConfHelperTilesTest, OrderDropsGoneUsersAndKeepsTheFirst)
{
    addOthers(2);
    // Level 9 would send another user to the tail, but the first entry is exempt: the result
    // starts with me, not { 2, 3, kMe }.
    setOrderLevel(kMe, 9);
    // 77 belongs to nobody in the meeting and is dropped without disturbing the users around it.
    EXPECT_EQ(ids(helper().orderVideoUsers(Ids { kMe, 2, 77, 3 }, 0)), (Ids { kMe, 2, 3 }));
    EXPECT_EQ(helper().orderVideoUsers(Ids {}, 0), std::nullopt);
    EXPECT_EQ(helper().orderVideoUsers(std::nullopt, 0), std::nullopt);
    EXPECT_EQ(ids(helper().orderVideoUsers(Ids { 77 }, 0)), (Ids { 77 })) << "one entry is given back as it is";
    // Two entries on purpose, as a list of one is handed back unordered. Callers have to expect
    // nil here even for a list of present users.
    confApp().setPartAvailable(sim::ConfPart::Video, false);
    EXPECT_EQ(helper().orderVideoUsers(Ids { kMe, 2 }, 0), std::nullopt) << "no video interface";
}

// The preferred user is taken out of its place and put in front, ahead of me, while the rest keep
// their order. An id of 0, or one that is not in the list, changes nothing; the id is not added.
TEST_F(VPConfHelperTilesTest, PreferredUserComesFirstOnlyWhileAShareIsReceived)
{
    addOthers(3);
    const Ids all { kMe, 2, 3, 4 };
    EXPECT_EQ(ids(helper().sortUserListArray(all, 3)), all) << "no share received";
    receiveShare();
    EXPECT_EQ(ids(helper().sortUserListArray(all, 3)), (Ids { 3, kMe, 2, 4 }));
    EXPECT_EQ(ids(helper().sortUserListArray(all, 0)), all);
    EXPECT_EQ(ids(helper().sortUserListArray(all, 9)), all) << "the preferred user is not listed";
}

TEST_F(VPConfHelperTilesTest, TileListWithOptions)
{
    participant(2, { sendingVideo });
    participant(3);
    participant(4, { sendingVideo });
    sendShare();
    struct Case {
        const char* what;
        bool showNoVideo;
        bool showSelf;
        bool iSend;
        Ids tiles;
    };
    // User 3 is the one without video, so showNoVideo decides on 3. It applies to me as well: in
    // the third case showSelf is on, yet my tile goes because my camera is off.
    const Case cases[] = {
        { "everyone, me first", true, true, false, { kMe, 2, 3, 4 } },
        { "without me", true, false, false, { 2, 3, 4 } },
        { "only video senders; my camera is off so I go", false, true, false, { 2, 4 } },
        { "only video senders, my camera on", false, true, true, { kMe, 2, 4 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        confApp().user(kMe)->info().videoStatus.isSending = c.iSend ? 1 : 0;
        EXPECT_EQ(ids(helper().getVideoUserListWithActiveId(0, c.showNoVideo, c.showSelf)), c.tiles);
    }
}

// The id passed in stays 0 in both calls, so the switch from my tile to user 2's comes from the
// active user that the video interface reports.
TEST_F(VPConfHelperTilesTest, WithOneOtherUserTheActiveMeShowsTheOther)
{
    participant(2, { sendingVideo });
    EXPECT_EQ(ids(helper().getVideoUserListWithActiveId(0, false, true)), (Ids { kMe }));
    confApp().video().answers().set(&IQorVideoControlAPI::GetActiveUserId, kMe);
    EXPECT_EQ(ids(helper().getVideoUserListWithActiveId(0, false, true)), (Ids { 2 }));
}

// My tile goes right behind the first other user, as in { 2, kMe, 3, 4 }. Phone user 4 sends no
// video, so either filter drops it: showPhone set to true doesn't bring it back when showNoVideo
// is false.
TEST_F(VPConfHelperTilesTest, GalleryPutsMeSecondAndDropsMyDarkTile)
{
    participant(2, { sendingVideo });
    participant(3, { sendingVideo });
    confApp().addUser(4).setPureCallInUser(true);
    struct Case {
        const char* what;
        bool showPhone;
        bool showNoVideo;
        bool showSelf;
        bool iSend;
        Ids tiles;
    };
    const Case cases[] = {
        { "show-self puts me second", true, true, true, false, { 2, kMe, 3, 4 } },
        { "no phone users", false, true, true, false, { 2, kMe, 3 } },
        { "no self", false, true, false, false, { 2, 3 } },
        { "only video, my camera off: I go", true, false, true, false, { 2, 3 } },
        { "only video, my camera on: I stay", true, false, true, true, { 2, kMe, 3 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        confApp().user(kMe)->info().videoStatus.isSending = c.iSend ? 1 : 0;
        EXPECT_EQ(ids(helper().getWallViewUserListShowPureCallInUser(c.showPhone, c.showNoVideo, c.showSelf)), c.tiles);
    }
    // Unlike the list with options, this one puts me first. My camera is still on from the last
    // case.
    EXPECT_EQ(ids(helper().getWallViewUserListWithPureCallInUser(false)), (Ids { kMe, 2, 3 }));
    EXPECT_EQ(ids(helper().getWallViewUserListWithPureCallInUser(true)), (Ids { kMe, 2, 3, 4 }));
}

TEST_F(VPConfHelperTilesTest, AGalleryOfNobodyElseIsMeExceptForViewOnly)
{
    // User 2 sends video and so passes the video filter; the breakout room alone keeps it out.
    // That leaves nobody, and my tile fills in although showSelf is false.
    participant(2, { inBreakoutRoom, sendingVideo });
    EXPECT_EQ(ids(helper().getWallViewUserListShowPureCallInUser(true, false, false)), (Ids { kMe }))
        << "the breakout user never shows from the main session";
    setViewOnly();
    auto gallery = helper().getWallViewUserListShowPureCallInUser(true, false, false);
    // A view-only attendee gets an empty list, not nil. The assertion must come before the
    // dereference below.
    ASSERT_TRUE(gallery.has_value());
    EXPECT_TRUE(gallery->empty());
}

// The interface stores what to hide and the helper answers what to show, so each flag comes back
// inverted.
TEST_F(VPConfHelperTilesTest, TilePreferencesFollowTheVideoInterface)
{
    EXPECT_TRUE(helper().isShowNoVideoUser());
    EXPECT_TRUE(helper().isShowMySelfVideo());
    confApp().video().setHideNoVideoUsers(true);
    confApp().video().setHideSelfView(true);
    EXPECT_FALSE(helper().isShowNoVideoUser());
    EXPECT_FALSE(helper().isShowMySelfVideo());
    confApp().setPartAvailable(sim::ConfPart::Video, false);
    EXPECT_TRUE(helper().isShowNoVideoUser()) << "without the video interface everyone shows";
    // The video interface is still missing here, and that made the no-video answer true a moment
    // ago. View-only is the stronger rule and turns it to false.
    setViewOnly();
    EXPECT_FALSE(helper().isShowNoVideoUser());
    EXPECT_FALSE(helper().isShowMySelfVideo());
}

} // namespace
} // namespace confui::test
