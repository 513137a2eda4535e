#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"
#include "base/Subscriptions.h"
#include "ui/Geometry.h"

class VMConfMiniComapctTrackingView;
class VMConfMiniVideoToolbarController;
class VMConfMinimalVideoWindow;
class VMConfSmallVideoContainer;

// Minimal video mode: a small floating panel with the active speaker's video
// and a four-button mini toolbar, which collapses further into a 40-pt strip
// without video (compact mode). The meeting window's manager makes one per
// meeting, shows it on entering minimal mode and hides it on leaving.
// Its video, compact strip and toolbar report back to it (their sink).
class VMConfMinimalVideoMgr : public base::Object {
public:
    static std::shared_ptr<VMConfMinimalVideoMgr> create();
    ~VMConfMinimalVideoMgr() override;

    virtual void showMinimalVideo();
    virtual void hideMinimalVideo();
    virtual void forceUpdateAllVideos();
    virtual void updateMinimalVideoUser();
    virtual void updateVideo();
    virtual void activeSpeakerChanged();
    virtual void destroyAllRenders();
    virtual void cleanup();
    // A participant changed (VPConfUIMgr).
    virtual void updateVideoWithId(uint32_t userId, int32_t type);

    // The user's own audio changed (the audio manager).
    virtual void updateAudio();
    // The show or hide meeting controls command.
    virtual void updateMinibarShowing(bool show);
    void lockVideo() { }
    void unlockVideo() { }

    // Compact mode: the toolbar's switch button toggles it.
    void toggleCompactMode();
    void collapseVideoView();
    void expandVideoView();
    bool isCompactMode() const { return m_isCompactMode; }
    bool isCompactVideo() const { return m_isCompactMode; }

    // From the video container (pointer over the video) and the compact
    // strip (pointer over the panel in compact mode).
    void mouseHovered(bool hovered);
    void setIsCompactTracking(bool tracking);
    void showMinibar();
    void hideMinibar();

    ui::Rect getMinimalContentRect() const;
    ui::Size calcCurrentWindowSize() const;
    void relayoutUI();

    const std::shared_ptr<VMConfMinimalVideoWindow>& minimalWindow() const { return m_minimalWindow; }
    const std::shared_ptr<VMConfSmallVideoContainer>& videoView() const { return m_videoView; }
    const std::shared_ptr<VMConfMiniComapctTrackingView>& compactTrackingView() const { return m_compactTrackingView; }
    const std::shared_ptr<VMConfMiniVideoToolbarController>& miniToolbar() const { return m_miniToolbar; }

protected:
    // Made empty (test stand-ins); create() builds the panel.
    VMConfMinimalVideoMgr() = default;

private:
    void initMgr();
    bool isMouseInsideWindow() const;

    std::shared_ptr<VMConfMinimalVideoWindow> m_minimalWindow;
    std::shared_ptr<VMConfSmallVideoContainer> m_videoView;
    std::shared_ptr<VMConfMiniComapctTrackingView> m_compactTrackingView;
    std::shared_ptr<VMConfMiniVideoToolbarController> m_miniToolbar;
    bool m_isCompactMode { false };
    // The delayed second hide of the mini toolbar.
    base::Subscriptions m_delayedCalls;
};
