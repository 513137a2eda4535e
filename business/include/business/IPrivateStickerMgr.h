#pragma once

namespace ns_vela_messager {

// The callback object through which the messenger's private-sticker manager
// reports to the chat side. The callbacks themselves come with the custom
// emoji; the manager only keeps the pointer it is given.
class PrivateStickerUICallBack {
public:
    virtual ~PrivateStickerUICallBack() = default;                  // 0, 1
};

} // namespace ns_vela_messager

// The messenger's manager of private stickers (custom emoji), handed out by
// the pre-meeting application. Implemented by the business layer; never
// deleted through this interface.
class IPrivateStickerMgr {
public:
    // Where the manager reports; null removes the callback object.
    virtual void SetUICallBack(ns_vela_messager::PrivateStickerUICallBack* callback) = 0; // 0

protected:
    IPrivateStickerMgr() = default;
    IPrivateStickerMgr(const IPrivateStickerMgr&) = default;
    IPrivateStickerMgr& operator=(const IPrivateStickerMgr&) = default;
    ~IPrivateStickerMgr() = default;
};
