#pragma once

#include <memory>

#include "base/Subscriptions.h"
#include "core/VPViewController.h"

class VPConfVideoMgr;

// The meeting window's video area: it owns the root view of the window's
// content and the meeting's own-video manager, keeps the root view sized to
// the window, and gives the speaker and share views the whole window or
// leaves room for the thumbnail strip as participants start and stop video.
class VPConfVideoMainViewController : public VPViewController {
public:
    // The size last given to the video and share views.
    enum FullSize : int { NotApplied = 0, FullWindow = 1, LeavesRoomForThumbnails = 2 };

    static std::shared_ptr<VPConfVideoMainViewController> create();

    void initUI();
    void createVideoMgr();
    void createView() override;
    void initNotifications();
    void updateWhenUserVideoStatusChanged();
    void updateMainViewContents();
    void relayoutUI() override;
    void windowWillResize(const ui::WindowRef& /*window*/, ui::Size /*size*/) { }
    void windowDidResize(ui::Size /*contentSize*/) { relayoutUI(); }
    void cleanUp() override;

    const std::shared_ptr<VPConfVideoMgr>& videoMgr() const { return m_videoMgr; }
    int isFullSizeVideo() const { return m_isFullSizeVideo; }

protected:
    VPConfVideoMainViewController() = default;

private:
    ui::Rect resizingRect() const;

    std::shared_ptr<VPConfVideoMgr> m_videoMgr;
    int m_isFullSizeVideo { NotApplied };
    base::Subscriptions m_subscriptions;
};
