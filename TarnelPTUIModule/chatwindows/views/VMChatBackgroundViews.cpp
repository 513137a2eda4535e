/*
 * Paints the plain backgrounds of three chat-window views: a grey list header with a title, a
 * white strip with a rule, and a plain white fill. The first two take their positions from the
 * current bounds and repaint the whole view, measuring down from the top edge.
 */
#include "chatwindows/VMChatBackgroundViews.h"

#include "chatwindows/views/ChatWindowViewDrawing.h"

#include "VCommonUI/VPBundleHelper.h"

using namespace chat_view_drawing;

std::shared_ptr<VMChatRightListView> VMChatRightListView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMChatRightListView>(new VMChatRightListView(frame));
}

void VMChatRightListView::drawRect(const ui::Rect&)
{
    const ui::Size box = bounds().size;
    fill(bounds(), grey(248));
    // With a height of 200 the rule lies at y 164.5 and the title starts at 177, inside the header
    // above it.
    horizontalRule(box.height - 35.5, box.width, 1, grey(220));
    textAt(VPBundleHelper::localizedString("Group Members"), { 12, box.height - 23 }, 12, grey(128));
}

std::shared_ptr<VMChatInviteBackgroundView> VMChatInviteBackgroundView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMChatInviteBackgroundView>(new VMChatInviteBackgroundView(frame));
}

void VMChatInviteBackgroundView::drawRect(const ui::Rect&)
{
    const ui::Size box = bounds().size;
    fill(bounds(), grey(255));
    horizontalRule(box.height - 39.5, box.width, 1, grey(220));
}

std::shared_ptr<VMChatSearchBackView> VMChatSearchBackView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMChatSearchBackView>(new VMChatSearchBackView(frame));
}

void VMChatSearchBackView::drawRect(const ui::Rect& dirtyRect) { fill(dirtyRect, grey(255)); }
