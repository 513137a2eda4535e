#pragma once

#include <memory>

#include "ui/Geometry.h"
#include "ui/Window.h"

class VMFloatingVideoMgr;

// The floating video window that shows over the screen in full screen or
// while sharing: the speaker line, one video small or large, or the strip.
//
// Built so far: the panel itself, its single-video sizes (kept inside the
// screen, with the top-left corner given back after the large size had to
// move it), dragging its body, and resizing the single video with the grip
// at 16:9 below the 30-point bar. Its content views, display modes, hover
// bar and strip docking are not built yet; what its bar and its video panel
// send it beyond that does nothing.
class VPFloatVideoPListWindow : public ui::Window {
public:
    static constexpr double kBarHeight = 30;
    static constexpr double kVideoBorder = 4;

    static std::shared_ptr<VPFloatVideoPListWindow> create(const ui::Rect& frame);

    // 244 x 169.
    static ui::Size getBaseViewSizeSmall() { return { 244, 169 }; }
    // 644 x 394.
    static ui::Size getBaseViewSizeLarge() { return { 644, 394 }; }
    // The active speaker alone: 244 x 68.
    static ui::Size getActiveSpeakerViewSize() { return { 244, 68 }; }
    static int getToolbarControllerHeight() { return 30; }

    // Whom the bar's clicks are passed to (the floating video manager; not retained).
    void setControlBarDelegate(const std::shared_ptr<VMFloatingVideoMgr>& delegate) { m_controlBarDelegate = delegate; }

    // The bar's display switches.
    virtual void onFloatingToggleMinimize();
    virtual void onFloatingToggleSingleSmall();
    virtual void onFloatingToggleUserList();
    virtual void onFloatingToggleSingleLarge();
    // The video panel hid (YES) or showed its videos.
    virtual void onHideVideos(bool /*hide*/) { }

    // ---- Sizes ----
    void resizeTospeakerView() { resizeKeepingTopLeft(getActiveSpeakerViewSize()); }
    void resizeToSmallVideo();
    void resizeToLargeVideo();
    // The rectangle moved into its screen's frame, its size kept.
    ui::Rect correctFrame4SingleVideo(const ui::Rect& rect) const;
    bool isNeedRecoverWindowLocation() const { return m_isNeedRecoverWindowLocation; }

    // ---- Dragging the body and resizing with the grip ----
    void mouseDown(const ui::Event& event) override;
    void mouseDragged(const ui::Event& event) override;
    void mouseUp(const ui::Event& event) override;
    bool isDragging() const { return m_isDragging; }
    // The grip's proposed rectangle, kept at 16:9 and within the sizes.
    void drag2Frame(const ui::Rect& rect);
    ui::Rect calcDragRectFromRect(const ui::Rect& rect) const;
    ui::Rect constrainDragRectFromRect(const ui::Rect& rect) const;

    bool canBecomeKeyWindow() const override { return true; }
    bool acceptsFirstResponder() override { return true; }

protected:
    using ui::Window::Window;

private:
    void resizeKeepingTopLeft(ui::Size size);
    void recoverWindowLocation();
    void endDragging();
    ui::Point pointerOnScreen(const ui::Event& event) const;
    ui::Point topLeft() const { return { frame().origin.x, frame().origin.y + frame().size.height }; }

    std::weak_ptr<VMFloatingVideoMgr> m_controlBarDelegate;
    bool m_isNeedRecoverWindowLocation { false };
    ui::Point m_preLocation {};
    bool m_isDragging { false };
    bool m_hasDragged { false };
    ui::Point m_relativePoint {};
};
