#pragma once

// Stand-ins for the managers the layout manager reads, answering the values
// a test chooses, and a fixture that puts them in place.

#include <memory>
#include <optional>

#include "confui/test/MeetingTest.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "sharing/VMFitBar.h"
#include "sharing/VMFitBarMgr.h"
#include "sharing/VMFitStatusWindow.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "video/VPConfLayoutMgr.h"
#include "video/VPConfVideoThumbnailViewBarController.h"

namespace confui::test {

template <class T>
std::shared_ptr<T> make() { return std::shared_ptr<T>(new T()); }

struct StandInSidePanel final : VMSidePanelMgr {
    float width { 0 };
    float defaultWidth { 0 };
    float getSidePanelWidth() const override { return width; }
    float getDefaultSidePanelWidth() const override { return defaultWidth; }
};

struct StandInToolbar final : VPConfToolbarController {
    ui::Rect topView;
    ui::Rect getTopViewRect() const override { return topView; }
};

struct StandInThumbnails final : VPConfVideoThumbnailViewBarController {
    ui::Rect lastVideo;
    bool embedded { false };
    ui::Rect getLastVideoRectInContentView() const override { return lastVideo; }
    bool isEmbed2MainWnd() const override { return embedded; }
};

struct StandInShareMgr final : VMShareMgr {
    bool ownWindowsShared { false };
    bool isEnableShareVelaWindows() const override { return ownWindowsShared; }
};

struct StandInFitStatusWindow final : VMFitStatusWindow {
    StandInFitStatusWindow(const ui::Rect& content) : VMFitStatusWindow(content, 0) { }
    bool attached { false };
    bool isNeedAttachShareWnd() const override { return attached; }
};

struct StandInFitBar final : VMFitBar {
    std::shared_ptr<VMFitStatusWindow> window;
    std::shared_ptr<VMFitStatusWindow> fitWindow() const override { return window; }
};

struct StandInFitBarMgr final : VMFitBarMgr {
    ui::WindowRef barWindow;
    std::shared_ptr<VMFitBar> bar;
    std::shared_ptr<VMFitBar> getFitBar(const ui::WindowRef& window) const override { return window == barWindow ? bar : nullptr; }
};

struct StandInMainUIMgr final : VMMainUIMgr {
    bool fullScreen { false };
    bool wallViewMode { false };
    bool sidePanelShows { false };
    bool splitView { false };
    bool shareInWindow { false };
    std::shared_ptr<StandInSidePanel> sidePanel = make<StandInSidePanel>();
    std::shared_ptr<StandInToolbar> toolbar = make<StandInToolbar>();
    ui::WindowRef window;
    std::shared_ptr<ui::Screen> screen;
    // Unset: the split-mode gallery rectangle is the one given.
    std::optional<ui::Rect> splitRect;
    ui::Rect noVideoButton;
    ui::Rect mainView;

    bool isFullScreen() const override { return fullScreen; }
    bool isWallViewMode() const override { return wallViewMode; }
    bool shouldShowSidePanel() const override { return sidePanelShows; }
    bool isShowSharingWithSplitView() const override { return splitView; }
    bool isRecievingSharing() const override { return shareInWindow; }
    bool isWindowShowingSharing() const override { return shareInWindow; }
    std::shared_ptr<VMSidePanelMgr> sidePanelMgr() const override { return sidePanel; }
    std::shared_ptr<VPConfToolbarController> toolbarController() const override { return toolbar; }
    ui::WindowRef confWindow() const override { return window; }
    std::shared_ptr<ui::Screen> getWindowScreen() const override { return screen; }
    ui::Rect getWallViewInSplitModeRectWithRect(const ui::Rect& rect) const override { return splitRect.value_or(rect); }
    ui::Rect getNoVideUserButtonRectInMainView() const override { return noVideoButton; }
    ui::Rect getMainViewCurrentRect() const override { return mainView; }
};

struct StandInAuxUIMgr final : VMAuxUIMgr {
    bool fullScreen { false };
    ui::WindowRef window;
    std::shared_ptr<ui::Screen> screen;
    bool isFullScreen() const override { return fullScreen; }
    ui::WindowRef auxWindow() const override { return window; }
    std::shared_ptr<ui::Screen> getWindowScreen() const override { return screen; }
};

struct StandInUIMgr final : VPConfUIMgr {
    std::shared_ptr<StandInMainUIMgr> main = make<StandInMainUIMgr>();
    std::shared_ptr<StandInAuxUIMgr> aux = make<StandInAuxUIMgr>();
    std::shared_ptr<StandInThumbnails> thumbnails = make<StandInThumbnails>();
    std::shared_ptr<StandInShareMgr> share = make<StandInShareMgr>();
    std::shared_ptr<StandInFitBarMgr> fitbars = make<StandInFitBarMgr>();
    bool dualMode { false };
    bool confReady { false };
    bool thumbViewInWindow { false };

