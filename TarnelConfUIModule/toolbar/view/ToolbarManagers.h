#pragma once

// The managers the toolbar view's clicks and events ask, looked up at the
// moment of asking; each is null while the UI manager holds none.

#include <memory>

#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VMShareMgr.h"

class VMAudioMgr;
class VMBreakoutSessionMgr;
class VMClosedCaptionMgr;
class VMQAUIMgr;
class VMRecordMgr;
class VPAlertManager;
class VPConfChatMgr;
class VPConfToolbarTipsMgr;
class VPConfVideoMgr;

namespace toolbar_managers {

std::shared_ptr<VMAudioMgr> audio();
std::shared_ptr<VPConfVideoMgr> video();
std::shared_ptr<VMRecordMgr> record();
std::shared_ptr<VMClosedCaptionMgr> captions();
std::shared_ptr<VMShareMgr> share();
std::shared_ptr<VPConfChatMgr> chat();
std::shared_ptr<VMBreakoutSessionMgr> breakout();
std::shared_ptr<VMQAUIMgr> qa();
std::shared_ptr<VPAlertManager> alerts();
// The tips manager of the meeting window's toolbar controller.
std::shared_ptr<VPConfToolbarTipsMgr> tips();

} // namespace toolbar_managers
