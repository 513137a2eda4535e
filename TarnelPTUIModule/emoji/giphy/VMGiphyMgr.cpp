// The GIF page's lists: the trending GIFs, searches, the replies and the
// records shown in the grid.
#include "emoji/VMGiphyMgr.h"
#include "emoji/giphy/GiphyFiles.h"

#include <filesystem>

#include "chatlists/VMCollectionView.h"
#include "core/PTManagers.h"
#include "emoji/SharedEmojiPicker.h"
#include "emoji/VMChatEmojiWindowController.h"
#include "emoji/VMEmojiItemData.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/Image.h"

namespace giphy_files {

bool exists(const std::optional<std::string>& path)
{
    // Given an error code, is_regular_file answers false for a path it cannot examine instead of
    // throwing.
    std::error_code error;
    return path && !path->empty() && std::filesystem::is_regular_file(*path, error);
}

std::optional<std::string> textOf(const base::Dictionary& info, const char* key)
{
    const base::Value* value = info.find(key);
    const std::string* text = value ? value->string() : nullptr;
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

} // namespace giphy_files

using giphy_files::exists;
using giphy_files::textOf;

std::shared_ptr<VMGiphyMgr> VMGiphyMgr::create()
{
    auto manager = std::shared_ptr<VMGiphyMgr>(new VMGiphyMgr());
    manager->init();
    return manager;
}

void VMGiphyMgr::init()
{
    // Both handlers hold a bare this, so cleanUp has to cancel them before the manager is gone.
    m_subscriptions.observe("kIM_GiphyInfoGot", nullptr, [this](const base::Notification& n) { onGiphyInfoGot(n); });
    m_subscriptions.observe("kIM_GiphyDownloaded", nullptr, [this](const base::Notification& n) { onGiphyDownloaded(n); });
    // These records have neither info nor picture, so their cells show the spinner while a list is
    // awaited.
    for (size_t i = 0; i < kMaxDownloads; ++i)
        m_placeholderArray.push_back(VMGiphyEmojiItemData::create());
}

VMGiphyMgr::~VMGiphyMgr() { cleanUp(); }

void VMGiphyMgr::cleanUp()
{
    m_subscriptions.cancelAll();
    // A delayed grid reload also holds a bare this and has to be withdrawn here.
    if (base::RunLoop* loop = base::RunLoop::main())
        loop->cancelPerforms(this);
    m_gridViewId.reset();
}

void VMGiphyMgr::attach2GridView(const std::shared_ptr<VMCollectionView>& grid) { m_gridViewId = grid; }

// ---- The trending GIFs ----

// Complete: exactly eight cached ids, each with both pictures on disk.
bool VMGiphyMgr::isNeedDownloadHotGiphy()
{
    auto messenger = ptmanagers::messengerAdapter();
    const auto ids = messenger ? messenger->getCachedHotGiphyInfoList() : std::nullopt;
    if (!ids || int64_t(ids->size()) != kGiphyPageCount)
        return true;
    for (const std::string& id : *ids) {
        // The messenger needs no further test: without it there would be no ids and the method
        // would have returned.
        const auto info = messenger->getGiphyInfo(id);
        if (!info || !exists(textOf(*info, "_localPath")) || !exists(textOf(*info, "_bigLocalPath")))
            return true;
    }
    return false;
}

void VMGiphyMgr::initDefaultHotEmojis()
{
    auto grid = m_gridViewId.lock();
    // Nothing is done when the full trending page is already showing and all its pictures are on
    // disk. The item count alone would not do, as a search can also fill eight places;
    // m_isDefaultView tells them apart.
    if (grid && int64_t(grid->gridItemCount()) == kGiphyPageCount && !isNeedDownloadHotGiphy() && m_isDefaultView)
        return;
    // Forgetting the last search lets the same text be searched again after the trending page was
    // shown.
    m_lastKey.reset();
    auto messenger = ptmanagers::messengerAdapter();
    if (!messenger)
        return;
    cancelDownload();
    const auto cached = messenger->getCachedHotGiphyInfoList();
    // Less strict than isNeedDownloadHotGiphy: eight non-empty ids with known info are enough,
    // since updateForGiphys starts fetching pictures that are not on disk.
    bool usable = cached && int64_t(cached->size()) == kGiphyPageCount;
    for (size_t i = 0; usable && i < cached->size(); ++i)
        usable = !(*cached)[i].empty() && messenger->getGiphyInfo((*cached)[i]).has_value();
    if (usable) {
        updateForGiphys(*cached);
        // No reply is awaited now. With an empty id here, a late reply carrying the id of an
        // earlier request no longer matches and cannot replace this list.
        m_requestID = std::string();
        m_isDefaultView = true;
        return;
    }
    VMMessengerAdapter::Text requestID;
    if (messenger->getHotGiphyInfoWithNum(kGiphyPageCount, &requestID) && requestID && !requestID->empty()) {
        m_requestID = requestID;
        m_isDefaultView = true;
    }
    // Shown whether or not the request went out; the reply handler replaces the placeholders with
    // the list.
    showInGrid(m_placeholderArray);
}

// ---- Searches ----

bool VMGiphyMgr::loadGiphyDataByString(const std::string& text, int64_t count)
{
    return getGiphyInfo(text, count, kGiphyPanelIdentifier);
}

bool VMGiphyMgr::getGiphyInfo(const std::string& text, int64_t count, const std::string& identifier)
{
    // Asking again for the text last searched returns false and leaves the grid alone. After
    // initDefaultHotEmojis has reset the key, any text counts as new, even an empty one.
    if (m_lastKey == text)
        return false;
    auto messenger = ptmanagers::messengerAdapter();
    if (!messenger)
        return false;
    m_isDefaultView = false;
    // The running downloads belong to the list about to be replaced, so they are stopped before
    // the new request.
    cancelDownload();
    m_lastKey = text;
    VMMessengerAdapter::Text requestID;
    if (!messenger->getGiphyInfoByStr(text, count, &requestID, identifier) || !requestID || requestID->empty())
        return false;
    m_requestID = requestID;
    showInGrid(m_placeholderArray);
    return true;
}

// Errors and empty lists show whatever request they answer; a list is
// taken only from the reply to the request awaited.
void VMGiphyMgr::onGiphyInfoGot(const base::Notification& notification)
{
    if (!notification.userInfo())
        return;
    const base::Dictionary& info = *notification.userInfo();
    const base::Value* result = info.find("_result");
    // A missing result counts as success, like 0. A result of 1000 gives kGiphyViewNetError; 999,
    // 1 or a negative one gives kGiphyViewServerError.
    if (result && result->longLongValue() != 0) {
        updateGiphyView(result->longLongValue() > 999 ? kGiphyViewNetError : kGiphyViewServerError);
        return;
    }
    const base::Value* size = info.find("_giphy_id_list_size");
    // Only a size that is present and zero ends here; without a size the list itself decides
    // further down.
    if (size && size->longLongValue() == 0) {
        updateGiphyView(kGiphyViewNoMatch);
        return;
    }
    const auto requestID = textOf(info, "_req_id");
    if (!requestID || !m_requestID || *requestID != *m_requestID)
        return;
    std::vector<std::string> ids;
    if (const base::Array* list = info["_giphy_id_list"].array())
        for (const base::Value& id : *list)
            if (const std::string* text = id.string())
                ids.push_back(*text);
    // Entries that are not text were skipped, so the list can be empty although the reply gave
    // another size.
    if (ids.empty()) {
        updateGiphyView(kGiphyViewNoMatch);
        return;
    }
    if (!isGiphyViewNormalView())
        updateGiphyView(kGiphyViewNormal);
    updateForGiphys(ids);
}

// ---- The records ----

void VMGiphyMgr::updateForGiphys(const std::vector<std::string>& ids)
{
    // The records follow the order of the ids, but an id without info is left out, so m_gifsArray
    // can be shorter than ids.
    m_gifsArray.clear();
    showInGrid({});
    auto messenger = ptmanagers::messengerAdapter();
    for (const std::string& id : ids) {
        const auto info = messenger ? messenger->getGiphyInfo(id) : std::nullopt;
        if (!info)
            continue;
        auto record = VMGiphyEmojiItemData::create();
        record->setGiphyInfo(VMGiphyInfo::initWithInfo(*info));
        const auto& small = record->giphyInfo()->localPath();
        if (exists(small)) {
            record->setItemImage(ui::Image::imageByReferencingFile(*small));
            record->setDownloadStatus(1);
        }
        // Status 2 needs both pictures on disk. With only the big one the status stays 0, so the
        // small picture, which the grid shows, is still fetched.
        if (record->downloadStatus() == 1 && exists(textOf(*info, "_bigLocalPath")))
            record->setDownloadStatus(2);
        m_gifsArray.push_back(std::move(record));
    }
    // Started only once m_gifsArray is complete, because addOneItemToDownload splits the grid in
    // halves by its size. There is one try per id, up to kMaxDownloads: three ids start three
    // downloads at most, and each later finish starts another.
    size_t started = 0;
    for (size_t i = 0; i < ids.size() && started < kMaxDownloads; ++i)
        started += addOneItemToDownload() ? 1 : 0;
    showInGrid(m_gifsArray.empty() ? m_placeholderArray : m_gifsArray);
}

void VMGiphyMgr::showInGrid(const Records& records)
{
    auto grid = m_gridViewId.lock();
    if (grid)
        grid->reloadContent(VMCollectionView::Records(records.begin(), records.end()));
}

// ---- The page's state, kept by the picker ----

bool VMGiphyMgr::isGiphyViewNormalView()
{
    auto picker = emoji_picker::sharedPicker();
    return picker && picker->isGiphyNormalView();
}

void VMGiphyMgr::updateGiphyView(uint64_t state)
{
    if (auto picker = emoji_picker::sharedPicker())
        picker->updateGiphyView(state);
}
