#pragma once

#include <cstdint>
#include <memory>

#include "ui/Event.h"
#include "ui/Geometry.h"

class VPFloatVideoPListWindow;

// Where the floating video window docks while it shows the thumbnail strip:
// released close to a screen edge it takes the strip's size for that edge
// and moves against it, keeping a distance from the neighbouring edges. It
// also keeps the list window inside the screen while its size changes and
// remembers whether and how the window was ever docked.
class VMFloatingUserListWindowHelper {
public:
    enum DockingType : int32_t {
        kVMDockingTypeNone = 0,
        kVMDockingTypeLeft = 1,
        kVMDockingTypeTop = 2,
        kVMDockingTypeRight = 3,
        kVMDockingTypeBottom = 4,
    };
    // The band along the screen's edges in which a released window docks,
    // and the distance a docked window keeps from the neighbouring edges.
    static constexpr double kDockingMargin = 50;

    static std::shared_ptr<VMFloatingUserListWindowHelper> create(const std::shared_ptr<VPFloatVideoPListWindow>& window);
    virtual ~VMFloatingUserListWindowHelper() = default;

    // Forgets the window and clears every flag.
    virtual void cleanup();

    bool isDocking() const { return m_isDocking; }
    bool isWindowEverDocked() const { return m_windowEverDocked; }
    bool isVerticalLayout() const { return m_isVerticalLayout; }
    bool isDragging() const { return m_isDragging; }
    // 0 never docked, 1 last docked to the top or bottom, 2 to the left or right.
    int32_t getVideoUserListCustomizedType() const;

    // The user presses on the list window, and lets go.
    virtual void mouseDown(const ui::Event& /*event*/) { m_isDragging = true; }
    virtual void mouseUp(const ui::Event& /*event*/) { m_isDragging = false; }
    // A completed move of the list window: docks it when it was released near an edge.
    virtual void windowDidMove();

    DockingType checkIfNeedDockingType() const;
    void dockUserListWindow(DockingType type);
    ui::Rect calcDockingWindowFrame(const ui::Rect& frame, DockingType type) const;
    ui::Rect constrainWindowInCurScreen(const ui::Rect& frame, DockingType type) const;
    // The list window's proposed frame kept inside the screen band, unless the user holds the mouse on it.
    ui::Rect correctWindowFrame(const ui::Rect& frame, bool isVertical) const;
    ui::Size getSize4Docking(DockingType type) const;
    // The window's screen; without one, the main meeting window's screen.
    virtual ui::Rect getDraggingScreenFrame() const;

protected:
    VMFloatingUserListWindowHelper() = default;

private:
    std::weak_ptr<VPFloatVideoPListWindow> m_myWindow;
    bool m_isDocking { false };
    bool m_windowEverDocked { false };
    bool m_isVerticalLayout { false };
    bool m_isDragging { false };
};
