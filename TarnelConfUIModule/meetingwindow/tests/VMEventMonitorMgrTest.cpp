// The mouse monitor: from the meeting's readiness to its end, mouse events of
// this application and of others go through the session's routing; the
// application still receives its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "confui/test/MainUIMgrStandIn.h"
#include "confui/test/MeetingTest.h"
#include "confui/test/UIMgrStandIn.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMEventMonitorMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "participants/VPMenuWindowController.h"
#include "sharing/VMShareMgr.h"
#include "ui/Event.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

using MouseJournal = std::vector<std::string>;

struct MonitoredMenu final : VPMenuWindowController {
    explicit MonitoredMenu(MouseJournal& journal)
        : journal(journal)
    {
    }
    void receiveCGEvent(const ui::Event&) override { journal.push_back("participantMenu"); }
    MouseJournal& journal;
};

struct MonitoredShareMgr final : VMShareMgr {
    explicit MonitoredShareMgr(MouseJournal& journal)
        : journal(journal)
    {
    }
    void receiveCGEvent(const ui::Event&) override { journal.push_back("share"); }
    MouseJournal& journal;
};

class VMEventMonitorMgrTest : public MeetingTest {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        auto main = MainUIMgrStandIn::create();
        main->watch(&VMMainUIMgr::receiveCGEvent, [this] { journal.push_back("meetingWindow"); });
        auto ui = UIMgrStandIn::install();
        ui->swap(&VPConfUIMgr::mainUIMgr, main);
        ui->swap(&VPConfUIMgr::shareMgr, std::make_shared<MonitoredShareMgr>(journal));
        VPMenuWindowController::setSharedMenuWindowController(std::make_shared<MonitoredMenu>(journal));
        monitor->onConfReady();
    }
    void TearDown() override
    {
        monitor->cleanUp();
        VPMenuWindowController::setSharedMenuWindowController(nullptr);
        UIMgrStandIn::uninstall();
        MeetingTest::TearDown();
    }
    // An event another application received.
    void elsewhere(ui::EventType type) { app().receiveEventForOtherApplication(ui::Event::mouseEvent(type, ui::Point(5, 5))); }

    MouseJournal journal;
    std::shared_ptr<VMEventMonitorMgr> monitor = VMEventMonitorMgr::create();
};

TEST_F(VMEventMonitorMgrTest, OtherApplicationsEventsAreRoutedByKind)
{
    using T = ui::EventType;
    struct Case {
        T type;
        MouseJournal heard;
    };
    const Case cases[] = {
        { T::LeftMouseDown, { "participantMenu", "meetingWindow" } },
        { T::RightMouseUp, { "participantMenu" } },
        { T::LeftMouseUp, { "meetingWindow" } },
        { T::MouseMoved, { "meetingWindow", "share" } },
        { T::KeyDown, {} },
    };
    for (const auto& c : cases) {
        journal.clear();
        elsewhere(c.type);
        EXPECT_EQ(journal, c.heard) << static_cast<int>(c.type);
    }
}

TEST_F(VMEventMonitorMgrTest, LocalMonitorPassesTheEventOnUnchanged)
{
    struct ClickedView final : ui::View {
        ClickedView()
            : ui::View(ui::Rect(0, 0, 400, 300))
        {
        }
        int downs { 0 };
        void mouseDown(const ui::Event&) override { ++downs; }
    };
    auto window = makeWindow(ui::Rect(100, 100, 400, 300));
    auto view = std::make_shared<ClickedView>();
    window->contentView()->addSubview(view);
    window->makeKeyAndOrderFront();
    sendMouse(window, ui::EventType::LeftMouseDown, ui::Point(20, 20));
    EXPECT_EQ(journal, (MouseJournal { "participantMenu", "meetingWindow" }));
    EXPECT_EQ(view->downs, 1) << "the application still received it";
}

TEST_F(VMEventMonitorMgrTest, MonitorsLiveFromReadinessToCleanUp)
{
    EXPECT_TRUE(monitor->isMonitoring());
    monitor->cleanUp();
    EXPECT_FALSE(monitor->isMonitoring());
    elsewhere(ui::EventType::LeftMouseDown);
    EXPECT_TRUE(journal.empty());

    auto fresh = VMEventMonitorMgr::create();
    elsewhere(ui::EventType::LeftMouseDown);
    EXPECT_TRUE(journal.empty()) << "nothing before the meeting is ready";
    fresh->onConfReady();
    fresh.reset();
    elsewhere(ui::EventType::LeftMouseDown);
    EXPECT_TRUE(journal.empty()) << "a manager that goes takes its monitors with it";
}

} // namespace
} // namespace confui::test
