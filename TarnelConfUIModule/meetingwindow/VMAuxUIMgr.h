#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

namespace ui {
class Screen;
class Window;
}
class VPConfSharingMainViewController;
class VPConfVideoActiveFrameViewController;

// The second-monitor window's manager in the dual-monitor style.
//
// Not built yet: only what the meeting window's geometry asks of it is
// declared, answering NO, null or the zero rectangle; nothing creates it.
class VPConfVideoActiveFrameViewController;

class VMAuxUIMgr : public base::Object {
public:
    virtual bool isFullScreen() const { return false; }
    // The window shows the gallery while the local user shares.
    virtual bool isInWallVideo4SendingSharing() const { return false; }
    // The controller of the received share the window shows; null when none.
    virtual std::shared_ptr<VPConfSharingMainViewController> viewingShareController() const { return nullptr; }
    virtual std::shared_ptr<ui::Window> auxWindow() const { return nullptr; }
    virtual std::shared_ptr<ui::Screen> getWindowScreen() const { return nullptr; }
    // The frame of the window's main view now.
    virtual ui::Rect getAuxViewCurrentRect() const { return {}; }

    virtual void initUI() { }
    // The video view of the share the window shows.
    virtual ui::ViewRef viewingShareVideo() const { return nullptr; }
    virtual void startReceivingShareWithUserId(uint32_t /*userId*/) { }
    // The window is set to show video and is visible.
    virtual bool isWindowShowingVideo() const { return false; }
    // The window is set to show video and shows no gallery for a share.
    virtual bool isWindowShowingActiveVideo() const { return false; }
    virtual std::shared_ptr<VPConfVideoActiveFrameViewController> activeVideoController() const { return nullptr; }
    // What the dual display style forwards to it.
    virtual void onConfReady() { }
    virtual void relayoutUI() { }
    virtual void toggleFullScreen() { }
    virtual void switchWindowVideo2Sharing(bool /*sharing*/) { }
    virtual void switchMinimalVideoAction() { }
    virtual void onConfUserUpdated() { }
    virtual bool isCurrentActiveVideoInSendingSharing() const { return false; }
    virtual void switch2SilentModeAction(bool /*silent*/) { }
    virtual void forceUpdareAllVideos() { }
    virtual void destroyAllRenders() { }
    // The controller of the share the window shows.
    virtual std::shared_ptr<VPConfSharingMainViewController> viewSharingController() const { return nullptr; }

    // Ends what the manager shows and watches; the UI manager calls it at teardown.
    virtual void screenResolutionDidChanged() { }
    virtual void updateVideos2ActiveVideoInSendingSharing() { }
    virtual void cleanup() { }

protected:
    VMAuxUIMgr() = default;
};
