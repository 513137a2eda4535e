// A session leaving the chat window for a single-chat window of its own, and
// coming back.
#include "chatwindows/VMChatWindowController.h"

#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatNotifyView.h"
#include "core/PTManagers.h"
#include "messaging/VMChatMgr.h"
#include "ui/Event.h"
#include "ui/Window.h"

namespace {

// Where the single-chat window settles, from the mouse.
constexpr ui::Point kPopOutMouseOffset { 300, -220 };
// Just before the shrinking window's 0.4 s animation ends.
constexpr double kCombineDelay = 0.3999;

} // namespace

// Gives the part of the window's frame covered by the right pane, which popOut uses as the start
// of its animation and combine as the end. The pane sits against the right edge, so a frame at x
// 100, 900 wide, with a 650 wide pane gives x 100 + 900 - 650 = 350. The result is an empty rect
// while the window is not loaded or has no right pane.
ui::Rect VMChatWindowController::popOutRect()
{
    auto chatWindow = isWindowLoaded() ? window() : nullptr;
    if (!chatWindow || !m_rightView)
        return {};
    const ui::Rect frame = chatWindow->frame();
    const double paneWidth = m_rightView->frame().size.width;
    double height = frame.size.height;
    // The notify view takes height only while shown: a 600 high frame with a 40 high bar gives
    // 560. The origin does not move.
    if (m_notifiyView && !m_notifiyView->isHidden())
        height -= m_notifiyView->frame().size.height;
    return ui::Rect(frame.origin.x + frame.size.width - paneWidth, frame.origin.y, paneWidth, height);
}

void VMChatWindowController::popOut(const std::string& sessionID)
{
    const ui::Point mouse = ui::Event::mouseLocation();
    const ui::Point point { mouse.x + kPopOutMouseOffset.x, mouse.y + kPopOutMouseOffset.y };
    // Taken before the session is removed, because removing the last one closes this window.
    const ui::Rect from = popOutRect();
    ViewControllerRef controller = getChatController(sessionID);
    if (!controller)
        return;
    // Passing false skips cleanUp, since the same controller goes on working in its new window;
    // its draft is still saved. The local reference keeps the controller alive once this window
    // drops its own.
    removeSessionShouldCleanUpViewController(sessionID, false);
    if (auto manager = ptmanagers::chatMgr())
        manager->startSingleChatWindowWithViewController(controller, point, from);
}

void VMChatWindowController::combine(const std::string& sessionID)
{
    auto manager = ptmanagers::chatMgr();
    ViewControllerRef controller = manager ? manager->removeSingleChatAnimationWithID(sessionID, popOutRect()) : nullptr;
    if (!controller)
        return;
    // The timer holds the window weakly, so a pending combine does not prolong its life, but holds
    // the controller strongly, as it may have no other owner during the delay.
    std::weak_ptr<VMChatWindowController> weakSelf = self<VMChatWindowController>();
    m_subscriptions.afterDelay(kCombineDelay, [weakSelf, controller] {
        if (auto chatWindow = weakSelf.lock())
            chatWindow->addSessionWithViewController(controller);
    });
}

void VMChatWindowController::addSessionWithViewController(const ViewControllerRef& viewController)
{
    if (!viewController)
        return;
    const std::string sessionID = viewController->sessionId();
    // The controller is looked up first, so a session that already has a pane here returns before
    // a second row is added.
    if (getChatController(sessionID) || !addCellWithSessionID(sessionID, true, true, false))
        return;
    viewController->setIsTabbedView(true);
    viewController->setFatherWindow(self<VMChatWindowController>());
    viewController->updateDragButtonImage();
    // Listed before setCurrentSessionID below, because enterSession creates a new controller for a
    // session that has none.
    m_sessionViewControllers.push_back(viewController);
    ui::ViewRef paneView = viewController->view();
    // The view still hangs in the single-chat window and has to leave it before the tab takes it.
    if (paneView)
        paneView->removeFromSuperview();
    setTabItemView(paneView, sessionID, true);
    if (auto row = getNodeFromChatList(sessionID))
        selectViewByNode(row);
    setCurrentSessionID(sessionID);
    showWindow();
    if (auto manager = ptmanagers::chatMgr())
        manager->removeSingleChatWithID(sessionID);
}
