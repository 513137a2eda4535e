#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"
#include "base/Subscriptions.h"
#include "ui/OutlineView.h"
#include "ui/TreeNode.h"

class VMEmojiUnicodeData;
class VMEmojiEntryArray;
class VMEmojiView;
class VMOutlineView;

// The emoji picker's page of system emoji: the built-in table in sections
// (the favourites first, then the categories that have an entry), a search
// over every category, the picks that go into the chat's input box and to
// the front of the favourites, and the skin tone saved for the next start.
// The chat pane also asks it whether the colour emoji font draws a string.
class VMSysEmojiMgr : public base::Object, public ui::OutlineViewDataSource, public ui::OutlineViewDelegate {
public:
    static constexpr double kHeaderRowHeight = 16;
    static constexpr double kGridLineHeight = 34;
    static constexpr double kCustomRowExtra = 83;
    static constexpr size_t kMaxFavorites = 16;

    // Builds everything (initComponents).
    static std::shared_ptr<VMSysEmojiMgr> create();
    ~VMSysEmojiMgr() override;

    // The page view, made on the first call with that frame.
    std::shared_ptr<VMEmojiView> getUnicodeEmojiView(const ui::Rect& frame);
    void reloadSysEmojiData();
    void reloadSearchEmojiData();
    // Leaves the search and scrolls the category list to its top.
    void resetEmojiView();
    void makeSearchFiledFirstResponder();
    void onSearch(const std::string& text);
    // Scrolls the category list to the section the category bar's tag names;
    // nothing when that section is missing.
    void onTagSelected(long tag);
    void clickedItem(const std::string& entry);
    void addFavorite(const std::string& entry);
    void skinToneChanged();
    // NO without the table or for an empty string; else whether the colour
    // emoji font has a glyph for every character of the string.
    virtual bool isInEmojiFont(const std::string& text);

    std::shared_ptr<VMOutlineView> emojiOutlineView() const;
    std::shared_ptr<VMOutlineView> searchOutlineView() const;
    std::shared_ptr<VMEmojiUnicodeData> emojiUnicodeData() const { return m_emojiUnicodeData; }
    bool isSearchMode() const { return m_isSearchMode; }
    std::shared_ptr<VMEmojiEntryArray> searchResults() const { return m_searchMutableArray; }
    // The category bar's tag of the section a row of the category list
    // belongs to (found by the section's title); nullopt outside the rows.
    std::optional<long> toolbarTagOfRow(long row) const;
    void cleanUp();

    long numberOfChildrenOfItem(ui::OutlineView& outline, const ui::OutlineItem& item) override;
    ui::OutlineItem child(ui::OutlineView& outline, long index, const ui::OutlineItem& item) override;
    bool isItemExpandable(ui::OutlineView& outline, const ui::OutlineItem& item) override;
    bool isGroupItem(ui::OutlineView& outline, const ui::OutlineItem& item) override;
    ui::ViewRef viewForTableColumn(ui::OutlineView& outline, ui::TableColumn* column, const ui::OutlineItem& item) override;
    double heightOfRowByItem(ui::OutlineView& outline, const ui::OutlineItem& item) override;
    bool shouldSelectItem(ui::OutlineView&, const ui::OutlineItem&) override { return true; }
    bool shouldCollapseItem(ui::OutlineView&, const ui::OutlineItem&) override { return false; }

protected:
    VMSysEmojiMgr() = default;

private:
    void initComponents();
    void buildCategoryTree();
    void leaveSearchMode();
    const std::vector<ui::TreeNodeRef>& topChildren() const;
    std::optional<std::string> sectionTitleOfTag(long tag) const;
    long headerRowOfTitle(const std::string& title) const;
    void updateFavoritesRow(const ui::TreeNodeRef& favoritesNode);
    static void reloadOutline(const std::shared_ptr<VMOutlineView>& outline);

    ui::TreeNodeRef m_outlineNodes;
    ui::TreeNodeRef m_searchNodes;
    std::shared_ptr<VMEmojiUnicodeData> m_emojiUnicodeData;
    std::shared_ptr<VMEmojiView> m_emojiView;
    bool m_isSearchMode { false };
    std::shared_ptr<VMEmojiEntryArray> m_searchMutableArray;
    base::Subscriptions m_subscriptions;
};
