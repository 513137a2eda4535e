#pragma once

#include <array>
#include <memory>

#include "ui/Color.h"
#include "ui/Geometry.h"
#include "ui/TrackingArea.h"
#include "ui/View.h"

// The emoji picker's content view: a white rounded panel with a pointer
// under it that points at the button the picker was opened for. The pointer
// entering and leaving it goes to the picker's controller (enteredView /
// exitedView), which closes the picker a moment after the pointer left.
class VMChatEmojiListView : public ui::View {
public:
    // The strip under the panel that holds the pointer, and the pointer's width.
    static constexpr double kTriangleHeight = 10;
    static constexpr double kTriangleWidth = 20;
    static constexpr double kCornerRadius = 5;

    static std::shared_ptr<VMChatEmojiListView> create(const ui::Rect& frame);
    explicit VMChatEmojiListView(const ui::Rect& frame)
        : ui::View(frame)
    {
    }
    ~VMChatEmojiListView() override;

    // The x of the pointer's tip, from the view's left edge.
    float angleLocation() const { return m_angleLoaction; }
    void setAngleLocation(float location) { m_angleLoaction = location; }
    // Nil: white.
    ui::ColorRef triangleBackgroundColor() const { return m_triangleBackgroundColor; }
    void setTriangleBackgroundColor(ui::ColorRef color) { m_triangleBackgroundColor = std::move(color); }
    // The pointer's three corners: left, tip, right. The pointer keeps 20
    // points from either side of the panel.
    static std::array<ui::Point, 3> triangleCorners(double angleLocation, double width);

    void createTrackingArea();
    void destroyTrackingArea();
    void updateTrackingAreas() override;
    void viewWillMoveToWindow(ui::Window* newWindow) override;
    void viewDidMoveToWindow() override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void drawRect(const ui::Rect& dirtyRect) override;

private:
    ui::TrackingAreaRef m_area;
    float m_angleLoaction { 0 };
    ui::ColorRef m_triangleBackgroundColor;
};
