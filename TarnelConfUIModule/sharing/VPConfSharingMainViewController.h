#pragma once

#include <cstdint>
#include <memory>

#include "core/VPViewController.h"

class VMRemoteControlMgr;

// The received-share view of a meeting window.
//
// Not built yet: what the meeting window manager and its video area ask of
// it is declared and does nothing (its share view null, its user 0); the
// manager's factory makes none.
class VPConfSharingMainViewController : public VPViewController {
public:
    // The view the received share is drawn in.
    virtual ui::ViewRef sharingVideo() const { return nullptr; }
    virtual uint32_t getShareViewUserId() const { return 0; }
    // The local user controls the sharer's screen.
    virtual bool isInRemoteControllingOther() const { return false; }
    // Outside full screen, lays the share out again when its size is wrong.
    virtual void adjustSharingViewSize(bool /*fullWindow*/) { }
    virtual void updateSharingContentSize() { }
    virtual void lockVideo() { }
    virtual void unlockVideo() { }
    virtual void destroyRender() { }
    virtual void windowDidEnterFullScreen() { }
    virtual void windowWillExitFullScreen() { }
    virtual void windowWillMove() { }
    virtual void windowDidMove() { }
    virtual void windowWillResize(const ui::WindowRef& /*window*/, ui::Size /*size*/) { }
    virtual void windowDidResize(ui::Size /*contentSize*/) { }
    // The share's status tips hide (asked by the UI manager when meeting
    // controls may hide again; comes with the share view's tips).
    virtual void hideStatusTips() { }

    // The meeting windows' sharing layouts (meeting window and second window managers).
    virtual void startSharingViewWithUserId(uint32_t /*userId*/) { }
    virtual void startSharingView() { }
    virtual void stopSharingView() { }
    virtual void switch2Sharing(bool /*sharing*/) { }
    virtual void updateShareViewFrameRate() { }
    virtual std::shared_ptr<VMRemoteControlMgr> remoteControlMgr() const { return nullptr; }
    // The share's content arrived or changed size (sharing hub).
    virtual void shareContentReceivedWithUserId(uint32_t /*userId*/) { }
    virtual void shareContentSizeChangedWithUserId(uint32_t /*userId*/) { }
    virtual void userSendingShareStatusDidChanged() { }

    // Asked by the keyboard shortcuts (VMShortcuts): the view showing the share.
    virtual ui::ViewRef docView() const { return nullptr; }

protected:
    VPConfSharingMainViewController() = default;
};
