/*
 * Passes each creation request straight to the static creator of the class concerned. The factory
 * keeps no state and does not remember what it made, so the caller has to hold the result and
 * avoid asking twice. Parent views are handed on unchanged, null included. The header only
 * forward-declares the classes, so their full headers are needed just here.
 */
#include "meetingwindow/VMMainUIFactory.h"

#include "core/VPConfFullscreenWindowMgr.h"
#include "dialogs/VPConfInfoViewController.h"
#include "meetingwindow/VMQuickStartHelper.h"
#include "meetingwindow/VMQuickStartMgr.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "meetingwindow/VMSplitViewOnMainViewController.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "participants/VPHCWindowController.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "toolbar/VPConfToolbarController.h"
#include "video/VMConfMinimalVideoMgr.h"
#include "video/VMConfWallViewController.h"
#include "video/VPConfVideoActiveFrameViewController.h"
#include "meetingwindow/VPConfVideoMainViewController.h"

std::shared_ptr<VMMainUIFactory> VMMainUIFactory::create()
{
    // The constructor is protected, which std::make_shared could not call, hence the plain new.
    return std::shared_ptr<VMMainUIFactory>(new VMMainUIFactory());
}

std::shared_ptr<VPConfMainWindow> VMMainUIFactory::createConfWindow() { return VPConfMainWindow::initWindow(); }

// Takes no parent: the manager calls initUI on the result and then adds its view to the window.
std::shared_ptr<VPConfVideoMainViewController> VMMainUIFactory::createMainViewController()
{
    return VPConfVideoMainViewController::create();
}

// The manager passes the main view as the parent, or null when there is no main view controller;
// the same holds for the other methods here that take a parent.
std::shared_ptr<VMQuickStartMgr> VMMainUIFactory::createQuickStartMgr(const ui::ViewRef& parent)
{
    return VMQuickStartMgr::create(parent);
}

std::shared_ptr<VMQuickStartHelper> VMMainUIFactory::createQuickStartHelper() { return VMQuickStartHelper::create(); }

std::shared_ptr<VPConfInfoViewController> VMMainUIFactory::createConfInfoViewController()
{
    return VPConfInfoViewController::create();
}

// Also made without a parent, because the manager itself puts the view, hidden, beneath the rest
// of the main view.
std::shared_ptr<VMSplitViewOnMainViewController> VMMainUIFactory::createSharingVideoSplitViewController()
{
    return VMSplitViewOnMainViewController::create();
}

std::shared_ptr<VMConfMinimalVideoMgr> VMMainUIFactory::createMinimalVideoMgr() { return VMConfMinimalVideoMgr::create(); }

std::shared_ptr<VPConfFullscreenWindowMgr> VMMainUIFactory::createFullscreenMgr() { return VPConfFullscreenWindowMgr::create(); }

std::shared_ptr<VMConfWallViewController> VMMainUIFactory::createWallViewController(const ui::ViewRef& parent)
{
    return VMConfWallViewController::create(parent);
}

std::shared_ptr<VPConfVideoActiveFrameViewController> VMMainUIFactory::createActiveVideoController(const ui::ViewRef& parent)
{
    return VPConfVideoActiveFrameViewController::create(parent);
}

std::shared_ptr<VPConfToolbarController> VMMainUIFactory::createConfToolbarController() { return VPConfToolbarController::create(); }
std::shared_ptr<VMSidePanelMgr> VMMainUIFactory::createSidePanelMgr() { return VMSidePanelMgr::create(); }

std::shared_ptr<VPConfSharingMainViewController> VMMainUIFactory::createSharingViewController(const ui::ViewRef& parent)
{
    return VPConfSharingMainViewController::create(parent);
}
std::shared_ptr<VPHCWindowController> VMMainUIFactory::createPlistMgr() { return VPHCWindowController::create(); }
