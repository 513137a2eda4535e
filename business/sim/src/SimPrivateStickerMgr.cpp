#include "sim/SimPrivateStickerMgr.h"

namespace sim {

SimPrivateStickerMgr::SimPrivateStickerMgr(CallLog& log)
    : m_recorder(log)
{
}

void SimPrivateStickerMgr::SetUICallBack(ns_vela_messager::PrivateStickerUICallBack* callback)
{
    m_recorder.log<&IPrivateStickerMgr::SetUICallBack>(callback);
    m_callback = callback;
}

} // namespace sim
