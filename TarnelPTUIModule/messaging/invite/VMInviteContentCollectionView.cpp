#include "messaging/invite/VMInviteContentCollectionView.h"

#include "messaging/invite/InviteEntry.h"

std::shared_ptr<VMInviteContentCollectionView> VMInviteContentCollectionView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMInviteContentCollectionView>(new VMInviteContentCollectionView(frame));
}

ui::CollectionViewItemRef VMInviteContentCollectionView::newItemForRepresentedObject(const base::Value& object)
{
    auto item = VMInviteContentCollectionViewItem::initWithRepresentedObject(object, m_type);
    auto delegate = itemDelegate();
    item->setDelegate(delegate);
    item->setSelected(delegate && delegate->collectionViewItemIsSelectedWhenCreated(*item));
    return item;
}

std::shared_ptr<VMInviteContentCollectionViewItem> VMInviteContentCollectionView::cardAtIndex(long index) const
{
    return std::dynamic_pointer_cast<VMInviteContentCollectionViewItem>(itemAtIndex(index));
}

void VMInviteContentCollectionView::deselectObject(const base::Value& entry)
{
    const std::string wanted = invite_entry::identifierOf(entry);
    for (long i = 0; i < numberOfItems(); ++i) {
        auto card = cardAtIndex(i);
        if (card && card->identifier() == wanted) {
            card->setSelected(false);
            return;
        }
    }
}
