#pragma once

#include <cstdint>
#include <memory>

#include "base/Subscriptions.h"
#include "base/Timer.h"
#include "ui/ScrollView.h"
#include "ui/TrackingArea.h"

class VPConfSharingMainViewController;

// Edge bands of a received share's scroll view, in the flipped document's
// terms (the top edge at y = 0).
enum VPShareScrollDirection : int32_t {
    ShareScrollNone = 0,
    ShareScrollTopLeft = 1,
    ShareScrollTop = 2,
    ShareScrollTopRight = 3,
    ShareScrollRight = 4,
    ShareScrollBottomRight = 5,
    ShareScrollBottom = 6,
    ShareScrollBottomLeft = 7,
    ShareScrollLeft = 8,
};

// The scroll view over a received share's content. No scrollers show: the
// content moves when the viewer drags it, by itself while the pointer rests
// in a 10-point band along an edge (20 points sideways, 12 up or down, 50
// times a second), and when the renderer scrolls it to keep the presenter's
// pointer in sight. Every mouse-down goes on to the controller's main view
// first, which handles double clicks.
class VPConfSharingScrollView : public ui::ScrollView {
public:
    static constexpr double kEdgeBand = 10;
    static constexpr double kDragFilter = 10;
    static constexpr float kAutoScrollInterval = 0.02f;

    static std::shared_ptr<VPConfSharingScrollView> create(const ui::Rect& frame);
    ~VPConfSharingScrollView() override;

    bool isFlipped() const override { return true; }
    bool acceptsFirstResponder() override { return true; }
    bool acceptsFirstMouse(const ui::Event* /*event*/) override { return true; }
    void drawRect(const ui::Rect& /*dirtyRect*/) override { }

    std::shared_ptr<VPConfSharingMainViewController> shareMgr() const { return m_shareMgr.lock(); }
    void setShareMgr(const std::shared_ptr<VPConfSharingMainViewController>& controller) { m_shareMgr = controller; }
    void cleanUp();

    void mouseDown(const ui::Event& event) override;
    void mouseDragged(const ui::Event& event) override;
    void mouseUp(const ui::Event& event) override;
    void mouseMoved(const ui::Event& event) override;
    void updateTrackingAreas() override;
    void viewDidMoveToWindow() override;
    void viewWillMoveToWindow(ui::Window* newWindow) override;
    ui::WindowRef getCurrentWindow() const { return window(); }

    bool needScrollView() const;
    bool shouldDrag() const;
    ui::Point calcScrollPoint(ui::Point last, ui::Point current) const;
    int32_t getScrollDirectionWithMouseLocation(ui::Point location) const;
    void autoScrollToDirection(int32_t direction);
    // The renderer's scroll; nothing while the viewer drags.
    void vmScrollByOffset(ui::Size offset);

    void startTimer();
    void stopTimer();
    const std::shared_ptr<base::Timer>& timer() const { return m_timer; }
    const ui::TrackingAreaRef& trackingArea() const { return m_trackingArea; }
    ui::Point lastDraggingLocation() const { return m_lastDraggingLocation; }
    bool isDragging() const { return m_isDragging; }
    int32_t scrollDirection() const { return m_scrollDirection; }

protected:
    explicit VPConfSharingScrollView(const ui::Rect& frame);

private:
    void onTimer();
    void scrollDocumentTo(ui::Point point);
    void createTrackingArea();
    void destroyTrackingArea();
    int32_t controllerViewMode() const;
    ui::Point locationInView(const ui::Event& event) const;

    std::weak_ptr<VPConfSharingMainViewController> m_shareMgr;
    ui::Point m_lastDraggingLocation;
    bool m_isDragging { false };
    int32_t m_scrollDirection { ShareScrollNone };
    std::shared_ptr<base::Timer> m_timer;
    ui::TrackingAreaRef m_trackingArea;
    base::Subscriptions m_subscriptions;
};
