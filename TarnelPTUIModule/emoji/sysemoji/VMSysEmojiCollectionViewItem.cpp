/*
 * Connects one grid entry with the view that draws it. The constructor installs a fresh item view,
 * and setRepresentedObject resolves the entry at the current skin tone and passes the result on.
 */
#include "emoji/sysemoji/VMSysEmojiCollectionViewItem.h"

#include "emoji/unicode/EmojiEntry.h"
#include "emoji/unicode/VMEmojiUnicodeData.h"

std::shared_ptr<VMSysEmojiCollectionViewItem> VMSysEmojiCollectionViewItem::create()
{
    return std::shared_ptr<VMSysEmojiCollectionViewItem>(new VMSysEmojiCollectionViewItem());
}

VMSysEmojiCollectionViewItem::VMSysEmojiCollectionViewItem()
    : ui::CollectionViewItem(nullptr)
{
    setItemView(VMSysEmojiItemView::create());
}

VMSysEmojiCollectionViewItem::~VMSysEmojiCollectionViewItem() { setItemView(nullptr); }

// Replaces the cell's view: the old one is detached and emptied before the new one is stored and
// given to the base class. Null just removes the view, as the destructor does.
void VMSysEmojiCollectionViewItem::setItemView(std::shared_ptr<VMSysEmojiItemView> view)
{
    if (m_itemView) {
        m_itemView->removeFromSuperview();
        m_itemView->cleanUp();
    }
    m_itemView = std::move(view);
    setView(m_itemView);
}

void VMSysEmojiCollectionViewItem::setRepresentedObject(base::Value object)
{
    // Stored first, because the entry is then read back through representedObject.
    ui::CollectionViewItem::setRepresentedObject(object);
    const std::string* entry = representedObject().string();
    if (!entry || entry->empty() || !m_itemView)
        return;
    if (auto variant = emoji_entry::variant(*entry, VMEmojiUnicodeData::currentSkinTone())) {
        m_itemView->setToolTip(variant->shortName);
        m_itemView->setEmojiUnicodeString(variant->value);
    }
}
