#pragma once

// Stand-ins for the managers the layout manager reads, answering the values
// a test chooses, and a fixture that puts them in place.

#include <algorithm>
#include <memory>
#include <optional>

#include "confui/test/MainUIMgrStandIn.h"
#include "confui/test/MeetingTest.h"
#include "confui/test/UIMgrStandIn.h"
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

// What the meeting window manager answers the layout manager: a real
// meeting window manager (made by the real factory) whose queries read these
// fields, so a test sets the state it needs between steps.
struct LayoutMainAnswers {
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
    std::shared_ptr<MainUIMgrStandIn> mgr = MainUIMgrStandIn::create();

    LayoutMainAnswers()
    {
        using Main = VMMainUIMgr;
        mgr->answerWith(&Main::isFullScreen, [this] { return fullScreen; });
        mgr->answerWith(&Main::isWallViewMode, [this] { return wallViewMode; });
        mgr->answerWith(&Main::shouldShowSidePanel, [this] { return sidePanelShows; });
        mgr->answerWith(&Main::isShowSharingWithSplitView, [this] { return splitView; });
        mgr->answerWith(&Main::isRecievingSharing, [this] { return shareInWindow; });
        mgr->answerWith(&Main::isWindowShowingSharing, [this] { return shareInWindow; });
        mgr->answerWith(&Main::sidePanelMgr, [this] { return sidePanel; });
        mgr->answerWith(&Main::toolbarController, [this] { return toolbar; });
        mgr->answerWith(&Main::confWindow, [this] { return window; });
        mgr->answerWith(&Main::getWindowScreen, [this] { return screen; });
        mgr->answerWith(&Main::getWallViewInSplitModeRectWithRect, [this](const ui::Rect& rect) { return splitRect.value_or(rect); });
        mgr->answerWith(&Main::getNoVideUserButtonRectInMainView, [this] { return noVideoButton; });
        mgr->answerWith(&Main::getMainViewCurrentRect, [this] { return mainView; });
    }
    LayoutMainAnswers(const LayoutMainAnswers&) = delete;
    LayoutMainAnswers& operator=(const LayoutMainAnswers&) = delete;
};

struct StandInAuxUIMgr final : VMAuxUIMgr {
    bool fullScreen { false };
    ui::WindowRef window;
    std::shared_ptr<ui::Screen> screen;
    bool isFullScreen() const override { return fullScreen; }
    ui::WindowRef auxWindow() const override { return window; }
    std::shared_ptr<ui::Screen> getWindowScreen() const override { return screen; }
};

// What the UI manager answers the layout manager: a real UI manager (real
// factory, its own layout manager) whose managers and queries read these
// fields.
struct LayoutUIAnswers {
    std::shared_ptr<LayoutMainAnswers> main = make<LayoutMainAnswers>();
    std::shared_ptr<StandInAuxUIMgr> aux = make<StandInAuxUIMgr>();
    std::shared_ptr<StandInThumbnails> thumbnails = make<StandInThumbnails>();
    std::shared_ptr<StandInShareMgr> share = make<StandInShareMgr>();
    std::shared_ptr<StandInFitBarMgr> fitbars = make<StandInFitBarMgr>();
    bool dualMode { false };
    bool confReady { false };
    bool thumbViewInWindow { false };
    std::shared_ptr<UIMgrStandIn> mgr = UIMgrStandIn::create();

    LayoutUIAnswers()
    {
        using UI = VPConfUIMgr;
        mgr->answerWith(&UI::mainUIMgr, [this] { return main->mgr; });
        mgr->answerWith(&UI::auxUIMgr, [this] { return aux; });
        mgr->answerWith(&UI::thumbnailController, [this] { return thumbnails; });
        mgr->answerWith(&UI::shareMgr, [this] { return share; });
        mgr->answerWith(&UI::fitbarMgr, [this] { return fitbars; });
        mgr->answerWith(&UI::isDualMode, [this] { return dualMode; });
        mgr->answerWith(&UI::isConfReady, [this] { return confReady; });
        mgr->answerWith(&UI::isThumbViewInWindow, [this] { return thumbViewInWindow; });
    }
    LayoutUIAnswers(const LayoutUIAnswers&) = delete;
    LayoutUIAnswers& operator=(const LayoutUIAnswers&) = delete;

    void createLayoutMgr() { mgr->createLayoutMgr(); }
    const std::shared_ptr<VPConfLayoutMgr>& layoutMgr() const { return mgr->layoutMgr(); }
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
    int32_t countVideoUsersWithoutMyselfUpTo(int32_t limit) const override { return std::min(otherVideoUsers, limit); }
    bool isEnable49WallView() const override { return gallery49; }
    bool isShowMySelfVideo() const override { return showSelf; }
    bool isReceivingSharing() const override { return receiving; }
    bool isSendingSharing() const override { return sending; }
    bool isFloatingVideoMode() const override { return floatingVideo; }
    bool isReceivingSharing2AuxWnd() const override { return receivingToAux; }
};

// The layout manager's surroundings, mixed into a fixture that derives from
// MeetingTest (which sets it up after the module is up and tears it down
// before the module goes down): stand-in managers answering in a
// real UI manager put in the shared place, a stand-in query helper, and the
// layout manager the UI manager made.
class LayoutScene : public MeetingScene {
protected:
    void setUpScene(sim::SimConfApp&) override
    {
        uiMgr = make<LayoutUIAnswers>();
        uiMgr->createLayoutMgr();
        helper = make<StandInConfHelper>();
        VPConfUIMgr::setSharedInstance(uiMgr->mgr);
        VPConfHelper::setSharedInstance(helper);
    }
    void tearDownScene() override
    {
        UIMgrStandIn::uninstall();
        VPConfHelper::setSharedInstance(nullptr);
        uiMgr = nullptr;
        helper = nullptr;
    }

    VPConfLayoutMgr& layout() { return *uiMgr->layoutMgr(); }
    LayoutMainAnswers& main() { return *uiMgr->main; }

    // One screen of that height, 1440 wide, with the menu bar.
    static void useScreenHeight(double height)
    {
        ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, 1440, height), ui::Screen::kDefaultMenuBarHeight } });
    }
    // A titled window with that content size on the first screen, made the
    // meeting window.
    ui::WindowRef meetingWindow(double width, double height)
    {
        namespace style = ui::WindowStyle;
        auto window = ui::Window::create(ui::Rect(0, 40, width, height),
                                         style::Titled | style::Closable | style::Miniaturizable | style::Resizable);
        main().window = window;
        main().screen = window->screen();
        return window;
    }

    std::shared_ptr<LayoutUIAnswers> uiMgr;
    std::shared_ptr<StandInConfHelper> helper;
};

} // namespace confui::test
