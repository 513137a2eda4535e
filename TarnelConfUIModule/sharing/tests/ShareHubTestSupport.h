#pragma once

// The meeting brought up for real (its meeting window shown), its UI made
// again on a stand-in UI manager
// whose neighbours of the sharing hub (the meeting window's and the second
// window's share views, the remote-control manager, the alerts, recording,
// the participants list and the trust window) write what reaches them into
// one log. The hub, its sink, the sending controller, the computer-sound
// manager, the status bars with their bar manager, the floating toolbar's
// manager and the share-select window are the real ones.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "VCommonUI/VMSpeecher.h"
#include "audio/VMRecordMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorShareEventSink.h"
#include "confui/test/MainUIFactoryStandIn.h"
#include "confui/test/MainUIMgrStandIn.h"
#include "confui/test/MeetingTest.h"
#include "confui/test/UIMgrFactoryStandIn.h"
#include "confui/test/UIMgrStandIn.h"
#include "core/VPConfHelper.h"
#include "core/MeetingManagers.h"
#include "core/VPConfUIMgr.h"
#include "dialogs/VPAlertManager.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "participants/VPHCWindowController.h"
#include "sharing/VMFitBar.h"
#include "sharing/VMFitBarMgr.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMFitStatusView.h"
#include "sharing/VMFitStatusWindow.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareAudioMgr.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VMTrustComputerIndication.h"
#include "sharing/VPConfSendingSharingController.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "sharing/VPShareSelectWindowController.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace confui::test {

using ShareLog = std::vector<std::string>;
using SharedShareLog = std::shared_ptr<ShareLog>;

struct ShareLogWriter {
    SharedShareLog log;
    std::string name;
    void note(const std::string& line) const { log->push_back(name + "." + line); }
};

struct ShareRemoteRecorder final : VMRemoteControlMgr {
    explicit ShareRemoteRecorder(ShareLogWriter w) : writer(std::move(w)) { }
    void attendeeConfigureRenderWithShareSourceId(uint32_t sourceId, bool control) override
    {
        writer.note("configureRender " + std::to_string(sourceId) + " " + (control ? "YES" : "NO"));
    }
    void closeRemoteControlWindow() override { writer.note("closeRemoteControlWindow"); }
    void remoteControlRequestReceivedWithUserId(uint32_t userId) override { writer.note("requestReceived " + std::to_string(userId)); }
    ShareLogWriter writer;
};

// A meeting window's share view: the user it shows, and what reaches it.
struct ShareViewRecorder final : VPConfSharingMainViewController {
    explicit ShareViewRecorder(ShareLogWriter w) : writer(std::move(w)) { }
    ui::ViewRef sharingVideo() const override { return video; }
    uint32_t getShareViewUserId() const override { return shown; }
    std::shared_ptr<VMRemoteControlMgr> remoteControlMgr() const override { return remote; }
    void shareContentReceivedWithUserId(uint32_t userId) override { writer.note("contentReceived " + std::to_string(userId)); }
    void shareContentSizeChangedWithUserId(uint32_t userId) override { writer.note("contentSize " + std::to_string(userId)); }
    ShareLogWriter writer;
    uint32_t shown { 0 };
    ui::ViewRef video { ui::View::create(ui::Rect(0, 0, 10, 10)) };
    std::shared_ptr<VMRemoteControlMgr> remote;
};

struct ShareAlertRecorder final : VPAlertManager {
    explicit ShareAlertRecorder(ShareLogWriter w) : writer(std::move(w)) { }
    void showStopOtherShareAlert() override { writer.note("showStopOtherShareAlert"); }
    void showShareInProgressAlert4Attendee() override { writer.note("showShareInProgressAlert4Attendee"); }
    void showShareLockedAlert() override { writer.note("showShareLockedAlert"); }
    void showSharingErrorAlert(int32_t code) override { writer.note("showSharingErrorAlert " + std::to_string(code)); }
    void showMulti2SingleShareAlert(int32_t type) override { writer.note("showMulti2SingleShareAlert " + std::to_string(type)); }
    void closeMulti2SingleShareAlert() override { writer.note("closeMulti2SingleShareAlert"); }
    void showNormalAlertWithString(const std::string& text) override { writer.note("showNormalAlertWithString " + text); }
    void showUnableScreenRecordingAlert() override { writer.note("showUnableScreenRecordingAlert"); }
    void closeSharingErrorAlert() override { writer.note("closeSharingErrorAlert"); }
    ShareLogWriter writer;
};

