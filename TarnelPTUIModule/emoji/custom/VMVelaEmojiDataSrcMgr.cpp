/*
 * Supplies the grid with the built-in emoji. The records are built once, in create(), from the
 * built-in table, each with a made-up sticker whose file id is the padded table index. A reload
 * hands the grid the whole list, and a record can be found again by its key string.
 */
#include "emoji/VMVelaEmojiDataSrcMgr.h"

#include <cstdio>
#include <strings.h>

#include "VCommonUI/VPBundleHelper.h"
#include "chatlists/VMCollectionView.h"
#include "core/VMGridViewItemProperty.h"
#include "emoji/BuiltInEmoji.h"
#include "emoji/VMEmojiItemData.h"
#include "emoji/VMStickerInfo.h"

std::shared_ptr<VMVelaEmojiDataSrcMgr> VMVelaEmojiDataSrcMgr::create()
{
    auto manager = std::shared_ptr<VMVelaEmojiDataSrcMgr>(new VMVelaEmojiDataSrcMgr());
    manager->buildRecords();
    return manager;
}

VMVelaEmojiDataSrcMgr::~VMVelaEmojiDataSrcMgr() { cleanUp(); }

namespace {

// The number right-aligned in four characters.
std::string paddedNumber(int number)
{
    char text[16] = {};
    // The width is a minimum: 7 becomes "   7", while 12345 keeps its five digits. The leading
    // spaces become part of the file id and so of the key string.
    std::snprintf(text, sizeof text, "%4d", number);
    return text;
}

std::shared_ptr<VMGridViewItemProperty> sharedDefaultLook()
{
    VMGridViewItemProperty* look = VMGridViewItemProperty::defaultProperty();
    // shared_from_this joins the look's existing ownership; a new shared pointer made from the raw
    // one would delete it a second time. With no look the record gets null, and the cell falls
    // back to the shared hovered look.
    return look ? std::static_pointer_cast<VMGridViewItemProperty>(look->shared_from_this()) : nullptr;
}

} // namespace

void VMVelaEmojiDataSrcMgr::buildRecords()
{
    for (const built_in_emoji::Entry& entry : built_in_emoji::table()) {
        auto record = VMCustomEmojiItemData::create();
        record->setStickerInfo(VMStickerInfo::initWithStickerFileId(paddedNumber(entry.index)));
        record->setHoverProperty(sharedDefaultLook());
        record->setItemImage(VPBundleHelper::getImageByName(entry.image));
        record->setTooltip(std::string(entry.shortName));
        record->setContentInsetX(4.0);
        record->setContentInsetY(0.0);
        record->setItemInset({ 6.0, 10.0 });
        m_emojiArray.push_back(std::move(record));
    }
}

void VMVelaEmojiDataSrcMgr::gridViewReloadAllItems()
{
    auto grid = m_gridViewId.lock();
    if (!grid)
        return;
    // A separate vector is filled for the grid, so moving it away leaves m_emojiArray whole.
    std::vector<base::Value> content(m_emojiArray.begin(), m_emojiArray.end());
    grid->setContent(std::move(content));
}

std::shared_ptr<VMCustomEmojiItemData> VMVelaEmojiDataSrcMgr::gridItemByKeyString(const std::string& key) const
{
    for (const auto& record : m_emojiArray)
        if (strcasecmp(record->keyString().c_str(), key.c_str()) == 0)
            return record;
    return nullptr;
}

void VMVelaEmojiDataSrcMgr::cleanUp()
{
    // With the grid let go, a later gridViewReloadAllItems does nothing instead of showing an
    // empty list.
    m_gridViewId.reset();
    m_emojiArray.clear();
}
