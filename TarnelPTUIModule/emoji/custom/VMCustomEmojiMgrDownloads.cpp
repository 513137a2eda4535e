// The custom-emoji manager's part that keeps the custom page filled: the
// sticker list, the chat files of the stickers and their downloads.
#include "emoji/VMCustomEmojiMgr.h"

#include <cmath>
#include <filesystem>
#include <sys/stat.h>

#include "base/RunLoop.h"
#include "chatlists/VMChatFileItem.h"
#include "core/PTManagers.h"
#include "emoji/VMChatEmojiWindowController.h"
#include "emoji/VMStickerInfo.h"
#include "emoji/custom/StickerBusiness.h"
#include "emoji/VMCutomEmojiDataSrcMgr.h"
#include "messaging/VMMessengerAdapter.h"
#include "qorlib/QorGUID.h"
#include "qorlib/UserDataFolder.h"

namespace {

using QorString = Qor::CStringT<char>;

// Names the delayed retry on the run loop, with the file id as its argument. forgetDownloads and
// cleanUp cancel by object and so do not need the key.
constexpr const char* kRetryDownloadKey = "try2RequestDownload:";

// The file's date counts seconds since 1970.
std::optional<base::Date> dateOf(const VMChatFileItem& file)
{
    return base::Date::dateWithTimeIntervalSince1970(static_cast<double>(file.date()));
}

// Turns a missing text into an empty one, so that a single empty() test covers both.
std::string nonEmpty(const std::optional<std::string>& text) { return text.value_or(std::string()); }

// Only a plain name makes a folder level: a JID that would climb out of the
// data folder or into another one is left out as a missing one is.
std::string folderLevelOf(const std::string& jid)
{
    // "a/b" and ".." give an empty level, while "me@host" is kept. The zero byte is refused
    // because mkdir takes a C string and would see only the part before it.
    if (jid == "." || jid == ".." || jid.find('/') != std::string::npos || jid.find('\0') != std::string::npos)
        return {};
    return jid;
}

const char* extensionOf(int32_t fileType)
{
    switch (fileType) {
    case VMCustomEmojiMgr::kFileTypeGif: return ".gif";
    case VMCustomEmojiMgr::kFileTypePng: return ".png";
    case VMCustomEmojiMgr::kFileTypeJpg: return ".jpg";
    // An unknown type is saved with the .png ending instead of being refused.
    default: return ".png";
    }
}

} // namespace

// Null means that the sticker, the file manager or the chat file itself is missing; callers treat
// these cases alike.
std::shared_ptr<VMChatFileItem> VMCustomEmojiMgr::fileItemByStickerInfo(const StickerRef& sticker)
{
    FileContentMgr* files = sticker ? sticker_business::fileContentMgr() : nullptr;
    IVelaFileInterface* file = files ? files->GetFileInfoByFileID(sticker->stickerInfo()._file_id) : nullptr;
    if (!file)
        return nullptr;
    auto item = VMChatFileItem::initWithFileInfo(file);
    // A file obtained from the manager has to be given back. The item is built before that, and
    // the raw pointer is not used afterwards.
    files->ReleaseFile(file);
    return item;
}

// The JID level is left out (two slashes in a row) without an own JID. The
// data folder is made when missing; each level is then made with mode 0777.
std::string VMCustomEmojiMgr::customEmojiSavePath(int32_t fileType)
{
    auto messenger = ptmanagers::messengerAdapter();
    const std::string jid = folderLevelOf(messenger ? messenger->getMySelfJID() : std::string());
    const std::string data = Qor::UserDataFolder().string();
    std::error_code error;
    std::filesystem::create_directories(data, error);
    const std::string jidFolder = data + "/" + jid;
    // With the JID "me@host" the folder is "<data>/me@host/stickerInfo". mkdir makes a single
    // level, so the parent goes first; for a folder that exists it merely returns an error, which
    // is not looked at.
    const std::string folder = jidFolder + "/" + "stickerInfo";
    ::mkdir(jidFolder.c_str(), 0777);
    ::mkdir(folder.c_str(), 0777);
    // A new GUID for each call keeps two downloads from writing to the same file, even for the
    // same sticker.
    return folder + "/" + Qor::QorGUID().GetStr().str() + extensionOf(fileType);
}

uint64_t VMCustomEmojiMgr::expectCustomEmojiItemCount()
{
    IPrivateStickerMgr* stickers = sticker_business::stickerMgr();
    IPrivateStickerMgr::StickerList list;
    // Only the answer 1 makes the list count. Any other gives 0, which checkNotDownloadedItems
    // takes as nothing to wait for.
    return stickers && stickers->GetPrivateStickers(list) == 1 ? list.size() : 0;
}

