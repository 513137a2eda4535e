#pragma once

#include <memory>

#include "ui/Button.h"
#include "ui/TextField.h"
#include "ui/View.h"

// The dark strip on top of the file transfer window: the counters, a
// toggle that collapses the list and a close button. Dragging it moves the
// window, kept inside the screen's visible frame.
class VMFileTransmissionHeaderView : public ui::View {
public:
    static constexpr double kHeight = 30;

    static std::shared_ptr<VMFileTransmissionHeaderView> create(const ui::Rect& frame);

    const ui::TextFieldRef& txtTitle() const { return m_txtTitle; }
    const ui::ButtonRef& btnToggle() const { return m_btnToggle; }
    const ui::ButtonRef& btnClose() const { return m_btnClose; }
    ui::Point lastDragLocation() const { return m_lastDragLocation; }

    bool acceptsFirstMouse(const ui::Event* event) override;
    void mouseDown(const ui::Event& event) override;
    void mouseDragged(const ui::Event& event) override;

protected:
    explicit VMFileTransmissionHeaderView(const ui::Rect& frame);

private:
    void build();

    ui::TextFieldRef m_txtTitle;
    ui::ButtonRef m_btnToggle;
    ui::ButtonRef m_btnClose;
    ui::Point m_lastDragLocation;
};

namespace file_transmission {

// The origin that puts a frame of that size inside the visible frame: at
// least its left and bottom edges, at most its right and top edges, the
// right and top limits winning.
ui::Point keptInside(ui::Point origin, ui::Size size, const ui::Rect& visible);

} // namespace file_transmission
