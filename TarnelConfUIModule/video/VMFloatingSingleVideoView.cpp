/*
 * A single participant's video view for a floating window, built on the base video view, which
 * does the hover, click and cleanup work. This class adds the link to its parent and a focus flag.
 */
#include "video/VMFloatingSingleVideoView.h"

#include "video/VMFloatingVideoResetProtocol.h"

VMFloatingSingleVideoView::VMFloatingSingleVideoView(const ui::Rect& frame, uint32_t userId)
    : VMConfBaseVideoView(frame, userId)
{
}

std::shared_ptr<VMFloatingSingleVideoView> VMFloatingSingleVideoView::create(
    const ui::Rect& frame, uint32_t userId, const std::shared_ptr<VMFloatingVideoResetProtocol>& parentWnd)
{
    std::shared_ptr<VMFloatingSingleVideoView> view(new VMFloatingSingleVideoView(frame, userId));
    // The parent link comes before initView(), so that set-up can use it.
    view->m_parentWnd = parentWnd;
    view->initView(userId);
    return view;
}

void VMFloatingSingleVideoView::setFocused(bool focused) { m_focused = focused; }
// Naming the base class calls its own setHovered() directly, bypassing any override.
void VMFloatingSingleVideoView::setHoveredbyWindow(bool hovered) { VMConfBaseVideoView::setHovered(hovered); }
void VMFloatingSingleVideoView::activeVideoChanged() { }
void VMFloatingSingleVideoView::drawRect(const ui::Rect&) { }
// Press and release both go to the base class, so it sees complete clicks.
void VMFloatingSingleVideoView::mouseDown(const ui::Event& event) { VMConfBaseVideoView::mouseDown(event); }
void VMFloatingSingleVideoView::mouseUp(const ui::Event& event) { VMConfBaseVideoView::mouseUp(event); }
void VMFloatingSingleVideoView::mouseDragged(const ui::Event&) { }
void VMFloatingSingleVideoView::cleanup() { VMConfBaseVideoView::cleanup(); }
void VMFloatingSingleVideoView::initFloatingView() { }
void VMFloatingSingleVideoView::onVideoQualityChanged(const base::Notification&) { }
