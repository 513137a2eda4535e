/*
 * Makes, deletes and sends custom emoji and answers the sticker manager's reports. It holds the
 * record list, the picker window and the tip, and goes to the business layer's sticker manager for
 * the work itself, whose result code picks the tip to show. The reports lead to reloadAllEmoji or
 * try2RequestDownload, which fill the list. m_isUISinkEnabled gates the reload: registration
 * changes lower it, and the first list update raises it again. Chat panes are not kept but looked
 * up by session id when needed.
 */
#include "emoji/VMCustomEmojiMgr.h"

#include <filesystem>

#include "VCommonUI/VPBundleHelper.h"
#include "base/RunLoop.h"
#include "chatlists/VMChatAlertWindowController.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatSingleChatWindow.h"
#include "chatwindows/VMChatWindowController.h"
#include "core/PTManagers.h"
#include "core/VMMessageSessionAdapter.h"
#include "emoji/VMChatEmojiWindowController.h"
#include "emoji/VMEmojiItemData.h"
#include "emoji/VMStickerInfo.h"
#include "emoji/custom/CustomEmojiTip.h"
#include "emoji/custom/StickerBusiness.h"
#include "emoji/VMCutomEmojiDataSrcMgr.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMMessengerAdapter.h"

namespace {

using QorString = Qor::CStringT<char>;

QorString qor(const std::string& text) { return QorString(std::string_view(text)); }

} // namespace

// Built in two steps: init runs once the shared pointer holds the object, so code reached from it
// can already take references to the manager.
std::shared_ptr<VMCustomEmojiMgr> VMCustomEmojiMgr::create(Makers makers)
{
    auto manager = std::shared_ptr<VMCustomEmojiMgr>(new VMCustomEmojiMgr());
    manager->init(std::move(makers));
    return manager;
}

void VMCustomEmojiMgr::init(Makers makers)
{
    m_customEmojiDataSrcMgr = VMCutomEmojiDataSrcMgr::create();
    // The maker may be empty or return null. The manager then works without a picker, which is why
    // the uses of m_emojiWindowController test it first.
    m_emojiWindowController = makers.emojiWindow ? makers.emojiWindow() : nullptr;
    if (m_emojiWindowController)
        m_emojiWindowController->attachCustomEmojiDataSrcMgr(m_customEmojiDataSrcMgr);
    m_tip = CustomEmojiTip::create();
}

// The qualified name states what happens in a destructor anyway: this class's cleanUp runs, not an
// override.
VMCustomEmojiMgr::~VMCustomEmojiMgr() { VMCustomEmojiMgr::cleanUp(); }

// May run twice, once by a caller and again from the destructor, so each member is tested or
// simply emptied. Delayed calls are cancelled first, so that no download retry reaches a manager
// that is half taken down.
void VMCustomEmojiMgr::cleanUp()
{
    if (base::RunLoop* loop = base::RunLoop::main())
        loop->cancelPerforms(this);
    if (m_customEmojiDataSrcMgr)
        m_customEmojiDataSrcMgr->cleanUp();
    m_customEmojiDataSrcMgr.reset();
    // The window is closed and cleaned up while the manager still holds it; only then is the
    // reference dropped.
    if (m_emojiWindowController) {
        m_emojiWindowController->close();
        m_emojiWindowController->cleanUp();
    }
    m_emojiWindowController.reset();
    m_reqestCustomEmojiDownloadDict.clear();
    m_downloadRetries.clear();
    if (m_tip)
        m_tip->cleanUp();
}

void VMCustomEmojiMgr::closeEmojiWindow()
{
    if (m_emojiWindowController)
        m_emojiWindowController->close();
}

void VMCustomEmojiMgr::attached2ChatWndController(const std::shared_ptr<ui::WindowController>& host)
{
    if (m_emojiWindowController)
        m_emojiWindowController->attached2ChatWindowController(host);
}

// ---- Making and deleting ----

namespace {

bool isAdded(int32_t result) { return result == 1; }
// Two codes share the one notice; a result that is neither these nor 1 shows no tip at all.
bool isAlreadyThere(int32_t result) { return result == 2 || result == 4; }

} // namespace

// The caller supplies the place for the tip, whereas uploadAndMakeEmoji has only a session id and
// must find the chat's emoji button through its pane.
void VMCustomEmojiMgr::makePrivateStickerByMsgWebFileID(const std::string& webFileID, const ui::Rect& tipFrame,
                                                        const ui::WindowRef& parentWindow)
{
    IPrivateStickerMgr* stickers = sticker_business::stickerMgr();
    if (!stickers)
        return;
    const int32_t result = stickers->MakeStickerByMsgWebFileID(qor(webFileID));
    if (isAdded(result))
        showAddEmojiTip(tipFrame, parentWindow);
    else if (isAlreadyThere(result))
        showAlreadyExistedEmojiTip(tipFrame, parentWindow);
}

