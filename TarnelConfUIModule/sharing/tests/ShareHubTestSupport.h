#pragma once

// A ready meeting brought up for real (on one screen, or on two with the
// second-monitor setting on), whose sharing hub and every neighbour it
// reaches are the module's own: the meeting window's and the second window's
// share views, the remote-control manager, the alert manager, the recording
// manager, the participants panel, the trust window, the status bars and the
// share-select window. The tests read what those show and what they ask of
// the simulated business layer. Only the presenter's remote-control window,
// which the module does not make yet, is handed to the remote-control
// manager, so that its closing can be seen.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PTSettingsStore.h"
#include "VCommonUI/VMSpeecher.h"
#include "annotation/VMRemoteControlWindowController.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorRecordAPI.h"
#include "business/IQorShareAPI.h"
#include "business/IQorShareEventSink.h"
#include "confui/test/AlertsOnScreen.h"
#include "confui/test/MeetingTest.h"
#include "confui/test/MeetingWindowsShown.h"
#include "confui/test/ReadyMeeting.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "dialogs/VPAlertManager.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "participants/VMHCTableItemView.h"
#include "participants/VMHCTableView.h"
#include "participants/VPHCWindowController.h"
#include "sharing/VMFitBar.h"
#include "sharing/VMFitBarMgr.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMFitStatusView.h"
#include "sharing/VMFitStatusWindow.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareAudioMgr.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSendingSharingController.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "sharing/VPShareSelectWindowController.h"
#include "ui/Window.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimShare.h"
#include "sim/SimUser.h"
#include "sim/SimVideo.h"
#include "ui/ImageView.h"
#include "ui/Panel.h"
#include "ui/Screen.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace confui::test {

using ShareLog = std::vector<std::string>;

class ShareHubTest : public MeetingTest {
protected:
    static constexpr uint32_t kShareHubMe = 16778240;
    static constexpr int32_t kShareHubConfReady = 8;

    // A fixture that wants the meeting on two screens says so.
    virtual bool onTwoScreens() const { return false; }

    void SetUp() override
    {
        MeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        if (onTwoScreens())
            useTwoScreensForASecondWindow(confApp());
        ASSERT_TRUE(sim::SimMeetingRoster::joinMeeting(layer(), kShareHubMe, 3));
        ASSERT_TRUE(layer().raiseConfStatus(kShareHubConfReady, 0));
        advance(1.0);
        ASSERT_EQ(managers::uiMgr()->isDualMode(), onTwoScreens());
        hub = managers::shareMgr();
        ASSERT_TRUE(hub) << "the real bring-up makes the sharing hub";
        remote = managers::getRemoteControlMgr();
        ASSERT_TRUE(remote) << "the meeting window's share view makes its remote-control manager";
        VMSpeecher::clearSpokenStrings();
        dismissAlertsOnScreen();
    }
    void TearDown() override
    {
        hub = nullptr;
        remote = nullptr;
        presenterWindow = nullptr;
        MeetingTest::TearDown();
    }

    void setHost(bool host) { confApp().user(kShareHubMe)->info().host = host; }

    // ---- What the user sees ----
    // The messages of the alerts on screen, in the application's window order.
    static ShareLog alertTexts()
    {
        ShareLog texts;
        for (const auto& alert : alertsOnScreen())
            texts.push_back(alert.message);
        return texts;
    }
    // The presenter's remote-control window opened, as sending with remote
    // control opens it; whether it is still on screen.
    void openPresenterWindow()
    {
        auto made = remote->createRemoteControlWindow();
        ASSERT_TRUE(made) << "the remote-control manager makes the presenter's window";
        presenterWindow = made->window();
        presenterWindow->orderFront();
    }
    bool presenterWindowShows() const { return presenterWindow && presenterWindow->isVisible(); }
    // The layouts the recording manager sent to the recording service.
    size_t recordLayoutUpdates() { return calls().calls(&IQorRecordAPI::UpdateRecordLayout).size(); }
    // The status windows of the real bars: of a share viewed in `window`, of
    // this user's computer sound sent alone, and of computer sound received
    // alone; null when the bar manager has none.
    static std::shared_ptr<VMFitStatusWindow> viewingBar(const ui::WindowRef& window)
    {
        auto bar = managers::fitbarMgr()->getFitBar(window);
        return bar ? bar->fitWindow() : nullptr;
    }
    static std::shared_ptr<VMFitStatusWindow> sendingSoundBar()
    {
        auto bar = managers::fitbarMgr()->getSharingFitBar(managers::confWindow());
        return bar ? bar->fitWindow() : nullptr;
    }
    static std::shared_ptr<VMFitStatusWindow> viewingSoundBar()
    {
        auto bar = managers::fitbarMgr()->getViewingFitBar(managers::confWindow(), 3);
        return bar ? bar->fitWindow() : nullptr;
    }
    // The bar shows, hanging on the meeting window.
    static bool shownOnMeetingWindow(const std::shared_ptr<VMFitStatusWindow>& bar)
    {
        return bar && bar->isVisible() && bar->parentWindow() == managers::confWindow();
    }

