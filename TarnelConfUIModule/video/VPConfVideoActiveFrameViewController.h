#pragma once

#include <cstdint>

#include "core/VPViewController.h"
#include "ui/Geometry.h"

// The controller of the active-speaker view.
//
// Not built yet: its base size, which the fixed-size layout is built from,
// and what the meeting window manager and its video area ask of it are
// declared and do nothing; nothing creates it.
class VPConfVideoActiveFrameViewController : public VPViewController {
public:
    // 882 x 495.
    static ui::Size getBaseViewSize() { return { 882, 495 }; }

    virtual void startActiveVideo() { }
    virtual void stopActiveVideo() { }
    virtual void previewVideo(bool /*preview*/) { }
    virtual void activeVideoChangedByUserId(uint32_t /*userId*/) { }
    virtual void activeVideoChangedFor2ndScreenByUserId(uint32_t /*userId*/) { }
    // YES: the video fills the window; NO: it leaves room for the thumbnails.
    virtual void adjustVideoSize(bool /*fullWindow*/) { }
    virtual void updateVideoContentSize() { }
    virtual void lockVideo() { }
    virtual void unlockVideo() { }
    virtual void forceUpdateAllVideos() { }
    virtual void destroyAllRenders() { }
    virtual void windowWillMove() { }
    virtual void windowDidMove() { }
    virtual void windowWillResize(const ui::WindowRef& /*window*/, ui::Size /*size*/) { }
    virtual void windowDidResize(ui::Size /*contentSize*/) { }

protected:
    VPConfVideoActiveFrameViewController() = default;
};
