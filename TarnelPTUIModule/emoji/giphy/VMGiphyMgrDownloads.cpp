// The GIF page's downloads (small pictures before big ones, the first half
// of the grid before the second, at most four at a time) and the sending of
// a picked GIF.
#include <algorithm>
#include <filesystem>

#include "base/RunLoop.h"
#include "base/UserDefaults.h"
#include "chatlists/VMCollectionView.h"
#include "chatview/VMChatViewController.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "emoji/VMEmojiItemData.h"
#include "emoji/VMGiphyMgr.h"
#include "emoji/giphy/GiphyFiles.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/Image.h"


using giphy_files::exists;
using giphy_files::textOf;

namespace {

// The download states of a record: nothing asked, small picture, big picture.
constexpr uint64_t kSmallPicture = 1;
// The states are ordered, and download() relies on it: a record at 2 is passed over for the small
// picture as well as for the big one.
constexpr uint64_t kBigPicture = 2;

// A record without info and one without an id both give an empty text, which download() skips.
std::string giphyIDOf(const VMGiphyEmojiItemData& record)
{
    const auto& info = record.giphyInfo();
    return info ? info->gifID().value_or("") : std::string();
}

} // namespace

// ---- Choosing and starting downloads ----

bool VMGiphyMgr::addOneItemToDownload()
{
    const size_t count = m_gifsArray.size();
    const size_t half = count / 2;
    // The first call that finds work ends the chain. With five records half is 2: records 0 and 1
    // get small, then big pictures, and then records 2 to 4 do. A single record makes half 0 and
    // is handled by the last two calls.
    return download(0, half, false) || download(0, half, true) || download(half, count, false)
        || download(half, count, true);
}

// The first record of [start, end) still below the wanted picture gets it.
bool VMGiphyMgr::download(size_t start, size_t end, bool isBigGif)
{
    if (start >= end || end > m_gifsArray.size())
        return false;
    const uint64_t wanted = isBigGif ? kBigPicture : kSmallPicture;
    for (size_t i = start; i < end; ++i) {
        VMGiphyEmojiItemData& record = *m_gifsArray[i];
        const std::string id = giphyIDOf(record);
        if (id.empty() || record.downloadStatus() >= wanted)
            continue;
        // The state is raised when the picture is asked for, not when it arrives. Otherwise the
        // next call would choose the same record again while its download is still running.
        record.setDownloadStatus(wanted);
        downloadGiphy(id, isBigGif);
        // True means that a record was chosen and marked; downloadGiphy gives no answer about the
        // request itself.
        return true;
    }
    return false;
}

void VMGiphyMgr::downloadGiphy(const std::string& giphyID) { downloadGiphy(giphyID, false); }

void VMGiphyMgr::downloadGiphy(const std::string& giphyID, bool isBigGif)
{
    auto messenger = ptmanagers::messengerAdapter();
    const auto info = messenger && !giphyID.empty() ? messenger->getGiphyInfo(giphyID) : std::nullopt;
    const std::string url = info ? textOf(*info, isBigGif ? "_bigUrl" : "_url").value_or("") : std::string();
    // A missing messenger, id, info or address all end here without a request.
    if (url.empty())
        return;
    VMMessengerAdapter::Text requestID;
    const base::Dictionary request { { "_giphy_id", giphyID }, { "_url", url } };
    // Only a request with an id is remembered, since cancelling and finishing both find it by that
    // id.
    if (messenger->downloadGIFFromGiphyByUrl(request, &requestID, isBigGif) && requestID && !requestID->empty())
        m_downloadingRequestIDs.push_back(*requestID);
}

void VMGiphyMgr::cancelDownload()
{
    auto messenger = ptmanagers::messengerAdapter();
    if (messenger)
        for (const std::string& requestID : m_downloadingRequestIDs)
            messenger->cancelGiphyDownload(requestID);
    // The list is emptied even without a messenger, so ids of an old page do not stay in it.
    m_downloadingRequestIDs.clear();
}

// ---- Finished downloads ----

std::shared_ptr<VMChatViewController> VMGiphyMgr::chatViewOfSession(const std::string& sessionID)
{
    auto chats = ptmanagers::chatMgr();
    return chats && !sessionID.empty() ? chats->getChatViewControllerBySessionId(sessionID) : nullptr;
}

