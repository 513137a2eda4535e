// The contents pane's outlines: their items and row views, the pointer over
// them and the clicks on them.
#include "chatlists/VMChatGroupContentViewController.h"

#include "VCommonUI/VMControlAdditions.h"
#include "chatlists/VMChatFileItemView.h"
#include "chatlists/contents/ContentsDayTree.h"
#include "chatlists/contents/VMChatFileDateView.h"
#include "chatlists/contents/VMChatFileItemInfoList.h"
#include "chatlists/contents/VMChatImagesItemView.h"
#include "chatlists/VMChatTimedSpearatorView.h"
#include "messaging/VMChatFileItemInfo.h"

namespace {

// Gives null for a null item or one that isn't a tree node, and the callers check for that.
ui::TreeNodeRef contentsRowNode(const ui::OutlineItem& item)
{
    return std::dynamic_pointer_cast<ui::TreeNode>(item);
}

} // namespace

long VMChatGroupContentViewController::numberOfChildrenOfItem(ui::OutlineView& outline, const ui::OutlineItem& item)
{
    // The outline passes a null item for its top level, which stands for the root of the list that
    // this outline shows. Both lists share these methods, and listOf tells them apart.
    auto node = item ? contentsRowNode(item) : listOf(outline).root;
    return node ? long(node->count()) : 0;
}

ui::OutlineItem VMChatGroupContentViewController::child(ui::OutlineView& outline, long index, const ui::OutlineItem& item)
{
    auto node = item ? contentsRowNode(item) : listOf(outline).root;
    // The negative check must come before the cast, which would turn -1 into a huge index.
    return node && index >= 0 ? node->childAt(size_t(index)) : nullptr;
}

bool VMChatGroupContentViewController::isItemExpandable(ui::OutlineView&, const ui::OutlineItem& item)
{
    auto node = contentsRowNode(item);
    // Day groups open because they have children; the separator, files and image grids are leaves.
    return node && node->count() > 0;
}

bool VMChatGroupContentViewController::isGroupItem(ui::OutlineView&, const ui::OutlineItem& item)
{
    auto node = contentsRowNode(item);
    // Both the separator, with 0, and the days, with their time, count as group rows. Files and
    // grids give a negative number.
    return node && contents_tree::groupNumber(*node) >= 0;
}

bool VMChatGroupContentViewController::shouldSelectItem(ui::OutlineView&, const ui::OutlineItem&)
{
    return false;
}

// The order of the tests matters: the number settles separators and days, then the represented
// object tells a grid from a file row. These heights must agree with the ones used to create the
// views below.
double VMChatGroupContentViewController::heightOfRowByItem(ui::OutlineView&, const ui::OutlineItem& item)
{
    auto node = contentsRowNode(item);
    if (!node)
        return -1;
    const int64_t number = contents_tree::groupNumber(*node);
    if (number == 0)
        return VMChatTimedSpearatorView::kRowHeight;
    if (number > 0)
        return VMChatFileDateView::kRowHeight;
    // Integer division rounds an odd count up to a full line: 5 images give (5 + 1) / 2 = 3 lines,
    // and 4 give 2. refreshImagesRow relies on this when it checks for odd and even counts.
    if (auto images = node->representedAs<VMChatFileItemInfoList>())
        return VMChatImagesItemView::kItemHeight * double((images->items.size() + 1) / 2);
    return kFileRowHeight;
}

