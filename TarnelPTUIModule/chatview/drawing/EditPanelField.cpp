/*
 * Holds the list's edit panel, which the drawing code places over the message being edited, and
 * takes it down again.
 */
#include "chatlists/VMChatEditMessageViewController.h"
#include "chatview/VMChatMessagesTextView.h"
#include "ui/View.h"

void VMChatMessagesTextView::setEditView(std::shared_ptr<VMChatEditMessageViewController> panel)
{
    m_editView = std::move(panel);
}

void VMChatMessagesTextView::releaseEditView()
{
    m_editPanelUpdates.cancelAll();
    m_editFrameObservation.cancelAll();
    m_isEditCell = false;
    if (!m_editView)
        return;
    // The member is emptied first, so a draw during the teardown finds no panel.
    auto panel = std::move(m_editView);
    if (panel->isViewLoaded()) {
        if (auto view = panel->view(); view->superview())
            view->removeFromSuperview();
    }
    panel->cleanUp();
}
