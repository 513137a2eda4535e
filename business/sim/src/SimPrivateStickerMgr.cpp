/*
 * Answers private-sticker requests from a stored list and from results that can be set per
 * operation. Throughout, a result of 1 is the accepted case: only then is a list copied out, a
 * request ID issued or a download remembered. Operations without a set result default to 1. The
 * callback given to SetUISink is stored but not called by the methods below, so accepting a
 * request doesn't finish it.
 */
#include "sim/SimPrivateStickerMgr.h"

namespace sim {

namespace {

const OwnAnswers& simPrivateStickerOwnAnswers()
{
    static const OwnAnswers table("private-sticker manager", {
        answeredByCall<&IPrivateStickerMgr::SetUISink>(),
        answeredByField<&IPrivateStickerMgr::GetPrivateStickers>("addSticker(...), setListResult(...)"),
    });
    return table;
}

} // namespace

SimPrivateStickerMgr::SimPrivateStickerMgr(CallLog& log)
    : m_recorder(log)
    , m_answers(simPrivateStickerOwnAnswers())
{
}

// Looks up the result set for one operation. A null pointer means none was set, and the answer is
// then 1; a set value is returned as it is, including 0.
template <auto Op>
int32_t SimPrivateStickerMgr::resultOf()
{
    const int32_t* set = m_answers.answerSet(Op);
    return set ? *set : 1;
}

int32_t SimPrivateStickerMgr::withRequestId(int32_t result, const char* kind, QorString& requestId)
{
    // The counter is shared by all kinds of request, so numbers don't repeat between them: with
    // m_nextRequest at 4, an upload gets "upload-req-5" and a download after it "download-req-6".
    // A refused request uses no number and leaves requestId untouched.
    if (result == 1)
        requestId = QorString(std::string(kind) + "-req-" + std::to_string(++m_nextRequest));
    return result;
}

void SimPrivateStickerMgr::SetUISink(ns_vela_messager::PrivateStickerUICallBack* callback)
{
    m_recorder.log<&IPrivateStickerMgr::SetUISink>(callback);
    m_callback = callback;
}

int32_t SimPrivateStickerMgr::GetPrivateStickers(StickerList& stickers)
{
    m_recorder.log<&IPrivateStickerMgr::GetPrivateStickers>();
    // The caller gets a copy, and only on 1; with another result its list keeps its old content.
    if (m_listResult == 1)
        stickers = m_stickers;
    return m_listResult;
}

int32_t SimPrivateStickerMgr::UploadAndMakeSticker(const QorString& localPath, QorString& requestId)
{
    m_recorder.log<&IPrivateStickerMgr::UploadAndMakeSticker>(localPath);
    return withRequestId(resultOf<&IPrivateStickerMgr::UploadAndMakeSticker>(), "upload", requestId);
}

int32_t SimPrivateStickerMgr::MakeStickerByMsgWebFileID(const QorString& webFileId)
{
    m_recorder.log<&IPrivateStickerMgr::MakeStickerByMsgWebFileID>(webFileId);
    // This operation has no request ID to hand out, so it skips withRequestId and leaves the
    // counter alone.
    return resultOf<&IPrivateStickerMgr::MakeStickerByMsgWebFileID>();
}

int32_t SimPrivateStickerMgr::DiscardPrivateSticker(const vStickerInfo& sticker)
{
    m_recorder.log<&IPrivateStickerMgr::DiscardPrivateSticker>(sticker);
    return resultOf<&IPrivateStickerMgr::DiscardPrivateSticker>();
}

int32_t SimPrivateStickerMgr::DownloadSticker(const vStickerInfo& sticker, const QorString& localPath,
                                              QorString& requestId)
{
    m_recorder.log<&IPrivateStickerMgr::DownloadSticker>(sticker, localPath);
    const int32_t result = withRequestId(resultOf<&IPrivateStickerMgr::DownloadSticker>(), "download", requestId);
    // Has to follow withRequestId, because the remembered entry includes the new request ID.
    // Refused downloads are not kept.
    if (result == 1)
        m_downloads.push_back({ sticker, localPath, requestId });
    return result;
}

int32_t SimPrivateStickerMgr::SendPrivateSticker(const vStickerInfo& sticker, const QorString& sessionId,
                                                 QorString& requestId)
{
    m_recorder.log<&IPrivateStickerMgr::SendPrivateSticker>(sticker, sessionId);
    return withRequestId(resultOf<&IPrivateStickerMgr::SendPrivateSticker>(), "send", requestId);
}

vStickerInfo& SimPrivateStickerMgr::addSticker(const QorString& fileId, int32_t status, const QorString& uploadingPath)
{
    // The braces follow the field order of vStickerInfo, with status first, not the parameter
    // order. The reference points at the list's own element, so changes made through it show in
    // the next GetPrivateStickers; use it before the list changes again.
    m_stickers.push_back({ status, fileId, uploadingPath });
    return m_stickers.back();
}

} // namespace sim
