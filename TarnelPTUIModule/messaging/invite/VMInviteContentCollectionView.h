#pragma once

#include <cstdint>
#include <memory>

#include "messaging/invite/VMInviteContentCollectionViewItem.h"
#include "ui/CollectionView.h"

// The invite view's grid of contact cards: each card is made with the grid's
// type, told who its delegate is and whether it starts selected.
class VMInviteContentCollectionView : public ui::CollectionView {
public:
    static std::shared_ptr<VMInviteContentCollectionView> create(const ui::Rect& frame);

    // 0 wide cards, 1 narrow cards.
    uint32_t type() const { return m_type; }
    void setType(uint32_t type) { m_type = type; }
    // Not retained.
    std::shared_ptr<VMInviteContentCollectionViewItemDelegate> itemDelegate() const { return m_itemDelegate.lock(); }
    void setItemDelegate(const std::shared_ptr<VMInviteContentCollectionViewItemDelegate>& delegate)
    {
        m_itemDelegate = delegate;
    }

    ui::CollectionViewItemRef newItemForRepresentedObject(const base::Value& object) override;
    // Deselects the card of the first entry with the same identifier.
    void deselectObject(const base::Value& entry);
    // The card at the index, as a contact card; null past the end.
    std::shared_ptr<VMInviteContentCollectionViewItem> cardAtIndex(long index) const;

protected:
    explicit VMInviteContentCollectionView(const ui::Rect& frame)
        : ui::CollectionView(frame)
    {
    }

private:
    uint32_t m_type { 0 };
    std::weak_ptr<VMInviteContentCollectionViewItemDelegate> m_itemDelegate;
};
