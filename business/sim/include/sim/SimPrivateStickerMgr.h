#pragma once

#include "business/IPrivateStickerMgr.h"
#include "sim/Recorder.h"

namespace sim {

// The messenger's private-sticker manager: it records each call and keeps
// the callback object it was last given.
class SimPrivateStickerMgr final : public IPrivateStickerMgr {
public:
    explicit SimPrivateStickerMgr(CallLog& log);

    void SetUICallBack(ns_vela_messager::PrivateStickerUICallBack* callback) override;

    // The callback object the module registered, or null.
    ns_vela_messager::PrivateStickerUICallBack* callback() const { return m_callback; }

private:
    Recorder m_recorder;
    ns_vela_messager::PrivateStickerUICallBack* m_callback { nullptr };
};

} // namespace sim
