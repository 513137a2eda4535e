/*
 * Lets a test replace single parts of the meeting window while the rest stay real. Each override
 * hands route() three things: the pointer to the factory operation, which is how a test names what
 * it replaces, a lambda that makes the real object, and the parent view where the operation has
 * one. DockedPanelMeetingTest shows the order: it sets its answer first, then passes the factory
 * to VMMainUIMgr::create, so the answer is there when the manager asks for its parts.
 */
#pragma once

#include <memory>

#include "confui/test/StandIn.h"
#include "meetingwindow/VMMainUIFactory.h"

namespace confui::test {

// The meeting window manager's factory of tests: the real VMMainUIFactory,
// each create* handing out what the test swapped in, else making the real
// one (see StandIn.h):
//
//   auto factory = MainUIFactoryStandIn::create();
//   factory->watchThrough(&VMMainUIFactory::createConfWindow, [&] { made.push_back("window"); });
//   factory->answerWith(&VMMainUIFactory::createWallViewController, [&](const ui::ViewRef&) { return myGallery; });
//   auto main = MainUIMgrStandIn::create(factory);
class MainUIFactoryStandIn final : public StandIn<VMMainUIFactory> {
public:
    using Factory = VMMainUIFactory;

    static std::shared_ptr<MainUIFactoryStandIn> create();

    // Every operation of the factory, through the replacements.
    std::shared_ptr<VPConfFullscreenWindowMgr> createFullscreenMgr() override { return route(&Factory::createFullscreenMgr, [&] { return Factory::createFullscreenMgr(); }); }
    // The call inside the lambda must keep its Factory:: qualifier. Without it the virtual call
    // would land in this override again and recurse instead of making the real window.
    std::shared_ptr<VPConfMainWindow> createConfWindow() override { return route(&Factory::createConfWindow, [&] { return Factory::createConfWindow(); }); }
    std::shared_ptr<VPConfVideoMainViewController> createMainViewController() override { return route(&Factory::createMainViewController, [&] { return Factory::createMainViewController(); }); }
    // The parent goes in twice: the lambda captures it for the real maker, and the trailing
    // argument gives it to a test's replacement. The capture is by reference, so the lambda must
    // not outlive this call.
    std::shared_ptr<VPConfSharingMainViewController> createSharingViewController(const ui::ViewRef& parent) override { return route(&Factory::createSharingViewController, [&] { return Factory::createSharingViewController(parent); }, parent); }
    std::shared_ptr<VMConfWallViewController> createWallViewController(const ui::ViewRef& parent) override { return route(&Factory::createWallViewController, [&] { return Factory::createWallViewController(parent); }, parent); }
    std::shared_ptr<VMConfMinimalVideoMgr> createMinimalVideoMgr() override { return route(&Factory::createMinimalVideoMgr, [&] { return Factory::createMinimalVideoMgr(); }); }
    std::shared_ptr<VPConfVideoActiveFrameViewController> createActiveVideoController(const ui::ViewRef& parent) override { return route(&Factory::createActiveVideoController, [&] { return Factory::createActiveVideoController(parent); }, parent); }
    std::shared_ptr<VMQuickStartMgr> createQuickStartMgr(const ui::ViewRef& parent) override { return route(&Factory::createQuickStartMgr, [&] { return Factory::createQuickStartMgr(parent); }, parent); }
    std::shared_ptr<VMQuickStartHelper> createQuickStartHelper() override { return route(&Factory::createQuickStartHelper, [&] { return Factory::createQuickStartHelper(); }); }
    std::shared_ptr<VPConfInfoViewController> createConfInfoViewController() override { return route(&Factory::createConfInfoViewController, [&] { return Factory::createConfInfoViewController(); }); }
    std::shared_ptr<VPConfToolbarController> createConfToolbarController() override { return route(&Factory::createConfToolbarController, [&] { return Factory::createConfToolbarController(); }); }
    std::shared_ptr<VMSplitViewOnMainViewController> createSharingVideoSplitViewController() override { return route(&Factory::createSharingVideoSplitViewController, [&] { return Factory::createSharingVideoSplitViewController(); }); }
    // A replacement has to be a VPHCWindowController or derive from it, although the operation's
    // name speaks of a manager.
    std::shared_ptr<VPHCWindowController> createPlistMgr() override { return route(&Factory::createPlistMgr, [&] { return Factory::createPlistMgr(); }); }
    // DockedPanelMeetingTest answers here with a real VMSidePanelMgr whose content maker it
    // supplies, so just the panel's content is swapped.
    std::shared_ptr<VMSidePanelMgr> createSidePanelMgr() override { return route(&Factory::createSidePanelMgr, [&] { return Factory::createSidePanelMgr(); }); }

};

} // namespace confui::test
