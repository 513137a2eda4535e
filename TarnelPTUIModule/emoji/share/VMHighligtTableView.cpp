/*
 * Makes the table's selection follow the mouse and paints the selected row itself. A tracking area
 * over the bounds delivers entered and moved events, which both lead to selectRowUnderMouse, and
 * leaving the table clears the selection. The fill belongs to the background pass, after the base
 * class has painted, so the row contents lie on top of it.
 */
#include "emoji/share/VMHighligtTableView.h"

#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/GraphicsContext.h"
#include "ui/IndexSet.h"
#include "ui/TrackingArea.h"

namespace {
// Mouse entered and exited, mouse moved, always active.
constexpr uint32_t kHoverOptions = ui::TrackingOption::MouseEnteredAndExited | ui::TrackingOption::MouseMoved
    | ui::TrackingOption::ActiveAlways;
} // namespace

std::shared_ptr<VMHighligtTableView> VMHighligtTableView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMHighligtTableView> table(new VMHighligtTableView(frame));
    // Done after construction because the tracking area takes self, which needs an owning
    // shared_ptr.
    table->updateTrackingAreas();
    return table;
}

VMHighligtTableView::VMHighligtTableView(const ui::Rect& frame)
    : ui::TableView(frame)
{
}

void VMHighligtTableView::drawBackgroundInClipRect(const ui::Rect& clipRect)
{
    ui::TableView::drawBackgroundInClipRect(clipRect);
    const long row = selectedRow();
    auto* context = ui::GraphicsContext::current();
    if (row < 0 || !context)
        return;
    const ui::Rect rect = rectOfRow(row);
    if (!ui::rectIntersects(rect, visibleRect()))
        return;
    context->setFillColor(ui::Color::colorWithCalibratedRed(213 / 255.0, 237 / 255.0, 1.0, 1.0));
    context->fillRect(rect);
}

void VMHighligtTableView::updateTrackingAreas()
{
    // The old area goes first, otherwise every update would leave one more area reporting the same
    // mouse moves.
    if (m_trackingArea)
        removeTrackingArea(m_trackingArea.get());
    m_trackingArea = ui::TrackingArea::create(bounds(), kHoverOptions, self<VMHighligtTableView>());
    addTrackingArea(m_trackingArea);
}

void VMHighligtTableView::mouseEntered(const ui::Event& event) { selectRowUnderMouse(event); }

void VMHighligtTableView::mouseMoved(const ui::Event& event) { selectRowUnderMouse(event); }

void VMHighligtTableView::mouseExited(const ui::Event& /*event*/) { deselectAll(); }

// Row 0 is never selected by hovering.
void VMHighligtTableView::selectRowUnderMouse(const ui::Event& event)
{
    const long row = rowAtPoint(convertPointFromView(event.locationInWindow(), nullptr));
    // The first test also turns away a negative row, meaning no row; the selected row is skipped
    // so that moves inside it do no work.
    if (row <= 0 || row == selectedRow() || row >= numberOfRows())
        return;
    auto told = delegate();
    if (told && !told->shouldSelectRow(*this, row))
        return;
    selectRowIndexes(ui::IndexSet { row }, false);
}
