/*
 * Shows a list of entry strings as clickable cells and keeps one cell highlighted. The outline
 * calls mouseIsMoving and mouseExisted, and the grid works out the cell from the window's pointer
 * position and remembers it in m_hoverIndex. A click goes through the base class's selection to
 * the shared picker's manager, which inserts the emoji and updates the favourites.
 */
#include "emoji/sysemoji/VMSysEmojCollectionView.h"

#include "emoji/VMChatEmojiWindowController.h"
#include "emoji/VMSysEmojiMgr.h"
#include "emoji/SharedEmojiPicker.h"
#include "emoji/sysemoji/VMSysEmojiCollectionViewItem.h"
#include "ui/Window.h"

std::shared_ptr<VMSysEmojCollectionView> VMSysEmojCollectionView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMSysEmojCollectionView>(new VMSysEmojCollectionView(frame));
}

ui::CollectionViewItemRef VMSysEmojCollectionView::newItemForRepresentedObject(const base::Value& object)
{
    // A value that is not a string gets no item.
    if (!object.string())
        return nullptr;
    auto item = VMSysEmojiCollectionViewItem::create();
    item->setRepresentedObject(object);
    return item;
}

int64_t VMSysEmojCollectionView::indexOfMouseOnItem() const
{
    auto window = this->window();
    if (!window)
        return kNotFound;
    // The position is asked of the window rather than taken from an event, so this works at any
    // time, also for selectedEmojiCode.
    const ui::Point point = convertPointFromView(window->mouseLocationOutsideOfEventStream(), nullptr);
    for (long index = 0; index < numberOfItems(); ++index)
        if (ui::rectContainsPoint(frameForItemAtIndex(index), point))
            return index;
    return kNotFound;
}

std::optional<std::string> VMSysEmojCollectionView::selectedEmojiCode() const
{
    const int64_t index = indexOfMouseOnItem();
    // kNotFound is tested before the cast, since -1 as size_t would be a huge index.
    if (index == kNotFound || size_t(index) >= content().size() || !content()[size_t(index)].string())
        return std::nullopt;
    return *content()[size_t(index)].string();
}

void VMSysEmojCollectionView::hoverItemViewByIndex(int64_t index, bool hovered)
{
    // Out-of-range indexes are ignored, so a remembered index may be stale: 12 does nothing once
    // the grid has 9 items.
    if (index == kNotFound || index < 0 || index >= numberOfItems())
        return;
    auto item = std::dynamic_pointer_cast<VMSysEmojiCollectionViewItem>(itemAtIndex(long(index)));
    if (item && item->itemView())
        item->itemView()->setIsHovered(hovered);
}

void VMSysEmojCollectionView::resetAllItemHoverStatus()
{
    for (long index = 0; index < numberOfItems(); ++index)
        hoverItemViewByIndex(index, false);
}

void VMSysEmojCollectionView::mouseIsMoving()
{
    const int64_t index = indexOfMouseOnItem();
    // In a gap between cells the last highlight stays, and moving within the same cell causes no
    // redraw.
    if (index == kNotFound || index == m_hoverIndex)
        return;
    // Clears the old cell while m_hoverIndex still names it; on the first move that is kNotFound,
    // which does nothing.
    hoverItemViewByIndex(m_hoverIndex, false);
    m_hoverIndex = index;
    hoverItemViewByIndex(m_hoverIndex, true);
}

void VMSysEmojCollectionView::mouseExisted()
{
    hoverItemViewByIndex(m_hoverIndex, false);
    m_hoverIndex = kNotFound;
}

void VMSysEmojCollectionView::mouseDown(const ui::Event& event)
{
    // The base class handles the click first, because the selection read below is its result.
    ui::CollectionView::mouseDown(event);
    if (selectionIndexes().empty())
        return;
    const long index = selectionIndexes().firstIndex();
    auto picker = emoji_picker::sharedPicker();
    auto manager = picker ? picker->sysEmojiMgr() : nullptr;
    if (manager && index >= 0 && size_t(index) < content().size())
        if (const std::string* entry = content()[size_t(index)].string())
            manager->clickedItem(*entry);
}
