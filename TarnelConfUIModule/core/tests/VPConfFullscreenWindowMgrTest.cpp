// The meeting window in and out of full screen: the system's mode, or the
// module's own, which saves and restores the window's title and frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "confui/test/MainUIMgrStandIn.h"
#include "confui/test/UIMgrStandIn.h"
#include "core/VPConfFullscreenWindowMgr.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "ui/Screen.h"
#include "ui/View.h"
#include "ui/WindowConstants.h"
#include "ui/test/UITest.h"

namespace confui::test {
namespace {

class FullscreenTestWindow final : public VPConfMainWindow {
public:
    FullscreenTestWindow()
        : VPConfMainWindow(ui::Rect(100, 100, 800, 600), ui::WindowStyle::Titled | ui::WindowStyle::Resizable)
    {
    }
};

class FullscreenFocusView final : public ui::View {
public:
    FullscreenFocusView()
        : ui::View(ui::Rect(0, 0, 10, 10))
    {
    }
    bool acceptsFirstResponder() override { return true; }
};

class FullscreenSidePanel final : public VMSidePanelMgr {
public:
    FullscreenSidePanel() = default;
    float getSidePanelWidth() const override { return 280; }
};

class VPConfFullscreenWindowMgrTest : public ui::test::UITest {
protected:
    // A meeting window manager of the real kind whose window, side panel and
    // full-screen state are the test's; its full-screen steps are noted.
    void SetUp() override
    {
        UITest::SetUp();
        ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, 1440, 900), ui::Screen::kDefaultMenuBarHeight } });
        window = std::make_shared<FullscreenTestWindow>();
        window->setTitle("Vela Meeting");
        main = MainUIMgrStandIn::create();
        main->setIsSidePanelShow(true);
        main->swap(&VMMainUIMgr::confWindow, std::shared_ptr<ui::Window>(window));
        main->swap(&VMMainUIMgr::sidePanelMgr, std::shared_ptr<VMSidePanelMgr>(sidePanel));
        main->answerWith(&VMMainUIMgr::isFullScreen, [this] { return fullScreen; });
        main->watch(&VMMainUIMgr::windowWillEnterFullScreen, [this] { steps.push_back("will enter"); });
        main->watch(&VMMainUIMgr::windowDidEnterFullScreen, [this] {
            steps.push_back("did enter");
            fullScreen = true;
        });
        main->watch(&VMMainUIMgr::windowWillExitFullScreen, [this] { steps.push_back("will exit"); });
        main->watch(&VMMainUIMgr::windowDidExitFullScreen, [this] {
            steps.push_back("did exit");
            fullScreen = false;
        });
        uiMgr = UIMgrStandIn::install();
        uiMgr->swap(&VPConfUIMgr::mainUIMgr, std::shared_ptr<VMMainUIMgr>(main));
    }
    void TearDown() override
    {
        UIMgrStandIn::uninstall();
        uiMgr.reset();
        main.reset();
        UITest::TearDown();
    }

    std::shared_ptr<FullscreenTestWindow> window;
    std::shared_ptr<FullscreenSidePanel> sidePanel = std::make_shared<FullscreenSidePanel>();
    bool fullScreen { false };
    std::vector<std::string> steps;
    std::shared_ptr<MainUIMgrStandIn> main;
    std::shared_ptr<UIMgrStandIn> uiMgr;
    std::shared_ptr<VPConfFullscreenWindowMgr> manager = VPConfFullscreenWindowMgr::create();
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
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(manager->snowLeaportWindowTitle(), std::nullopt) << "nothing saved";
}

TEST_F(VPConfFullscreenWindowMgrTest, TheOwnModeSavesTheFrameLessTheSidePanelAndRestoresIt)
{
    const ui::Rect normal = window->frame();
    std::shared_ptr<ui::View> focus = std::make_shared<FullscreenFocusView>();
    window->contentView()->addSubview(focus);
    ASSERT_TRUE(window->makeFirstResponder(focus));

    manager->toggleSnowLeopardFullScreen();
    EXPECT_EQ(steps, (std::vector<std::string> { "will enter", "did enter" }));
    ui::Rect saved = normal;
    saved.size.width -= 280;
    EXPECT_EQ(manager->normalFrame(), saved);
    EXPECT_EQ(manager->snowLeaportWindowTitle(), "Vela Meeting");
    EXPECT_EQ(window->frame(), ui::Rect(0, 0, 1440, 900)) << "covers its screen";
    EXPECT_EQ(window->firstResponder(), focus);

    window->setTitle("changed");
    manager->toggleSnowLeopardFullScreen();
    EXPECT_EQ(steps, (std::vector<std::string> { "will enter", "did enter", "will exit", "did exit" }));
    EXPECT_EQ(window->frame(), saved);
    EXPECT_EQ(window->title(), "Vela Meeting");
    EXPECT_EQ(window->firstResponder(), focus) << "the first responder survives";

    manager->cleanup();
    EXPECT_EQ(manager->snowLeaportWindowTitle(), std::nullopt);
}

TEST_F(VPConfFullscreenWindowMgrTest, WithoutAMeetingWindowTheSavedFrameIsZero)
{
    main->swap(&VMMainUIMgr::confWindow, std::shared_ptr<ui::Window>());
    manager->enterSnowLeopardFullScreen();
    EXPECT_EQ(manager->normalFrame().size.height, 0);
    EXPECT_EQ(steps, (std::vector<std::string> { "will enter", "did enter" }));
}

} // namespace
} // namespace confui::test
