#pragma once

#include <memory>

#include "ui/TextField.h"

// The input field of the join windows: a 20-point text line centred
// vertically, inset by `edge` on both sides (room for a drop-down arrow).
class VPConfTextFieldCell : public ui::TextField {
public:
    static constexpr double kLineHeight = 20;

    static std::shared_ptr<VPConfTextFieldCell> create(const ui::Rect& frame = {});

    float edge() const { return m_edge; }
    void setEdge(float edge);
    // Where the text is drawn within `bounds`.
    ui::Rect drawingRectForBounds(const ui::Rect& bounds) const;

protected:
    explicit VPConfTextFieldCell(const ui::Rect& frame);
    ui::Rect textRect() const override { return drawingRectForBounds(bounds()); }

private:
    float m_edge { 0 };
};
