#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Value.h"
#include "ui/CollectionView.h"
#include "ui/TrackingArea.h"

class VMCollectionView;
class VMEmojiItemData;
class VMGridViewItem;

// What a picture grid tells its owner; every operation may be left out.
class VMGridViewDelegate {
public:
    virtual ~VMGridViewDelegate() = default;
    virtual void gridViewItemCountChanged(VMCollectionView& /*grid*/, uint64_t /*count*/, uint64_t /*section*/) { }
    // The index of the item toggled, or 0 after every selection was cleared.
    virtual void gridViewSelectedChanged(VMCollectionView& /*grid*/, uint64_t /*index*/, uint64_t /*section*/) { }
    virtual void gridViewDidClickItemAtIndex(VMCollectionView& /*grid*/, uint64_t /*index*/, const std::string& /*itemString*/,
                                             const std::shared_ptr<VMEmojiItemData>& /*itemData*/, uint64_t /*section*/) { }
};

// The grid of the emoji picker's pages: the collection view with the item
// under the pointer highlighted, an optional toggle selection, and clicks
// that it reports to its grid delegate. Its content is picker records
// (VMEmojiItemData); each gets a VMCollectionViewItem.
class VMCollectionView : public ui::CollectionView, public VMGridViewDelegate {
public:
    using Records = std::vector<std::shared_ptr<VMEmojiItemData>>;

    static constexpr uint64_t kNotFound = UINT64_MAX;
    // A GIF's cell is bigger than an emoji's.
    static inline const ui::Rect kGifItemBounds { 0, 0, 144, 114 };

    static std::shared_ptr<VMCollectionView> create(const ui::Rect& frame = {});
    ~VMCollectionView() override;

    // Nil does nothing; else the content becomes the records, the delegate
    // hears the new count and the hover is reset.
    void reloadContent(const std::optional<Records>& items);
    uint64_t gridItemCount() const { return content().size(); }
    // The first custom-emoji record of the file id; nil when none.
    std::shared_ptr<VMEmojiItemData> gridItemDataByFileId(const std::string& fileId) const;
    Records selectedItems() const;
    void deSelectAllItems();
    void resetHoverStatus();
    void scrollToEnd();
    // The item under a point of the window; kNotFound when none.
    uint64_t indexForItemAtLocation(ui::Point locationInWindow) const;
    ui::CollectionViewItemRef newItemForRepresentedObject(const base::Value& object) override;
    void cleanUp();

    void mouseMoved(const ui::Event& event) override;
    void mouseDown(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void updateTrackingAreas() override;
    void createTrackingArea();
    void destroyTrackingArea();
    void viewWillMoveToWindow(ui::Window* newWindow) override;
    void viewDidMoveToWindow() override;
    bool canBecomeKeyView() override { return true; }
    bool acceptsFirstResponder() override { return true; }

    // Passed on to the grid delegate.
    void gridViewItemCountChanged(VMCollectionView& grid, uint64_t count, uint64_t section) override;
    void gridViewSelectedChanged(VMCollectionView& grid, uint64_t index, uint64_t section) override;
    void gridViewDidClickItemAtIndex(VMCollectionView& grid, uint64_t index, const std::string& itemString,
                                     const std::shared_ptr<VMEmojiItemData>& itemData, uint64_t section) override;

    // Retained, as the picker and its grids let go of each other in cleanUp.
    const std::shared_ptr<VMGridViewDelegate>& gridDelegate() const { return m_gridDelegate; }
    void setGridDelegate(std::shared_ptr<VMGridViewDelegate> delegate) { m_gridDelegate = std::move(delegate); }
    bool isAllowSelected() const { return m_isAllowSelected; }
    void setIsAllowSelected(bool allow) { m_isAllowSelected = allow; }
    uint64_t lastHoveredIndex() const { return m_lastHoveredIndex; }
    const ui::TrackingAreaRef& area() const { return m_area; }

protected:
    explicit VMCollectionView(const ui::Rect& frame) : ui::CollectionView(frame) { }

private:
    VMGridViewItem* cellAt(uint64_t index) const;
    std::shared_ptr<VMEmojiItemData> dataAt(uint64_t index) const;
    void toggleSelection(uint64_t index);
    void reportClick(uint64_t index);

    std::shared_ptr<VMGridViewDelegate> m_gridDelegate;
    ui::TrackingAreaRef m_area;
    uint64_t m_lastHoveredIndex { kNotFound };
    bool m_isAllowSelected { false };
};
