#pragma once

#include <cstdint>
#include <memory>

#include "VCommonUI/VMTrackingView.h"

// A participant's video tile: name, indicators, buttons and the small video
// item that carries the video.
//
// Not built yet: the tile keeps its user id and its active-speaker mark, the
// two things the strip and the gallery place tiles by; the video item, the
// badges, the hand and camera buttons and their updates do nothing here.
class VMConfBaseVideoView : public VMTrackingView {
public:
    uint32_t userID() const { return m_userID; }
    // Shows the user's video in the tile.
    virtual void startShowingVideo(uint32_t userId) { m_userID = userId; }
    virtual void stopShowingVideo() { }
    // Ready for reuse: no user, no active mark.
    virtual void resetVideoView()
    {
        m_userID = 0;
        setIsActiveVideo(false);
    }
    bool isActiveVideo() const { return m_isActiveVideo; }
    // Redraws when the mark changes.
    virtual void setIsActiveVideo(bool active)
    {
        if (active == m_isActiveVideo)
            return;
        m_isActiveVideo = active;
        setNeedsDisplay(true);
    }
    // The inset of the video inside the tile.
    virtual double getBaseViewFrameOffset() const { return 4; }

    virtual void refreshRender() { }
    virtual void forceRenderUpdate() { }
    virtual void updateWithType(int32_t /*type*/) { }
    virtual void destroyRender() { }
    virtual void lockVideo() { }
    virtual void unlockVideo() { }
    virtual void relayoutUI() { }
    virtual void showRaiseHandButton() { }
    virtual void hideRaiseHandButton() { }
    virtual void updateKubiButtonIfRelayout(bool /*relayout*/) { }
    // Releases the video item and the subviews.
    virtual void cleanup() { }
    // The tracking view's clean-up.
    virtual void cleanUp() { }

protected:
    VMConfBaseVideoView(const ui::Rect& frame, uint32_t userId)
        : VMTrackingView(frame)
        , m_userID(userId)
    {
    }

private:
    uint32_t m_userID { 0 };
    bool m_isActiveVideo { false };
};
