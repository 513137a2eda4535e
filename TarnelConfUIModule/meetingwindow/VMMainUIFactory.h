#pragma once

#include <memory>

#include "base/Object.h"
#include "ui/Forward.h"

class VMConfMinimalVideoMgr;
class VMConfWallViewController;
class VMQuickStartHelper;
class VMQuickStartMgr;
class VMSidePanelMgr;
class VMSplitViewOnMainViewController;
class VPConfFullscreenWindowMgr;
class VPConfInfoViewController;
class VPConfMainWindow;
class VPConfSharingMainViewController;
class VPConfToolbarController;
class VPConfVideoActiveFrameViewController;
class VPConfVideoMainViewController;
class VPHCWindowController;

// Makes the meeting window and the controllers that live in it, one
// operation each, for the meeting window manager. Each controller that needs
// a parent view gets the main view. The window, the video area and the split
// view are made here; a controller of a subsystem that is not built yet is
// not made (null), and the manager survives its absence. A test puts a
// factory of its own in place to watch the creation order.
class VMMainUIFactory : public base::Object {
public:
    static std::shared_ptr<VMMainUIFactory> create();

    virtual std::shared_ptr<VPConfFullscreenWindowMgr> createFullscreenMgr();
    virtual std::shared_ptr<VPConfMainWindow> createConfWindow();
    virtual std::shared_ptr<VPConfVideoMainViewController> createMainViewController();
    virtual std::shared_ptr<VPConfSharingMainViewController> createSharingViewController(const ui::ViewRef& parent);
    virtual std::shared_ptr<VMConfWallViewController> createWallViewController(const ui::ViewRef& parent);
    virtual std::shared_ptr<VMConfMinimalVideoMgr> createMinimalVideoMgr();
    virtual std::shared_ptr<VPConfVideoActiveFrameViewController> createActiveVideoController(const ui::ViewRef& parent);
    virtual std::shared_ptr<VMQuickStartMgr> createQuickStartMgr(const ui::ViewRef& parent);
    virtual std::shared_ptr<VMQuickStartHelper> createQuickStartHelper();
    virtual std::shared_ptr<VPConfInfoViewController> createConfInfoViewController();
    virtual std::shared_ptr<VPConfToolbarController> createConfToolbarController();
    virtual std::shared_ptr<VMSplitViewOnMainViewController> createSharingVideoSplitViewController();
    virtual std::shared_ptr<VPHCWindowController> createPlistMgr();
    virtual std::shared_ptr<VMSidePanelMgr> createSidePanelMgr();

protected:
    VMMainUIFactory() = default;
};
