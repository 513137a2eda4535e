#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Date.h"
#include "base/Object.h"

class VMCollectionView;
class VMCustomEmojiItemData;
class VMStickerInfo;

// The user's custom emoji behind the picker's custom page: records ordered
// by the date their sticker was made, handed to the grid on a later pass of
// the main queue. The custom-emoji manager fills and empties it; an edit
// batch (beginEdit ... endEdit) turns any number of changes into one reload.
class VMCutomEmojiDataSrcMgr : public base::Object {
public:
    using Records = std::vector<std::shared_ptr<VMCustomEmojiItemData>>;

    static std::shared_ptr<VMCutomEmojiDataSrcMgr> create();
    ~VMCutomEmojiDataSrcMgr() override;

    // Not retained.
    void attach2GridView(const std::shared_ptr<VMCollectionView>& grid) { m_gridViewId = grid; }
    uint64_t itemDataCount() const { return m_emojiItemArray.size(); }
    bool isNeedScrollToEnd() const { return m_isNeedScrollToEnd; }
    void setIsNeedScrollToEnd(bool scroll) { m_isNeedScrollToEnd = scroll; }
    bool isImmediateReload() const { return m_isImmediateReload; }

    void beginEdit();
    void endEdit();
    void removeAllItems();
    // Whether a record of the sticker's file id is listed; NO for nil or an empty id.
    bool isHasExisted(const std::shared_ptr<VMStickerInfo>& sticker) const;
    std::shared_ptr<VMCustomEmojiItemData> gridItemByStickerFileId(const std::string& fileId) const;
    // Adds the sticker with the picture and date of its chat file, when it has one.
    void addCustomEmoji(const std::shared_ptr<VMStickerInfo>& sticker);
    // Adds a record of the picture file unless the file is missing or the
    // sticker is listed already; nil date: now.
    void addCustomEmoji(const std::optional<std::string>& path, const std::shared_ptr<VMStickerInfo>& sticker,
                        std::optional<base::Date> date);
    // Removes the records given (by identity) unless more are given than held.
    void removeMultiCustomEmoji(const Records& records);
    // The records, sorted oldest first.
    const Records& emojiItmeDataArray();
    void gridViewReloadAllItems();
    void cleanUp();

protected:
    VMCutomEmojiDataSrcMgr() = default;

private:
    std::shared_ptr<VMCustomEmojiItemData> recordFor(const std::shared_ptr<VMStickerInfo>& sticker) const;

    Records m_emojiItemArray;
    std::weak_ptr<VMCollectionView> m_gridViewId;
    bool m_isImmediateReload { true };
    bool m_isNeedScrollToEnd { false };
};
