/*
 * Holds the system emoji panel's data and reacts to what the user does in it. The entry table is
 * arranged as two trees of titled sections, one by category and one for search results, which feed
 * the view's two outlines. A search fills the result array and shows the second page; an empty
 * text or a chosen category returns to the first. A click sends the emoji to the picker and moves
 * its entry to the front of the favourites. The trees share their arrays with the methods that
 * edit them, so edits show after a reload or a row update.
 */
#include "emoji/VMSysEmojiMgr.h"

#include <algorithm>

#include "VCommonUI/VPBundleHelper.h"
#include "base/UserDefaults.h"
#include "emoji/VMChatEmojiWindowController.h"
#include "emoji/SharedEmojiPicker.h"
#include "emoji/sysemoji/VMEmojiView.h"
#include "emoji/sysemoji/VMSysEmojiCellViews.h"
#include "emoji/unicode/EmojiEntry.h"
#include "emoji/unicode/VMEmojiUnicodeData.h"
#include "ui/ClipView.h"

namespace {

// The localized text of this key is also how addFavorite recognises the favourites' header, so
// building and finding the section must use the same key.
constexpr const char* kSysEmojiFrequentKey = "LN_Emoji_Cagegory_Frequently_Label_23623";

// A section is a header node holding the title, with one child holding the whole entry array.
// Expanded, it takes two rows: the header and a single grid row.
ui::TreeNodeRef sysEmojiSection(const std::string& title, const std::shared_ptr<VMEmojiEntryArray>& entries)
{
    auto header = ui::TreeNode::treeNodeWithRepresentedObject(base::Value(title));
    header->appendChild(ui::TreeNode::treeNodeWithRepresentedObject(base::Value(std::static_pointer_cast<base::Object>(entries))));
    return header;
}

} // namespace

std::shared_ptr<VMSysEmojiMgr> VMSysEmojiMgr::create()
{
    std::shared_ptr<VMSysEmojiMgr> manager(new VMSysEmojiMgr());
    // Done after construction, because initComponents takes a shared pointer to the manager and
    // none exists while the constructor runs.
    manager->initComponents();
    return manager;
}

VMSysEmojiMgr::~VMSysEmojiMgr() { cleanUp(); }

void VMSysEmojiMgr::initComponents()
{
    auto* defaults = base::UserDefaults::standardUserDefaults();
    // The saved tone is set before the observer is registered, so restoring it does not run
    // skinToneChanged. Without user defaults the tone is 0.
    VMEmojiUnicodeData::setCurrentSkinTone(uint64_t(defaults ? defaults->integerForKey(VMEmojiUnicodeData::kSkinToneKey) : 0));
    // The callback is kept in the manager's own subscriptions; a strong pointer in it would keep
    // the manager alive for good.
    std::weak_ptr<VMSysEmojiMgr> weak = self<VMSysEmojiMgr>();
    m_subscriptions.observe(VMEmojiUnicodeData::kSkinToneChangedNotification, nullptr, [weak](const base::Notification&) {
        if (auto manager = weak.lock())
            manager->skinToneChanged();
    });
    m_emojiUnicodeData = VMEmojiUnicodeData::create();
    m_searchMutableArray = std::make_shared<VMEmojiEntryArray>();
    buildCategoryTree();
    m_searchNodes = ui::TreeNode::treeNodeWithRepresentedObject(base::Value(std::string("SearchRoot")));
    // The tree keeps this very array, so onSearch has to clear and refill it rather than put a new
    // one in its place.
    m_searchNodes->appendChild(sysEmojiSection(VPBundleHelper::localizedString("LN_Emoji_Search_Result_Label_23623"), m_searchMutableArray));
}

// The favourites first (the table supplies a default one), then every
// category that kept an entry.
void VMSysEmojiMgr::buildCategoryTree()
{
    m_outlineNodes = ui::TreeNode::treeNodeWithRepresentedObject(base::Value(std::string("Root")));
    auto favorites = m_emojiUnicodeData->getFrequentMutableArray();
    if (favorites && !favorites->entries.empty())
        m_outlineNodes->appendChild(sysEmojiSection(VPBundleHelper::localizedString(kSysEmojiFrequentKey), favorites));
    for (const std::string& category : m_emojiUnicodeData->categoryArray()) {
        auto entries = m_emojiUnicodeData->getEmojiArrayByCategory(category);
        if (entries && !entries->entries.empty())
            m_outlineNodes->appendChild(sysEmojiSection(category, entries));
    }
}

