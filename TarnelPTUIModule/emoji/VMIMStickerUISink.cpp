/*
 * Passes the private-sticker callbacks on to the custom-emoji manager, turning QorString texts
 * into std::string and sticker records into VMStickerInfo objects. The manager is looked up again
 * for each report, so the sink holds no state and no pointer that could go stale. Teardown goes
 * through unregister_sticker_ui_sink().
 */
#include "emoji/VMIMStickerUISink.h"

#include "core/PTManagers.h"
#include "emoji/VMCustomEmojiMgr.h"
#include "emoji/VMStickerInfo.h"
#include "emoji/custom/StickerBusiness.h"
#include "messaging/VMChatMgr.h"

namespace {

// The custom-emoji manager of the module root's chat manager; nil without either.
std::shared_ptr<VMCustomEmojiMgr> customEmojiMgr()
{
    auto chat = ptmanagers::chatMgr();
    return chat ? chat->customEmojiMgr() : nullptr;
}

// The new object holds its own vStickerInfo value, so it does not depend on the callback's
// reference after the call returns.
std::shared_ptr<VMStickerInfo> stickerOf(const vStickerInfo& sticker) { return VMStickerInfo::initWithStickerInfo(sticker); }

} // namespace

void VMIMStickerUISink::OnNewStickerUploaded(const QorString& requestId, int32_t result, const vStickerInfo& sticker)
{
    // The result is passed on unexamined, so failures reach the manager as well.
    if (auto emoji = customEmojiMgr())
        emoji->onNewStickerUploaded(requestId.str(), result, stickerOf(sticker));
}

// The unnamed second number is dropped here; the manager gets only the result and the sticker.
void VMIMStickerUISink::OnMakePrivateSticker(int32_t result, int32_t, const vStickerInfo& sticker)
{
    if (auto emoji = customEmojiMgr())
        emoji->onMakePrivateSticker(result, stickerOf(sticker));
}

void VMIMStickerUISink::OnDiscardPrivateSticker(int32_t result, const vStickerInfo& sticker)
{
    if (auto emoji = customEmojiMgr())
        emoji->onDiscardPrivateSticker(result, stickerOf(sticker));
}

void VMIMStickerUISink::OnSendPrivateSticker(const QorString& requestId, int32_t result, const vStickerSendResult& sent)
{
    if (auto emoji = customEmojiMgr())
        emoji->onSendPrivateSticker(requestId.str(), result, sent._session_id.str(), sent._xmpp_guid.str());
}

void VMIMStickerUISink::OnPrivateStickersUpdated()
{
    if (auto emoji = customEmojiMgr())
        emoji->onPrivateStickersUpdated();
}

void VMIMStickerUISink::OnStickerDownloaded(const QorString& requestId, int32_t result)
{
    if (auto emoji = customEmojiMgr())
        emoji->onStickerDownloaded(requestId.str(), result);
}

void VMIMStickerUISink::OnSendStickerMsgAppended(const QorString& sessionId, const QorString& messageId)
{
    if (auto emoji = customEmojiMgr())
        emoji->onSendStickerMsgAppended(sessionId.str(), messageId.str());
}

void unregister_sticker_ui_sink()
{
    // The manager hears of the end first, while the sink is still set.
    if (auto emoji = customEmojiMgr())
        emoji->onUnregistered();
    // Runs even when there was no custom-emoji manager to tell.
    if (IPrivateStickerMgr* stickers = sticker_business::stickerMgr())
        stickers->SetUISink(nullptr);
}