void VMCustomEmojiMgr::uploadAndMakeEmoji(const std::string& path, const std::string& sessionID)
{
    IPrivateStickerMgr* stickers = sticker_business::stickerMgr();
    if (!stickers)
        return;
    QorString requestID;
    const int32_t result = stickers->UploadAndMakeSticker(qor(path), requestID);
    if (isAdded(result)) {
        try2ShowAddEmojiTip(sessionID);
        // Asked for only when the emoji was accepted: one that already exists adds no record to
        // scroll to.
        if (m_customEmojiDataSrcMgr)
            m_customEmojiDataSrcMgr->setIsNeedScrollToEnd(true);
    } else if (isAlreadyThere(result)) {
        try2ShowAlreadyExistedEmojiTip(sessionID);
    }
}

// Only the answer 1 counts as removed. A null sticker is passed on as an empty info, and without a
// sticker manager the result is false.
bool VMCustomEmojiMgr::discardEmoji(const StickerRef& sticker)
{
    IPrivateStickerMgr* stickers = sticker_business::stickerMgr();
    return stickers && stickers->DiscardPrivateSticker(sticker ? sticker->stickerInfo() : vStickerInfo()) == 1;
}

bool VMCustomEmojiMgr::discardMultiEmoji(const Records& records)
{
    // Gathers the records the sticker manager agreed to drop and removes them from the list in one
    // go. One it refuses stays listed: if the second of three is refused, the first and third go.
    Records discarded;
    for (const auto& record : records)
        if (record && discardEmoji(record->stickerInfo()))
            discarded.push_back(record);
    if (!discarded.empty() && m_customEmojiDataSrcMgr)
        m_customEmojiDataSrcMgr->removeMultiCustomEmoji(discarded);
    return false;
}

void VMCustomEmojiMgr::showCustomEmojiFileSizeExceed4MAlert(const ui::WindowRef& window)
{
    VMChatAlertWindowController* alert = VMChatAlertWindowController::sharedAlert();
    if (!alert)
        return;
    // The alert is shared, so a delegate left from an earlier use is cleared and does not hear the
    // answer to this one.
    alert->setDelegate(nullptr);
    alert->setAlertType(VMChatAlertWindowController::kImageTooLarge);
    if (window && alert->window())
        window->beginSheet(alert->window());
}

// ---- Sending ----

void VMCustomEmojiMgr::sendEmoji(const StickerRef& sticker, const std::string& sessionID)
{
    // One test covers both a missing sticker and a session without a pane.
    auto pane = sticker ? getChatViewControllerBySessionId(sessionID) : nullptr;
    if (!pane)
        return;
    // There is no chat to send to yet, so the sticker is parked with the pane before createNewChat
    // is called; in the reverse order the new chat would start without it.
    if (pane->isCreateView()) {
        base::Dictionary pending;
        pending.set("Type", int64_t { 1 });
        pending.set("StickerInfo", base::Value(sticker));
        pane->setParaDictOfCreateChat(std::move(pending));
        pane->createNewChat();
        return;
    }
    const vStickerInfo info = sticker->stickerInfo();
    // A sticker in this state goes out as an ordinary file from its uploading path. If the path is
    // empty or the file is gone, nothing is sent.
    if (info._status == 1) {
        const std::string path = info._uploading_path.str();
        // With the error_code overload a path that cannot be examined counts as missing and does
        // not throw.
        std::error_code error;
        if (!path.empty() && std::filesystem::exists(path, error))
            pane->sendFileWithPath(path);
        return;
    }
    IPrivateStickerMgr* stickers = sticker_business::stickerMgr();
    QorString requestID;
    // Here 0 is the refusal, while in onMakePrivateSticker below 0 is the success; the two must
    // not share a test.
    if (stickers && stickers->SendPrivateSticker(info, qor(sessionID), requestID) == 0)
        pane->onSendEmojiFailed(nullptr);
}

// ---- Tips ----

std::shared_ptr<VMChatViewController> VMCustomEmojiMgr::getChatViewControllerBySessionId(const std::string& sessionID)
{
    // An empty id skips the lookup. Otherwise the main chat window is asked first and the
    // session's own single window second, so a chat known to both is found in the main one.
    auto chat = sessionID.empty() ? nullptr : ptmanagers::chatMgr();
    if (!chat)
        return nullptr;
    if (auto window = chat->chatWindowController())
        if (auto pane = window->getChatController(sessionID))
            return pane;
    auto single = chat->getSigleChatWindowController(sessionID);
    return single ? single->viewController() : nullptr;
}

void VMCustomEmojiMgr::try2ShowAddEmojiTip(const std::string& sessionID)
{
    // A pane without a view still gets its tip, only without a parent window.
    if (auto pane = getChatViewControllerBySessionId(sessionID))
        showAddEmojiTip(pane->emojiButtonFrame(), pane->view() ? pane->view()->window() : nullptr);
}

void VMCustomEmojiMgr::try2ShowAlreadyExistedEmojiTip(const std::string& sessionID)
{
    if (auto pane = getChatViewControllerBySessionId(sessionID))
        showAlreadyExistedEmojiTip(pane->emojiButtonFrame(), pane->view() ? pane->view()->window() : nullptr);
}

