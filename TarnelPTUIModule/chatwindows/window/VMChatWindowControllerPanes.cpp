/*
 * Creates the chat window's panes and says which view classes they are built from. paneViews fills
 * a table of makers, each taking a frame, and createViewControllerWithSessionID gives that table
 * to a new pane, ties the pane to this controller and stores it.
 */
#include "chatwindows/VMChatWindowController.h"

#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatHistoryBackgroundView.h"
#include "chatwindows/VMChatInputTextView.h"
#include "chatwindows/VMChatNotifyView.h"
#include "chatwindows/VMChatTrackingAreaView.h"
#include "chatwindows/VMChatWindowLeftDownView.h"
#include "chatwindows/VMPTUserTableView.h"

VMChatPaneViews VMChatWindowController::paneViews()
{
    VMChatPaneViews views;
    views.memberTable = [](const ui::Rect& frame) { return VMPTUserTableView::create(frame); };
    views.statusImage = [](const ui::Rect& frame) { return VMPTStatusImage::create(frame); };
    views.header = [](const ui::Rect& frame) { return VMChatTrackingAreaView::create(frame); };
    views.notifyView = [](const ui::Rect& frame) { return VMChatNotifyView::create(frame); };
    views.inputContainer = [](const ui::Rect& frame) { return VMChatWindowLeftDownView::create(frame); };
    views.inputTextView = [](const ui::Rect& frame) { return VMChatInputTextView::create(frame); };
    views.historyBackground = [](const ui::Rect& frame) { return VMChatHistoryBackgroundView::create(frame); };
    return views;
}

// A maker in m_paneMaker takes the place of the default pane. If no pane results, null is returned
// and nothing is stored. No search is made for an earlier pane, so each successful call adds one.
VMChatWindowController::ViewControllerRef VMChatWindowController::createViewControllerWithSessionID(
    const std::string& sessionID, bool isCreateView)
{
    auto pane = m_paneMaker ? m_paneMaker() : VMChatViewController::create(paneViews());
    if (!pane)
        return nullptr;
    // The window, session and flag are set before initUI, so that it can rely on them.
    pane->setFatherWindow(self<VMChatWindowController>());
    pane->setSessionId(sessionID);
    pane->setIsCreateView(isCreateView);
    pane->initUI();
    m_sessionViewControllers.push_back(pane);
    return pane;
}
