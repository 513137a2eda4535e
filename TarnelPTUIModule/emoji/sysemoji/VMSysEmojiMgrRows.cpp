// The system emoji manager as the data source and delegate of the page's two
// outlines, and the mapping between the category bar's tags and sections.
#include "emoji/VMSysEmojiMgr.h"

#include "VCommonUI/VPBundleHelper.h"
#include "emoji/sysemoji/VMOutlineView.h"
#include "emoji/sysemoji/VMSysEmojiCellViews.h"
#include "emoji/toolbars/VMEmojiOneToolbarView.h"
#include "emoji/unicode/VMEmojiUnicodeData.h"

namespace {

// The width and the two heights after it are just the starting frames of newly made cell views.
// Row heights come from heightOfRowByItem, which uses the last constant for an item that is
// neither a header nor a grid.
constexpr double kSysEmojiRowsHeaderWidth = 260;
constexpr double kSysEmojiRowsHeaderHeight = 20;
constexpr double kSysEmojiRowsGridHeight = 30;
constexpr double kSysEmojiRowsOtherHeight = 20;

// Null for a null item and for an item that is no tree node, so callers test the result before
// use. The pointer is borrowed: the item has to outlive it.
ui::TreeNode* sysEmojiRowsNode(const ui::OutlineItem& item) { return dynamic_cast<ui::TreeNode*>(item.get()); }

std::shared_ptr<VMEmojiEntryArray> sysEmojiRowsEntries(const ui::TreeNode* node)
{
    return node ? node->representedAs<VMEmojiEntryArray>() : nullptr;
}

} // namespace

// The mode alone picks the tree; the data source methods never look at which outline is asking.
// The static empty list gives the returned reference something lasting to point at when the chosen
// tree has no root.
const std::vector<ui::TreeNodeRef>& VMSysEmojiMgr::topChildren() const
{
    static const std::vector<ui::TreeNodeRef> none;
    const ui::TreeNodeRef& root = m_isSearchMode ? m_searchNodes : m_outlineNodes;
    return root ? root->childNodes() : none;
}

long VMSysEmojiMgr::numberOfChildrenOfItem(ui::OutlineView&, const ui::OutlineItem& item)
{
    // A null item stands for the outline's invisible root, whose children are the top level of the
    // current tree.
    if (!item)
        return long(topChildren().size());
    const ui::TreeNode* node = sysEmojiRowsNode(item);
    return node ? long(node->count()) : 0;
}

ui::OutlineItem VMSysEmojiMgr::child(ui::OutlineView&, long index, const ui::OutlineItem& item)
{
    // Checked first because the casts below would turn -1 into a huge unsigned index.
    if (index < 0)
        return nullptr;
    if (!item)
        return size_t(index) < topChildren().size() ? topChildren()[size_t(index)] : nullptr;
    const ui::TreeNode* node = sysEmojiRowsNode(item);
    return node ? node->childAt(size_t(index)) : nullptr;
}

bool VMSysEmojiMgr::isItemExpandable(ui::OutlineView&, const ui::OutlineItem& item)
{
    const ui::TreeNode* node = sysEmojiRowsNode(item);
    return node && node->count() > 0;
}

// A represented string marks a section header and an entry array marks a grid row. The view,
// height and tag lookups below tell the two apart by the same test.
bool VMSysEmojiMgr::isGroupItem(ui::OutlineView&, const ui::OutlineItem& item)
{
    const ui::TreeNode* node = sysEmojiRowsNode(item);
    return node && node->representedObject().string();
}

ui::ViewRef VMSysEmojiMgr::viewForTableColumn(ui::OutlineView& outline, ui::TableColumn*, const ui::OutlineItem& item)
{
    const ui::TreeNode* node = sysEmojiRowsNode(item);
    if (!node)
        return nullptr;
    if (const std::string* title = node->representedObject().string()) {
        // A null result, from an empty reuse pool or a view of another class, leads to a new cell.
        // Setting the identifier on it is what lets the outline find it for reuse later.
        auto header = std::dynamic_pointer_cast<VMSysEmojiHeaderCellView>(outline.makeViewWithIdentifier(VMSysEmojiHeaderCellView::kIdentifier, this));
        if (!header) {
            header = VMSysEmojiHeaderCellView::create(ui::Rect(0, 0, kSysEmojiRowsHeaderWidth, kSysEmojiRowsHeaderHeight));
            header->setIdentifier(VMSysEmojiHeaderCellView::kIdentifier);
        }
        // A reused header still carries its former section's title, so the title is set on both
        // paths before the redraw.
        header->setCellHeaderString(*title);
        header->updateUI();
        return header;
    }
    auto entries = sysEmojiRowsEntries(node);
    if (!entries)
        return nullptr;
    auto grid = std::dynamic_pointer_cast<VMSysEmojiCellView>(outline.makeViewWithIdentifier(VMSysEmojiCellView::kIdentifier, this));
    if (!grid) {
        grid = VMSysEmojiCellView::create(ui::Rect(0, 0, kSysEmojiRowsHeaderWidth, kSysEmojiRowsGridHeight));
        grid->setIdentifier(VMSysEmojiCellView::kIdentifier);
    }
    grid->updateUI(entries);
    return grid;
}

