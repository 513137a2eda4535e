// The waiting room in the client as it runs: the module brought up as the
// host does, and a conference that says the local user waits (when the
// meeting becomes ready, or when the host moves them there later). The
// meeting window then shows the waiting-room screen instead of video.
#include <gtest/gtest.h>

#include <memory>

#include "confui/test/MeetingTest.h"
#include "core/MeetingManagers.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMSilentModeFrameView.h"
#include "meetingwindow/VMSilentModeHelper.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "sim/SimMeetingRoster.h"
#include "ui/SystemInfo.h"
#include "ui/TouchBar.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

constexpr uint32_t kWaitingMyUserId = 16778240;
constexpr uint32_t kWaitingConfReady = 8;
constexpr uint32_t kWaitingRoomDataReady = 125;
constexpr const char* kWaitingDefaultTitle = "Please wait, the meeting host will let you in soon.";

class MeetingWaitingRoomTest : public MeetingTest {
protected:
    void join() { ASSERT_TRUE(sim::SimMeetingRoster::joinMeeting(layer(), kWaitingMyUserId, 3)); }
    void ready()
    {
        ASSERT_TRUE(layer().raiseConfStatus(kWaitingConfReady, 0));
        advance(1.0);
    }
    void waitingRoom(bool waiting)
    {
        ASSERT_TRUE(sim::SimMeetingRoster::waitingRoom(layer(), waiting));
        advance(1.0);
    }

    static std::shared_ptr<VMMainUIMgr> mainUI() { return managers::mainUIMgr(); }
    static std::shared_ptr<VPConfMainWindow> window() { return mainUI() ? mainUI()->mainWindow() : nullptr; }
    // The waiting-room screen as the window holds it.
    static std::shared_ptr<VMSilentModeFrameView> screen() { return findView<VMSilentModeFrameView>(window()); }
    // The screen is in the shown window, not hidden, covering the video.
    static bool screenShows()
    {
        auto view = screen();
        return window() && window()->isVisible() && view && !view->isHiddenOrHasHiddenAncestor();
    }
};

TEST_F(MeetingWaitingRoomTest, AMeetingThatStartsInTheWaitingRoomShowsTheWaitingRoomScreen)
{
    join();
    waitingRoom(true);
    ready();

    ASSERT_NE(managers::uiMgr(), nullptr);
    EXPECT_TRUE(managers::uiMgr()->isInSilentMode());
    EXPECT_TRUE(screenShows());
    EXPECT_TRUE(mainUI()->isWindowShowSilentMode());
    EXPECT_EQ(screen()->meetingTitle()->stringValue(), kWaitingDefaultTitle);
}

// The host moves the user to the waiting room during the meeting and later
// admits them: the screen comes and goes, and speaker view comes back.
TEST_F(MeetingWaitingRoomTest, TheHostMovingTheUserToTheWaitingRoomAndBackSwitchesTheWindow)
{
    join();
    ready();
    ASSERT_FALSE(screenShows());

    waitingRoom(true);
    EXPECT_TRUE(screenShows());
    EXPECT_TRUE(mainUI()->isWindowShowSilentMode());

    waitingRoom(false);
    EXPECT_FALSE(managers::uiMgr()->isInSilentMode());
    EXPECT_FALSE(screenShows());
    EXPECT_TRUE(window()->isVisible());
    EXPECT_TRUE(mainUI()->isWindowShowingActiveVideo());
}

// The host's own waiting room arrives after the screen shows: the screen
// takes its title.
TEST_F(MeetingWaitingRoomTest, TheHostsWaitingRoomDataRefreshesTheShownScreen)
{
    join();
    waitingRoom(true);
    ready();
    ASSERT_TRUE(screenShows());

    QorWaitingRoomInfo_s room;
    room.layoutType = 1;
    room.title = Qor::CStringT<char>("Welcome to the design review");
    confApp().setWaitingRoom(room);
    ASSERT_TRUE(layer().raiseConfStatus(kWaitingRoomDataReady, 0));
    advance(0.5);

    EXPECT_EQ(screen()->meetingTitle()->stringValue(), "Welcome to the design review");
    EXPECT_EQ(screen()->waitRoomLayoutType(), 1);
}

// Where the machine has a touch bar, the waiting room's one-button bar
// stands in for the meeting's while the user waits.
TEST_F(MeetingWaitingRoomTest, TheTouchBarIsTheWaitingRoomsWhileTheUserWaits)
{
    ui::SystemInfo::shared()->setTouchBarAvailable(true);
    join();
    ready();
    const auto meetingBar = window()->touchBar();

    waitingRoom(true);
    ASSERT_NE(window()->touchBar(), nullptr);
    EXPECT_EQ(window()->touchBar()->customizationIdentifier(), "VMSilentModeFrameView");

    waitingRoom(false);
    EXPECT_EQ(window()->touchBar(), meetingBar);
}

} // namespace
} // namespace confui::test
