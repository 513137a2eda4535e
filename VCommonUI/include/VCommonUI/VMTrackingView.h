#pragma once

#include <memory>

#include "ui/TrackingArea.h"
#include "ui/View.h"

// A plain view that knows whether the pointer is over it: it keeps one
// tracking area over its visible part and sets `hovered` when the pointer
// enters and clears it when the pointer leaves. Subclasses that react to the
// pointer override mouseEntered/mouseExited and call these first.
class VMTrackingView : public ui::View {
public:
    static std::shared_ptr<VMTrackingView> create(const ui::Rect& frame = {});

    bool hovered() const { return m_hovered; }
    // Subclasses that show more on hover override it and call it first.
    virtual void setHovered(bool hovered) { m_hovered = hovered; }
    const ui::TrackingAreaRef& trackingArea() const { return m_trackingArea; }

    void updateTrackingAreas() override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;

protected:
    explicit VMTrackingView(const ui::Rect& frame) : ui::View(frame) { }

private:
    ui::TrackingAreaRef m_trackingArea;
    bool m_hovered { false };
};
