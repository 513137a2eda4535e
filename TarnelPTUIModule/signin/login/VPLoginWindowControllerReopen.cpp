// A click on the dock icon: the right pre-meeting or meeting windows come to
// the front, by whether a meeting runs, the application was active and a
// main window exists.
#include "signin/VPLoginWindowController.h"

#include "VCommonUI/VMProductBuildMgr.h"
#include "base/RuntimeClass.h"
#include "chatwindows/VMChatWindowController.h"
#include "mainwindow/VPMainWindowController.h"
#include "signin/login/SignInHelpers.h"
#include "ui/Application.h"
#include "ui/Window.h"

namespace {

constexpr double kReopenSignInDelay = 0.01;

// The windows a reopen handles, found by class name: the meeting module's
// classes are not known here.
struct ReopenWindows {
    ui::WindowRef meeting;
    ui::WindowRef minimalVideo;
    ui::WindowRef chat;
    std::vector<ui::WindowRef> singleChats;
};

ReopenWindows findReopenWindows(ui::Application& application)
{
    ReopenWindows found;
    for (const ui::WindowRef& window : application.windows()) {
        const std::string name = base::runtimeClassNameOf(*window);
        if (name == "VPConfMainWindow")
            found.meeting = window;
        else if (name == "VMConfMinimalVideoWindow")
            found.minimalVideo = window;
        else if (name == "VMChatWindow")
            found.chat = window;
        else if (name == "VMSingleChatWindow")
            found.singleChats.push_back(window);
    }
    return found;
}

void bringForward(const ui::WindowRef& window)
{
    if (window->isMiniaturized())
        window->deminiaturize();
    window->orderFront();
}

bool isShownOrMiniaturized(const ui::WindowRef& window) { return window && (window->isVisible() || window->isMiniaturized()); }

// The single-chat windows, the last found first, then the chat window when it is on screen or in the dock.
void bringChatsForward(const ReopenWindows& windows)
{
    for (auto it = windows.singleChats.rbegin(); it != windows.singleChats.rend(); ++it)
        bringForward(*it);
    if (isShownOrMiniaturized(windows.chat))
        bringForward(windows.chat);
}

} // namespace

void VPLoginWindowController::handleReopen(bool reopenActivity)
{
    ui::Application* application = ui::Application::sharedApplication();
    if (!application)
        return;
    const bool active = reopenActivity && application->isActive();
    const ReopenWindows windows = findReopenWindows(*application);
    VPPTAppHelperAdapter* app = signin_helpers::appHelper();
    const bool inMeeting = app && app->getCallStatus() != 0;
    const auto bringSignInForward = [this] {
        if (isWindowLoaded() && window()->isVisible())
            showLoginWindowFront();
    };
    if (inMeeting) {
        const ui::WindowRef meeting = windows.meeting && windows.meeting->isVisible() ? windows.meeting : windows.minimalVideo;
        if (!meeting || !meeting->isVisible()) {
            if (m_mainWindowController)
                m_mainWindowController->showWindow();
            else
                bringSignInForward();
            return;
        }
        if (!active) {
            meeting->orderFront();
        } else if (!meeting->isKeyWindow()) {
            meeting->makeKeyAndOrderFront();
        } else {
            if (m_mainWindowController)
                displayCorvaneWhenTrayIconClickedPSO();
            else
                bringSignInForward();
            bringChatsForward(windows);
            if (!windows.chat && !m_mainWindowController && windows.singleChats.empty())
                showLoginOrAuthWindow();
        }
        return;
    }
    if (m_mainWindowController) {
        if (!active) {
            displayCorvaneWhenTrayIconClickedPSO();
            closeAllLoginWindows();
            bringChatsForward(windows);
            return;
        }
        ui::WindowRef main = m_mainWindowController->window();
        if (main && (main->isMiniaturized() || !main->isVisible()))
            bringForward(main);
        if (!windows.chat)
            return;
        auto chatController = std::dynamic_pointer_cast<VMChatWindowController>(windows.chat->windowController());
        if (windows.chat->isVisible() && !windows.chat->isMiniaturized()) {
            if (chatController)
                chatController->swithToTabInCludeUnreadMessage();
        } else {
            bringForward(windows.chat);
        }
        return;
    }
    if (!VMProductBuildMgr::isBuildForKWM())
        m_delayed.afterDelay(kReopenSignInDelay, [this] { showLoginOrAuthWindow(); });
}
