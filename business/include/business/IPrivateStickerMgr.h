#pragma once

#include <cstdint>
#include <vector>

#include "qorlib/QorString.h"

// The messenger's record of one private sticker (custom emoji).
struct vStickerInfo {
    // 1: the upload has not finished and the picture is the local file at
    // _uploading_path; any other value: the sticker exists on the server.
    int32_t _status { 0 };
    Qor::CStringT<char> _file_id;        // the sticker's web file id (UTF-8)
    Qor::CStringT<char> _uploading_path; // local picture being uploaded (UTF-8)
};

// Where a sent sticker went: the session, then the message's GUID.
struct vStickerSendResult {
    Qor::CStringT<char> _session_id;
    Qor::CStringT<char> _xmpp_guid;
};

namespace ns_vela_messager {

// The callback object through which the messenger's private-sticker manager
// reports to the chat side, on the main thread. Request ids are the texts
// the manager wrote into the out-argument of the matching request.
class PrivateStickerUICallBack {
public:
    using QorString = Qor::CStringT<char>;

    virtual ~PrivateStickerUICallBack() = default;                  // 0, 1
    virtual void OnNewStickerUploaded(const QorString& requestId, int32_t result, const vStickerInfo& sticker) = 0; // 2
    // `reserved` carries nothing the chat side reads.
    virtual void OnMakePrivateSticker(int32_t result, int32_t reserved, const vStickerInfo& sticker) = 0; // 3
    virtual void OnDiscardPrivateSticker(int32_t result, const vStickerInfo& sticker) = 0; // 4
    virtual void OnSendPrivateSticker(const QorString& requestId, int32_t result, const vStickerSendResult& sent) = 0; // 5
    virtual void OnPrivateStickersUpdated() = 0;                    // 6
    // 0: done; 5061: failed for good; any other value: failed, may be asked again.
    virtual void OnStickerDownloaded(const QorString& requestId, int32_t result) = 0; // 7
    virtual void OnSendStickerMsgAppended(const QorString& sessionId, const QorString& messageId) = 0; // 8
};

} // namespace ns_vela_messager

// The messenger's manager of private stickers (custom emoji), handed out by
// the pre-meeting application. Results: 1 accepted (for a request with a
// request id, the id is written then), 2 or 4 for a make or upload of a
// sticker the user has already, 0 refused. Implemented by the business
// layer; never deleted through this interface.
class IPrivateStickerMgr {
public:
    using QorString = Qor::CStringT<char>;
    using StickerList = std::vector<vStickerInfo>;

    // Where the manager reports; null removes the callback object.
    virtual void SetUISink(ns_vela_messager::PrivateStickerUICallBack* callback) = 0; // 0
    // 1 when the list was filled.
    virtual int32_t GetPrivateStickers(StickerList& stickers) = 0; // 1
    virtual int32_t UploadAndMakeSticker(const QorString& localPath, QorString& requestId) = 0; // 2
    virtual int32_t MakeStickerByMsgWebFileID(const QorString& webFileId) = 0; // 3
    virtual int32_t DiscardPrivateSticker(const vStickerInfo& sticker) = 0; // 4
    // 1 with a request id: OnStickerDownloaded reports the download under it.
    virtual int32_t DownloadSticker(const vStickerInfo& sticker, const QorString& localPath, QorString& requestId) = 0; // 5
    // 0: refused.
    virtual int32_t SendPrivateSticker(const vStickerInfo& sticker, const QorString& sessionId, QorString& requestId) = 0; // 6

protected:
    IPrivateStickerMgr() = default;
    IPrivateStickerMgr(const IPrivateStickerMgr&) = default;
    IPrivateStickerMgr& operator=(const IPrivateStickerMgr&) = default;
    ~IPrivateStickerMgr() = default;
};
