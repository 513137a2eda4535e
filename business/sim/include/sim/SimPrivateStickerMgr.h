#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "business/IPrivateStickerMgr.h"
#include "sim/Answers.h"
#include "sim/Recorder.h"

namespace sim {

// The messenger's private-sticker manager as a scripted store: it records
// each call, keeps the callback object it was last given and the user's
// stickers, and answers every request with the result set for it (1,
// accepted, until told otherwise). An accepted upload, download or send
// gets a request id of its own; the downloads asked for are kept, so that a
// test or a scenario reports them through callback().
class SimPrivateStickerMgr final : public IPrivateStickerMgr {
public:
    struct Download {
        vStickerInfo sticker;
        QorString localPath;
        QorString requestId;
    };

    explicit SimPrivateStickerMgr(CallLog& log);

    void SetUISink(ns_vela_messager::PrivateStickerUICallBack* callback) override;
    int32_t GetPrivateStickers(StickerList& stickers) override;
    int32_t UploadAndMakeSticker(const QorString& localPath, QorString& requestId) override;
    int32_t MakeStickerByMsgWebFileID(const QorString& webFileId) override;
    int32_t DiscardPrivateSticker(const vStickerInfo& sticker) override;
    int32_t DownloadSticker(const vStickerInfo& sticker, const QorString& localPath, QorString& requestId) override;
    int32_t SendPrivateSticker(const vStickerInfo& sticker, const QorString& sessionId, QorString& requestId) override;

    // The callback object the module registered, or null.
    ns_vela_messager::PrivateStickerUICallBack* callback() const { return m_callback; }

    // ---- The store ----
    vStickerInfo& addSticker(const QorString& fileId, int32_t status = 0, const QorString& uploadingPath = {});
    const StickerList& stickers() const { return m_stickers; }
    void clearStickers() { m_stickers.clear(); }
    // What GetPrivateStickers answers: 1 (the list) until set otherwise; any
    // other value hands out no list.
    void setListResult(int32_t result) { m_listResult = result; }
    const std::vector<Download>& downloads() const { return m_downloads; }

    // Results of the requests: set them through answers() (1 while unset).
    Answers& answers() { return m_answers; }

private:
    template <auto Op>
    int32_t resultOf();
    int32_t withRequestId(int32_t result, const char* kind, QorString& requestId);

    Recorder m_recorder;
    Answers m_answers;
    ns_vela_messager::PrivateStickerUICallBack* m_callback { nullptr };
    StickerList m_stickers;
    int32_t m_listResult { 1 };
    std::vector<Download> m_downloads;
    uint64_t m_nextRequest { 0 };
};

} // namespace sim
