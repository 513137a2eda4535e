#pragma once

#include <memory>

#include "ui/TrackingArea.h"
#include "ui/View.h"

// The bubble's content: a light grey rounded rectangle, and one tracking
// area over its bounds that tells the window's controller when the pointer
// comes onto the bubble or leaves it.
class VMChatNotificationView : public ui::View {
public:
    static constexpr double kCornerRadius = 5;
    static constexpr double kGrey = 236.0 / 255.0;

    static std::shared_ptr<VMChatNotificationView> create(const ui::Rect& frame);
    ~VMChatNotificationView() override;

    void viewWillMoveToWindow(ui::Window* newWindow) override;
    void viewDidMoveToWindow() override;
    void updateTrackingAreas() override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void drawRect(const ui::Rect& dirtyRect) override;

    const ui::TrackingAreaRef& area() const { return m_area; }

protected:
    explicit VMChatNotificationView(const ui::Rect& frame)
        : ui::View(frame)
    {
    }

private:
    void removeArea();
    void addArea();

    ui::TrackingAreaRef m_area;
};