    std::shared_ptr<VMMainUIMgr> mainUIMgr() const override { return main; }
    std::shared_ptr<VMAuxUIMgr> auxUIMgr() const override { return aux; }
    std::shared_ptr<VPConfVideoThumbnailViewBarController> thumbnailController() const override { return thumbnails; }
    std::shared_ptr<VMShareMgr> shareMgr() const override { return share; }
    std::shared_ptr<VMFitBarMgr> fitbarMgr() const override { return fitbars; }
    bool isDualMode() const override { return dualMode; }
    bool isConfReady() const override { return confReady; }
    bool isThumbViewInWindow() const override { return thumbViewInWindow; }
};

struct StandInConfHelper final : VPConfHelper {
    bool thumbnailsCanShow { false };
    bool toolbarAlways { false };
    int32_t otherVideoUsers { 0 };
    bool gallery49 { false };
    bool showSelf { false };
    bool receiving { false };
    bool sending { false };
    bool floatingVideo { false };
    bool receivingToAux { false };

    bool canShowThumbnailVideoList() const override { return thumbnailsCanShow; }
    bool shouldToolbarAlwaysBeShowing() const override { return toolbarAlways; }
    int32_t getVideoUserListCountWithoutMyself() const override { return otherVideoUsers; }
    bool isEnable49WallView() const override { return gallery49; }
    bool isShowMySelfVideo() const override { return showSelf; }
    bool isReceivingSharing() const override { return receiving; }
    bool isSendingSharing() const override { return sending; }
    bool isFloatingVideoMode() const override { return floatingVideo; }
    bool isReceivingSharing2AuxWnd() const override { return receivingToAux; }
};

// The meeting module up, with stand-in managers in the UI manager's place,
// a stand-in query helper, and the layout manager the UI manager made.
class LayoutTest : public MeetingTest {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        uiMgr = make<StandInUIMgr>();
        uiMgr->createLayoutMgr();
        helper = make<StandInConfHelper>();
        VPConfUIMgr::setSharedInstance(uiMgr);
        VPConfHelper::setSharedInstance(helper);
    }
    void TearDown() override
    {
        VPConfUIMgr::setSharedInstance(nullptr);
        VPConfHelper::setSharedInstance(nullptr);
        MeetingTest::TearDown();
    }

    VPConfLayoutMgr& layout() { return *uiMgr->layoutMgr(); }
    StandInMainUIMgr& main() { return *uiMgr->main; }

    // One screen of that height, 1440 wide, with the menu bar.
    static void useScreenHeight(double height)
    {
        ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, 1440, height), ui::Screen::kDefaultMenuBarHeight } });
    }
    // A titled window with that content size on the first screen, made the
    // meeting window.
    ui::WindowRef meetingWindow(double width, double height)
    {
        auto window = makeWindow(ui::Rect(0, 40, width, height));
        main().window = window;
        main().screen = window->screen();
        return window;
    }

    std::shared_ptr<StandInUIMgr> uiMgr;
    std::shared_ptr<StandInConfHelper> helper;
};

} // namespace confui::test
