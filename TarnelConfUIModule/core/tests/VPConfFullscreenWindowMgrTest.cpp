// The meeting window in and out of full screen: the system's mode, or the
// module's own, which saves and restores the window's title and frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "confui/test/MeetingTest.h"
#include "confui/test/ReadyMeeting.h"
#include "core/MeetingManagers.h"
#include "core/VPConfFullscreenWindowMgr.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "sim/SimConfApp.h"
#include "sim/SimConfStatus.h"
#include "ui/Screen.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

class FullscreenFocusView final : public ui::View {
public:
    FullscreenFocusView()
        : ui::View(ui::Rect(0, 0, 10, 10))
    {
    }
    bool acceptsFirstResponder() override { return true; }
};

// The ready meeting's own full-screen manager, meeting window manager and
// window, on one screen.
class VPConfFullscreenWindowMgrTest : public MeetingTest {
protected:
    static constexpr uint32_t kMe = 16778240;

    void SetUp() override
    {
        MeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, 1440, 900), ui::Screen::kDefaultMenuBarHeight } });
        confApp().setMyUserId(kMe);
        confApp().confStatus().setMyUserId(kMe);
        ASSERT_TRUE(makeMeetingReady(layer()));
        manager = managers::fullscreenMgr();
        main = managers::mainUIMgr();
        window = managers::confWindow();
        ASSERT_TRUE(manager && main && window);
        window->setFrame(ui::Rect(100, 100, 800, 600), false);
    }
    void TearDown() override
    {
        manager = nullptr;
        main = nullptr;
        window = nullptr;
        MeetingTest::TearDown();
    }

    std::shared_ptr<VPConfFullscreenWindowMgr> manager;
    std::shared_ptr<VMMainUIMgr> main;
    ui::WindowRef window;
};

TEST_F(VPConfFullscreenWindowMgrTest, WithoutTheOwnModeOnlyTheSystemToggleRuns)
{
    // The meeting window answers isFullScreen for the meeting; the system's
    // state is the platform window's own.
    ASSERT_FALSE(window->ui::Window::isFullScreen());
    manager->toggleFullScreen();
    EXPECT_TRUE(window->isInFullScreenTransition()) << "the system's full screen";
    runLoop().runPending();
    EXPECT_TRUE(window->ui::Window::isFullScreen());
    EXPECT_EQ(manager->snowLeaportWindowTitle(), std::nullopt) << "nothing saved";
    EXPECT_EQ(manager->normalFrame(), ui::Rect());
}

TEST_F(VPConfFullscreenWindowMgrTest, TheOwnModeSavesTheFrameAndTitleAndRestoresThem)
{
    const ui::Rect normal = window->frame();
    const std::string title = window->title();
    ASSERT_FALSE(title.empty());
    std::shared_ptr<ui::View> focus = std::make_shared<FullscreenFocusView>();
    window->contentView()->addSubview(focus);
    ASSERT_TRUE(window->makeFirstResponder(focus));

    manager->toggleSnowLeopardFullScreen();
    EXPECT_TRUE(main->isFullScreen()) << "the meeting window manager was told";
    EXPECT_TRUE(manager->isInFullscreen());
    EXPECT_EQ(manager->normalFrame(), normal);
    EXPECT_EQ(manager->snowLeaportWindowTitle(), title);
    EXPECT_EQ(window->frame(), ui::Rect(0, 0, 1440, 900)) << "covers its screen";
    EXPECT_EQ(window->firstResponder(), focus);

    window->setTitle("changed");
    manager->toggleSnowLeopardFullScreen();
    EXPECT_FALSE(main->isFullScreen());
    EXPECT_EQ(window->frame(), normal);
    EXPECT_EQ(window->title(), title);
    EXPECT_EQ(window->firstResponder(), focus) << "the first responder survives";

    manager->cleanup();
    EXPECT_EQ(manager->snowLeaportWindowTitle(), std::nullopt);
}

// The side panel beside the video is made by a declared controller, so the
// running meeting never shows it yet; the window manager is told it shows.
TEST_F(VPConfFullscreenWindowMgrTest, WithTheSidePanelShownTheOwnModeSavesTheFrameLessThePanel)
{
    auto sidePanel = managers::sidePanelMgr();
    ASSERT_TRUE(sidePanel);
    main->setIsSidePanelShow(true);
    const ui::Rect normal = window->frame();
    manager->toggleSnowLeopardFullScreen();
    ui::Rect saved = normal;
    saved.size.width -= sidePanel->getSidePanelWidth();
    EXPECT_GT(sidePanel->getSidePanelWidth(), 0);
    EXPECT_EQ(manager->normalFrame(), saved);
    manager->toggleSnowLeopardFullScreen();
    EXPECT_EQ(window->frame(), saved);
}

TEST_F(VPConfFullscreenWindowMgrTest, WithoutAMeetingWindowTheSavedFrameIsZero)
{
    // The meeting's UI cleaned up and let go, as at the meeting's end: no
    // window manager, no window.
    auto own = VPConfFullscreenWindowMgr::create();
    managers::uiMgr()->cleanUp();
    VPConfUIMgr::uninitUIMgr();
    ASSERT_EQ(managers::confWindow(), nullptr);
    own->enterSnowLeopardFullScreen();
    EXPECT_EQ(own->normalFrame().size.height, 0);
    EXPECT_EQ(own->snowLeaportWindowTitle(), std::nullopt);
    EXPECT_FALSE(own->isInFullscreen());
}

} // namespace
} // namespace confui::test
