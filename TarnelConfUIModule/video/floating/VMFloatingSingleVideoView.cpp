/*
 * Runs a single video tile that leaves dragging to its window. The base view is set up first, then
 * the floating part sets the render type and subscribes to quality changes. Presses and releases
 * reach the base view before the window, while drags go to the window alone. The window is held
 * weakly, so once it is gone or cleanup has run, the tile handles events by itself.
 */
#include "video/floating/VMFloatingSingleVideoView.h"

#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "video/minimal/VMConfSmallVideoItem.h"
#include "video/floating/VMFloatingVideoResetProtocol.h"

namespace {

// The render type of videos shown in the floating window.
constexpr int32_t kFloatingSingleRenderType = 3;

} // namespace

VMFloatingSingleVideoView::VMFloatingSingleVideoView(const ui::Rect& frame, uint32_t userId)
    : VMConfBaseVideoView(frame, userId)
{
}

std::shared_ptr<VMFloatingSingleVideoView> VMFloatingSingleVideoView::create(
    const ui::Rect& frame, uint32_t userId, const std::shared_ptr<VMFloatingVideoResetProtocol>& parentWnd)
{
    std::shared_ptr<VMFloatingSingleVideoView> view(new VMFloatingSingleVideoView(frame, userId));
    view->m_parentWnd = parentWnd;
    // Set-up waits until a shared pointer owns the view, because initFloatingView takes a weak
    // reference to the view itself. It also asks for the video item, so it follows initView.
    view->initView(userId);
    view->initFloatingView();
    return view;
}

void VMFloatingSingleVideoView::initFloatingView()
{
    m_focused = false;
    if (videoItem())
        videoItem()->setRenderType(kFloatingSingleRenderType);
    // The view owns the subscription, so a strong reference in the callback would keep the view
    // alive through itself.
    std::weak_ptr<VMFloatingSingleVideoView> weakSelf = self<VMFloatingSingleVideoView>();
    m_subscriptions.observe("Noti_Video_Quality_Changed", nullptr, [weakSelf](const base::Notification& note) {
        if (auto view = weakSelf.lock())
            view->onVideoQualityChanged(note);
    });
}

void VMFloatingSingleVideoView::onVideoQualityChanged(const base::Notification& notification)
{
    updateImageOnVideo(static_cast<uint32_t>(VPConfEventHandler::parseNotify(notification).longLongValue()));
}

void VMFloatingSingleVideoView::setFocused(bool focused)
{
    if (m_focused == focused)
        return;
    m_focused = focused;
    setNeedsDisplay(true);
}

void VMFloatingSingleVideoView::setHoveredbyWindow(bool hovered)
{
    // The base class is named explicitly because this class overrides setHovered to do nothing; an
    // unqualified call would lose the hover look.
    VMConfBaseVideoView::setHovered(hovered);
    if (auto window = m_parentWnd.lock())
        window->showDraggingArea(hovered);
}

void VMFloatingSingleVideoView::activeVideoChanged()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // A hidden tile returns before the new speaker is recorded, so the next call after it is shown
    // still sees a difference and updates.
    if (userID() != kActiveSpeakerUserID || isHidden() || !helper)
        return;
    const uint32_t activeId = helper->getActiveVideoID();
    if (helper->isSameUser(activeId, static_cast<uint32_t>(m_oldUserID)))
        return;
    m_oldUserID = static_cast<int32_t>(activeId);
    const auto& item = videoItem();
    if (!item)
        return;
    // The flags are set first so that the update runs with them in place. It is given userID(),
    // which is 1 here, and not activeId, so the tile goes on following the speaker instead of
    // settling on one person.
    item->setInfoShowedBefore(false);
    item->setIsActive(true);
    item->setActiveChanged(true);
    item->updateWithUserId(userID());
}

void VMFloatingSingleVideoView::drawRect(const ui::Rect& /*dirtyRect*/)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(ui::Color::colorWithCalibratedRed(0.14, 0.19, 0.23, 1.0));
    context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(bounds(), 2, 2));
}

void VMFloatingSingleVideoView::mouseDown(const ui::Event& event)
{
    VMConfBaseVideoView::mouseDown(event);
    if (auto window = m_parentWnd.lock())
        window->mouseDown(event);
}

void VMFloatingSingleVideoView::mouseUp(const ui::Event& event)
{
    VMConfBaseVideoView::mouseUp(event);
    if (auto window = m_parentWnd.lock())
        window->mouseUp(event);
}

void VMFloatingSingleVideoView::mouseDragged(const ui::Event& event)
{
    if (auto window = m_parentWnd.lock())
        window->mouseDragged(event);
}

void VMFloatingSingleVideoView::cleanup()
{
    // The window is let go before the base clean-up, so nothing that runs during it can reach the
    // window through this tile.
    m_parentWnd.reset();
    VMConfBaseVideoView::cleanup();
}