void VMCustomEmojiMgr::showAddEmojiTip(const ui::Rect& rect, const ui::WindowRef& parentWnd)
{
    showTip("Added", rect, parentWnd);
}

void VMCustomEmojiMgr::showAlreadyExistedEmojiTip(const ui::Rect& rect, const ui::WindowRef& parentWnd)
{
    showTip("This emoji already exists.", rect, parentWnd);
}

// No tip over the open picker, nor for a button that is not on screen.
void VMCustomEmojiMgr::showTip(const std::string& key, const ui::Rect& rect, const ui::WindowRef& parentWnd)
{
    // isWindowLoaded is asked before window(), so a picker that was never loaded counts as hidden
    // and its window is not touched.
    const bool pickerVisible = m_emojiWindowController && m_emojiWindowController->isWindowLoaded()
        && m_emojiWindowController->window()->isVisible();
    // A default rectangle is how a button that is off screen is recognised.
    if (pickerVisible || rect == ui::Rect() || !m_tip)
        return;
    // The English text doubles as the key for the localized string, so changing the wording at a
    // caller also changes the key.
    m_tip->showTip(VPBundleHelper::localizedString(key), rect, parentWnd);
}

void VMCustomEmojiMgr::schedule2CloseTipWindow()
{
    if (m_tip)
        m_tip->schedule2CloseTipWindow();
}

void VMCustomEmojiMgr::closeTipWindow()
{
    if (m_tip)
        m_tip->closeTipWindow();
}

// ---- What the sticker manager reports ----

void VMCustomEmojiMgr::forgetDownloads()
{
    // The waiting retries go together with the two maps. An answer that still arrives for a
    // forgotten request is not found by onStickerDownloaded and is ignored.
    if (base::RunLoop* loop = base::RunLoop::main())
        loop->cancelPerforms(this);
    m_reqestCustomEmojiDownloadDict.clear();
    m_downloadRetries.clear();
}

// With the flag down reloadAllEmoji returns at once, so the list stays empty until
// onPrivateStickersUpdated or checkNotDownloadedItems raises it.
void VMCustomEmojiMgr::startOver()
{
    m_isUISinkEnabled = false;
    forgetDownloads();
    if (m_customEmojiDataSrcMgr)
        m_customEmojiDataSrcMgr->removeAllItems();
}

void VMCustomEmojiMgr::onPrepareRegister() { startOver(); }

void VMCustomEmojiMgr::onUnregistered() { startOver(); }

void VMCustomEmojiMgr::onPrivateStickersUpdated()
{
    // Raised before the reload, which would otherwise return without doing anything.
    m_isUISinkEnabled = true;
    if (sticker_business::ptAppAPI())
        reloadAllEmoji();
}

void VMCustomEmojiMgr::onMakePrivateSticker(int32_t result, const StickerRef& sticker)
{
    // Without a file id there is no chat file to look up, so such a sticker is passed over.
    if (result == 0 && sticker && !sticker->fileId().empty())
        try2RequestDownload(sticker);
}

// A removal's answer changes nothing on screen: the list already dropped the
// emoji when the user deleted it, and the messenger's next list update is what
// rebuilds the grid.
void VMCustomEmojiMgr::onDiscardPrivateSticker(int32_t, const StickerRef&) { }

void VMCustomEmojiMgr::onNewStickerUploaded(const std::string& requestID, int32_t, const StickerRef& sticker)
{
    // A sticker already in the list is skipped, so that a repeated report neither adds it twice
    // nor scrolls the picker.
    if (requestID.empty() || !sticker || sticker->fileId().empty() || !m_customEmojiDataSrcMgr
        || m_customEmojiDataSrcMgr->isHasExisted(sticker))
        return;
    try2RequestDownload(sticker);
    // Comes after the request, because a picture that is already on disk is added to the list
    // during that call and can then be scrolled to.
    if (m_emojiWindowController)
        m_emojiWindowController->customEmojiViewScrollBottom();
}

// A sent sticker's answer changes nothing here: the message itself reaches the
// chat through onSendStickerMsgAppended, and a refusal at send time was already
// reported to the chat by sendEmoji.
void VMCustomEmojiMgr::onSendPrivateSticker(const std::string&, int32_t, const std::string&, const std::string&) { }

void VMCustomEmojiMgr::onSendStickerMsgAppended(const std::string& sessionID, const std::string& messageID)
{
    auto messenger = ptmanagers::messengerAdapter();
    // Each lookup depends on the one before; if the messenger, the session or the message is
    // missing, nothing is handed on.
    auto session = messenger ? messenger->getSessionByID(sessionID) : nullptr;
    auto message = session ? session->getMessageByID(messageID) : nullptr;
    auto pane = message && m_emojiWindowController ? m_emojiWindowController->chatViewController() : nullptr;
    if (pane)
        pane->receiveMessage(message, true, false);
}
