/*
 * Shows picker records in a grid and turns pointer events into hover, selection and click reports.
 * reloadContent replaces the base grid's content, and dataAt and cellAt lead from an index to its
 * record or its cell. The pointer handlers map a window point to an index, change the cell there
 * and report selections and clicks through the gridView methods, which do nothing without a
 * delegate. Hover is kept twice, as m_lastHoveredIndex and as a flag in the cell, and both must
 * change together. The tracking area that feeds the handlers lives only while the grid is in a
 * window.
 */
#include "chatlists/VMCollectionView.h"

#include <filesystem>

#include "emoji/VMEmojiItemData.h"
#include "emoji/VMGridViewItem.h"
#include "ui/ClipView.h"
#include "ui/Event.h"
#include "ui/ScrollView.h"
#include "ui/Window.h"

std::shared_ptr<VMCollectionView> VMCollectionView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMCollectionView>(new VMCollectionView(frame));
}

VMCollectionView::~VMCollectionView() { cleanUp(); }

// A second call, such as the one from the destructor, finds nothing left to release.
void VMCollectionView::cleanUp()
{
    m_gridDelegate.reset();
    destroyTrackingArea();
}

// ---- Content ----

void VMCollectionView::reloadContent(const std::optional<Records>& items)
{
    // No list leaves the grid as it is, whereas an empty list clears it and reports a count of 0.
    if (!items)
        return;
    std::vector<base::Value> content;
    content.reserve(items->size());
    for (const auto& item : *items)
        content.emplace_back(item);
    setContent(std::move(content));
    // The content is already in place when the delegate hears the count, so it can query the grid
    // from its handler. The hover reset follows because the remembered index may now stand for
    // another record.
    gridViewItemCountChanged(*this, items->size(), 0);
    resetHoverStatus();
}

std::shared_ptr<VMEmojiItemData> VMCollectionView::dataAt(uint64_t index) const
{
    // An index past the end gives null rather than failing, and so does an object of another type.
    return index < content().size() ? content()[index].objectAs<VMEmojiItemData>() : nullptr;
}

// Null means that the index is out of range or that the grid has no item of the expected type
// there. Callers treat both as nothing to act on.
VMGridViewItem* VMCollectionView::cellAt(uint64_t index) const
{
    if (index >= content().size())
        return nullptr;
    auto item = std::dynamic_pointer_cast<VMCollectionViewItem>(itemAtIndex(static_cast<long>(index)));
    return item ? item->itemView().get() : nullptr;
}

std::shared_ptr<VMEmojiItemData> VMCollectionView::gridItemDataByFileId(const std::string& fileId) const
{
    // Records that are not custom emoji are skipped, and the first match wins when an ID occurs
    // twice.
    for (const base::Value& object : content())
        if (auto custom = object.objectAs<VMCustomEmojiItemData>(); custom && custom->stickerFiledId() == fileId)
            return custom;
    return nullptr;
}

VMCollectionView::Records VMCollectionView::selectedItems() const
{
    Records selected;
    // Selection is stored in the cells and not in the records, so the result is gathered by asking
    // the cells, in grid order.
    for (uint64_t index = 0; index < content().size(); ++index)
        if (VMGridViewItem* cell = cellAt(index); cell && cell->isSelected())
            selected.push_back(cell->itemData());
    return selected;
}

void VMCollectionView::deSelectAllItems()
{
    for (uint64_t index = 0; index < content().size(); ++index)
        if (VMGridViewItem* cell = cellAt(index); cell && cell->isSelected())
            cell->setIsSelected(false);
    // One report covers the whole change. Its index 0 is a placeholder, not the item that changed,
    // and it is sent even if nothing was selected.
    gridViewSelectedChanged(*this, 0, 0);
}