std::shared_ptr<VMEmojiView> VMSysEmojiMgr::getUnicodeEmojiView(const ui::Rect& frame)
{
    // The view is made once; later calls return it and ignore their frame.
    if (m_emojiView)
        return m_emojiView;
    m_emojiView = VMEmojiView::create(frame);
    m_emojiView->setEmojiMgr(self<VMSysEmojiMgr>());
    for (const auto& outline : { m_emojiView->emojiOutlineView(), m_emojiView->searchOutlineView() }) {
        // Both outlines get their data source and delegate before the reloads below, which read
        // the rows through them.
        outline->setDataSource(std::static_pointer_cast<ui::OutlineViewDataSource>(self<VMSysEmojiMgr>()));
        outline->setDelegate(std::static_pointer_cast<ui::OutlineViewDelegate>(self<VMSysEmojiMgr>()));
    }
    reloadSysEmojiData();
    reloadSearchEmojiData();
    return m_emojiView;
}

std::shared_ptr<VMOutlineView> VMSysEmojiMgr::emojiOutlineView() const { return m_emojiView ? m_emojiView->emojiOutlineView() : nullptr; }

std::shared_ptr<VMOutlineView> VMSysEmojiMgr::searchOutlineView() const { return m_emojiView ? m_emojiView->searchOutlineView() : nullptr; }

// Reloads and then expands every section, since the grids are children of the headers and would
// not show in a collapsed one.
void VMSysEmojiMgr::reloadOutline(const std::shared_ptr<VMOutlineView>& outline)
{
    if (!outline)
        return;
    outline->reloadData();
    for (long index = 0; index < outline->numberOfChildrenOfItem(nullptr); ++index)
        outline->expandItem(outline->child(index, nullptr));
}

void VMSysEmojiMgr::reloadSysEmojiData()
{
    if (!m_emojiView)
        return;
    reloadOutline(m_emojiView->emojiOutlineView());
    m_emojiView->setNeedsDisplay(true);
}

void VMSysEmojiMgr::reloadSearchEmojiData()
{
    if (m_emojiView)
        reloadOutline(m_emojiView->searchOutlineView());
}

void VMSysEmojiMgr::leaveSearchMode()
{
    if (!m_emojiView || !m_isSearchMode)
        return;
    m_emojiView->resetSearchField();
    m_isSearchMode = false;
    // A favourites section created during a search was put in the tree but not in the outline, so
    // the list is reloaded on the way back.
    reloadSysEmojiData();
    m_emojiView->switchToTabViewByIndex(0);
    m_emojiView->setNeedsDisplay(true);
}

void VMSysEmojiMgr::resetEmojiView()
{
    if (!m_emojiView)
        return;
    // Emptied here as well, because leaveSearchMode returns early when no search is active and
    // would leave the field untouched.
    m_emojiView->resetSearchField();
    leaveSearchMode();
    if (auto scrollView = m_emojiView->emojiScrollView())
        scrollView->contentView()->scrollToPoint(ui::Point(0, 0));
    // With the sections expanded, row 0 is the first header and row 1 its grid.
    m_emojiView->emojiOutlineView()->resetHoverStatusByRow(1);
    m_emojiView->resetEmojiToolbar();
}

void VMSysEmojiMgr::makeSearchFiledFirstResponder()
{
    if (m_emojiView)
        m_emojiView->makeSearchFiledFirstResponder();
}

// A literal, case-sensitive match anywhere in the entry: short names, tone
// names and the emoji themselves all match. The favourites are not searched.
void VMSysEmojiMgr::onSearch(const std::string& text)
{
    // Clearing the search text brings back the category list, scrolled to the top.
    if (text.empty()) {
        resetEmojiView();
        return;
    }
    m_searchMutableArray->entries.clear();
    for (const std::string& category : m_emojiUnicodeData->categoryArray())
        if (auto entries = m_emojiUnicodeData->getEmojiArrayByCategory(category))
            for (const std::string& entry : entries->entries)
                if (entry.find(text) != std::string::npos)
                    m_searchMutableArray->entries.push_back(entry);
    m_isSearchMode = true;
    reloadSearchEmojiData();
    if (m_emojiView) {
        m_emojiView->switchToTabViewByIndex(1);
        m_emojiView->resetEmojiToolbar();
    }
}

void VMSysEmojiMgr::onTagSelected(long tag)
{
    if (!m_emojiView)
        return;
    // Leaves the search first, so that the row below is looked up in the reloaded category list.
    leaveSearchMode();
    const auto title = sectionTitleOfTag(tag);
    // A tag without a title gives -1, and the check below then leaves the scroll position alone.
    const long row = title ? headerRowOfTitle(*title) : -1;
    auto outline = m_emojiView->emojiOutlineView();
    if (row < 0 || row >= outline->numberOfRows())
        return;
    auto scrollView = m_emojiView->emojiScrollView();
    // Scrolls one point past the header's top edge: a header starting at y = 340 gives a position
    // of 341.
    scrollView->contentView()->scrollToPoint(ui::Point(0, outline->rectOfRow(row).minY() + 1));
    // The clip view was moved directly, so the scroll view is told to bring its scrollers in line.
    scrollView->reflectScrolledClipView(*scrollView->contentView());
}