// The counts are worked out only for a picker to show them.
void VMCustomEmojiMgr::downloadStatusChanged()
{
    if (m_emojiWindowController && m_customEmojiDataSrcMgr)
        m_emojiWindowController->updateSyncServerProgress(expectCustomEmojiItemCount(),
                                                          m_customEmojiDataSrcMgr->itemDataCount(), requstDownloadItemCount());
}

void VMCustomEmojiMgr::downloadFailedStatusChanged()
{
    if (m_emojiWindowController && m_customEmojiDataSrcMgr)
        m_emojiWindowController->updateSyncServerProgressWhenDownloadFailed(
            expectCustomEmojiItemCount(), m_customEmojiDataSrcMgr->itemDataCount(), requstDownloadItemCount());
}

void VMCustomEmojiMgr::reloadAllEmoji()
{
    if (!m_isUISinkEnabled || !m_customEmojiDataSrcMgr)
        return;
    // A reference of its own keeps the list alive up to endEdit, even if the member is reset along
    // the way.
    auto list = m_customEmojiDataSrcMgr;
    // Emptying and refilling form one edit. There is no return between here and endEdit, and an
    // exit added in between would leave the edit open.
    list->beginEdit();
    list->removeAllItems();
    IPrivateStickerMgr* stickers = sticker_business::stickerMgr();
    if (stickers && sticker_business::fileContentMgr()) {
        IPrivateStickerMgr::StickerList all;
        stickers->GetPrivateStickers(all);
        for (const vStickerInfo& sticker : all)
            try2RequestDownload(VMStickerInfo::initWithStickerInfo(sticker));
    }
    list->endEdit();
}

// A sticker whose chat file waits to be deleted is left out altogether.
void VMCustomEmojiMgr::try2RequestDownload(const StickerRef& sticker)
{
    if (!sticker)
        return;
    if (auto file = fileItemByStickerInfo(sticker)) {
        if (file->isDeletePending() || try2RequestDownload(sticker, file))
            return;
    }
    try2AddEmojiWhenStickerNotReady(sticker);
}

// True means that nothing more is to be done now: the picture was added, is being fetched or
// cannot be asked for. False means that there was nothing to work with or the request was refused,
// and the caller may then show a substitute.
bool VMCustomEmojiMgr::try2RequestDownload(const StickerRef& sticker, const std::shared_ptr<VMChatFileItem>& fileItem)
{
    if (!sticker || !fileItem)
        return false;
    if (fileItem->isFileDownloaded()) {
        if (m_customEmojiDataSrcMgr)
            m_customEmojiDataSrcMgr->addCustomEmoji(fileItem->localPath(), sticker, dateOf(*fileItem));
        downloadStatusChanged();
        return true;
    }
    // Already being fetched, so no second request is made and no entry is added to the map.
    if (fileItem->isFileDownloading())
        return true;
    IPrivateStickerMgr* stickers = sticker_business::stickerMgr();
    if (!stickers)
        return true;
    const std::string path = customEmojiSavePath(fileItem->fileType());
    QorString requestID;
    const int32_t result = stickers->DownloadSticker(sticker->stickerInfo(), QorString(std::string_view(path)), requestID);
    // Both are needed: without a request id the answer could not be matched to its sticker.
    if (result != 1 || requestID.IsEmpty())
        return false;
    // Stays until onStickerDownloaded takes it out or the downloads are forgotten.
    m_reqestCustomEmojiDownloadDict[requestID.str()] = sticker;
    return true;
}

// Lists the best picture at hand: the file's local path, else its preview, and without a chat file
// the path being uploaded.
void VMCustomEmojiMgr::try2AddEmojiWhenStickerNotReady(const StickerRef& sticker)
{
    if (!sticker || !m_customEmojiDataSrcMgr)
        return;
    if (auto file = fileItemByStickerInfo(sticker)) {
        std::string path = nonEmpty(file->localPath());
        if (path.empty())
            path = nonEmpty(file->previewPath());
        if (!path.empty())
            m_customEmojiDataSrcMgr->addCustomEmoji(path, sticker, dateOf(*file));
        // A chat file without either path adds nothing; the uploading path is tried only when
        // there is no file at all.
        return;
    }
    const std::string uploading = sticker->stickerInfo()._uploading_path.str();
    // There is no chat file to take a date from, so the present moment is used.
    if (!uploading.empty())
        m_customEmojiDataSrcMgr->addCustomEmoji(uploading, sticker, base::Date::now());
}