void VMCollectionView::resetHoverStatus()
{
    // The cells are scanned instead of using the remembered index, which may no longer match the
    // hovered cell after a reload.
    m_lastHoveredIndex = kNotFound;
    for (uint64_t index = 0; index < content().size(); ++index)
        if (VMGridViewItem* cell = cellAt(index); cell && cell->isHovered())
            cell->setIsHovered(false);
}

// Shows the last rows when the grid is taller than what its scroll view shows.
void VMCollectionView::scrollToEnd()
{
    auto scrollView = enclosingScrollView();
    if (!scrollView)
        return;
    const ui::Rect f = frame();
    const ui::Rect v = scrollView->documentVisibleRect();
    // Differences of up to one point count as fitting. A grid 500 high in a view showing 200
    // scrolls to the strip that starts at 500 - 200 = 300.
    if (f.size.height - v.size.height <= 1)
        return;
    scrollView->contentView()->scrollRectToVisible(ui::Rect(0, f.size.height - v.size.height, v.size.width, v.size.height));
    // The clip view was scrolled directly, so the scroll view is told to bring its scroll bars in
    // line.
    scrollView->reflectScrolledClipView(*scrollView->contentView());
}

uint64_t VMCollectionView::indexForItemAtLocation(ui::Point locationInWindow) const
{
    // A null source view means that the point is in window coordinates. A point in a gap between
    // cells matches no frame and gives kNotFound.
    const ui::Point point = convertPointFromView(locationInWindow, nullptr);
    for (uint64_t index = 0; index < content().size(); ++index)
        if (ui::rectContainsPoint(frameForItemAtIndex(static_cast<long>(index)), point))
            return index;
    return kNotFound;
}

// A GIF gets a bigger cell; anything but a picker record gets none.
ui::CollectionViewItemRef VMCollectionView::newItemForRepresentedObject(const base::Value& object)
{
    auto data = object.objectAs<VMEmojiItemData>();
    if (!data)
        return nullptr;
    const bool gif = std::dynamic_pointer_cast<VMGiphyEmojiItemData>(data) != nullptr;
    auto item = gif ? VMCollectionViewItem::initWithBound(kGifItemBounds) : VMCollectionViewItem::create();
    item->setRepresentedObject(object);
    return item;
}

// ---- The pointer ----

void VMCollectionView::mouseMoved(const ui::Event& event)
{
    const ui::Point inView = convertPointFromView(event.locationInWindow(), nullptr);
    // Cells scrolled out of sight still have frames that could contain the point, so the visible
    // part is checked before searching.
    if (!ui::rectContainsPoint(visibleRect(), inView)) {
        resetHoverStatus();
        return;
    }
    const uint64_t index = indexForItemAtLocation(event.locationInWindow());
    if (m_lastHoveredIndex == kNotFound && index == kNotFound)
        return;
    // Going from cell 3 to cell 5 clears 3 here and marks 5 below. Going from cell 3 into a gap
    // clears 3 and then stops at the kNotFound check.
    if (m_lastHoveredIndex != kNotFound && m_lastHoveredIndex != index) {
        VMGridViewItem* previous = cellAt(m_lastHoveredIndex);
        if (previous) {
            m_lastHoveredIndex = kNotFound;
            previous->setIsHovered(false);
        }
    }
    if (index == kNotFound)
        return;
    if (VMGridViewItem* cell = cellAt(index)) {
        m_lastHoveredIndex = index;
        cell->setIsHovered(true);
    }
}

void VMCollectionView::mouseExited(const ui::Event& event)
{
    // With nothing hovered the remembered index is kNotFound, cellAt gives null and just the base
    // class handles the event.
    if (VMGridViewItem* cell = cellAt(m_lastHoveredIndex)) {
        cell->setIsHovered(false);
        m_lastHoveredIndex = kNotFound;
    }
    ui::CollectionView::mouseExited(event);
}

