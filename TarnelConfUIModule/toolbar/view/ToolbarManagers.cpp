#include "toolbar/view/ToolbarManagers.h"

#include "audio/VMAudioMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "audio/VMRecordMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "chat/VPConfChatMgr.h"
#include "dialogs/VPAlertManager.h"
#include "qa_polls/VMQAUIMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "video/VPConfVideoMgr.h"

namespace toolbar_managers {

using hub_targets::fromUIMgr;

std::shared_ptr<VMAudioMgr> audio() { return fromUIMgr([](VPConfUIMgr& m) { return m.audioMgr(); }); }
std::shared_ptr<VPConfVideoMgr> video() { return fromUIMgr([](VPConfUIMgr& m) { return m.confVideoMgr(); }); }
std::shared_ptr<VMRecordMgr> record() { return fromUIMgr([](VPConfUIMgr& m) { return m.recordMgr(); }); }
std::shared_ptr<VMClosedCaptionMgr> captions() { return fromUIMgr([](VPConfUIMgr& m) { return m.closedCaptionMgr(); }); }
std::shared_ptr<VMShareMgr> share() { return fromUIMgr([](VPConfUIMgr& m) { return m.shareMgr(); }); }
std::shared_ptr<VPConfChatMgr> chat() { return fromUIMgr([](VPConfUIMgr& m) { return m.chatMgr(); }); }
std::shared_ptr<VMBreakoutSessionMgr> breakout() { return fromUIMgr([](VPConfUIMgr& m) { return m.BOMgr(); }); }
std::shared_ptr<VMQAUIMgr> qa() { return fromUIMgr([](VPConfUIMgr& m) { return m.qaMgr(); }); }
std::shared_ptr<VPAlertManager> alerts() { return fromUIMgr([](VPConfUIMgr& m) { return m.alertManager(); }); }

std::shared_ptr<VPConfToolbarTipsMgr> tips()
{
    auto controller = hub_targets::toolbar();
    return controller ? controller->tipsMgr() : nullptr;
}

} // namespace toolbar_managers