// A failed download gives its place to the next one: its request leaves the
// list of running ones (else four failures would stop every download of the
// page), and the failed picture is not asked for again.
void VMGiphyMgr::onGiphyDownloaded(const base::Notification& notification)
{
    if (!notification.userInfo())
        return;
    const base::Dictionary& info = *notification.userInfo();
    const std::string giphyID = textOf(info, "_giphy_id").value_or("");
    const std::string requestID = textOf(info, "_req_id").value_or("");
    if (giphyID.empty() || requestID.empty())
        return;
    // A download that belongs to an open chat is passed to that chat's pane and ends here; the
    // page's records and its list of running requests are not touched.
    if (auto pane = chatViewOfSession(textOf(info, "_session_id").value_or(""))) {
        pane->onGiphyDownloaded(notification);
        return;
    }
    const base::Value* result = info.find("_result");
    const std::optional<std::string> path = textOf(info, "_local_path");
    // A missing result counts as success, but the picture is taken only if the file is really on
    // disk.
    if ((!result || result->longLongValue() == 0) && exists(path))
        replacePicture(giphyID, *path);
    const auto running = std::find(m_downloadingRequestIDs.begin(), m_downloadingRequestIDs.end(), requestID);
    if (running != m_downloadingRequestIDs.end())
        m_downloadingRequestIDs.erase(running);
    // Runs after success and failure alike, so each finished page download makes room for one more
    // and the queue goes on until no record needs a picture.
    addOneItemToDownload();
}

// The record is replaced, not changed, so that the grid sees a new object.
void VMGiphyMgr::replacePicture(const std::string& giphyID, const std::string& path)
{
    const auto found = std::find_if(m_gifsArray.begin(), m_gifsArray.end(),
                                    [&](const auto& record) { return giphyIDOf(*record) == giphyID; });
    if (found == m_gifsArray.end())
        return;
    // This is a reference into the array, so everything needed from the old record has to be read
    // before the new one is stored over it.
    const auto& old = *found;
    const auto& image = old->itemImage();
    // A valid picture from the same path needs no new record and no reload. giphyInfo() cannot be
    // null here, as the search matched a non-empty id, which only a record with info has.
    if (image && image->isValid() && old->giphyInfo()->localPath() == path)
        return;
    auto record = VMGiphyEmojiItemData::create();
    record->setGiphyInfo(old->giphyInfo());
    // The state is carried over; a new record starting from nothing would have its pictures asked
    // for again.
    record->setDownloadStatus(old->downloadStatus());
    // Both records point to the same info object, so this changes the old record's path too. The
    // comparison above therefore has to come first.
    record->giphyInfo()->setLocalPath(path);
    record->setItemImage(ui::Image::imageByReferencingFile(path));
    *found = record;
    scheduleGridReload();
}

void VMGiphyMgr::scheduleGridReload()
{
    if (!m_gridViewId.lock())
        return;
    base::RunLoop* loop = base::RunLoop::main();
    if (!loop)
        return;
    constexpr const char* kReloadKey = "reloadContent:";
    // A waiting reload is withdrawn and set again, so several downloads finishing within
    // kReloadDelay of each other cause one reload after the last. The key must be the same in both
    // calls.
    loop->cancelPerforms(this, kReloadKey, base::Value());
    // The owner is passed weakly, so a waiting reload does not prolong the manager's life.
    // shared_from_this needs a manager held by a shared pointer, as create() provides.
    std::weak_ptr<const void> owner = std::static_pointer_cast<const void>(shared_from_this());
    loop->performAfterDelay(owner, kReloadKey, base::Value(), kReloadDelay, [this] { showInGrid(m_gifsArray); });
}

// ---- Sending ----

std::string VMGiphyMgr::downloadPageAddress()
{
    const auto* defaults = base::UserDefaults::standardUserDefaults();
    const auto address = defaults ? defaults->stringForKey(kDownloadPageAddressKey) : std::nullopt;
    // An empty setting counts as missing, and the built-in address is used.
    return address && !address->empty() ? *address : std::string(kDefaultDownloadPageAddress);
}

std::string VMGiphyMgr::giphyMessageBody()
{
    auto messenger = ptmanagers::messengerAdapter();
    auto myself = messenger ? messenger->getMyself() : nullptr;
    std::string name;
    if (myself) {
        // The screen name is preferred; the email stands in when the name is missing or empty.
        name = myself->getScreenName().value_or("");
        if (name.empty())
            name = myself->getEmail().value_or("");
    }
    return name + " sent you a GIF image. In order to view it, please upgrade to the latest version that supports GIFs: "
        + downloadPageAddress();
}

void VMGiphyMgr::sendMessageForGiphy(const std::string& sessionID, const std::optional<std::string>& /*giphyString*/,
                                     const std::string& giphyID)
{
    // Without a GIF id or an open chat for the session nothing is sent, and the caller is not
    // told.
    auto pane = giphyID.empty() ? nullptr : chatViewOfSession(sessionID);
    if (pane)
        pane->sendGiphyMessageWithBody(giphyMessageBody(), giphyID);
}