void VMCollectionView::mouseDown(const ui::Event& event)
{
    const uint64_t index = indexForItemAtLocation(event.locationInWindow());
    // A click in a gap reports nothing, but the base class still receives the event.
    if (index < content().size()) {
        if (m_isAllowSelected)
            toggleSelection(index);
        else
            reportClick(index);
    }
    ui::CollectionView::mouseDown(event);
}

void VMCollectionView::toggleSelection(uint64_t index)
{
    if (VMGridViewItem* cell = cellAt(index))
        cell->setIsSelected(!cell->isSelected());
    // The report names the index but not its new state; a delegate can read that from
    // selectedItems.
    gridViewSelectedChanged(*this, index, 0);
}

// A GIF still downloading (no file at its local path yet) cannot be picked.
void VMCollectionView::reportClick(uint64_t index)
{
    auto data = dataAt(index);
    // Custom emoji are reported by their key string straight away, while GIFs must first pass the
    // file check below.
    if (auto custom = std::dynamic_pointer_cast<VMCustomEmojiItemData>(data)) {
        gridViewDidClickItemAtIndex(*this, index, custom->keyString(), data, 0);
        return;
    }
    auto gif = std::dynamic_pointer_cast<VMGiphyEmojiItemData>(data);
    auto info = gif ? gif->giphyInfo() : nullptr;
    // A record that is not a GIF, a GIF without info and one without a path all give an empty path
    // here and are not reported. Past the check below, info is therefore not null.
    const std::string path = info ? info->localPath().value_or("") : "";
    // With an error code, exists does not throw; a path that cannot be examined counts as not
    // there.
    std::error_code error;
    if (path.empty() || !std::filesystem::exists(path, error))
        return;
    gridViewDidClickItemAtIndex(*this, index, info->gifID().value_or(""), data, 0);
}

// ---- Tracking ----

void VMCollectionView::createTrackingArea()
{
    using namespace ui::TrackingOption;
    // The area covers the bounds of this moment, so it must be rebuilt when they change.
    // shared_from_this needs the grid to be owned by a shared pointer already, which rules out
    // calling this from the constructor.
    m_area = ui::TrackingArea::create(bounds(), MouseEnteredAndExited | MouseMoved | ActiveAlways | EnabledDuringMouseDrag,
                                      std::static_pointer_cast<ui::Responder>(shared_from_this()));
    addTrackingArea(m_area);
}

void VMCollectionView::destroyTrackingArea()
{
    if (!m_area)
        return;
    removeTrackingArea(m_area.get());
    m_area.reset();
}

// A grid outside any window tracks nothing.
void VMCollectionView::updateTrackingAreas()
{
    // Removing the old area first keeps the grid from having two, which would deliver pointer
    // events twice.
    destroyTrackingArea();
    if (window())
        createTrackingArea();
}

void VMCollectionView::viewWillMoveToWindow(ui::Window* newWindow)
{
    // The area is removed while the grid is still in its old window; viewDidMoveToWindow makes one
    // for the new window.
    if (newWindow != window().get())
        destroyTrackingArea();
}

void VMCollectionView::viewDidMoveToWindow()
{
    if (window())
        updateTrackingAreas();
}

// ---- The delegate ----

void VMCollectionView::gridViewItemCountChanged(VMCollectionView& grid, uint64_t count, uint64_t section)
{
    if (m_gridDelegate)
        m_gridDelegate->gridViewItemCountChanged(grid, count, section);
}

void VMCollectionView::gridViewSelectedChanged(VMCollectionView& grid, uint64_t index, uint64_t section)
{
    if (m_gridDelegate)
        m_gridDelegate->gridViewSelectedChanged(grid, index, section);
}

void VMCollectionView::gridViewDidClickItemAtIndex(VMCollectionView& grid, uint64_t index, const std::string& itemString,
                                                   const std::shared_ptr<VMEmojiItemData>& itemData, uint64_t section)
{
    if (m_gridDelegate)
        m_gridDelegate->gridViewDidClickItemAtIndex(grid, index, itemString, itemData, section);
}
