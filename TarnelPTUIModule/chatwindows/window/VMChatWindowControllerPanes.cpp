#include "chatwindows/VMChatWindowController.h"

#include "chatview/VMChatViewController.h"
#include "chatwindows/VMPTUserTableView.h"

VMChatPaneViews VMChatWindowController::paneViews()
{
    VMChatPaneViews views;
    views.memberTable = [](const ui::Rect& frame) { return VMPTUserTableView::create(frame); };
    views.statusImage = [](const ui::Rect& frame) { return VMPTStatusImage::create(frame); };
    return views;
}

VMChatWindowController::ViewControllerRef VMChatWindowController::createViewControllerWithSessionID(
    const std::string& sessionID, bool isCreateView)
{
    auto pane = m_paneMaker ? m_paneMaker() : VMChatViewController::create(paneViews());
    if (!pane)
        return nullptr;
    pane->setFatherWindow(self<VMChatWindowController>());
    pane->setSessionId(sessionID);
    pane->setIsCreateView(isCreateView);
    pane->initUI();
    m_sessionViewControllers.push_back(pane);
    return pane;
}

void VMChatWindowController::addSessionWithViewController(const ViewControllerRef& viewController)
{
    if (!viewController)
        return;
    viewController->setIsTabbedView(true);
    viewController->setFatherWindow(self<VMChatWindowController>());
    viewController->updateDragButtonImage();
}
