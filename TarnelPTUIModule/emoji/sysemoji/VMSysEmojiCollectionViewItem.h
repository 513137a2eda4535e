#pragma once

#include <memory>

#include "emoji/sysemoji/VMSysEmojiItemView.h"
#include "ui/CollectionView.h"

// One cell's item of the system emoji grid: turns its entry into what the
// cell shows at the current skin tone (the emoji, or the product picture's
// name) and the short name the cell gives as tooltip.
class VMSysEmojiCollectionViewItem : public ui::CollectionViewItem {
public:
    static std::shared_ptr<VMSysEmojiCollectionViewItem> create();
    ~VMSysEmojiCollectionViewItem() override;

    // A non-empty entry that yields a variant sets the cell; anything else
    // leaves the cell as it was.
    void setRepresentedObject(base::Value object);
    std::shared_ptr<VMSysEmojiItemView> itemView() const { return m_itemView; }
    void setItemView(std::shared_ptr<VMSysEmojiItemView> view);

protected:
    VMSysEmojiCollectionViewItem();

private:
    std::shared_ptr<VMSysEmojiItemView> m_itemView;
};
