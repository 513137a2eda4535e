/*
 * Keeps a video tile and the video item inside it in step: the user, active mark, hover state and
 * frame set on the tile are passed on to the item, and the overlay buttons are refreshed where
 * they depend on the change. Making a tile takes two steps, the constructor and then initView,
 * which builds the item and the buttons before it shows a user. Calls that forward to the item
 * test it first, so they skip it before initView and after cleanup.
 */
#include "video/render/VMConfBaseVideoView.h"

#include "VCommonUI/VMButton.h"
#include "business/IQorUser.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "video/minimal/VMConfSmallVideoItem.h"
#include "video/render/VPConfVideoRender.h"

VMConfBaseVideoView::VMConfBaseVideoView(const ui::Rect& frame, uint32_t userId)
    : VMTrackingView(frame)
    , m_userID(userId)
{
}

void VMConfBaseVideoView::initView(uint32_t userId)
{
    // The item has to exist before the next steps: initSubviews ends in a layout that hands it its
    // cover margins, and startShowingVideo hands it the user.
    m_videoItem = VMConfSmallVideoItem::create(getVideoRectFromViewFrame(frame()));
    m_videoItem->setRenderType(VPConfVideoRender::kTileRender);
    addSubview(m_videoItem, ui::WindowOrderingMode::Below, nullptr);
    initSubviews();
    startShowingVideo(userId);
    auto* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->amIHost() && helper->isUserRaiseHandById(userId))
        showRaiseHandButton();
}

ui::Rect VMConfBaseVideoView::getVideoRectFromViewFrame(const ui::Rect& frame) const
{
    const double offset = getBaseViewFrameOffset();
    // The origin is the offset alone because the result is in the tile's own coordinates. With an
    // offset of 2, a frame of 100 by 60 gives (2, 2, 96, 56).
    return { offset, offset, frame.size.width - 2 * offset, frame.size.height - 2 * offset };
}

// ---- The video ------------------------------------------------------------------------------------

void VMConfBaseVideoView::setUserID(uint32_t userId)
{
    // Stored before updateUI runs, since the button conditions look the participant up by this
    // member.
    m_userID = userId;
    // Assistive technology calls a tile that shows someone a video and reads
    // the name of the one it shows.
    setAccessibilityRoleDescription(userId ? "video" : "");
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* user = users && userId ? users->getQorUserById(userId) : nullptr;
    setAccessibilityDescription(user ? user->GetScreenName().str() : "");
    if (m_videoItem)
        m_videoItem->setUserID(userId);
    updateUI();
}

void VMConfBaseVideoView::stopShowingVideo()
{
    m_userID = 0;
    if (m_videoItem)
        m_videoItem->removeUser();
}

void VMConfBaseVideoView::forceRenderUpdate()
{
    if (m_videoItem)
        m_videoItem->updateWithUserId(m_videoItem->userID());
    updateUI();
}

void VMConfBaseVideoView::updateImageOnVideo(uint32_t userId)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (m_videoItem && helper && helper->isSameUser(userId, m_userID))
        m_videoItem->updateWithUserId(userId);
}

void VMConfBaseVideoView::updateWithType(int32_t type)
{
    if (m_videoItem)
        m_videoItem->updateWithType(type);
    if (type == 4) {
        updateUnmuteButton();
        updateHandButton();
        // No layout here: the widths are fitted first and relayoutUI then runs once for all the
        // buttons.
        updateKubiButtonIfRelayout(false);
        resetButtonsFrameToFit();
        relayoutUI();
    } else if (type == 9) {
        updateUI();
        relayoutUI();
    }
}

void VMConfBaseVideoView::setIsActiveVideo(bool active)
{
    if (active == m_isActiveVideo)
        return;
    m_isActiveVideo = active;
    // The item keeps its own active flag. If it already matches, only its "changed" mark is
    // cleared, and the info state is left as it was.
    if (m_videoItem && m_videoItem->isActive() != active) {
        m_videoItem->setActiveChanged(true);
        m_videoItem->setIsActive(active);
        m_videoItem->setInfoShowedBefore(false);
    } else if (m_videoItem) {
        m_videoItem->setActiveChanged(false);
    }
    setNeedsDisplay(true);
    if (m_videoItem)
        m_videoItem->forceRenderUpdate();
}

void VMConfBaseVideoView::setFrame(const ui::Rect& frame)
{
    lockVideo();
    VMTrackingView::setFrame(frame);
    unlockVideo();
    if (m_videoItem)
        m_videoItem->setFrame(getVideoRectFromViewFrame(frame));
}

void VMConfBaseVideoView::lockVideo()
{
    if (m_videoItem)
        m_videoItem->lockVideo();
}

void VMConfBaseVideoView::unlockVideo()
{
    if (m_videoItem)
        m_videoItem->unlockVideo();
}

void VMConfBaseVideoView::destroyRender()
{
    if (m_videoItem)
        m_videoItem->destroyRender();
}

void VMConfBaseVideoView::resetVideoView()
{
    m_userID = 0;
    m_isActiveVideo = false;
    m_windowPos = {};
    // Calls the base class directly, because this class's override would also pass the hover state
    // to the item and refresh the buttons.
    VMTrackingView::setHovered(false);
    if (m_videoItem)
        m_videoItem->resetVideoItem();
}

// ---- Hover and clean-up -----------------------------------------------------------------------

void VMConfBaseVideoView::setHovered(bool hovered)
{
    VMTrackingView::setHovered(hovered);
    auto* helper = VPConfHelper::sharedConfHelper();
    // When names are always shown, the item is told neither of the pointer entering nor of it
    // leaving.
    if (m_videoItem && !(helper && helper->isAlwaysShowUserName()))
        m_videoItem->setMouseHoverd(hovered);
    updateUI();
}

void VMConfBaseVideoView::cleanup()
{
    // The virtual hook runs first, while the item and the subviews still exist for an override to
    // use.
    cleanUp();
    if (m_videoItem) {
        m_videoItem->removeUser();
        m_videoItem->cleanUp();
        m_videoItem = nullptr;
    }
    // Walks a copy, because removeFromSuperview changes the list of subviews during the loop.
    for (const auto& subview : std::vector<ui::ViewRef>(subviews())) {
        if (auto overlay = std::dynamic_pointer_cast<VMButton>(subview)) {
            overlay->setTarget(nullptr);
            overlay->setAction(nullptr);
            overlay->cleanUp();
        }
        subview->removeFromSuperview();
    }
}
