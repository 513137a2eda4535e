/*
 * Gives the toolbar view short accessors that forward to the shared manager lookups. Nothing is
 * stored here, so a manager that is replaced or released is noticed at the next call. Callers must
 * test the result for null before using it.
 */
#include "toolbar/view/ToolbarManagers.h"

#include "audio/VMAudioMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "audio/VMRecordMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "chat/VPConfChatMgr.h"
#include "core/MeetingManagers.h"
#include "dialogs/VPAlertManager.h"
#include "qa_polls/VMQAUIMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "video/VPConfVideoMgr.h"

namespace toolbar_managers {

std::shared_ptr<VMAudioMgr> audio() { return managers::audioMgr(); }
std::shared_ptr<VPConfVideoMgr> video() { return managers::confVideoMgr(); }
std::shared_ptr<VMRecordMgr> record() { return managers::recordMgr(); }
std::shared_ptr<VMClosedCaptionMgr> captions() { return managers::closedCaptionMgr(); }
std::shared_ptr<VMShareMgr> share() { return managers::shareMgr(); }
std::shared_ptr<VPConfChatMgr> chat() { return managers::chatMgr(); }
std::shared_ptr<VMBreakoutSessionMgr> breakout() { return managers::BOMgr(); }
std::shared_ptr<VMQAUIMgr> qa() { return managers::qaMgr(); }
std::shared_ptr<VPAlertManager> alerts() { return managers::alertManager(); }

std::shared_ptr<VPConfToolbarTipsMgr> tips()
{
    // The tips manager is reached through the toolbar controller, so it is also null when there is
    // no controller. The local pointer keeps the controller alive during the second lookup.
    auto controller = managers::toolbarController();
    return controller ? controller->tipsMgr() : nullptr;
}

} // namespace toolbar_managers