struct ShareRecordRecorder final : VMRecordMgr {
    explicit ShareRecordRecorder(ShareLogWriter w) : writer(std::move(w)) { }
    void setRecordContent(int32_t content) override { writer.note("setRecordContent " + std::to_string(content)); }
    ShareLogWriter writer;
};

struct ShareTrustRecorder final : VMTrustComputerIndication {
    explicit ShareTrustRecorder(ShareLogWriter w) : writer(std::move(w)) { }
    void makeKeyAndOrderFront() override { writer.note("makeKeyAndOrderFront"); }
    void close() override { writer.note("close"); }
    ShareLogWriter writer;
};

struct SharePlistRecorder final : VPHCWindowController {
    explicit SharePlistRecorder(ShareLogWriter w) : writer(std::move(w)) { }
    void updatePanelistItemUI(uint32_t userId) override { writer.note("updatePanelistItemUI " + std::to_string(userId)); }
    void userShareAudioChangedById(uint32_t userId) override { writer.note("userShareAudioChangedById " + std::to_string(userId)); }
    ShareLogWriter writer;
};

struct ShareBreakoutRecorder final : VMBreakoutSessionMgr {
    bool moderator { false };
    bool isBOModerator() const override { return moderator; }
};

// The second-monitor window manager: its share view, its window, and the
// shares it starts or stops showing.
struct ShareAuxRecorder final : VMAuxUIMgr {
    explicit ShareAuxRecorder(ShareLogWriter w)
        : writer(w)
        , sharing(std::make_shared<ShareViewRecorder>(ShareLogWriter { w.log, "auxView" }))
        , window(ui::Window::create(ui::Rect(1500, 0, 800, 600), 0))
    {
    }
    std::shared_ptr<VPConfSharingMainViewController> viewSharingController() const override { return sharing; }
    std::shared_ptr<ui::Window> auxWindow() const override { return window; }
    void startReceivingShareWithUserId(uint32_t userId) override
    {
        writer.note("receive " + std::to_string(userId));
        sharing->shown = userId;
    }
    void stopReceivingShareWithUserId(uint32_t userId) override
    {
        writer.note("stop " + std::to_string(userId));
        sharing->shown = 0;
    }
    ShareLogWriter writer;
    std::shared_ptr<ShareViewRecorder> sharing;
    ui::WindowRef window;
};

