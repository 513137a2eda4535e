#pragma once

// A ready meeting of four on one 1440 x 900 screen in which the local user
// sends a share, with the meeting's own remote-control manager. Participants
// able to take control are added with their names; the presenter's window
// opens as the floating toolbar's remote-control button opens it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "annotation/VMRemoteControlUserListWindowController.h"
#include "annotation/VMRemoteControlWindowController.h"
#include "annotation/remote/VMRCSearchField.h"
#include "business/IQorShareAPI.h"
#include "business/IQorUser.h"
#include "confui/test/MeetingTest.h"
#include "core/MeetingManagers.h"
#include "core/VPConfUIMgr.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sim/SimConfApp.h"
#include "sim/SimConfStatus.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimShare.h"
#include "sim/SimShareSource.h"
#include "sim/SimUser.h"
#include "ui/Application.h"
#include "ui/Event.h"
#include "ui/Screen.h"
#include "ui/TextMeasurer.h"
#include "ui/Window.h"

namespace confui::test {

class RemoteControlWindowMeeting : public MeetingTest {
protected:
    static constexpr uint32_t kMe = 16778240;
    static constexpr uint32_t kFirstController = 2001;
    static constexpr double kToolbarButtonDrop = 5;

    void SetUp() override
    {
        MeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
        ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, 1440, 900), 22 } });
        ASSERT_TRUE(sim::SimMeetingRoster::joinMeeting(layer(), kMe, 3));
        ASSERT_TRUE(managers::uiMgr());
        managers::uiMgr()->onConfReady();
        remote = managers::getRemoteControlMgr();
        ASSERT_TRUE(remote) << "the meeting window's share view makes its remote-control manager";
        share().setShareStatus(2);
        share().setSharing(static_cast<int32_t>(kMe), true);
    }
    void TearDown() override
    {
        remote = nullptr;
        MeetingTest::TearDown();
    }

    sim::SimShare& share() { return confApp().share(); }
    // A participant who may be given control.
    void addController(uint32_t userId, const std::string& name)
    {
        auto& user = confApp().addUser(userId);
        user.info().screenName = Qor::CStringT<char>(name.c_str());
        user.answers().set(&IQorUser::GetCapabilities, 1u);
    }
    // `count` participants P1, P2 ... from kFirstController on.
    void addControllers(int count)
    {
        for (int i = 0; i < count; ++i)
            addController(kFirstController + static_cast<uint32_t>(i), "P" + std::to_string(i + 1));
    }
    // The window the manager makes and fills, raised and placed under a
    // toolbar button at the top of the screen, as the toolbar does.
    std::shared_ptr<VMRemoteControlWindowController> openWindow()
    {
        auto window = remote->createRemoteControlWindow();
        remote->reloadRemoteControlWindowData();
        if (!window)
            return nullptr;
        window->window()->makeKeyAndOrderFront();
        window->updateWindowFrame(ui::Rect(600, 840 - kToolbarButtonDrop, 112, 40), nullptr);
        return window;
    }
    // Someone holds the remote-control privilege on this user's share.
    void controlledBy(uint32_t userId)
    {
        share().source(static_cast<int32_t>(kMe))->answers().set(&IQorShareSource::GetRemoteControlPrivilegeHolder, userId);
    }
    // The user types in the search field, which sends its action.
    static void searchFor(VMRemoteControlWindowController& window, const std::string& text)
    {
        window.searchField()->setStringValue(text);
        window.searchField()->sendAction();
    }
    static std::vector<std::string> shownNames(const VMRemoteControlWindowController& window)
    {
        std::vector<std::string> names;
        for (const auto& entry : window.showUserArray())
            names.push_back((*entry.dictionary())[VMRemoteControlWindowController::kUserNameKey].stringValue());
        return names;
    }
    static void moveMouseTo(ui::Point screenPoint)
    {
        ui::Application::sharedApplication()->sendEvent(ui::Event::mouseEvent(ui::EventType::MouseMoved, screenPoint, 0));
    }

    std::shared_ptr<VMRemoteControlMgr> remote;
};

} // namespace confui::test
