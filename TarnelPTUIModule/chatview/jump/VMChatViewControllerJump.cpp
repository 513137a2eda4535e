// The jump view: the messages around a wanted one, loaded from the server in
// batches and shown in the history list, grown by 20 messages past either end.

#include <algorithm>
#include <memory>
#include <string>

#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatHistoryBackgroundView.h"
#include "ui/ProgressIndicator.h"
#include "ui/ScrollView.h"

// ---- Geometry ----

void VMChatViewController::placeHistoryScrollView(double y, double room)
{
    if (!m_historyScrollView)
        return;
    auto area = m_historyScrollView->superview();
    if (!area)
        return;
    ui::Rect frame = m_historyScrollView->frame();
    frame.origin.y = y;
    frame.size.height = std::max(0.0, area->frame().size.height - room);
    m_historyScrollView->setFrame(frame);
}

void VMChatViewController::closeJumpView()
{
    placeHistoryScrollView(36, 72);
    m_allJumpToMessages.clear();
    if (m_historyActionView)
        m_historyActionView->setHidden(false);
    if (m_jumpToProgress) {
        m_jumpToProgress->stopAnimation();
        m_jumpToProgress->setHidden(true);
    }
}
