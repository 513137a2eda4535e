// The meeting window's full screen in the client as it runs: the module
// brought up as the host does, a meeting the conference makes ready, and the
// user's ways in and out of full screen (the Meeting menu, the keyboard
// shortcut, Escape), plus the automatic full screen when the meeting starts.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PTSettingsKeys.h"
#include "confui/test/MeetingTest.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMUserMeetingPreferences.h"
#include "sim/SimMeetingRoster.h"
#include "ui/Application.h"
#include "ui/Event.h"
#include "ui/Menu.h"
#include "ui/SyntheticEvents.h"
#include "ui/ViewSearch.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

constexpr uint32_t kFullScreenMyUserId = 16778240;
constexpr uint32_t kFullScreenConfReady = 8;

class MeetingFullScreenTest : public MeetingTest {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        // The application's menu bar, which the pre-meeting module makes in
        // the running client; the Meeting menu joins it when the meeting is ready.
        auto bar = ui::Menu::create();
        bar->addItemWithTitle("Vela");
        app().setMainMenu(bar);
    }

    void startMeeting()
    {
        ASSERT_TRUE(sim::SimMeetingRoster::joinMeeting(layer(), kFullScreenMyUserId, 3));
        ASSERT_TRUE(layer().raiseConfStatus(kFullScreenConfReady, 0));
        advance(1.0);
        ASSERT_NE(window(), nullptr);
        ASSERT_TRUE(window()->isVisible()) << "the meeting window shows once the meeting is ready";
    }

    static std::shared_ptr<VMMainUIMgr> mainUI() { return managers::mainUIMgr(); }
    static ui::WindowRef window() { return managers::confWindow(); }
    bool inFullScreen() { return mainUI() && mainUI()->isFullScreen() && window()->isFullScreen(); }

    void chooseInMeetingMenu(const std::string& title)
    {
        std::string why;
        EXPECT_NE(app().mainMenu()->chooseItemAtPath({ "Meeting", title }, &why), nullptr) << why;
        advance(0.5);
    }
    void pressEscape()
    {
        sendKey(window(), ui::KeyCode::Escape, "\x1b");
        advance(0.5);
    }
};

TEST_F(MeetingFullScreenTest, EnterFullScreenFromTheMeetingMenuAndEscapeLeavesIt)
{
    startMeeting();
    ASSERT_FALSE(inFullScreen());

    chooseInMeetingMenu("Enter Full Screen");
    EXPECT_TRUE(inFullScreen());
    EXPECT_EQ(window()->frame(), window()->screen()->frame()) << "the window covers its screen";

    pressEscape();
    EXPECT_FALSE(inFullScreen());
    EXPECT_FALSE(window()->screen() && window()->frame() == window()->screen()->frame());
}

// The menu item names the way back once the window is in full screen, and
// choosing it leaves full screen too.
TEST_F(MeetingFullScreenTest, TheMenuItemLeavesFullScreenOnceItSaysExit)
{
    startMeeting();
    chooseInMeetingMenu("Enter Full Screen");
    ASSERT_TRUE(inFullScreen());

    chooseInMeetingMenu("Exit Full Screen");
    EXPECT_FALSE(inFullScreen());
}

// With the user's setting on, the meeting enters full screen by itself a
// tenth of a second after it becomes ready.
TEST_F(MeetingFullScreenTest, TheMeetingEntersFullScreenByItselfWhenTheSettingIsOn)
{
    ASSERT_NE(VPConfHelper::sharedConfHelper(), nullptr);
    VPConfHelper::sharedConfHelper()->setSettingBoolValueForKey(kEnterFullscreenWhenStartMeetingKey, true);

    startMeeting();
    EXPECT_TRUE(inFullScreen());

    pressEscape();
    EXPECT_FALSE(inFullScreen());
}

TEST_F(MeetingFullScreenTest, EscapeOutsideFullScreenLeavesTheWindowAsItWas)
{
    startMeeting();
    const ui::Rect before = window()->frame();

    pressEscape();
    EXPECT_FALSE(inFullScreen());
    EXPECT_EQ(window()->frame(), before);
}

// A point of the window inside `view` that no subview covers, so that a click
// there reaches the view itself; none when subviews cover it all.
std::optional<ui::Point> uncoveredPointOf(const ui::ViewRef& view)
{
    const ui::Rect bounds = view->bounds();
    for (double y = bounds.origin.y + 1; y < bounds.maxY(); y += 4)
        for (double x = bounds.origin.x + 1; x < bounds.maxX(); x += 4) {
            const ui::Point inWindow = view->convertPointToView({ x, y }, nullptr);
            if (view->window()->contentView()->hitTest(inWindow) == view)
                return inWindow;
        }
    return std::nullopt;
}

// A double click on the gallery goes through the meeting window's own full
// screen (the meeting window manager knows of it), and Escape leaves it.
TEST_F(MeetingFullScreenTest, DoubleClickOnTheGalleryEntersTheMeetingsFullScreen)
{
    startMeeting();
    chooseInMeetingMenu("Gallery View");
    auto wall = ui::ViewSearch::find(window(), ui::ViewQuery { .className = "VMConfWallView" });
    ASSERT_NE(wall, nullptr);
    ASSERT_FALSE(wall->isHiddenOrHasHiddenAncestor());
    const auto point = uncoveredPointOf(wall);
    ASSERT_TRUE(point.has_value()) << "the gallery shows between its tiles";

    ui::SyntheticEvents::click(window(), *point, 2);
    advance(0.5);
    EXPECT_TRUE(inFullScreen()) << "the meeting window manager's full screen, not the window's alone";

    pressEscape();
    EXPECT_FALSE(inFullScreen());
}

// The same through the speaker view, which also records the user's choice.
TEST_F(MeetingFullScreenTest, DoubleClickOnTheSpeakerViewEntersTheMeetingsFullScreen)
{
    startMeeting();
    auto speaker = ui::ViewSearch::find(window(), [](const ui::View& view) {
        return ui::ViewSearch::classNameOf(view) == "VPConfVideoActiveFrameView" && !view.isHiddenOrHasHiddenAncestor();
    });
    ASSERT_NE(speaker, nullptr);
    auto preferences = managers::userMeetingPreferences();
    ASSERT_NE(preferences, nullptr);
    preferences->setMeetingMainWindowFullscreenStatusByUser(false);

    ui::SyntheticEvents::clickView(*speaker, 2);
    advance(0.5);
    EXPECT_TRUE(inFullScreen()) << "the meeting window manager's full screen, not the window's alone";
    EXPECT_TRUE(preferences->meetingMainWindowFullscreenStatusByUser()) << "the user's choice is stored";

    pressEscape();
    EXPECT_FALSE(inFullScreen());
}

// The UI manager's Escape: out of full screen (out of the minimal view first
// when the meeting window shows it).
TEST_F(MeetingFullScreenTest, TheUIManagersEscapeLeavesFullScreen)
{
    startMeeting();
    chooseInMeetingMenu("Enter Full Screen");
    ASSERT_TRUE(inFullScreen());

    managers::uiMgr()->escape2ExitMainWindowFullscreen();
    advance(0.5);
    EXPECT_FALSE(inFullScreen());
}

} // namespace
} // namespace confui::test
