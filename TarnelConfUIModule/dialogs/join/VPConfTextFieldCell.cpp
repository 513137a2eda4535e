/*
 * Places the text line from the current inset and asks for a redraw when that changes.
 */
#include "dialogs/join/VPConfTextFieldCell.h"

std::shared_ptr<VPConfTextFieldCell> VPConfTextFieldCell::create(const ui::Rect& frame)
{
    return std::shared_ptr<VPConfTextFieldCell>(new VPConfTextFieldCell(frame));
}

VPConfTextFieldCell::VPConfTextFieldCell(const ui::Rect& frame)
    : ui::TextField(frame)
{
}

void VPConfTextFieldCell::setEdge(float edge)
{
    m_edge = edge;
    setNeedsDisplay(true);
}

ui::Rect VPConfTextFieldCell::drawingRectForBounds(const ui::Rect& bounds) const
{
    // With an edge of 10, bounds 200 by 30 at the origin give a line at (10, 5), 180 by 20.
    return ui::Rect(bounds.origin.x + m_edge, (bounds.size.height - kLineHeight) / 2, bounds.size.width - 2 * m_edge, kLineHeight);
}
