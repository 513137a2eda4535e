#pragma once

#include <memory>

#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/VPConfToolbarController.h"

// What the Meeting menu reads of the meeting, shared by the menu manager's
// sources; every answer is NO or null when its object is missing.
namespace meeting_menu {

inline VPConfHelper* helper() { return VPConfHelper::sharedConfHelper(); }

inline bool isViewOnly() { return helper() && helper()->isViewOnly(); }
inline bool isInWaitingRoom() { return helper() && helper()->isInSilentMode(); }
inline bool isSendingShare() { return helper() && helper()->isSendingSharing(); }
inline bool isSendingShareOrAudio() { return isSendingShare() || (helper() && helper()->isSendingComputerAudio()); }
inline bool isReceivingShare() { return helper() && helper()->isReceivingSharing(); }

inline bool isScreenShareDisabled()
{
    auto share = managers::shareMgr();
    return share && share->isScreenShareDisabled();
}

} // namespace meeting_menu