// Rows are made by identifier, so the outline hands back the ones that
// scrolled away; each is filled again before it shows.
ui::ViewRef VMChatGroupContentViewController::viewForTableColumn(ui::OutlineView& outline, ui::TableColumn*,
                                                                 const ui::OutlineItem& item)
{
    auto node = contentsRowNode(item);
    if (!node)
        return nullptr;
    const double width = outline.frame().size.width;
    const int64_t number = contents_tree::groupNumber(*node);
    if (number == 0) {
        // A view of another class under this identifier fails the cast, and a new one is made just
        // as when none is available. The other kinds of row follow the same pattern.
        auto row = std::dynamic_pointer_cast<VMChatTimedSpearatorView>(outline.makeViewWithIdentifier("TimedChatView", this));
        if (!row)
            row = VMChatTimedSpearatorView::create(ui::Rect(0, 0, width, VMChatTimedSpearatorView::kRowHeight));
        // The identifier must be the same string that was asked for above, or the row could not be
        // found for reuse.
        row->setIdentifier("TimedChatView");
        row->updateUIWithIsFileType(&outline == m_files.outline.get());
        return row;
    }
    if (number > 0) {
        auto row = std::dynamic_pointer_cast<VMChatFileDateView>(outline.makeViewWithIdentifier("DateView", this));
        if (!row)
            row = VMChatFileDateView::create(ui::Rect(0, 0, width, VMChatFileDateView::kRowHeight));
        row->setIdentifier("DateView");
        row->setTimeStamp(number);
        row->updateUI();
        return row;
    }
    if (auto info = node->representedAs<VMChatFileItemInfo>()) {
        auto row = std::dynamic_pointer_cast<VMChatFileItemView>(outline.makeViewWithIdentifier("FileView", this));
        if (!row)
            row = VMChatFileItemView::create(ui::Rect(0, 0, width, kFileRowHeight));
        row->setIdentifier("FileView");
        row->setItemInfo(info);
        // shared_from_this needs the controller to be owned by a shared_ptr by the time rows are
        // made.
        row->setDelegate(shared_from_this());
        row->updateUI();
        return row;
    }
    if (auto images = node->representedAs<VMChatFileItemInfoList>()) {
        auto row = std::dynamic_pointer_cast<VMChatImagesItemView>(outline.makeViewWithIdentifier("ImageView", this));
        if (!row)
            row = VMChatImagesItemView::create(ui::Rect(0, 0, width, heightOfRowByItem(outline, item)));
        row->setIdentifier("ImageView");
        // The row gets the same list object that the tree holds, so images added or erased there
        // show up when refreshImagesRow calls updateUI.
        row->setImagesArray(images);
        row->setDelegate(shared_from_this());
        row->updateUI();
        return row;
    }
    return nullptr;
}

// Follows the pointer after the scroll view reports a change. The document view tells which
// outline is meant, with the files outline as the fallback.
void VMChatGroupContentViewController::updateSelectedView(VMChatTestScrollView& scrollView)
{
    ui::OutlineView& outline = scrollView.documentView().get() == m_images.outline.get() ? *m_images.outline
                                                                                         : *m_files.outline;
    const long row = outline.rowAtPoint(locationInView(outline));
    auto rowView = row >= 0 ? std::dynamic_pointer_cast<VMChatGroupListBaseView>(outline.viewAtColumn(0, row, false))
                            : nullptr;
    // With no row under the pointer, or one that doesn't take part in hovering, the row entered
    // last is told that the pointer has left.
    if (!rowView) {
        VMChatGroupListBaseView::existedLastEnteredView();
        return;
    }
    rowView->enteredView();
}

// Opens the clicked file. It reads the files outline alone, and the cast lets clicks on dates and
// the separator pass without effect.
void VMChatGroupContentViewController::cellCliecked()
{
    const long row = m_files.outline->clickedRow();
    if (row < 0)
        return;
    if (auto fileRow = std::dynamic_pointer_cast<VMChatFileItemView>(m_files.outline->viewAtColumn(0, row, false)))
        fileRow->openFile();
}

// Finds the list by comparing the address of the placeholder that was clicked, then asks for that
// list's first page again. A placeholder belonging to neither list is ignored.
void VMChatGroupContentViewController::onRetryOperation(VMChatLoadingInfoViewCtrl& placeholder)
{
    if (&placeholder == m_images.loadingInfo.get())
        initImagesData();
    else if (&placeholder == m_files.loadingInfo.get())
        initFilesData();
}
