/*
 * Routes pointer movement from the outline to the emoji grid in the row under the pointer. One
 * tracking area covers the whole outline; each move is turned into a row, the row into its grid,
 * and the grid finds the cell by itself. The remembered row links one move to the next, so that
 * the grid left behind can be told to drop its highlight. The scroll view that holds such an
 * outline is built here too.
 */
#include "emoji/sysemoji/VMOutlineView.h"

#include "emoji/sysemoji/VMSysEmojCollectionView.h"
#include "emoji/sysemoji/VMSysEmojiCellViews.h"
#include "ui/ClipView.h"
#include "ui/Event.h"
#include "ui/ScrollView.h"

std::shared_ptr<VMOutlineView> VMOutlineView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMOutlineView>(new VMOutlineView(frame));
}

std::shared_ptr<VMSysEmojCollectionView> VMOutlineView::gridOfRow(int64_t row)
{
    // The range check also turns away kNotFound (-1), so callers can pass the remembered row
    // without testing it.
    if (row < 0 || row >= numberOfRows())
        return nullptr;
    auto cell = std::dynamic_pointer_cast<VMSysEmojiCellView>(viewAtColumn(0, long(row), false));
    return cell ? cell->cellView() : nullptr;
}

void VMOutlineView::mouseMoved(const ui::Event& event)
{
    const long row = rowAtPoint(convertPointFromView(event.locationInWindow(), nullptr));
    auto grid = gridOfRow(row);
    // Over a header the remembered row stays as it is: going from grid row 1 over header row 2 to
    // grid row 3, row 1 is told of the exit on reaching row 3.
    if (!grid)
        return;
    // Must come before the new row is stored, because mouseOnRowChanged finds the grid to clear
    // through m_hoveredLineNum.
    if (row != m_hoveredLineNum)
        mouseOnRowChanged();
    m_hoveredLineNum = row;
    grid->mouseIsMoving();
}

void VMOutlineView::mouseExited(const ui::Event&)
{
    mouseOnRowChanged();
    m_hoveredLineNum = kNotFound;
}

void VMOutlineView::mouseOnRowChanged()
{
    if (auto grid = gridOfRow(m_hoveredLineNum))
        grid->mouseExisted();
}

void VMOutlineView::resetHoverStatusByRow(long row)
{
    if (auto grid = gridOfRow(row))
        grid->resetAllItemHoverStatus();
}

void VMOutlineView::updateTrackingAreas()
{
    // An area keeps the rectangle it was made with, so the old one is taken off before one with
    // the current bounds is added; otherwise both would report the pointer.
    if (m_area)
        removeTrackingArea(m_area.get());
    using namespace ui::TrackingOption;
    m_area = ui::TrackingArea::create(bounds(), MouseEnteredAndExited | MouseMoved | ActiveAlways | EnabledDuringMouseDrag,
                                      self<ui::Responder>());
    addTrackingArea(m_area);
}

void VMOutlineView::cleanUp()
{
    if (m_area)
        removeTrackingArea(m_area.get());
    m_area.reset();
    m_hoveredLineNum = kNotFound;
}

std::shared_ptr<VMScrollView> VMScrollView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMScrollView> scrollView(new VMScrollView(frame));
    scrollView->setContentView(ui::ClipView::create());
    return scrollView;
}

// The base class is named explicitly because a plain call would enter this override again without
// end.
void VMScrollView::setScrollerStyle(ui::ScrollerStyle) { ui::ScrollView::setScrollerStyle(ui::ScrollerStyle::Overlay); }
