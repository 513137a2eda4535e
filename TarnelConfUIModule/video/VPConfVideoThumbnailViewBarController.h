#pragma once

#include "core/VPViewController.h"
#include "ui/Geometry.h"

// The controller of the thumbnail strip across the top of the meeting window
// (and of its floating list).
//
// Not built yet: its base sizes and what the meeting window and its
// geometry ask of it are declared, the queries answering the zero size, the zero
// rectangle or NO; nothing creates it.
class VPConfVideoThumbnailViewBarController : public VPViewController {
public:
    // The strip of the fixed-size layout: 880 x 110.
    static ui::Size getBaseViewSize() { return { 880, 110 }; }
    // The vertical floating list: 244 x 602.
    static ui::Size getBaseViewSizeLarge() { return { 244, 602 }; }

    virtual ui::Size getThumbViewCurrentSingleVideoSize() const { return {}; }
    virtual ui::Rect getThumbViewCurrentRect() const { return {}; }
    // The last tile's frame, in the coordinates of the strip's superview.
    virtual ui::Rect getLastVideoRectInContentView() const { return {}; }
    // Whether the strip shows, framed, in the meeting window.
    virtual bool isEmbed2MainWnd() const { return false; }
    virtual void lowerAllUsersHand() { }

    virtual void lockThumbnailVideosOnMainWindow() { }
    virtual void unlockThumbnailVideosOnMainWindow() { }
    virtual void startShowingVideoList() { }
    virtual void stopShowingVideoList() { }
    virtual void updateVideoListStatus() { }
    virtual void updateFloatVideoUser() { }
    virtual void updateVideoUsers() { }
    virtual void updateKubiStatusWithUserId(uint32_t /*userId*/) { }
    virtual void activeSpeakerChanged() { }
    virtual void windowWillMove() { }
    virtual void windowDidMove() { }
    virtual void windowWillResize(const std::shared_ptr<ui::Window>& /*window*/, ui::Size /*size*/) { }
    virtual void windowDidResize() { }

    // Ends what the manager shows and watches; the UI manager calls it at teardown.
    virtual void cleanUp() { }

protected:
    VPConfVideoThumbnailViewBarController() = default;
};
