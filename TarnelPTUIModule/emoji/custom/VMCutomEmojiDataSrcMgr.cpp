/*
 * Keeps the custom emoji records of one grid and hands them to it after an edit. Adding a sticker
 * checks its file on disk, fills a reused or new record and appends it; adding, removing and
 * clearing all end in gridViewReloadAllItems. Between beginEdit and endEdit those reload requests
 * are dropped, so a batch of edits costs a single reload. The list is sorted by date when a reload
 * is queued, and the queued block reads the list again when it runs.
 */
#include "emoji/VMCutomEmojiDataSrcMgr.h"

#include <algorithm>
#include <filesystem>
#include <strings.h>

#include "base/OperationQueue.h"
#include "chatlists/VMChatFileItem.h"
#include "chatlists/VMCollectionView.h"
#include "emoji/VMCustomEmojiMgr.h"
#include "emoji/VMEmojiItemData.h"
#include "emoji/VMStickerInfo.h"

std::shared_ptr<VMCutomEmojiDataSrcMgr> VMCutomEmojiDataSrcMgr::create()
{
    return std::shared_ptr<VMCutomEmojiDataSrcMgr>(new VMCutomEmojiDataSrcMgr());
}

VMCutomEmojiDataSrcMgr::~VMCutomEmojiDataSrcMgr() { cleanUp(); }

void VMCutomEmojiDataSrcMgr::cleanUp() { m_emojiItemArray.clear(); }

// The flag does not count: after two beginEdit calls the first endEdit already turns reloads on
// again.
void VMCutomEmojiDataSrcMgr::beginEdit() { m_isImmediateReload = false; }

void VMCutomEmojiDataSrcMgr::endEdit()
{
    // The flag must be set before the call, since gridViewReloadAllItems returns at once while it
    // is false.
    m_isImmediateReload = true;
    gridViewReloadAllItems();
}

void VMCutomEmojiDataSrcMgr::removeAllItems()
{
    m_emojiItemArray.clear();
    gridViewReloadAllItems();
}

bool VMCutomEmojiDataSrcMgr::isHasExisted(const std::shared_ptr<VMStickerInfo>& sticker) const
{
    // A record without a sticker answers with an empty id, so an empty id must not reach the
    // search, where it would match such a record.
    if (!sticker || sticker->fileId().empty())
        return false;
    return gridItemByStickerFileId(sticker->fileId()) != nullptr;
}

std::shared_ptr<VMCustomEmojiItemData> VMCutomEmojiDataSrcMgr::gridItemByStickerFileId(const std::string& fileId) const
{
    for (const auto& record : m_emojiItemArray)
        if (record->stickerFiledId() == fileId)
            return record;
    return nullptr;
}

void VMCutomEmojiDataSrcMgr::addCustomEmoji(const std::shared_ptr<VMStickerInfo>& sticker)
{
    auto file = VMCustomEmojiMgr::fileItemByStickerInfo(sticker);
    if (file)
        addCustomEmoji(file->localPath(), sticker, base::Date::dateWithTimeIntervalSince1970(double(file->date())));
}

// The grid's own record of the sticker is used again, so that its cell keeps
// what it shows across the reload.
std::shared_ptr<VMCustomEmojiItemData> VMCutomEmojiDataSrcMgr::recordFor(const std::shared_ptr<VMStickerInfo>& sticker) const
{
    auto grid = m_gridViewId.lock();
    // A grid record of another kind fails the cast and counts as not found, so a new record is
    // made.
    auto shown = grid ? std::dynamic_pointer_cast<VMCustomEmojiItemData>(grid->gridItemDataByFileId(sticker->fileId())) : nullptr;
    return shown ? shown : VMCustomEmojiItemData::create();
}

namespace {

bool isGifPath(const std::string& path)
{
    // The extension comes with its dot: "a.GIF" gives ".GIF", and "GIF" is compared without regard
    // to case. The size test leaves out "" and a lone ".".
    const std::string extension = std::filesystem::path(path).extension().string();
    return extension.size() > 1 && strcasecmp(extension.c_str() + 1, "gif") == 0;
}

} // namespace

void VMCutomEmojiDataSrcMgr::addCustomEmoji(const std::optional<std::string>& path,
                                            const std::shared_ptr<VMStickerInfo>& sticker, std::optional<base::Date> date)
{
    // With an error code, a path that cannot be examined answers false instead of throwing.
    std::error_code error;
    if (!path || !sticker || !std::filesystem::is_regular_file(*path, error) || isHasExisted(sticker))
        return;
    auto record = recordFor(sticker);
    record->setStickerInfo(sticker);
    // Every record added here gets a date, which the sort relies on; without one given, the
    // present time is used.
    record->setItemDate(date ? *date : base::Date::now());
    record->setItemImage(ui::Image::imageWithContentsOfFile(*path));
    record->setIsGifImage(isGifPath(*path));
    m_emojiItemArray.push_back(std::move(record));
    gridViewReloadAllItems();
}

void VMCutomEmojiDataSrcMgr::removeMultiCustomEmoji(const Records& records)
{
    // A request longer than the list is refused whole: three records against a list of two remove
    // nothing.
    if (m_emojiItemArray.size() < records.size())
        return;
    // The shared pointers are compared, so only the very same record object goes, not another with
    // an equal file id.
    for (const auto& record : records)
        std::erase(m_emojiItemArray, record);
    gridViewReloadAllItems();
}

const VMCutomEmojiDataSrcMgr::Records& VMCutomEmojiDataSrcMgr::emojiItmeDataArray()
{
    // Sorts the member itself, oldest first; being stable, it keeps records of the same date in
    // the order they were added.
    std::stable_sort(m_emojiItemArray.begin(), m_emojiItemArray.end(), [](const auto& a, const auto& b) {
        return a->itemDate() < b->itemDate();
    });
    return m_emojiItemArray;
}

// The grid gets the list as it stands when the main queue comes to it.
void VMCutomEmojiDataSrcMgr::gridViewReloadAllItems()
{
    auto* queue = base::OperationQueue::mainQueue();
    if (!m_isImmediateReload || m_gridViewId.expired() || !queue)
        return;
    emojiItmeDataArray();
    // The block owns the manager until it has run, but holds the grid only weakly, so the grid is
    // looked up again inside.
    queue->addOperationWithBlock([self = self<VMCutomEmojiDataSrcMgr>()] {
        auto grid = self->m_gridViewId.lock();
        if (!grid)
            return;
        grid->reloadContent(VMCollectionView::Records(self->m_emojiItemArray.begin(), self->m_emojiItemArray.end()));
        // Scrolling waits for the reload so that the end is that of the new content, and the flag
        // is cleared so that it happens once.
        if (self->m_isNeedScrollToEnd) {
            self->m_isNeedScrollToEnd = false;
            grid->scrollToEnd();
        }
    });
}
