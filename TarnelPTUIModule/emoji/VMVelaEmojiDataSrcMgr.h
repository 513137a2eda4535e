#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"

class VMCollectionView;
class VMCustomEmojiItemData;

// The product's twenty emoji as records of the picker's product page: each
// a custom-emoji record whose file id is its number padded to four
// characters ("   0" ... "  19"), without a date.
class VMVelaEmojiDataSrcMgr : public base::Object {
public:
    static std::shared_ptr<VMVelaEmojiDataSrcMgr> create();
    ~VMVelaEmojiDataSrcMgr() override;

    // Not retained.
    void attach2GridView(const std::shared_ptr<VMCollectionView>& grid) { m_gridViewId = grid; }
    void gridViewReloadAllItems();
    // The first record whose key equals the text, ignoring case.
    std::shared_ptr<VMCustomEmojiItemData> gridItemByKeyString(const std::string& key) const;
    const std::vector<std::shared_ptr<VMCustomEmojiItemData>>& emojiArray() const { return m_emojiArray; }
    void cleanUp();

protected:
    VMVelaEmojiDataSrcMgr() = default;

private:
    void buildRecords();

    std::vector<std::shared_ptr<VMCustomEmojiItemData>> m_emojiArray;
    std::weak_ptr<VMCollectionView> m_gridViewId;
};
