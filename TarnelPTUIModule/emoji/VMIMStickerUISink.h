#pragma once

#include "business/IPrivateStickerMgr.h"

// The callback object the messenger's private-sticker manager reports to: it
// hands each report, its texts and sticker record converted, to the chat
// manager's custom-emoji manager. Without a chat manager a report is dropped.
class VMIMStickerUISink : public ns_vela_messager::PrivateStickerUICallBack {
public:
    VMIMStickerUISink() = default;
    ~VMIMStickerUISink() override = default;
    VMIMStickerUISink(const VMIMStickerUISink&) = delete;
    VMIMStickerUISink& operator=(const VMIMStickerUISink&) = delete;

    void OnNewStickerUploaded(const QorString& requestId, int32_t result, const vStickerInfo& sticker) override;
    void OnMakePrivateSticker(int32_t result, int32_t reserved, const vStickerInfo& sticker) override;
    void OnDiscardPrivateSticker(int32_t result, const vStickerInfo& sticker) override;
    void OnSendPrivateSticker(const QorString& requestId, int32_t result, const vStickerSendResult& sent) override;
    void OnPrivateStickersUpdated() override;
    void OnStickerDownloaded(const QorString& requestId, int32_t result) override;
    void OnSendStickerMsgAppended(const QorString& sessionId, const QorString& messageId) override;
};

// Tells the custom-emoji manager (when there is a chat manager) that the
// sticker sink goes, then clears the sticker manager's callback object (when
// the module's sink, its pre-meeting interface and the manager exist).
void unregister_sticker_ui_sink();
