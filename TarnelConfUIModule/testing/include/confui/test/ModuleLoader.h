#pragma once

#include "base/RunLoop.h"
#include "core/VPConfUILoader.h"
#include "dialogs/VPLeaveConfConfirmWindowController.h"
#include "ui/Button.h"
#include "ui/Window.h"

namespace confui::test {

// The module's own loader, made as the module makes it; taking it down
// closes its leave confirmation as the end of the meeting's UI does.
inline void bringUpLoader() { VPConfUILoader::initUILoader(); }
inline void takeDownLoader()
{
    if (auto* leave = VPConfUILoader::leaveConfirmController())
        leave->onMeetingUIDestroyed();
    VPConfUILoader::uninitUILoader();
}
// The user puts the leave confirmation away.
inline void closeLeaveConfirm()
{
    if (auto* leave = VPConfUILoader::leaveConfirmController(); leave && leave->window())
        leave->window()->orderOut();
}
// Whether the loader shows the leave confirmation.
inline bool leaveConfirmShowing() { return VPConfUILoader::sharedInstance()->isLeaveConfirmWindowVisible(); }
// The user clicks Leave in the loader's leave confirmation, and the loader
// carries the leave out a moment later; whether the confirmation showed.
inline bool leaveThroughLeaveConfirm()
{
    auto* leave = VPConfUILoader::leaveConfirmController();
    if (!leave || !leave->window() || !leave->window()->isVisible())
        return false;
    leave->leaveButton()->performClick();
    base::RunLoop::main()->advance(0.5);
    return true;
}

} // namespace confui::test
