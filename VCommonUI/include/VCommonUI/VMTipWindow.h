#pragma once

#include <memory>

#include "ui/Color.h"
#include "ui/Geometry.h"
#include "ui/View.h"
#include "ui/Window.h"

// Posted on the default center, with the tip window as object, when the user
// clicks a tip window: its owner decides whether to close it and what the
// tip leads to.
inline constexpr const char* kVelaShouldCloseTipWindowNotification = "kVelaShouldCloseTipWindowNotification";

// A borderless speech bubble around a content view, whose arrow tip sits on
// a point of the screen. The side code says where the bubble sits against
// the point, in four families:
//   0, 4, 5   left of the point (arrow on the bubble's right edge)
//   1, 10, 11 below the point (arrow on its top edge)
//   2, 6, 7   right of the point (arrow on its left edge)
//   3, 8, 9   above the point (arrow on its bottom edge)
// The first code of a family centres the arrow on its edge. Of the other two,
// the first puts the arrow near the end where the bubble leaves the most
// room upwards (4, 6) or leftwards (8, 10), the second near the other end
// (5, 7 arrow near the top; 9, 11 arrow near the left end), so that a tip at
// the edge of a screen or window can open inwards. Unknown codes count as 3.
//
// Settings (border, bubble colour, margins, corner, arrow, shadow) take
// effect on reDisplay, which sizes and places the window; the window is not
// shown by it. The bubble's colour is the window's background colour.
class VMTipWindow : public ui::Window {
public:
    enum class Family { Left, Below, Right, Above };

    // The view keeps its size; the window goes above `parentWindow` (weak,
    // may be null) when it is shown as a child of it. `distance` keeps the
    // arrow tip that far from the point, away from the bubble.
    static std::shared_ptr<VMTipWindow> create(const ui::ViewRef& view, ui::Point point,
                                               const ui::WindowRef& parentWindow, int side, double distance);
    ~VMTipWindow() override;

    static Family familyOfSide(int side);

    const ui::ViewRef& view() const { return m_view; }
    ui::Point point() const { return m_point; }
    int side() const { return m_side; }
    double distance() const { return m_distance; }
    ui::WindowRef attachedWindow() const { return m_attachedWindow.lock(); }
    long tag() const { return m_tag; }
    void setTag(long tag) { m_tag = tag; }

    ui::ColorRef borderColor() const { return m_borderColor; }
    void setBorderColor(ui::ColorRef color) { m_borderColor = std::move(color); }
    double borderWidth() const { return m_borderWidth; }
    void setBorderWidth(double width) { m_borderWidth = width; }
    // Between the bubble's edge and the content view.
    double viewMargin() const { return m_viewMargin; }
    void setViewMargin(double margin) { m_viewMargin = margin; }
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius) { m_cornerRadius = radius; }
    bool hasArrow() const { return m_hasArrow; }
    void setHasArrow(bool hasArrow) { m_hasArrow = hasArrow; }
    // Whether the corners next to an off-centre arrow stay rounded (the arrow
    // then keeps the corner radius away from the bubble's end).
    bool drawsRoundCornerBesizeArrow() const { return m_roundCornerBesideArrow; }
    void setDrawsRoundCornerBesizeArrow(bool flag) { m_roundCornerBesideArrow = flag; }
    double arrowBaseWidth() const { return m_arrowBaseWidth; }
    void setArrowBaseWidth(double width) { m_arrowBaseWidth = width; }
    double arrowHeight() const { return m_arrowHeight; }
    void setArrowHeight(double height) { m_arrowHeight = height; }
    // For an off-centre arrow: from the bubble's end to the arrow's middle;
    // 0 keeps it half the base width (plus the corner radius when the
    // corners beside the arrow stay round).
    double arrowMargin() const { return m_arrowMargin; }
    void setArrowMargin(double margin) { m_arrowMargin = margin; }
    // The bubble's fill (the window's background colour).
    ui::ColorRef viewBackgroundColor() const { return backgroundColor(); }
    void setViewBackgroundColor(ui::ColorRef color) { setBackgroundColor(std::move(color)); }

    // Moves the arrow tip to a new point and side, then reDisplay.
    void setPoint(ui::Point point, int side);
    // Sizes the window to the bubble and the arrow, places it at the point,
    // lays the content view out in the bubble and redraws.
    void reDisplay();

    // In window coordinates: the bubble, and the arrow's tip (on the window's edge).
    ui::Rect bubbleRect() const;
    ui::Point arrowTipInWindow() const;

    // Hides the window, takes it from its parent and lets the content view go.
    void cleanUp();

    bool canBecomeKeyWindow() const override { return false; }
    bool canBecomeMainWindow() const override { return false; }
    // A mouse-down of the user posts kVelaShouldCloseTipWindowNotification
    // before the event goes on to the view under it.
    void sendEvent(const ui::Event& event) override;

private:
    VMTipWindow();

    double arrowExtent() const { return m_hasArrow ? m_arrowHeight : 0; }
    ui::Size bubbleSize() const;
    // How far along its edge the arrow sits, measured from the bubble's
    // left end (above, below) or bottom end (left, right).
    double arrowOffsetAlongEdge(double edgeLength) const;

    ui::ViewRef m_view;
    ui::Point m_point;
    int m_side { 3 };
    double m_distance { 0 };
    std::weak_ptr<ui::Window> m_attachedWindow;
    long m_tag { 0 };
    ui::ColorRef m_borderColor;
    double m_borderWidth { 0 };
    double m_viewMargin { 0 };
    double m_cornerRadius { 0 };
    bool m_hasArrow { true };
    bool m_roundCornerBesideArrow { false };
    double m_arrowBaseWidth { 20 };
    double m_arrowHeight { 10 };
    double m_arrowMargin { 0 };
};