class ShareHubTest : public MeetingTest {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        mainView = std::make_shared<ShareViewRecorder>(ShareLogWriter { log, "mainView" });
        mainView->remote = remote;
        auto mainFactory = MainUIFactoryStandIn::create();
        mainFactory->answerWith(&VMMainUIFactory::createSharingViewController,
                                [this](const ui::ViewRef& parent) -> std::shared_ptr<VPConfSharingMainViewController> {
                                    mainView->setView(ui::View::create(ui::Rect(0, 0, 100, 100)));
                                    if (parent)
                                        parent->addSubview(mainView->view());
                                    return mainView;
                                });
        mainFactory->answerWith(&VMMainUIFactory::createPlistMgr, [this]() -> std::shared_ptr<VPHCWindowController> { return plist; });
        main = MainUIMgrStandIn::create(mainFactory);
        main->watch(&VMMainUIMgr::startReceivingShareWithUserId, [this](uint32_t userId) {
            log->push_back("main.receive " + std::to_string(userId));
            mainView->shown = userId;
        });
        main->watch(&VMMainUIMgr::stopReceivingShareWithUserId, [this](uint32_t userId) {
            log->push_back("main.stop " + std::to_string(userId));
            mainView->shown = 0;
        });
        auto factory = UIMgrFactoryStandIn::create();
        factory->swap(&VPConfUIMgrFactory::createMainUIMgr, std::shared_ptr<VMMainUIMgr>(main));
        factory->swap(&VPConfUIMgrFactory::createAlertManager, std::shared_ptr<VPAlertManager>(alerts));
        factory->swap(&VPConfUIMgrFactory::createRecordMgr, std::shared_ptr<VMRecordMgr>(record));
        factory->swap(&VPConfUIMgrFactory::createBOMgr, std::shared_ptr<VMBreakoutSessionMgr>(breakout));
        ui = UIMgrStandIn::takeOver(factory);
        ui->watch(&VPConfUIMgr::startReceivingShareWithUserId, [this](uint32_t userId) { log->push_back("ui.receive " + std::to_string(userId)); });
        ui->watch(&VPConfUIMgr::startSendingShare, [this] { log->push_back("ui.startSendingShare"); });
        ui->watch(&VPConfUIMgr::stopSendingShare, [this] { log->push_back("ui.stopSendingShare"); });
        ui->watch(&VPConfUIMgr::updateVideoOrShareMode, [this] { log->push_back("ui.updateVideoOrShareMode"); });
        ui->answer(&VPConfUIMgr::isDualMode, false);
        if (auto meeting = managers::confWindow())
            meeting->orderFront();
        hub = managers::shareMgr();
        ASSERT_TRUE(hub) << "the real bring-up makes the sharing hub";
        hub->setMakers({ nullptr, nullptr, nullptr, nullptr, [this] { return std::shared_ptr<VMTrustComputerIndication>(trust); } });
        VMSpeecher::clearSpokenStrings();
        log->clear();
    }
    void TearDown() override
    {
        hub = nullptr;
        aux = nullptr;
        main = nullptr;
        ui = nullptr;
        MeetingTest::TearDown();
    }

    // Dual-monitor mode with a second-monitor window of the test's own,
    // given its share bar as the UI manager gives the second window one.
    void useDualMode()
    {
        aux = std::make_shared<ShareAuxRecorder>(ShareLogWriter { log, "aux" });
        ui->swap(&VPConfUIMgr::auxUIMgr, std::shared_ptr<VMAuxUIMgr>(aux));
        ui->answer(&VPConfUIMgr::isDualMode, true);
        aux->window->orderFront();
        managers::fitbarMgr()->addViewingFitBar(aux->window, 2);
    }
    void setHost(bool host) { breakout->moderator = host; }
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
    // The meeting window's (or the second window's) share view shows that
    // user's share (0: none) and, as the real view does, hangs its status bar
    // on its window or takes it off.
    void showInMeetingWindow(uint32_t userId)
    {
        mainView->shown = userId;
        attachViewingBar(managers::confWindow(), userId != 0);
    }
    void showInSecondWindow(uint32_t userId)
    {
        aux->sharing->shown = userId;
        attachViewingBar(aux->window, userId != 0);
    }
    static void attachViewingBar(const ui::WindowRef& window, bool attach)
    {
        if (auto bar = managers::fitbarMgr()->getFitBar(window))
            attach ? bar->attachStatusWnd() : bar->detachStatusWnd();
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
    // The log lines that start with `prefix`.
    ShareLog linesWith(const std::string& prefix) const
    {
        ShareLog found;
        std::copy_if(log->begin(), log->end(), std::back_inserter(found), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
        return found;
    }
    std::vector<std::string> monitorLines()
    {
        std::vector<std::string> lines;
        for (const auto& call : calls().calls(&IQorConfMgrAPI::WriteMonitorLog))
            lines.push_back(std::string(call.template arg<0>().view()) + ": " + std::string(call.template arg<1>().view()));
        return lines;
    }

    SharedShareLog log { std::make_shared<ShareLog>() };
    std::shared_ptr<ShareRemoteRecorder> remote { std::make_shared<ShareRemoteRecorder>(ShareLogWriter { log, "remote" }) };
    std::shared_ptr<ShareViewRecorder> mainView;
    std::shared_ptr<ShareAlertRecorder> alerts { std::make_shared<ShareAlertRecorder>(ShareLogWriter { log, "alert" }) };
    std::shared_ptr<ShareRecordRecorder> record { std::make_shared<ShareRecordRecorder>(ShareLogWriter { log, "record" }) };
    std::shared_ptr<ShareTrustRecorder> trust { std::make_shared<ShareTrustRecorder>(ShareLogWriter { log, "trust" }) };
    std::shared_ptr<SharePlistRecorder> plist { std::make_shared<SharePlistRecorder>(ShareLogWriter { log, "plist" }) };
    std::shared_ptr<ShareBreakoutRecorder> breakout { std::make_shared<ShareBreakoutRecorder>() };
    std::shared_ptr<MainUIMgrStandIn> main;
    std::shared_ptr<ShareAuxRecorder> aux;
    std::shared_ptr<UIMgrStandIn> ui;
    std::shared_ptr<VMShareMgr> hub;
};

} // namespace confui::test
