#pragma once

#include <memory>

#include "ui/Color.h"
#include "ui/SegmentedControl.h"

// The framework's segmented control: segments of one width (the widest
// label's), a colour for the labels, and relayout to size the control to its
// segments after their labels change.
class VMSegmentedControl : public ui::SegmentedControl {
public:
    static std::shared_ptr<VMSegmentedControl> create(const ui::Rect& frame = {});

    // The labels' colour; null draws them in the control's default colour.
    ui::ColorRef foregroundColor() const { return m_foregroundColor; }
    void setForegroundColor(ui::ColorRef color);
    // Gives every segment the width of the widest and the control the width
    // of all of them, keeping its origin and height.
    void relayout();

protected:
    explicit VMSegmentedControl(const ui::Rect& frame) : ui::SegmentedControl(frame) { }

private:
    ui::ColorRef m_foregroundColor;
};
