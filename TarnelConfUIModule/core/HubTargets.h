#pragma once

// What the notification hub's reactions reach, looked up at the moment of
// each reaction (a manager that is not there is skipped), and how they read
// the notifications' parameters.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Notification.h"
#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VMShareMgr.h"

class VMFitMgr;
class VMRemoteControlMgr;
class VPConfToolbarController;
class VPHCWindowController;
class VMSidePanelMgr;
class VMQuickStartMgr;

namespace hub_targets {

inline VPConfUIMgr* uiMgr() { return VPConfUIMgr::sharedUIMgr(); }
inline std::shared_ptr<VMMainUIMgr> mainUI() { return VPConfUIMgr::sharedMainUIMgr(); }
inline VPConfHelper* confHelper() { return VPConfHelper::sharedConfHelper(); }
inline bool isViewOnly() { return confHelper() && confHelper()->isViewOnly(); }

template <class Get>
auto fromUIMgr(Get get) -> decltype(get(*uiMgr()))
{
    return uiMgr() ? get(*uiMgr()) : nullptr;
}
template <class Get>
auto fromMainUI(Get get) -> decltype(get(*mainUI()))
{
    return mainUI() ? get(*mainUI()) : nullptr;
}

std::shared_ptr<VPHCWindowController> plist();
std::shared_ptr<VPConfToolbarController> toolbar();
std::shared_ptr<VMSidePanelMgr> sidePanel();
std::shared_ptr<VMQuickStartMgr> quickStart();
std::shared_ptr<VMFitMgr> fitMgr();
std::shared_ptr<VMRemoteControlMgr> remoteControl();

// The integer under "param" (0 when absent or not a number), the integer
// under "Param_Roster_Change_ID", and whether "param" is there at all.
int32_t param(const base::Notification& notification);
int32_t rosterId(const base::Notification& notification);
bool hasParam(const base::Notification& notification);

// A tip (not shown while the user shares) and a forced tip.
void tip(const std::string& text);
void forcedTip(const std::string& text);
// The localized text, nothing when it localizes to an empty text.
std::optional<std::string> localized(std::string_view key);

} // namespace hub_targets
