/*
 * Draws the row behind a meeting's cell and passes the row's selection on to that cell as its
 * hover state. The base class draws first and the separator is added on top, with each fill going
 * to the current graphics context, or nowhere if there is none. The cell is looked up among the
 * subviews at each selection change, so a row without one simply changes its own state.
 */
#include "mainwindow/list/VPMeetingListRowView.h"

#include "mainwindow/list/VPMeetingListItemView.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"

namespace {

void mlFillBounds(const ui::Rect& rect, const std::shared_ptr<ui::Color>& color)
{
    if (ui::GraphicsContext* context = ui::GraphicsContext::current()) {
        context->setFillColor(color);
        context->fillRect(rect);
    }
}

} // namespace

// The constructor is protected, which std::make_shared could not call.
std::shared_ptr<VPMeetingListRowView> VPMeetingListRowView::create() { return std::shared_ptr<VPMeetingListRowView>(new VPMeetingListRowView()); }

VPMeetingListRowView::VPMeetingListRowView()
    : ui::TableRowView(ui::Rect())
{
}

std::shared_ptr<VPMeetingListItemView> VPMeetingListRowView::cellView() const
{
    for (const ui::ViewRef& subview : subviews()) {
        if (auto cell = std::dynamic_pointer_cast<VPMeetingListItemView>(subview))
            return cell;
    }
    return nullptr;
}

void VPMeetingListRowView::setSelected(bool selected)
{
    ui::TableRowView::setSelected(selected);
    if (const auto cell = cellView())
        cell->setHovered(selected);
}

void VPMeetingListRowView::drawSelectionInRect(const ui::Rect&)
{
    mlFillBounds(bounds(), ui::Color::colorWithDeviceRed(0.88, 0.89, 0.93, 1));
}

void VPMeetingListRowView::drawBackgroundInRect(const ui::Rect&)
{
    mlFillBounds(bounds(), ui::Color::colorWithDeviceWhite(249.0 / 255, 1));
}

// The row view is flipped: its bottom edge is the largest y.
void VPMeetingListRowView::drawSeparatorInRect(const ui::Rect&)
{
    const ui::Rect b = bounds();
    // One point high: a row 60 points tall gets its line from y = 59 to 60.
    mlFillBounds(ui::Rect(b.origin.x, b.origin.y + b.size.height - 1, b.size.width, 1),
                 ui::Color::colorWithDeviceRed(200.0 / 255, 200.0 / 255, 200.0 / 255, 1));
}

void VPMeetingListRowView::drawRect(const ui::Rect& dirtyRect)
{
    ui::TableRowView::drawRect(dirtyRect);
    // Drawn after the base class, whose background would otherwise cover the line.
    drawSeparatorInRect(dirtyRect);
}
