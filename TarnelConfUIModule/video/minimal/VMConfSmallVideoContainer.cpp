/*
 * Hosts one video item and decides whose video it shows. Showing starts with showMinimalVideo,
 * which raises a flag and then asks the video manager for the active user; while the flag is down,
 * updateMinimalVideoUser leaves the item alone. Refreshes for a given user pass through only if
 * the item shows that user. Most calls check the item first, so they do nothing after cleanup.
 */
#include "video/minimal/VMConfSmallVideoContainer.h"

#include "core/MeetingManagers.h"
#include "core/VPConfEventHandler.h"
#include "video/minimal/VMConfMinimalVideoItem.h"
#include "video/VMConfMinimalVideoMgr.h"
#include "video/VPConfVideoMgr.h"

std::shared_ptr<VMConfSmallVideoContainer> VMConfSmallVideoContainer::create(const ui::Rect& frame,
                                                                             const std::shared_ptr<VMConfMinimalVideoMgr>& sink)
{
    std::shared_ptr<VMConfSmallVideoContainer> container(new VMConfSmallVideoContainer(frame));
    container->m_sink = sink;
    container->initView();
    return container;
}

void VMConfSmallVideoContainer::initView()
{
    m_videoItem = VMConfMinimalVideoItem::create(getVideoRectFromViewFrame(frame()));
    m_videoItem->setRenderType(2);
    m_videoItem->setShowUserNameAtTop(true);
    addSubview(m_videoItem);
    // The container owns this subscription, so a strong capture would form a cycle and keep it
    // alive for good.
    std::weak_ptr<VMConfSmallVideoContainer> weak = self<VMConfSmallVideoContainer>();
    m_subscriptions.observe("Noti_User_AudioStatus", nullptr, [weak](const base::Notification& notification) {
        if (auto container = weak.lock())
            container->updateImageOnVideo(static_cast<uint32_t>(VPConfEventHandler::parseNotify(notification).longLongValue()));
    });
}

void VMConfSmallVideoContainer::setHovered(bool hovered)
{
    VMTrackingView::setHovered(hovered);
    if (m_videoItem)
        m_videoItem->setMouseHoverd(hovered);
    if (auto sink = m_sink.lock())
        sink->mouseHovered(hovered);
    setNeedsDisplay(true);
}

// The base class goes first and the item may not exist yet. The new frame is set between lock and
// unlock, so a return added in between would leave the video locked.
void VMConfSmallVideoContainer::setFrame(const ui::Rect& frame)
{
    VMTrackingView::setFrame(frame);
    if (!m_videoItem)
        return;
    m_videoItem->lockVideo();
    m_videoItem->setFrame(getVideoRectFromViewFrame(frame));
    m_videoItem->unlockVideo();
}

void VMConfSmallVideoContainer::showMinimalVideo()
{
    // A container outside a view tree shows nothing, and a repeated call doesn't set the user
    // again.
    if (!superview() || m_isShowingActiveVideo)
        return;
    setHidden(false);
    // The flag must be up before startShowingVideo, because updateMinimalVideoUser returns at once
    // while it is down.
    m_isShowingActiveVideo = true;
    startShowingVideo();
}

void VMConfSmallVideoContainer::hideMinimalVideo()
{
    if (!m_isShowingActiveVideo)
        return;
    stopShowingVideo();
    m_isShowingActiveVideo = false;
    setHidden(true);
}

void VMConfSmallVideoContainer::stopShowingVideo()
{
    if (m_videoItem)
        m_videoItem->removeUser();
}

// Changes of the active video while hidden are dropped here; the next showMinimalVideo reads the
// current one.
void VMConfSmallVideoContainer::updateMinimalVideoUser()
{
    auto video = managers::confVideoMgr();
    if (!m_isShowingActiveVideo || !m_videoItem || !video)
        return;
    m_videoItem->setUserID(static_cast<uint32_t>(video->activeVideoID()));
}

// With user 7 on screen, a change for user 9 is ignored.
void VMConfSmallVideoContainer::updateImageOnVideo(uint32_t userId)
{
    if (m_videoItem && userId == m_videoItem->userID())
        m_videoItem->updateWithUserId(userId);
}

void VMConfSmallVideoContainer::forceUpdateAllVideos()
{
    if (m_videoItem)
        m_videoItem->updateWithUserId(m_videoItem->userID());
}

void VMConfSmallVideoContainer::updateVideoWithId(uint32_t userId, int32_t type)
{
    if (m_videoItem && userId == m_videoItem->userID())
        m_videoItem->updateWithType(type);
}

void VMConfSmallVideoContainer::destroyRender()
{
    if (m_videoItem)
        m_videoItem->destroyRender();
}

void VMConfSmallVideoContainer::lockVideo()
{
    if (m_videoItem)
        m_videoItem->lockVideo();
}

void VMConfSmallVideoContainer::unlockVideo()
{
    if (m_videoItem)
        m_videoItem->unlockVideo();
}

// 0 stands for no item.
uint32_t VMConfSmallVideoContainer::userID() const { return m_videoItem ? m_videoItem->userID() : 0; }

void VMConfSmallVideoContainer::cleanup()
{
    // Notifications stop before the item is taken apart. A second cleanup ends at the null check
    // below.
    m_subscriptions.cancelAll();
    m_sink.reset();
    if (!m_videoItem)
        return;
    m_videoItem->removeUser();
    m_videoItem->cleanUp();
    m_videoItem->removeFromSuperview();
    m_videoItem = nullptr;
}
