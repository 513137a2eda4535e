// The floating video manager: which window type the meeting state allows,
// hiding and restoring, gallery view, the control bar, the recording
// layout's blocks and its requests to read the layout again.
#include <cctype>
#include <memory>
#include <string>
#include <optional>
#include <ostream>
#include <vector>

#include "FloatingVideoStandIns.h"
#include "LiveStripTestSupport.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorRecordAPI.h"
#include "core/MeetingManagers.h"
#include "sim/SimMeetingRoster.h"
#include "video/VMPinVideoMgr.h"
#include "video/thumbnails/VPUserListVideosMgrProtocol.h"

namespace confui::test {
namespace {

// The meeting around the floating window.
struct FloatingMeeting {
    bool dual { false };
    bool sending { false };
    bool ownWindowsShared { false };
    bool receiving { false };
    bool toSecond { false };
    bool toMain { false };
    bool mainFullScreen { false };
    bool mainGallery { false };
    bool noVideo { false };
    bool viewOnly { false };
    bool videosShowable { true };
    bool secondFullScreen { false };
    bool secondGalleryForShare { false };
    bool splitView { false };
    bool floatingDisabled { false };
    bool notResponding { false };
    bool projector { false };
    uint32_t users { 2 };
    uint32_t withVideo { 2 };
    uint32_t waiting { 0 };
};

// The floating video manager's surroundings and the meeting state around
// its window.
class FloatingMeetingScene : protected FloatingVideoScene {
protected:
    void meeting(const FloatingMeeting& m)
    {
        uiMgr->dualMode = m.dual;
        helper->sending = m.sending;
        uiMgr->share->ownWindowsShared = m.ownWindowsShared;
        helper->receiving = m.receiving || m.toSecond || m.toMain;
        helper->receivingToAux = m.toSecond;
        helper->receivingToMain = m.toMain;
        uiMgr->main->fullScreen = m.mainFullScreen;
        uiMgr->main->wallViewMode = m.mainGallery;
        helper->noVideoMeeting = m.noVideo;
        helper->viewOnly = m.viewOnly;
        uiMgr->ableToShowVideos = m.videosShowable;
        uiMgr->aux->fullScreen = m.secondFullScreen;
        uiMgr->aux->galleryForSentShare = m.secondGalleryForShare;
        uiMgr->main->splitView = m.splitView;
        uiMgr->style->allDisabled = m.floatingDisabled;
        uiMgr->respondsEvents = !m.notResponding;
        app->options().projectorMode = m.projector ? 1 : 0;
        participants(m.users, m.withVideo, m.waiting);
    }
    // A share sent in a meeting without video by two participants, the
    // meeting window not in full screen: the talking line is due.
    static FloatingMeeting talkingMeeting() { return { .sending = true, .noVideo = true, .users = 2, .withVideo = 0 }; }
};

class VMFloatingVideoMgrTest : public MeetingTest, protected FloatingMeetingScene {
protected:
};

// ---- Window type ----------------------------------------------------------------------------------------------

struct FloatingTypeCase {
    const char* what;
    FloatingMeeting meeting;
    int32_t requested;
    int32_t shown; // 0: no window
};

void PrintTo(const FloatingTypeCase& c, std::ostream* os) { *os << c.what; }

// The window's displaying mode for each type.
int32_t floatingModeOfType(int32_t type)
{
    constexpr int32_t modes[] = { -1, 0, 1, 2, 3, 4 };
    return modes[type];
}

class FloatingWindowTypeTest : public MeetingTest,
                               protected FloatingMeetingScene,
                               public ::testing::WithParamInterface<FloatingTypeCase> {
protected:
};

TEST_P(FloatingWindowTypeTest, ShowsTheTypeTheMeetingAllows)
{
    const FloatingTypeCase& c = GetParam();
    meeting(c.meeting);
    floating->showWindowType(c.requested, false);

    EXPECT_EQ(floating->displayingVideoType(), c.shown);
    EXPECT_EQ(windowShown(), c.shown != 0);
    EXPECT_EQ(floating->isInFloatingModeNow(), c.shown != 0);
    if (c.shown != 0) {
        EXPECT_EQ(window().mode(), floatingModeOfType(c.shown));
    }
    EXPECT_EQ(recordLayoutUpdates(calls()), c.shown != 0 ? 1u : 0u);
}

const FloatingTypeCase kFloatingTypeCases[] = {
    // One monitor.
    { "list with one video user", { .sending = true, .users = 1, .withVideo = 1 }, 4, 2 },
    { "list with several video users", { .sending = true, .users = 3, .withVideo = 3 }, 4, 4 },
    { "large single video", { .sending = true }, 3, 3 },
    { "list without showable videos", { .sending = true, .videosShowable = false }, 4, 1 },
    { "small video without showable videos", { .sending = true, .videosShowable = false }, 2, 1 },
    { "large video without showable videos", { .sending = true, .videosShowable = false }, 3, 1 },
    { "talking line for a list", { .sending = true, .noVideo = true, .withVideo = 0 }, 4, 5 },
    { "talking line also without showable videos", { .sending = true, .noVideo = true, .videosShowable = false, .withVideo = 0 }, 1, 5 },
    { "no video, sending, in full screen", { .sending = true, .mainFullScreen = true, .noVideo = true, .withVideo = 0 }, 4, 0 },
    { "no video, sending, alone", { .sending = true, .noVideo = true, .users = 1, .withVideo = 0 }, 4, 0 },
    { "no video, sending, projector", { .sending = true, .noVideo = true, .projector = true, .withVideo = 0 }, 4, 0 },
    { "sending with the meeting's windows shared", { .sending = true, .ownWindowsShared = true }, 4, 0 },
    { "full screen alone, no share", { .mainFullScreen = true, .users = 1, .withVideo = 1 }, 4, 0 },
    { "full screen, two present: the strip holds me alone", { .mainFullScreen = true }, 4, 2 },
    { "full screen, three present", { .mainFullScreen = true, .users = 3, .withVideo = 3 }, 4, 4 },
    { "full screen, the other one waiting", { .mainFullScreen = true, .users = 2, .waiting = 1 }, 4, 0 },
    { "full screen in gallery", { .mainFullScreen = true, .mainGallery = true }, 4, 0 },
    { "full screen, view-only", { .mainFullScreen = true, .viewOnly = true }, 4, 0 },
    { "receiving, not in full screen", { .receiving = true }, 4, 0 },
    { "receiving in full screen", { .receiving = true, .mainFullScreen = true, .users = 3, .withVideo = 3 }, 4, 4 },
    { "split view", { .sending = true, .splitView = true }, 4, 0 },
    { "floating disabled by the display style", { .sending = true, .floatingDisabled = true }, 4, 0 },
    { "meeting events not answered", { .sending = true, .notResponding = true }, 4, 0 },
    // Two monitors.
    { "second screen share, two present, full screen", { .dual = true, .toSecond = true, .mainFullScreen = true }, 4, 2 },
    { "second screen share, alone", { .dual = true, .toSecond = true, .mainFullScreen = true, .users = 1 }, 4, 0 },
    { "second screen share, not in full screen", { .dual = true, .toSecond = true }, 4, 0 },
    { "second screen share, gallery", { .dual = true, .toSecond = true, .mainFullScreen = true, .mainGallery = true }, 4, 0 },
    { "share on both screens, gallery", { .dual = true, .toSecond = true, .toMain = true, .mainFullScreen = true, .mainGallery = true, .users = 3, .withVideo = 3 }, 4, 4 },
    { "sending alone", { .dual = true, .sending = true, .secondFullScreen = true, .users = 1, .withVideo = 1 }, 4, 0 },
    { "sending, second window in full screen", { .dual = true, .sending = true, .secondFullScreen = true }, 4, 4 },
    { "sending, second window not in full screen", { .dual = true, .sending = true }, 4, 0 },
    { "sending, second window's gallery", { .dual = true, .sending = true, .secondFullScreen = true, .secondGalleryForShare = true }, 4, 0 },
    { "sending while receiving on the second screen", { .dual = true, .sending = true, .toSecond = true }, 4, 4 },
    { "sending without video, share on the second screen", { .dual = true, .sending = true, .toSecond = true, .noVideo = true, .withVideo = 0 }, 4, 5 },
    { "no share, three present, full screen", { .dual = true, .mainFullScreen = true, .users = 3, .withVideo = 3 }, 4, 4 },
    { "no share, two present, full screen", { .dual = true, .mainFullScreen = true }, 4, 0 },
};

INSTANTIATE_TEST_SUITE_P(Meetings, FloatingWindowTypeTest, ::testing::ValuesIn(kFloatingTypeCases),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// ---- Hiding and restoring -------------------------------------------------------------------------------------

TEST_F(VMFloatingVideoMgrTest, TheSplitViewHidesTheWindow)
{
    meeting({ .sending = true });
    floating->showWindowType(4, false);
    meeting({ .sending = true, .splitView = true });
    floating->startFloatingVideos();
    EXPECT_FALSE(windowShown());
    EXPECT_TRUE(strips->userList()->isHidden()) << "the strip stops showing";
}

// ---- Gallery view ---------------------------------------------------------------------------------------------

TEST_F(VMFloatingVideoMgrTest, GalleryHidesTheWindowAndLeavingGalleryBringsThePreviousTypeBack)
{
    helper->floatingVideo = true;
    meeting({ .mainFullScreen = true, .users = 3, .withVideo = 3 });
    floating->showWindowType(3, false);

    uiMgr->main->wallViewMode = true;
    floating->onSwitch2WallView(true);
    EXPECT_FALSE(windowShown());
    EXPECT_EQ(recordLayoutUpdates(calls()), 2u);

    uiMgr->main->wallViewMode = false;
    floating->onSwitch2WallView(false);
    EXPECT_TRUE(windowShown());
    EXPECT_EQ(floating->displayingVideoType(), 3);
    EXPECT_EQ(window().mode(), 2);
    EXPECT_EQ(recordLayoutUpdates(calls()), 3u);
}

// ---- Control bar ----------------------------------------------------------------------------------------------

TEST_F(VMFloatingVideoMgrTest, GalleryOutsideFloatingVideoModeChangesNothing)
{
    meeting({ .mainFullScreen = true });
    floating->showWindowType(4, false);
    floating->onSwitch2WallView(true);
    EXPECT_TRUE(windowShown());
    EXPECT_EQ(recordLayoutUpdates(calls()), 1u);
}

// ---- Recording blocks -----------------------------------------------------------------------------------------

TEST_F(VMFloatingVideoMgrTest, RecordingBlocksOfEachType)
{
    using Blocks = std::optional<std::vector<VMRecordBlockInfo>>;
    window().videoFrame = ui::Rect(100, 500, 240, 135);
    uiMgr->floatSingleVideo = 3;
    // The single video measured from the top of the 900-high screen.
    const ui::Rect fromTop(100, 265, 240, 135);
    struct Case {
        const char* what;
        FloatingMeeting meeting;
        int32_t type;
        bool hideAfter;
        Blocks blocks;
    } cases[] = {
        { "nothing shown yet", { .sending = true }, 0, false, std::vector<VMRecordBlockInfo> {} },
        { "minimal", { .sending = true }, 1, false, std::nullopt },
        { "talking line", talkingMeeting(), 4, false, std::vector<VMRecordBlockInfo> {} },
        { "two users: the active speaker", { .sending = true, .users = 2 }, 2, false, std::vector<VMRecordBlockInfo> { { fromTop, 1 } } },
        { "three users: the floating single video", { .sending = true, .users = 3 }, 3, false, std::vector<VMRecordBlockInfo> { { fromTop, 3 } } },
        { "hidden single video", { .sending = true, .users = 3 }, 2, true, std::nullopt },
    };
    for (const auto& c : cases) {
        meeting(c.meeting);
        if (c.type != 0)
            floating->showWindowType(c.type, false);
        if (c.hideAfter)
            floating->hideCurrentWindow();
        EXPECT_EQ(floating->recordingBlocks(), c.blocks) << c.what;
        EXPECT_EQ(floating->getVideosArrayForRecording(), c.blocks.value_or(std::vector<VMRecordBlockInfo> {})) << c.what;
    }
}

TEST_F(VMFloatingVideoMgrTest, ListBlocksAreTheStripsTilesMeasuredFromTheTopOfTheScreen)
{
    meeting({ .sending = true, .users = 3, .withVideo = 3 });
    helper->floatingVideo = true;
    window().setFrame(ui::Rect(500, 300, 760, 160), false);
    strips->updateVideoUsers();
    strips->switch2Sharing(true, 1);
    ASSERT_EQ(floating->displayingVideoType(), 4);
    ASSERT_TRUE(floating->isUserListFloating());
    strips->userList()->restartAllVideos();

    // The strip lies right of the bar, 30 points in; its tiles stand in a
    // row 242 apart; the screen is 900 high.
    const auto& tiles = strips->userList()->videoViews();
    ASSERT_EQ(tiles.size(), 3u);
    const std::vector<VMRecordBlockInfo> expected {
        { ui::Rect(530, 461, 244, 139), static_cast<int32_t>(tiles[0]->userID()) },
        { ui::Rect(772, 461, 244, 139), static_cast<int32_t>(tiles[1]->userID()) },
        { ui::Rect(1014, 461, 244, 139), static_cast<int32_t>(tiles[2]->userID()) },
    };
    EXPECT_EQ(floating->recordingBlocks(), expected);

    floating->hideCurrentWindow();
    EXPECT_FALSE(floating->recordingBlocks()) << "a hidden list has none";
}

// ---- Who makes it and who asks it -----------------------------------------------------------------------------

TEST_F(VMFloatingVideoMgrTest, ShareOnlyWithoutVideosShowsTheMinimalTypeAndHidesItWhileSharing)
{
    meeting({ .sending = true, .videosShowable = false });
    floating->onSharingOnlyVideoUpdated();
    EXPECT_EQ(floating->displayingVideoType(), 1);
    EXPECT_TRUE(floating->isFloatingVideoVisible()) << "kept as the show set it";
    EXPECT_FALSE(windowShown());
    EXPECT_EQ(recordLayoutUpdates(calls()), 2u);

    meeting({ .sending = true });
    floating->onSharingOnlyVideoUpdated();
    EXPECT_TRUE(windowShown());
    EXPECT_EQ(window().mode(), 3);
}

// ---- On the ready meeting --------------------------------------------------------------------------------------

// The ready meeting's own floating video manager and window; the record
// manager's requests to read the layout again are counted from here.
class LiveFloatingVideoMgrTest : public LiveStripTest {
protected:
    void SetUp() override
    {
        LiveStripTest::SetUp();
        if (HasFatalFailure())
            return;
        calls().clear();
    }
    size_t layoutRequests() { return calls().count(&IQorRecordAPI::UpdateRecordLayout); }
    // Whether doing `step` asked for the recording layout again.
    template <typename Step> bool asksForLayout(Step step)
    {
        const size_t before = layoutRequests();
        step();
        return layoutRequests() > before;
    }
    static VPFloatVideoPListWindow& window() { return *floating().floatingVideoWindow(); }
    static bool windowShown() { return window().isVisible(); }
};

TEST_F(LiveFloatingVideoMgrTest, TheBarSetsTheWindowModeAndTheTypeDirectly)
{
    struct Case {
        void (VMFloatingVideoMgr::*toggle)();
        int32_t mode, type;
    } cases[] = {
        { &VMFloatingVideoMgr::onFloatingToggleSingleLarge, 2, 3 },
        { &VMFloatingVideoMgr::onFloatingToggleMinimize, 0, 1 },
        { &VMFloatingVideoMgr::onFloatingToggleSingleSmall, 1, 2 },
        { &VMFloatingVideoMgr::onFloatingToggleSingle, 1, 2 },
        { &VMFloatingVideoMgr::onFloatingToggleUserList, 3, 4 },
    };
    // Alone in the meeting floating video is not wanted: the bar still switches.
    for (const auto& c : cases) {
        (floating().*c.toggle)();
        EXPECT_EQ(window().displayingMode(), c.mode);
        EXPECT_EQ(floating().displayingVideoType(), c.type);
    }
}

TEST_F(LiveFloatingVideoMgrTest, TheBarsArrowsTurnTheStripsPages)
{
    othersSendVideo(9);
    ASSERT_TRUE(strip().setMaxCountPerPage(4));
    const auto first = strip().getDisplayingUserIDs();
    floating().onFloatingToggleRight();
    EXPECT_FALSE(strip().isFirstPage());
    EXPECT_NE(strip().getDisplayingUserIDs(), first);
    floating().onFloatingToggleLeft();
    EXPECT_TRUE(strip().isFirstPage());
    EXPECT_EQ(strip().getDisplayingUserIDs(), first);
}

TEST_F(LiveFloatingVideoMgrTest, TheStripsVideosManagerMakesItWithItsWindow)
{
    auto other = VPUserListVideosMgr::create();
    other->createVideos();
    auto made = other->floatingVideoMgr();
    ASSERT_TRUE(made);
    ASSERT_TRUE(made->floatingVideoWindow());
    EXPECT_EQ(made->userList(), other->userList());
    EXPECT_EQ(made->videoMgr(), other);
    EXPECT_EQ(made->floatingVideoWindow()->manager().get(), static_cast<VPUserListVideosMgrProtocol*>(other.get()));
    EXPECT_EQ(other->getControlBarDelegate(), made) << "the window's bar reaches the manager";
    EXPECT_EQ(made->floatingVideoWindow()->frame(), layout().getFloatingViewRect());

    other->cleanUp();
    EXPECT_FALSE(made->floatingVideoWindow());
    EXPECT_FALSE(made->userList());
}

// Two of us with video while I share.
TEST_F(LiveFloatingVideoMgrTest, HidingKeepsTheTypeAndEachShowOrHideAsksForTheRecordingLayout)
{
    othersSendVideo(1);
    sendShare();
    EXPECT_TRUE(asksForLayout([] { floating().showWindowType(3, false); }));
    EXPECT_TRUE(asksForLayout([] { floating().hideCurrentWindow(); }));
    EXPECT_FALSE(windowShown());
    EXPECT_FALSE(floating().isInFloatingModeNow());
    EXPECT_EQ(floating().displayingVideoType(), 3);

    EXPECT_TRUE(asksForLayout([] { floating().recoverCurrentWindow(); }));
    EXPECT_TRUE(windowShown());
    EXPECT_EQ(window().displayingMode(), 2);
}

TEST_F(LiveFloatingVideoMgrTest, AnotherTypeHidesTheFirstOneBeforeShowing)
{
    othersSendVideo(1);
    sendShare();
    floating().showWindowType(2, false);
    ASSERT_TRUE(windowShown());
    EXPECT_TRUE(asksForLayout([] { floating().showWindowType(1, true); }));
    EXPECT_EQ(floating().displayingVideoType(), 1);
    EXPECT_EQ(window().displayingMode(), 0);
    EXPECT_TRUE(windowShown());
    EXPECT_EQ(window().frame().origin, layout().getFloatingActiveSpeakerViewRect().origin) << "at its first place";
}

TEST_F(LiveFloatingVideoMgrTest, ShareStartAndStopBringTheWindowAndTakeItAway)
{
    othersSendVideo(2);
    sendShare();
    EXPECT_TRUE(asksForLayout([] { floating().switch2Sharing(true, true); }));
    EXPECT_EQ(floating().displayingVideoType(), 4);
    EXPECT_TRUE(windowShown());

    confApp().share().setShareStatus(0);
    EXPECT_TRUE(asksForLayout([] { floating().onSharingStopped(true); }));
    EXPECT_FALSE(windowShown());
}

// A share sent in a meeting without video by two participants, the meeting
// window not in full screen: the talking line is due, and stays when hidden.
TEST_F(LiveFloatingVideoMgrTest, TheTalkingLineStaysWhenHidden)
{
    confApp().answers().set(&IQorConfMgrAPI::IsNoVideoMeeting, int32_t(1));
    ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), kMe + 1, sim::SimMeetingRoster::participantName(1), false, false));
    advance(1.0);
    sendShare();
    floating().showWindowType(4, true);
    ASSERT_EQ(floating().displayingVideoType(), 5);

