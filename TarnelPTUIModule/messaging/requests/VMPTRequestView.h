#pragma once

#include <memory>

#include "ui/TrackingArea.h"
#include "ui/View.h"

class VMPTRequestViewController;

// The card of a contact-request row: a white background, a 90-point card
// centred vertically with a gray band along its bottom (while showBack is
// set) and a rounded gray outline. It tells its controller when the mouse
// enters and leaves it.
class VMPTRequestView : public ui::View {
public:
    static constexpr double kCardHeight = 90;
    static constexpr double kBandHeight = 32;
    static constexpr double kCornerRadius = 4;

    static std::shared_ptr<VMPTRequestView> create(const ui::Rect& frame);
    ~VMPTRequestView() override;

    // Not retained.
    std::shared_ptr<VMPTRequestViewController> controller() const { return m_controller.lock(); }
    void setController(const std::shared_ptr<VMPTRequestViewController>& controller) { m_controller = controller; }
    bool showBack() const { return m_showBack; }
    void setShowBack(bool show) { m_showBack = show; }
    const ui::TrackingAreaRef& trackArea() const { return m_trackArea; }

    void updateTrackingAreas() override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void drawRect(const ui::Rect& dirtyRect) override;
    void cleanUp();

protected:
    explicit VMPTRequestView(const ui::Rect& frame)
        : ui::View(frame)
    {
    }

private:
    void drawBand(double bottom) const;

    ui::TrackingAreaRef m_trackArea;
    std::weak_ptr<VMPTRequestViewController> m_controller;
    bool m_showBack { true };
};
