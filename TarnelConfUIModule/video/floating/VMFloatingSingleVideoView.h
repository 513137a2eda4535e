#pragma once

#include <cstdint>
#include <memory>

#include "base/Subscriptions.h"
#include "video/render/VMConfBaseVideoView.h"

class VMFloatingVideoResetProtocol;

// The one video tile of the floating video window's single-video sizes. It
// follows the active speaker while it shows the active speaker's video
// (user id 1), takes the window's hover as its own hover look, and passes
// presses and drags on to the window, which moves with them.
class VMFloatingSingleVideoView : public VMConfBaseVideoView {
public:
    // The user id that stands for whoever speaks.
    static constexpr uint32_t kActiveSpeakerUserID = 1;

    static std::shared_ptr<VMFloatingSingleVideoView> create(const ui::Rect& frame, uint32_t userId,
                                                             const std::shared_ptr<VMFloatingVideoResetProtocol>& parentWnd);

    bool focused() const { return m_focused; }
    // Redraws only when the value changes.
    virtual void setFocused(bool focused);
    // The tile's own hover tracking has no effect here.
    void setHovered(bool /*hovered*/) override { }
    // The window's hover: the tile's hover look and the window's grip lines.
    virtual void setHoveredbyWindow(bool hovered);
    // Shows the new active speaker when this tile shows the active speaker's video.
    virtual void activeVideoChanged();
    int32_t oldUserID() const { return m_oldUserID; }

    double getBaseViewFrameOffset() const override { return 2; }
    void drawRect(const ui::Rect& dirtyRect) override;
    void mouseDown(const ui::Event& event) override;
    void mouseUp(const ui::Event& event) override;
    void mouseDragged(const ui::Event& event) override;
    bool acceptsFirstMouse(const ui::Event* /*event*/) override { return true; }
    bool mouseDownCanMoveWindow() const override { return false; }
    void cleanup() override;

protected:
    VMFloatingSingleVideoView(const ui::Rect& frame, uint32_t userId);

private:
    void initFloatingView();
    void onVideoQualityChanged(const base::Notification& notification);

    std::weak_ptr<VMFloatingVideoResetProtocol> m_parentWnd;
    base::Subscriptions m_subscriptions;
    int32_t m_oldUserID { 0 };
    bool m_focused { false };
};
