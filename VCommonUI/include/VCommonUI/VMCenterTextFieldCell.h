#pragma once

#include <memory>

#include "base/Object.h"
#include "ui/Geometry.h"

// How a one-line text field lays its text out: centred vertically in the
// field, starting `xOrigin` points from the left edge.
class VMCenterTextFieldCell : public base::Object {
public:
    static std::shared_ptr<VMCenterTextFieldCell> create();

    double xOrigin() const { return m_xOrigin; }
    void setXOrigin(double x) { m_xOrigin = x; }
    // The text's rect in `bounds` for a line `lineHeight` high.
    ui::Rect titleRectForBounds(const ui::Rect& bounds, double lineHeight) const;

private:
    VMCenterTextFieldCell() = default;

    double m_xOrigin { 0 };
};
