// The mouse monitor: which parts of the meeting UI hear which mouse events,
// in which order, and only while the meeting is ready.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ThumbnailStandIns.h"
#include "annotation/VMAnnotationMgr.h"
#include "meetingwindow/VMEventMonitorMgr.h"
#include "participants/VPMenuWindowController.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarView.h"
#include "ui/Event.h"

namespace confui::test {
namespace {

using MouseJournal = std::vector<std::string>;

// One consumer of monitored events, writing its name when it hears one.
template <class Consumer>
struct HeardBy final : Consumer {
    HeardBy(MouseJournal& journal, std::string name)
        : journal(journal)
        , name(std::move(name))
    {
    }
    void receiveCGEvent(const ui::Event&) override { journal.push_back(name); }
    // A reference, so that the consumers of one test write into the same journal and their order
    // can be compared. The journal must outlive them.
    MouseJournal& journal;
    std::string name;
};

// Notes the events it hears like HeardBy, and also answers whether the local user controls the
// share source, which the test switches through a plain field.
struct MonitoredRemoteControl final : VMRemoteControlMgr {
    explicit MonitoredRemoteControl(MouseJournal& journal)
        : journal(journal)
    {
    }
    bool controlling { false };
    // Mutable because the query is const and still has to note which user it was asked about.
    mutable uint32_t askedFor { 0 };
    // The comma expression stores the id first and then returns controlling, not the id.
    bool amIControllingShareSource(uint32_t userId) const override { return askedFor = userId, controlling; }
    void receiveCGEvent(const ui::Event&) override { journal.push_back("remote"); }
    MouseJournal& journal;
};

struct MonitoredShareMgr final : VMShareMgr {
    explicit MonitoredShareMgr(MouseJournal& journal)
        : journal(journal)
    {
    }
    // Must stay ahead of remote and fit: members are initialised in order of declaration, and both
    // of those initialisers use the journal.
    MouseJournal& journal;
    std::shared_ptr<MonitoredRemoteControl> remote = std::make_shared<MonitoredRemoteControl>(journal);
    // The fit manager signs as "statusBar", the name to look for in the expected lists.
    std::shared_ptr<VMFitMgr> fit = std::make_shared<HeardBy<VMFitMgr>>(journal, "statusBar");
    std::shared_ptr<VMRemoteControlMgr> getRemoteControlMgr() const override { return remote; }
    std::shared_ptr<VMFitMgr> getFitMgr() const override { return fit; }
    void receiveCGEvent(const ui::Event&) override { journal.push_back("share"); }
};

// The controller hears events through receiveEvent, while its container and view hear them through
// receiveCGEvent. Three separate names show which of them was reached.
struct MonitoredToolbar final : VPConfToolbarController {
    explicit MonitoredToolbar(MouseJournal& journal)
        : journal(journal)
    {
    }
    MouseJournal& journal;
    std::shared_ptr<VPConfButtonContainer> container = std::make_shared<HeardBy<VPConfButtonContainer>>(journal, "container");
    std::shared_ptr<VPConfToolbarView> view = std::make_shared<HeardBy<VPConfToolbarView>>(journal, "toolbarView");
    std::shared_ptr<VPConfButtonContainer> buttonContainer() const override { return container; }
    std::shared_ptr<VPConfToolbarView> toolbarView() const override { return view; }
    void receiveEvent(const ui::Event&) override { journal.push_back("toolbar"); }
};

struct MonitoredMainUIMgr final : VMMainUIMgr {
    explicit MonitoredMainUIMgr(MouseJournal& journal)
        : journal(journal)
    {
    }
    MouseJournal& journal;
    std::shared_ptr<MonitoredToolbar> toolbar = std::make_shared<MonitoredToolbar>(journal);
    std::shared_ptr<VPConfToolbarController> toolbarController() const override { return toolbar; }
    void receiveCGEvent(const ui::Event&) override { journal.push_back("meetingWindow"); }
};

struct MonitoredUIMgr final : VPConfUIMgr {
    explicit MonitoredUIMgr(MouseJournal& journal)
        : journal(journal)
    {
    }
    MouseJournal& journal;
    std::shared_ptr<MonitoredMainUIMgr> main = std::make_shared<MonitoredMainUIMgr>(journal);
    std::shared_ptr<MonitoredShareMgr> share = std::make_shared<MonitoredShareMgr>(journal);
    // Two entries show that the whole array is served and that its order is kept.
    std::vector<std::shared_ptr<VMAnnotationMgr>> annotations {
        std::make_shared<HeardBy<VMAnnotationMgr>>(journal, "annotation 1"),
        std::make_shared<HeardBy<VMAnnotationMgr>>(journal, "annotation 2"),
    };
    std::shared_ptr<VMMainUIMgr> mainUIMgr() const override { return main; }
    std::shared_ptr<VMShareMgr> shareMgr() const override { return share; }
    const std::vector<std::shared_ptr<VMAnnotationMgr>>& annotationMgrArray() const override { return annotations; }
};

// Both flags start false, which is the "no share" situation of the tests.
struct ReceivingConfHelper final : VPConfHelper {
    bool sending { false };
    bool receiving { false };
    bool isSendingSharing() const override { return sending; }
    bool isReceivingSharing() const override { return receiving; }
};

class VMEventMonitorMgrTest : public MeetingTest {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        uiMgr = std::make_shared<MonitoredUIMgr>(journal);
        helper = make<ReceivingConfHelper>();
        VPConfUIMgr::setSharedInstance(uiMgr);
        VPConfHelper::setSharedInstance(helper);
        VPMenuWindowController::setSharedMenuWindowControllerForTesting(
            std::make_shared<HeardBy<VPMenuWindowController>>(journal, "participantMenu"));
        monitor->onConfReady();
    }
    void TearDown() override
    {
        // Monitoring stops before the shared instances are cleared, so no event is passed on while
        // they are being taken away.
        monitor->cleanUp();
        VPMenuWindowController::setSharedMenuWindowControllerForTesting(nullptr);
        VPConfUIMgr::setSharedInstance(nullptr);
        VPConfHelper::setSharedInstance(nullptr);
        MeetingTest::TearDown();
    }
    // An event another application received.
    void elsewhere(ui::EventType type) { app().receiveEventForOtherApplication(ui::Event::mouseEvent(type, ui::Point(5, 5))); }

