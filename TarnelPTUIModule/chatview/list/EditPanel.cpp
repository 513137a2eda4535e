// The list's one in-place edit panel: made by the first edit, kept on top of
// the hover buttons, and the "isEditing" mark of the text run under edit,
// where the background drawing lays the panel.
#include <string>

#include "chatlists/VMChatEditMessageViewController.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatMessagesTextViewDelegate.h"
#include "chatview/list/RunKeys.h"
#include "ui/TextStorage.h"
#include "ui/View.h"

using namespace chat_runs;

void VMChatMessagesTextView::moveEditViewToTop()
{
    if (!m_editView) {
        m_editView = VMChatEditMessageViewController::create();
        if (auto delegate = listDelegate())
            m_editView->setDelegate(delegate->editPanelDelegate());
        m_editView->setIsGroup(m_isGroup);
        m_editView->setSessionID(m_sessionID);
        if (auto view = m_editView->view())
            addSubview(view);
        return;
    }
    auto view = m_editView->view();
    if (!view || !view->isDescendantOf(this))
        return;
    const auto& views = subviews();
    if (!views.empty() && views.back() == view)
        return;
    // Taken out and added again, it lies above the hover buttons.
    view->removeFromSuperview();
    addSubview(view);
}

void VMChatMessagesTextView::beginTextEdit(const std::string& messageID)
{
    const base::Range run = findMessageRangeWithMessageID(messageID);
    // The one panel serves edit after edit: a message without a run (or an
    // empty one) must not find the previous message's text in it.
    if (!run.found() || run.length <= 1) {
        m_editView->replaceAttString(ui::AttributedString());
        if (run.found())
            textStorage()->addAttribute(kIsEditing, true, run);
        return;
    }
    textStorage()->addAttribute(kIsEditing, true, run);
    // The run without its closing paragraph separator.
    m_editView->replaceAttString(textStorage()->attributedSubstring({ run.location, run.length - 1 }));
}

void VMChatMessagesTextView::endEditMessage()
{
    if (m_editingMessageID && !m_editingMessageID->empty()) {
        const base::Range run = findMessageRangeWithMessageID(*m_editingMessageID);
        if (run.found())
            textStorage()->removeAttribute(kIsEditing, run);
        m_editingMessageID.reset();
        if (m_isEditCell) {
            m_editFrameObservation.cancelAll();
            m_isEditCell = false;
        }
    }
    if (m_editView)
        m_editView->view()->setHidden(true);
}

void VMChatMessagesTextView::resetEditView()
{
    if (!m_editingMessageID || m_editingMessageID->empty())
        return;
    const base::Range run = findMessageRangeWithMessageID(*m_editingMessageID);
    if (run.found())
        textStorage()->addAttribute(kIsEditing, true, run);
}

void VMChatMessagesTextView::updateEditViewLocation()
{
    if (!m_editView || !m_editView->isViewLoaded() || m_editView->view()->isHidden())
        return;
    m_editView->view()->setHidden(true);
    redrawVisibleRect();
    // The drawing lays only a text edit's panel again; a card item's is placed here.
    if (m_isEditCell)
        updateCellEditViewLocation();
}
