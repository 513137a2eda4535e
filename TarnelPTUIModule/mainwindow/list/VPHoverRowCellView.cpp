/*
 * Makes the table's selection follow the mouse. The cell holds one tracking area while it is in a
 * window, and drops it before moving to another or to none. Entering selects the cell's row and
 * leaving clears the selection.
 */
#include "mainwindow/VPHoverRowCellView.h"

#include <algorithm>

#include "VCommonUI/VMTableViewAdditions.h"
#include "ui/Window.h"

// Climbs from the cell to its row view and on to the table. The result is null when a level is
// missing or is no table view, so callers test it.
ui::TableView* VPHoverRowCellView::tableView() const
{
    const ui::ViewRef rowView = superview();
    const ui::ViewRef table = rowView ? rowView->superview() : nullptr;
    return dynamic_cast<ui::TableView*>(table.get());
}

void VPHoverRowCellView::createTrackingArea()
{
    if (!window())
        return;
    if (!m_trackingArea) {
        using namespace ui::TrackingOption;
        m_trackingArea = ui::TrackingArea::create(bounds(), MouseEnteredAndExited | ActiveAlways | AssumeInside | InVisibleRect,
                                                  self<ui::Responder>());
    }
    // This runs on window moves and on tracking updates, so an area already registered must not be
    // added twice.
    const auto& areas = trackingAreas();
    if (std::find(areas.begin(), areas.end(), m_trackingArea) == areas.end())
        addTrackingArea(m_trackingArea);
}

void VPHoverRowCellView::destroyTrackingArea()
{
    if (!m_trackingArea)
        return;
    removeTrackingArea(m_trackingArea.get());
    m_trackingArea = nullptr;
}

void VPHoverRowCellView::updateTrackingAreas() { createTrackingArea(); }

void VPHoverRowCellView::viewWillMoveToWindow(ui::Window* newWindow)
{
    if (!newWindow || newWindow != window().get())
        destroyTrackingArea();
}

void VPHoverRowCellView::viewDidMoveToWindow() { createTrackingArea(); }

void VPHoverRowCellView::mouseEntered(const ui::Event&)
{
    setHovered(true);
    if (ui::TableView* table = tableView())
        selectRowSafelyWithoutExtendingSelection(*table, indexInTableView());
}

void VPHoverRowCellView::mouseExited(const ui::Event&)
{
    setHovered(false);
    // Clears the whole selection, not just this cell's row.
    if (ui::TableView* table = tableView())
        table->deselectAll();
}
