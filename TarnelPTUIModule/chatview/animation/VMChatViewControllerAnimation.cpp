#include "chatview/VMChatViewController.h"

#include "chatview/VMChatMessagesTextView.h"
#include "chatview/animation/AnimatedCells.h"
#include "chatwindows/VMChatNotifyView.h"
#include "ui/ProgressIndicator.h"

// Looks only at the attachments of the shown list's visible characters (the
// visible rectangle narrowed by the text container's inset).
bool VMChatViewController::hasAnimationInVisableRect(bool images)
{
    VMChatMessagesTextView& list = shownList();
    return chat_animation::hasAnimatingCellInRange(list, visibleCharacterRange(list), images);
}

void VMChatViewController::startAnimationIfNeed() { runPaneSpinners(true); }

void VMChatViewController::stopAnimationIfNeed() { runPaneSpinners(false); }

// The notice bar's spinner only where the bar shows with its animation on;
// the jump progress only in the jump-to view.
void VMChatViewController::runPaneSpinners(bool run)
{
    if (m_sendFileNotifyView && !m_sendFileNotifyView->isHidden() && m_sendFileNotifyView->isAnimation())
        run ? m_sendFileNotifyView->startAnimation() : m_sendFileNotifyView->stopAnimation();
    if (m_showMessageType == kShowJumpTo && m_jumpToProgress && !m_jumpToProgress->isHidden())
        run ? m_jumpToProgress->startAnimation() : m_jumpToProgress->stopAnimation();
}