    EXPECT_FALSE(asksForLayout([] { floating().hideCurrentWindow(); })) << "only the show asked";
    EXPECT_TRUE(windowShown());
    EXPECT_TRUE(floating().isFloatingVideoVisible());
}

TEST_F(LiveFloatingVideoMgrTest, LeavingFullScreenHidesUnlessFloatingIsStillWanted)
{
    othersSendVideo(1);
    enterFullScreen();
    floating().windowDidEnterFullScreen();
    ASSERT_TRUE(windowShown());
    exitFullScreen();
    floating().windowDidExitFullScreen();
    EXPECT_FALSE(windowShown());

    sendShare();
    floating().windowDidExitFullScreen();
    EXPECT_TRUE(windowShown()) << "still sending";
}

TEST_F(LiveFloatingVideoMgrTest, PinningWhileTheStripFloatsShowsTheSmallSingleVideo)
{
    othersSendVideo(2);
    sendShare();
    strip().switch2Sharing(true, 1);
    ASSERT_EQ(floating().displayingVideoType(), 4);

    managers::pinVideoMgr()->pinToFocusWnd(kMe + 2);
    EXPECT_EQ(floating().displayingVideoType(), 2);
    EXPECT_EQ(window().displayingMode(), 1);
    EXPECT_TRUE(windowShown());
}

// Three of us with video while I share; then the meeting turns into one
// without video, which calls for the talking line, and back.
TEST_F(LiveFloatingVideoMgrTest, RestoringAfterNothingOrTheTalkingLineShowsTheList)
{
    othersSendVideo(2);
    sendShare();
    floating().recoverCurrentWindow();
    EXPECT_EQ(floating().displayingVideoType(), 4) << "after nothing";

    confApp().answers().set(&IQorConfMgrAPI::IsNoVideoMeeting, int32_t(1));
    floating().recoverCurrentWindow();
    ASSERT_EQ(floating().displayingVideoType(), 5);
    confApp().answers().set(&IQorConfMgrAPI::IsNoVideoMeeting, int32_t(0));
    floating().recoverCurrentWindow();
    EXPECT_EQ(floating().displayingVideoType(), 4) << "after the talking line";
    EXPECT_EQ(window().displayingMode(), 3);
}

} // namespace
} // namespace confui::test