// A grid row is as high as its lines of eight cells; the Custom section,
// the last one, keeps room below its pictures.
double VMSysEmojiMgr::heightOfRowByItem(ui::OutlineView&, const ui::OutlineItem& item)
{
    const ui::TreeNode* node = sysEmojiRowsNode(item);
    if (node && node->representedObject().string())
        return kHeaderRowHeight;
    auto entries = sysEmojiRowsEntries(node);
    if (!entries)
        return kSysEmojiRowsOtherHeight;
    // Adding 7 rounds the division up: 8 entries give 1 line, 9 give 2 and 17 give 3. An empty
    // section gives 0 lines, and the max below still keeps one line's height for it.
    const double lines = double((entries->entries.size() + 7) / 8);
    double height = std::max(kGridLineHeight, kGridLineHeight * lines);
    auto custom = m_emojiUnicodeData && !m_emojiUnicodeData->categoryArray().empty()
        ? m_emojiUnicodeData->getEmojiArrayByCategory(m_emojiUnicodeData->categoryArray().back())
        : nullptr;
    // The arrays are compared by pointer, so the extra room depends on the tree holding the very
    // array that the emoji data returns for its last category. The first entry must also contain
    // the picture prefix.
    if (entries == custom && !entries->entries.empty() && entries->entries.front().find("vm_emoji_") != std::string::npos)
        height += kCustomRowExtra;
    return height;
}

// Tag 300 names the favourites, 301 to 309 the categories in display order.
std::optional<std::string> VMSysEmojiMgr::sectionTitleOfTag(long tag) const
{
    if (tag == VMEmojiOneToolbarView::kFirstTag)
        return VPBundleHelper::localizedString("LN_Emoji_Cagegory_Frequently_Label_23623");
    // Tag 301 gives index 0 and tag 309 gives index 8. A tag below 300 gives a negative index,
    // which has to be refused before the cast to size_t.
    const long index = tag - VMEmojiOneToolbarView::kFirstTag - 1;
    if (!m_emojiUnicodeData || index < 0 || size_t(index) >= m_emojiUnicodeData->categoryArray().size())
        return std::nullopt;
    return m_emojiUnicodeData->categoryArray()[size_t(index)];
}

// Looks in the full tree even in search mode, and the first section with an equal title wins. The
// result is -1 without an outline, a tree or a match.
long VMSysEmojiMgr::headerRowOfTitle(const std::string& title) const
{
    auto outline = emojiOutlineView();
    if (!outline || !m_outlineNodes)
        return -1;
    for (const auto& node : m_outlineNodes->childNodes())
        if (const std::string* text = node->representedObject().string(); text && *text == title)
            return outline->rowForItem(node);
    return -1;
}

std::optional<long> VMSysEmojiMgr::toolbarTagOfRow(long row) const
{
    auto outline = emojiOutlineView();
    if (!outline || row < 0 || row >= outline->numberOfRows())
        return std::nullopt;
    auto item = outline->itemAtRow(row);
    auto* node = sysEmojiRowsNode(item);
    // A grid row has no title of its own, so its parent, the section header, answers for it.
    if (node && !node->representedObject().string())
        node = node->parentNode().get();
    const std::string* title = node ? node->representedObject().string() : nullptr;
    if (!title)
        return std::nullopt;
    // Goes back from title to tag by trying the tags in turn, so sectionTitleOfTag stays the one
    // place that defines the mapping. A tag beyond the categories yields nullopt, which never
    // equals a title.
    for (long tag = VMEmojiOneToolbarView::kFirstTag; tag <= VMEmojiOneToolbarView::kLastTag; ++tag)
        if (sectionTitleOfTag(tag) == *title)
            return tag;
    return std::nullopt;
}
