/*
 * Declares a draggable view around one video item. Its owner calls showMinimalVideo and
 * hideMinimalVideo in turn, and between them updateMinimalVideoUser follows the active user. The
 * remaining update calls refresh the item without choosing a new user. cleanup must run before the
 * view is dropped if the item is to be released in order.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "VCommonUI/VMTrackingView.h"
#include "base/Subscriptions.h"

class VMConfMinimalVideoItem;
class VMConfMinimalVideoMgr;

// The minimal panel's video: one item showing the active video, which it
// refreshes when that user's audio changes; it reports the pointer coming
// and going to its sink (the minimal-mode manager).
class VMConfSmallVideoContainer : public VMTrackingView {
public:
    static std::shared_ptr<VMConfSmallVideoContainer> create(const ui::Rect& frame,
                                                             const std::shared_ptr<VMConfMinimalVideoMgr>& sink);

    const std::shared_ptr<VMConfMinimalVideoItem>& videoItem() const { return m_videoItem; }
    bool isShowingActiveVideo() const { return m_isShowingActiveVideo; }
    // Drops the origin, since the item lives in the container's coordinates: a frame at 80, 20 of
    // 242 x 137 becomes 0, 0 of 242 x 137.
    static ui::Rect getVideoRectFromViewFrame(const ui::Rect& frame) { return { 0, 0, frame.size.width, frame.size.height }; }

    void setHovered(bool hovered) override;
    void setFrame(const ui::Rect& frame) override;
    // Lets the first click on an inactive panel reach this view as well.
    bool acceptsFirstMouse(const ui::Event* /*event*/) override { return true; }
    bool mouseDownCanMoveWindow() const override { return true; }

    void showMinimalVideo();
    void hideMinimalVideo();
    void startShowingVideo() { updateMinimalVideoUser(); }
    void stopShowingVideo();
    void updateMinimalVideoUser();
    void updateImageOnVideo(uint32_t userId);
    void updateAudioTypeStatus(uint32_t userId) { updateImageOnVideo(userId); }
    void forceUpdateAllVideos();
    void updateVideoWithId(uint32_t userId, int32_t type);
    void destroyRender();
    void lockVideo();
    void unlockVideo();
    uint32_t userID() const;
    void cleanup();

protected:
    explicit VMConfSmallVideoContainer(const ui::Rect& frame) : VMTrackingView(frame) { }

private:
    void initView();

    // Null until initView and again after cleanup.
    std::shared_ptr<VMConfMinimalVideoItem> m_videoItem;
    bool m_isShowingActiveVideo { false };
    // Weak, so the container doesn't keep its manager alive.
    std::weak_ptr<VMConfMinimalVideoMgr> m_sink;
    base::Subscriptions m_subscriptions;
};