void VMSysEmojiMgr::clickedItem(const std::string& entry)
{
    if (entry.empty())
        return;
    // Entries come back from the settings file: one without an emoji ("=")
    // has nothing to insert and does not become a favourite.
    const auto variant = emoji_entry::variant(entry, VMEmojiUnicodeData::currentSkinTone());
    if (!variant || variant->value.empty())
        return;
    if (auto picker = emoji_picker::sharedPicker())
        picker->clickedUnicodeEmojiItem(variant->value);
    // The entry is stored, not the variant that was inserted, so the favourite follows a later
    // change of skin tone. This happens even when there is no picker.
    addFavorite(entry);
}

// Moves the entry to the front of the favourites, creating their section if the tree has none. The
// entry must not refer to an element of the favourites list, because the erase below would change
// it before it is inserted again.
void VMSysEmojiMgr::addFavorite(const std::string& entry)
{
    if (entry.empty() || !m_emojiUnicodeData)
        return;
    auto favorites = m_emojiUnicodeData->getFrequentMutableArray();
    const std::string title = VPBundleHelper::localizedString(kSysEmojiFrequentKey);
    ui::TreeNodeRef header;
    for (const auto& node : m_outlineNodes->childNodes())
        if (const std::string* text = node->representedObject().string(); text && *text == title)
            header = node;
    const bool isNew = !header;
    if (isNew) {
        header = sysEmojiSection(title, favorites);
        // The tree is changed before the outline is told of a new row, so that both agree when it
        // asks for the item at index 0.
        m_outlineNodes->insertChild(header, 0);
    }
    // Removing the entry before inserting it keeps it unique: clicking C in A, B, C gives C, A, B.
    std::erase(favorites->entries, entry);
    favorites->entries.insert(favorites->entries.begin(), entry);
    // One call adds at most one entry, so dropping the last one is enough to keep a list that was
    // within the limit there.
    if (favorites->entries.size() > kMaxFavorites)
        favorites->entries.pop_back();
    auto outline = emojiOutlineView();
    if (outline && isNew && !m_isSearchMode) {
        outline->insertItemsAtIndexes(ui::IndexSet { 0 }, nullptr, ui::TableViewAnimation::Fade);
        // The inserted header starts collapsed, and its grid shows once it is expanded.
        outline->expandItem(header);
    } else if (outline && header->count() > 0) {
        // Also reached for a new section during a search; the outline has no row for it yet, so
        // nothing is updated until the reload in leaveSearchMode.
        updateFavoritesRow(header->childAt(0));
    }
    m_emojiUnicodeData->scheduleSaveFavoriteEmojiList();
}

// The favourites' grid shows the changed list and the outline measures the
// row again (a ninth favourite starts a second line of cells).
void VMSysEmojiMgr::updateFavoritesRow(const ui::TreeNodeRef& favoritesNode)
{
    // Used without a test: addFavorite calls this after checking that there is an outline.
    auto outline = emojiOutlineView();
    const long row = outline->rowForItem(favoritesNode);
    if (row < 0)
        return;
    if (auto grid = std::dynamic_pointer_cast<VMSysEmojiCellView>(outline->viewAtColumn(0, row, false))) {
        grid->updateUI(m_emojiUnicodeData->getFrequentMutableArray());
        outline->noteHeightOfRowsWithIndexesChanged(ui::IndexSet { row });
    }
}

void VMSysEmojiMgr::skinToneChanged()
{
    // Reloading is enough to change the cells, because each one picks its variant at the current
    // tone when it gets its entry.
    reloadSysEmojiData();
    reloadSearchEmojiData();
    if (auto* defaults = base::UserDefaults::standardUserDefaults()) {
        // Saved under the key that initComponents reads at the next start.
        defaults->setInteger(int64_t(VMEmojiUnicodeData::currentSkinTone()), VMEmojiUnicodeData::kSkinToneKey);
        defaults->synchronize();
    }
}

bool VMSysEmojiMgr::isInEmojiFont(const std::string& text)
{
    // False for an empty text and after cleanUp has dropped the table.
    return m_emojiUnicodeData && !text.empty() && m_emojiUnicodeData->isInEmojiFont(text);
}

// Releases everything the manager built. The destructor runs it again after an explicit call and
// then finds the table and the view already null.
void VMSysEmojiMgr::cleanUp()
{
    // Cancelled first, so that no change of tone arrives while the data and the view are being
    // taken apart.
    m_subscriptions.cancelAll();
    if (m_emojiUnicodeData) {
        m_emojiUnicodeData->cleanUp();
        m_emojiUnicodeData.reset();
    }
    m_outlineNodes.reset();
    m_searchNodes.reset();
    if (m_emojiView) {
        m_emojiView->removeFromSuperview();
        m_emojiView->cleanUp();
        m_emojiView.reset();
    }
    m_searchMutableArray.reset();
}
