#pragma once

// The share view fixture's real remote-control manager put back in place,
// with the windows its own factories make (the presenter's remote-control
// window and the remote-support picker).

#include <memory>
#include <string>
#include <vector>

#include "annotation/VMRemoteControlUserListWindowController.h"
#include "annotation/VMRemoteControlWindowController.h"
#include "base/test/NotificationRecorder.h"
#include "core/ConfTipNotifications.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/tests/ShareViewTestSupport.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace confui::test {

struct RemoteControlSetUp {
    std::shared_ptr<VMRemoteControlMgr> manager;

    void install(VPConfSharingMainViewController& controller, const std::shared_ptr<VMRemoteControlMgr>& made,
                 const std::shared_ptr<ShareViewLog>&)
    {
        manager = made;
        controller.setRemoteControlMgr(made);
    }
    // The presenter's window while open; null once closed.
    std::shared_ptr<VMRemoteControlWindowController> window() const { return manager->getRemoteControllUserList(); }
    // The remote-support picker, once made.
    std::shared_ptr<VMRemoteControlUserListWindowController> list() const { return manager->remoteControlUserListWindowController(); }
    bool listShows() const
    {
        auto picker = list();
        return picker && picker->window()->isVisible();
    }
};

} // namespace confui::test