    // The participants panel open in its own floating window (not its
    // default place: a test that calls this says so in its name).
    void openParticipantsFloating()
    {
        confApp().options().popupParticipantWindow = true;
        managers::mainUIMgr()->openParticipantPanel();
        auto panel = managers::plistMgr();
        ASSERT_TRUE(panel && panel->window() && panel->window()->isVisible());
        panel->updateAllUsersData(true);
        panel->reloadData();
    }
    // The participant's row in the panel shows the computer-sound icon.
    static bool rowShowsSoundIcon(uint32_t userId)
    {
        auto panel = managers::plistMgr();
        const long index = panel->getUserRowById(userId, panel->displayUserArray());
        auto row = index < 0 ? nullptr : std::dynamic_pointer_cast<VMHCTableItemView>(panel->tableView()->rowViewAtRow(index, false));
        auto icon = row ? std::dynamic_pointer_cast<ui::ImageView>(row->viewWithTag(VMHCTableItemView::kShareAudioTag)) : nullptr;
        return icon && !icon->isHidden() && icon->image() != nullptr;
    }

    // ---- Set-up through the real windows ----
    // A participant's share is received, and the meeting window (the second
    // window) views it, as the user's choosing it does; 0: it views none.
    void showInMeetingWindow(uint32_t userId) { showIn(managers::mainUIMgr(), userId, &meetingWindowShareUserId); }
    void showInSecondWindow(uint32_t userId) { showIn(managers::auxUIMgr(), userId, &secondWindowShareUserId); }
    template <class WindowManager>
    void showIn(const std::shared_ptr<WindowManager>& window, uint32_t userId, uint32_t (*shows)())
    {
        ASSERT_TRUE(window);
        if (userId == 0) {
            window->stopCurrentReceivingShare();
            return;
        }
        receive(userId);
        window->startReceivingShareWithUserId(userId);
        ASSERT_EQ(shows(), userId);
    }
    void receive(uint32_t userId)
    {
        if (!share().source(static_cast<int32_t>(userId)))
            share().addReceivedSource(userId);
    }
    // The share-select window the hub made on first use; null before.
    std::shared_ptr<VPShareSelectWindowController> selectWindow() const { return hub->selectShareMgr(); }
    bool selectShows() const { return selectWindow() && selectWindow()->isWindowVisible(); }
    sim::SimShare& share() { return confApp().share(); }
    IQorShareEventSink& sink()
    {
        IQorShareEventSink* registered = share().eventSink();
        EXPECT_NE(registered, nullptr) << "the hub registered its sink";
        return *registered;
    }
    std::vector<std::string> monitorLines()
    {
        std::vector<std::string> lines;
        for (const auto& call : calls().calls(&IQorConfMgrAPI::WriteMonitorLog))
            lines.push_back(std::string(call.template arg<0>().view()) + ": " + std::string(call.template arg<1>().view()));
        return lines;
    }
    // The monitor lines that start with `prefix`: the real windows write
    // their own lines beside the hub's.
    std::vector<std::string> monitorLinesWith(const std::string& prefix)
    {
        std::vector<std::string> lines = monitorLines();
        std::erase_if(lines, [&](const std::string& line) { return line.rfind(prefix, 0) != 0; });
        return lines;
    }

    ui::WindowRef presenterWindow;
    std::shared_ptr<VMShareMgr> hub;
    std::shared_ptr<VMRemoteControlMgr> remote;
};

// The meeting on two screens, with the second-monitor setting on.
class ShareHubTwoScreensTest : public ShareHubTest {
protected:
    bool onTwoScreens() const override { return true; }
};

} // namespace confui::test
