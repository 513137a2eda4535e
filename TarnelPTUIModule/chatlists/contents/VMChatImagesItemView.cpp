/*
 * Shows a list of image records in a grid and turns pointer events on the row into calls on single
 * tiles. updateUI copies the records into the grid, and from then on a tile and its record are
 * matched by index, so both must keep the same order. Hover and clicks find their tile by testing
 * the pointer against the item frames, with -1 for no tile. m_lastSelectedIndex remembers the
 * hovered tile between events, so that its exit can be sent later.
 */
#include "chatlists/contents/VMChatImagesItemView.h"

#include "VCommonUI/VMControlAdditions.h"
#include "chatlists/VMChatFileItem.h"
#include "chatlists/VMChatGroupImageViewController.h"
#include "chatlists/VMChatImagesCollectionView.h"
#include "chatlists/contents/VMChatFileItemInfoList.h"
#include "messaging/VMChatFileItemInfo.h"

std::shared_ptr<VMChatImagesItemView> VMChatImagesItemView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMChatImagesItemView>(new VMChatImagesItemView(frame));
}

VMChatImagesItemView::~VMChatImagesItemView()
{
    // The grid holds this row's delegate as its controller, so the link is cut before the row
    // goes, in case the grid outlives it.
    if (m_imagesCollectionView) {
        m_imagesCollectionView->setMyController(nullptr);
        m_imagesCollectionView->removeFromSuperview();
    }
}

void VMChatImagesItemView::makeGrid()
{
    m_imagesCollectionView = VMChatImagesCollectionView::create(ui::Rect(0, 0, 100, 100));
    m_imagesCollectionView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable
                                                | ui::Autoresizing::MinXMargin | ui::Autoresizing::MaxXMargin
                                                | ui::Autoresizing::MinYMargin | ui::Autoresizing::MaxYMargin);
    addSubview(m_imagesCollectionView);
    const ui::Size size = frame().size;
    // A 290-wide row gives the grid 289, enough for two tiles at the minimum width (2 * 139 =
    // 278).
    m_imagesCollectionView->setFrame(ui::Rect(0, 0, size.width - 1, size.height));
    m_imagesCollectionView->setMaxItemSize(kMaxItemSize);
    m_imagesCollectionView->setMinItemSize(kMinItemSize);
    m_imagesCollectionView->setMaxNumberOfColumns(kColumns);
    // Passed on when the grid is made, so the delegate has to be set before the first updateUI.
    m_imagesCollectionView->setMyController(delegate());
}

void VMChatImagesItemView::updateUI()
{
    if (!m_imagesCollectionView)
        makeGrid();
    // The old index would point into the new content, and the next hover would send an exit to a
    // tile that was never entered.
    m_lastSelectedIndex = -1;
    std::vector<base::Value> content;
    if (m_imagesArray)
        for (const auto& info : m_imagesArray->items)
            content.emplace_back(info);
    m_imagesCollectionView->setContent(std::move(content));
}

void VMChatImagesItemView::updateImageWithFile(const std::shared_ptr<VMChatFileItem>& file)
{
    const std::string webID = file ? file->webFileID().value_or("") : std::string();
    // Records without an ID also read as "", so an empty ID would match the first of them.
    if (webID.empty() || !m_imagesArray)
        return;
    for (long i = 0; i < imageCount(); ++i) {
        const auto& info = m_imagesArray->items[size_t(i)];
        if (!info || !info->fileItem() || info->fileItem()->webFileID().value_or("") != webID)
            continue;
        // The record is updated even when the grid has no tile for it. The search ends at the
        // first match.
        info->setFileItem(file);
        if (auto* tile = tileAt(i)) {
            tile->setFileItem(file);
            tile->updateInfo();
        }
        return;
    }
}

long VMChatImagesItemView::imageCount() const
{
    return m_imagesArray ? static_cast<long>(m_imagesArray->items.size()) : 0;
}

bool VMChatImagesItemView::isValidIndex(long index) const
{
    return index >= 0 && index < imageCount();
}

VMChatGroupImageViewController* VMChatImagesItemView::tileAt(long index) const
{
    // Callers pass -1 for no tile and rely on getting null here, as they do for an index past the
    // end of the list.
    if (!m_imagesCollectionView || !isValidIndex(index))
        return nullptr;
    return dynamic_cast<VMChatGroupImageViewController*>(m_imagesCollectionView->itemAtIndex(index).get());
}

long VMChatImagesItemView::indexOfTileUnderPointer() const
{
    if (!m_imagesCollectionView)
        return -1;
    const ui::Point p = locationInView(*m_imagesCollectionView);
    for (long i = 0; i < imageCount(); ++i)
        if (ui::rectContainsPoint(m_imagesCollectionView->frameForItemAtIndex(i), p))
            return i;
    return -1;
}

// Runs on every hover update: the tile left gets its exit before the tile
// entered gets its entry; staying on a tile sends nothing.
void VMChatImagesItemView::enteredView()
{
    VMChatGroupListBaseView::enteredView();
    const long index = indexOfTileUnderPointer();
    if (index < 0) {
        if (auto* last = tileAt(m_lastSelectedIndex))
            last->mouseExited();
        m_lastSelectedIndex = -1;
        return;
    }
    if (index == m_lastSelectedIndex)
        return;
    if (auto* last = tileAt(m_lastSelectedIndex))
        last->mouseExited();
    if (auto* tile = tileAt(index))
        tile->mouseEntered();
    m_lastSelectedIndex = index;
}

void VMChatImagesItemView::existedView()
{
    VMChatGroupListBaseView::existedView();
    if (auto* last = tileAt(m_lastSelectedIndex))
        last->mouseExited();
    m_lastSelectedIndex = -1;
}

void VMChatImagesItemView::mouseDown(const ui::Event& event)
{
    VMChatGroupListBaseView::mouseDown(event);
    // A click between tiles gives index -1, so no tile gets it.
    if (auto* tile = tileAt(indexOfTileUnderPointer()))
        tile->mouseDown();
}
