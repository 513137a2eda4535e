// The meeting window in and out of full screen: the system's mode, or the
// module's own, which saves and restores the window's title and frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

class FullscreenMainUIMgr final : public VMMainUIMgr {
public:
    FullscreenMainUIMgr() { setIsSidePanelShow(true); }
    std::shared_ptr<ui::Window> confWindow() const override { return window; }
    std::shared_ptr<VMSidePanelMgr> sidePanelMgr() const override { return sidePanel; }
    bool isFullScreen() const override { return fullScreen; }
    void windowWillEnterFullScreen() override { steps.push_back("will enter"); }
    void windowDidEnterFullScreen() override
    {
        steps.push_back("did enter");
        fullScreen = true;
    }
    void windowWillExitFullScreen() override { steps.push_back("will exit"); }
    void windowDidExitFullScreen() override
    {
        steps.push_back("did exit");
        fullScreen = false;
    }

    std::shared_ptr<FullscreenTestWindow> window = std::make_shared<FullscreenTestWindow>();
    std::shared_ptr<FullscreenSidePanel> sidePanel = std::make_shared<FullscreenSidePanel>();
    bool fullScreen { false };
    std::vector<std::string> steps;
};

class FullscreenUIMgr final : public VPConfUIMgr {
public:
    FullscreenUIMgr() = default;
    std::shared_ptr<VMMainUIMgr> mainUIMgr() const override { return main; }
    std::shared_ptr<FullscreenMainUIMgr> main = std::make_shared<FullscreenMainUIMgr>();
};

class VPConfFullscreenWindowMgrTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, 1440, 900), ui::Screen::kDefaultMenuBarHeight } });
        uiMgr = std::make_shared<FullscreenUIMgr>();
        VPConfUIMgr::setSharedInstance(uiMgr);
        main().window->setTitle("Vela Meeting");
    }
    void TearDown() override
    {
        VPConfUIMgr::setSharedInstance(nullptr);
        UITest::TearDown();
    }
    FullscreenMainUIMgr& main() { return *uiMgr->main; }

    std::shared_ptr<FullscreenUIMgr> uiMgr;
    std::shared_ptr<VPConfFullscreenWindowMgr> manager = VPConfFullscreenWindowMgr::create();
};

TEST_F(VPConfFullscreenWindowMgrTest, WithoutTheOwnModeOnlyTheSystemToggleRuns)
{
    // The meeting window answers isFullScreen for the meeting; the system's
    // state is the platform window's own.
    ASSERT_FALSE(main().window->ui::Window::isFullScreen());
    manager->toggleFullScreen();
    EXPECT_TRUE(main().window->isInFullScreenTransition()) << "the system's full screen";
    runLoop().runPending();
    EXPECT_TRUE(main().window->ui::Window::isFullScreen());
    EXPECT_TRUE(main().steps.empty());
    EXPECT_EQ(manager->snowLeaportWindowTitle(), std::nullopt) << "nothing saved";
}

TEST_F(VPConfFullscreenWindowMgrTest, TheOwnModeSavesTheFrameLessTheSidePanelAndRestoresIt)
{
    const ui::Rect normal = main().window->frame();
    std::shared_ptr<ui::View> focus = std::make_shared<FullscreenFocusView>();
    main().window->contentView()->addSubview(focus);
    ASSERT_TRUE(main().window->makeFirstResponder(focus));

    manager->toggleSnowLeopardFullScreen();
    EXPECT_EQ(main().steps, (std::vector<std::string> { "will enter", "did enter" }));
    ui::Rect saved = normal;
    saved.size.width -= 280;
    EXPECT_EQ(manager->normalFrame(), saved);
    EXPECT_EQ(manager->snowLeaportWindowTitle(), "Vela Meeting");
    EXPECT_EQ(main().window->frame(), ui::Rect(0, 0, 1440, 900)) << "covers its screen";
    EXPECT_EQ(main().window->firstResponder(), focus);

    main().window->setTitle("changed");
    manager->toggleSnowLeopardFullScreen();
    EXPECT_EQ(main().steps, (std::vector<std::string> { "will enter", "did enter", "will exit", "did exit" }));
    EXPECT_EQ(main().window->frame(), saved);
    EXPECT_EQ(main().window->title(), "Vela Meeting");
    EXPECT_EQ(main().window->firstResponder(), focus) << "the first responder survives";

    manager->cleanup();
    EXPECT_EQ(manager->snowLeaportWindowTitle(), std::nullopt);
}

TEST_F(VPConfFullscreenWindowMgrTest, WithoutAMeetingWindowTheSavedFrameIsZero)
{
    main().window = nullptr;
    manager->enterSnowLeopardFullScreen();
    EXPECT_EQ(manager->normalFrame().size.height, 0);
    EXPECT_EQ(main().steps, (std::vector<std::string> { "will enter", "did enter" }));
}

} // namespace
} // namespace confui::test