// More than a question: a file neither downloaded nor on its way is requested here. The answer is
// still false then, as the request has only just been made.
bool VMCustomEmojiMgr::pictureIsReady(const StickerRef& sticker, const std::shared_ptr<VMChatFileItem>& file)
{
    if (file) {
        if (file->isFileDownloaded())
            return true;
        if (!file->isFileDownloading())
            try2RequestDownload(sticker, file);
        return false;
    }
    // Without a chat file, a sticker in this state with an uploading path counts as ready, since
    // try2AddEmojiWhenStickerNotReady can list it from there.
    const vStickerInfo info = sticker->stickerInfo();
    return info._status == 1 && !info._uploading_path.IsEmpty();
}

// The first call after start or sign-in only lets the list load and fills it.
void VMCustomEmojiMgr::checkNotDownloadedItems()
{
    const uint64_t expected = expectCustomEmojiItemCount();
    const uint64_t listed = m_customEmojiDataSrcMgr ? m_customEmojiDataSrcMgr->itemDataCount() : 0;
    if (!m_isUISinkEnabled) {
        m_isUISinkEnabled = true;
        reloadAllEmoji();
        return;
    }
    // With 20 expected and 20 listed there is nothing to do; with 18 listed the missing ones are
    // looked for.
    if (expected == 0 || listed >= expected)
        return;
    IPrivateStickerMgr* stickers = sticker_business::stickerMgr();
    IPrivateStickerMgr::StickerList all;
    if (!stickers || !sticker_business::fileContentMgr() || stickers->GetPrivateStickers(all) == 0)
        return;
    bool ready = false;
    for (const vStickerInfo& info : all) {
        auto sticker = VMStickerInfo::initWithStickerInfo(info);
        // The call stands left of || on purpose: it also starts downloads and must run for each
        // sticker. The other way round, the first ready one would keep the rest from being
        // requested.
        ready = pictureIsReady(sticker, fileItemByStickerInfo(sticker)) || ready;
    }
    // Only an empty list is rebuilt. One that is partly filled gets its missing records one by one
    // from onStickerDownloaded.
    if (listed == 0 && ready)
        reloadAllEmoji();
}

// A failure other than the lasting one is asked again after 1 s, 2 s, 4 s
// ..., a few times; then it counts as failed for good.
void VMCustomEmojiMgr::retryDownloadLater(const StickerRef& sticker)
{
    const std::string fileId = sticker->fileId();
    // The map starts a new entry at 0, so the first failure counts as 1.
    const int tries = ++m_downloadRetries[fileId];
    base::RunLoop* loop = base::RunLoop::main();
    if (tries > kMaxDownloadRetries || !loop) {
        // The count is dropped on giving up, so a later request for the same file gets its full
        // number of retries again.
        m_downloadRetries.erase(fileId);
        downloadFailedStatusChanged();
        return;
    }
    // The first try waits kFirstRetryDelay times 1, the second times 2 and the third times 2 to
    // the power of 2, that is 4.
    const double delay = kFirstRetryDelay * std::pow(2.0, tries - 1);
    std::weak_ptr<VMCustomEmojiMgr> weak = self<VMCustomEmojiMgr>();
    // The manager is held weakly, so a waiting retry does not keep it alive; the sticker is held
    // strongly, as its map entry is already gone.
    loop->performAfterDelay(std::weak_ptr<const void>(weak), kRetryDownloadKey, base::Value(fileId), delay, [weak, sticker] {
        if (auto self = weak.lock())
            self->try2RequestDownload(sticker);
    });
}

void VMCustomEmojiMgr::onStickerDownloaded(const std::string& requestID, int32_t result)
{
    const auto found = m_reqestCustomEmojiDownloadDict.find(requestID);
    // An id not in the map was not requested here or has been forgotten since, for instance after
    // signing out.
    if (requestID.empty() || found == m_reqestCustomEmojiDownloadDict.end())
        return;
    // Copied before the erase, which destroys the entry it comes from. The entry goes before the
    // result is handled, so a retry can add a new one under its own id.
    const StickerRef sticker = found->second;
    m_reqestCustomEmojiDownloadDict.erase(found);
    if (result == 0) {
        m_downloadRetries.erase(sticker->fileId());
        // The sticker may have been listed meanwhile, for example by a reload, and must not appear
        // twice.
        if (m_customEmojiDataSrcMgr && !m_customEmojiDataSrcMgr->isHasExisted(sticker))
            m_customEmojiDataSrcMgr->addCustomEmoji(sticker);
        downloadStatusChanged();
    } else if (result == kDownloadFailedForGood) {
        // This result is not asked for again; the picker is told of the failure at once.
        downloadFailedStatusChanged();
    } else {
        retryDownloadLater(sticker);
    }
}