    MouseJournal journal;
    std::shared_ptr<MonitoredUIMgr> uiMgr;
    std::shared_ptr<ReceivingConfHelper> helper;
    // Exists before SetUp runs, which is early enough because creating it starts no monitoring.
    std::shared_ptr<VMEventMonitorMgr> monitor = VMEventMonitorMgr::create();
};

// Sends one event per row through the path for other applications and compares the complete
// journal, so an extra, absent or misplaced consumer fails the row.
TEST_F(VMEventMonitorMgrTest, EventsReachTheirConsumersInOrder)
{
    using T = ui::EventType;
    struct Case {
        const char* name;
        T type;
        bool sending, receiving, controllingOwnSource;
        MouseJournal heard;
    };
    // Compared with each other, the rows show the routing. The status bar and annotations hear
    // only the rows with a share, and the remote control drops out when the user controls their
    // own source. A right release reaches the participant menu but not the meeting window, and a
    // left release does the opposite. A move takes the toolbar controller's own path.
    const Case cases[] = {
        { "left click while sending", T::LeftMouseDown, true, false, false,
          { "remote", "statusBar", "annotation 1", "annotation 2", "participantMenu", "container", "toolbarView", "meetingWindow" } },
        { "left click while controlling one's own source", T::LeftMouseDown, true, false, true,
          { "statusBar", "annotation 1", "annotation 2", "participantMenu", "container", "toolbarView", "meetingWindow" } },
        { "right release, no share", T::RightMouseUp, false, false, false, { "participantMenu", "container", "toolbarView" } },
        { "other button down, no share", T::OtherMouseDown, false, false, false, { "participantMenu", "container", "toolbarView" } },
        { "left release, no share", T::LeftMouseUp, false, false, false, { "container", "toolbarView", "meetingWindow" } },
        { "move, no share", T::MouseMoved, false, false, false, { "toolbar", "meetingWindow", "share" } },
        { "left drag while receiving", T::LeftMouseDragged, false, true, false,
          { "statusBar", "annotation 1", "annotation 2", "meetingWindow" } },
    };
    // A distinctive id, since askedFor starts at 0 and would otherwise not prove that the monitor
    // asked about the local user.
    confApp().setMyUserId(16778240);
    for (const auto& c : cases) {
        helper->sending = c.sending;
        helper->receiving = c.receiving;
        uiMgr->share->remote->controlling = c.controllingOwnSource;
        journal.clear();
        elsewhere(c.type);
        EXPECT_EQ(journal, c.heard) << c.name;
    }
    EXPECT_EQ(uiMgr->share->remote->askedFor, 16778240u) << "asked about the local user";
}

// Here the event goes to one of the application's own windows, so both the monitor and the clicked
// view should get it.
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
    // The view fills the 400 by 300 content, so the click at (20, 20) lands on it whichever corner
    // the origin is in.
    window->contentView()->addSubview(view);
    window->makeKeyAndOrderFront();
    sendMouse(window, ui::EventType::LeftMouseDown, ui::Point(20, 20));
    // No share is set, so this is the first table row without the remote control, the status bar
    // and the annotations.
    EXPECT_EQ(journal, (MouseJournal { "participantMenu", "container", "toolbarView", "meetingWindow" }));
    EXPECT_EQ(view->downs, 1) << "the application still received it";
}

TEST_F(VMEventMonitorMgrTest, MonitorsLiveFromReadinessToCleanUp)
{
    EXPECT_TRUE(monitor->isMonitoring());
    // TearDown calls cleanUp on this monitor again, so a repeated call has to be harmless.
    monitor->cleanUp();
    EXPECT_FALSE(monitor->isMonitoring());
    elsewhere(ui::EventType::LeftMouseDown);
    EXPECT_TRUE(journal.empty());

    // The fixture's own monitor is stopped by now, so a journal entry from here on could only come
    // from this one.
    auto fresh = VMEventMonitorMgr::create();
    elsewhere(ui::EventType::LeftMouseDown);
    EXPECT_TRUE(journal.empty()) << "nothing before the meeting is ready";
    fresh->onConfReady();
    // Dropped without cleanUp, so destruction alone has to remove the monitors that onConfReady
    // added.
    fresh.reset();
    elsewhere(ui::EventType::LeftMouseDown);
    EXPECT_TRUE(journal.empty()) << "a manager that goes takes its monitors with it";
}

} // namespace
} // namespace confui::test
