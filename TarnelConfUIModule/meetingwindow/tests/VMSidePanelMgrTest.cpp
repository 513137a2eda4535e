// The side panel manager: its widths, the panel in the meeting window, the
// sections it opens and closes through the meeting window manager, and the
// saving and restoring of the sections around full screen and a share sent.

#include <gtest/gtest.h>

#include <string>

#include "confui/test/MainUIMgrStandIn.h"
#include "confui/test/MainWindowStandIns.h"
#include "TNConfUI/CTNConfUI.h"
#include "business/IQorConfMgrAPI.h"
#include "meetingwindow/sidepanel/VMSidePanelDraggingView.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "meetingwindow/sidepanel/VMSidePanelViewController.h"
#include "participants/VPHCWindowController.h"
#include "ui/GraphicsContext.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

// The panel's content: sections whose state a test sets, operations journaled.
struct RecordingPanelContent final : VMSidePanelViewController {
    JournalWriter writer;
    bool plistIn { false };
    bool plistCollapsed { false };
    bool chatIn { false };
    bool chatCollapsed { false };
    int32_t sections { 0 };
    void addParticipantView() override { writer.note("addParticipantView"); }
    void removeParticipantView() override
    {
        writer.note("removeParticipantView");
        --sections;
    }
    void addChatView() override { writer.note("addChatView"); }
    void removeChatView() override
    {
        writer.note("removeChatView");
        --sections;
    }
    bool isParticipantViewInSidePanel() const override { return plistIn; }
    bool isParticipantViewCollapsed() const override { return plistCollapsed; }
    bool isChatViewInSidePanel() const override { return chatIn; }
    bool isChatViewCollapsed() const override { return chatCollapsed; }
    int32_t getSessionViewsCount() const override { return sections; }
    void collapseParticipantView() override { writer.note("collapseParticipantView"); }
    void collapseChatView() override { writer.note("collapseChatView"); }
    void updateParticipantTitle() override { writer.note("updateParticipantTitle"); }
    void relayoutUI() override { writer.note("relayoutUI"); }
    void cleanUp() override
    {
        writer.note("cleanUp");
        VMSidePanelViewController::cleanUp();
    }
};

struct RecordingChat final : VPConfChatMgr {
    JournalWriter writer;
    bool showing { false };
    bool windowOpen { false };
    bool isChatShowing() const override { return showing; }
    bool isChatWindowOpening() const override { return windowOpen; }
    void sendingShareDidStarted() override { writer.note("sendingShareDidStarted"); }
    void sendingShareDidStopped() override { writer.note("sendingShareDidStopped"); }
};

// What the meeting window manager shows the side panel: its window, its
// participants list (the real one, as the meeting window's factory makes
// it), the side panel itself and full screen, read when asked; the section
// operations it is asked for are journaled as "main.<operation>" in place of
// being done.
struct PanelHost {
    JournalWriter writer;
    ui::WindowRef window;
    std::shared_ptr<VPHCWindowController> plist = VPHCWindowController::create();
    std::shared_ptr<VMSidePanelMgr> panel;
    bool fullScreen { false };

    // A meeting window manager of the real factory that answers from here.
    std::shared_ptr<MainUIMgrStandIn> makeManager()
    {
        using Main = VMMainUIMgr;
        auto manager = MainUIMgrStandIn::create();
        manager->answerWith(&Main::confWindow, [this] { return window; });
        manager->answerWith(&Main::plistMgr, [this] { return plist; });
        manager->answerWith(&Main::sidePanelMgr, [this] { return panel; });
        manager->answerWith(&Main::isFullScreen, [this] { return fullScreen; });
        manager->watch(&Main::showSidePanel, [this] { writer.note("showSidePanel"); });
        manager->watch(&Main::hideSidePanel, [this] { writer.note("hideSidePanel"); });
        manager->watch(&Main::openParticipantPanel, [this] { writer.note("openParticipantPanel"); });
        manager->watch(&Main::closeParticipantPanel, [this] { writer.note("closeParticipantPanel"); });
        manager->watch(&Main::openChatWithChatId, [this](int32_t chatId) { writer.note("openChatWithChatId:" + std::to_string(chatId)); });
        manager->watch(&Main::closeChat, [this] { writer.note("closeChat"); });
        return manager;
    }
};

class VMSidePanelMgrTest : public MeetingTest, public MainWindowScene {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        host = std::make_shared<PanelHost>();
        host->writer = { &journal, "main" };
        host->window = ui::Window::create(ui::Rect(100, 100, 1000, 700), 15);
        uiMgr->main->cleanup();
        hostMgr = host->makeManager();
        uiMgr->main = hostMgr;
        chat = makeRecorder<RecordingChat>(journal, "chat");
        uiMgr->chat = chat;
        panel = VMSidePanelMgr::create([this] {
            ++controllersMade;
            content = makeRecorder<RecordingPanelContent>(journal, "panel");
            content->setView(ui::View::create());
            return content;
        });
        host->panel = panel;
        journal.clear();
    }
    void TearDown() override
    {
        panel->cleanUp();
        host->plist->cleanUp();
        host->panel = nullptr;
        uiMgr->main = nullptr;
        hostMgr = nullptr;
        MeetingTest::TearDown();
    }
    // Saves the sections as full screen begins and clears what that wrote.
    void enterFullScreenWith(bool plistCollapsed, bool plistIn, bool chatCollapsed, bool chatIn)
    {
        content->plistCollapsed = plistCollapsed;
        content->plistIn = plistIn;
        content->chatCollapsed = chatCollapsed;
        content->chatIn = chatIn;
        host->fullScreen = true;
        panel->windowDidEnterFullScreen();
        content->plistCollapsed = content->plistIn = content->chatCollapsed = content->chatIn = false;
        journal.clear();
    }
    void leaveFullScreen()
    {
        host->fullScreen = false;
        panel->windowDidExitFullScreen();
    }

    std::shared_ptr<PanelHost> host;
    std::shared_ptr<MainUIMgrStandIn> hostMgr;
    std::shared_ptr<RecordingChat> chat;
    std::shared_ptr<VMSidePanelMgr> panel;
    std::shared_ptr<RecordingPanelContent> content;
    int controllersMade { 0 };
};

TEST_F(VMSidePanelMgrTest, WidthsFollowTheFeedbackFlagAndThePanelsOwnWidth)
{
    struct Case {
        const char* name;
        bool feedback;
        bool context;
        double panelWidth;
        float expected;
    };
    const Case cases[] = {
        { "never shown, plain", false, true, 0, 320 },
        { "never shown, feedback", true, true, 0, 370 },
        { "feedback without a context", true, false, 0, 320 },
        { "exactly the default", false, true, 320, 320 },
        { "resized", false, true, 412, 412 },
        { "resized under feedback", true, true, 300, 300 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        confApp().confContext().flags().participantFeedback = c.feedback;
        confApp().setPartAvailable(sim::ConfPart::ConfContext, c.context);
        panel->getSidePanelView()->setFrame(ui::Rect(0, 0, c.panelWidth, 500));
        EXPECT_EQ(panel->getSidePanelWidth(), c.expected);
    }
    EXPECT_EQ(panel->getMinSidePanelWidth(), 300);
    EXPECT_EQ(panel->getMaxSidePanelWidth(), 500);
}

TEST_F(VMSidePanelMgrTest, ShowingPutsThePanelFlushRightOverTheFullHeight)
{
    panel->getSidePanelView()->setFrame(ui::Rect(0, 0, 400, 10));
    panel->showSidePanelView();
    auto view = panel->getSidePanelView();
    auto content = host->window->contentView();
    EXPECT_EQ(view->superview(), content);
    const auto size = content->frame().size;
    EXPECT_EQ(view->frame(), ui::Rect(size.width - 400, 0, 400, size.height));

    auto dragging = panel->getDraggingView();
    EXPECT_EQ(dragging->frame(), view->frame()) << "made with the panel's frame of that moment";
    content->addSubview(dragging);
    panel->hideSidePanelView();
    panel->hideDraggingView();
    EXPECT_FALSE(view->superview());
    EXPECT_FALSE(dragging->superview());
    panel->hideSidePanelView(); // nothing to remove: no harm
}

TEST_F(VMSidePanelMgrTest, PopOutFlagsGoThroughTheConferenceAndReadNoWithoutOne)
{
    panel->setPopupParticipantWindowEnalbe(true);
    EXPECT_TRUE(panel->isPopupParticipantWindowEnabled());
    EXPECT_FALSE(panel->isPopupChatWindowEnabled());
    panel->setPopupChatWindowEnable(true);
    EXPECT_TRUE(panel->isPopupChatWindowEnabled());

    g_pConfUI->SetConfMgrAPI(nullptr);
    EXPECT_FALSE(panel->isPopupParticipantWindowEnabled());
    panel->setPopupChatWindowEnable(false); // no conference: nothing happens
}

TEST_F(VMSidePanelMgrTest, AddingAndRemovingSectionsShowsAndHidesThePanel)
{
    content->sections = 2;
    panel->addParticipantView();
    panel->addChatView();
    EXPECT_EQ(journal, (Journal { "main.showSidePanel", "panel.addParticipantView", "panel.updateParticipantTitle",
                                  "panel.relayoutUI", "main.showSidePanel", "panel.addChatView", "panel.relayoutUI" }));
    journal.clear();
    panel->removeParticipantView();
    EXPECT_EQ(journal, (Journal { "panel.removeParticipantView", "panel.relayoutUI" })) << "chat is still docked";
    journal.clear();
    panel->removeChatView();
    EXPECT_EQ(journal, (Journal { "panel.removeChatView", "main.hideSidePanel", "panel.relayoutUI" }));
}

TEST_F(VMSidePanelMgrTest, EnteringFullScreenSavesAndClosesOnlyDockedSections)
{
    content->sections = 1;
    content->plistCollapsed = true;
    chat->showing = true;
    chat->windowOpen = true; // chat in its own window stays
    host->fullScreen = true;
    panel->windowDidEnterFullScreen();
    EXPECT_TRUE(panel->isOpenedWhenEnterFullScreen());
    EXPECT_EQ(panel->plistViewStatus(), VMSidePanelMgr::Collapsed);
    EXPECT_EQ(panel->chatViewStatus(), VMSidePanelMgr::NotInPanel);
    EXPECT_EQ(journal, (Journal { "main.closeParticipantPanel" }));

    journal.clear();
    chat->windowOpen = false;
    content->plistCollapsed = false;
    host->plist->showWindow(); // the list in its own window stays
    ASSERT_TRUE(host->plist->isPlistViewShowing());
    panel->closeSessionPanel();
    EXPECT_EQ(journal, (Journal { "main.closeChat" }));
}

TEST_F(VMSidePanelMgrTest, LeavingFullScreenRestoresTheExpandedSectionFirst)
{
    struct Case {
        const char* name;
        bool plistCollapsed, plistIn, chatCollapsed, chatIn;
        Journal expected;
    };
    const Case cases[] = {
        { "participants collapsed, chat expanded", true, true, false, true,
          { "main.openChatWithChatId:-2", "main.openParticipantPanel", "panel.collapseParticipantView" } },
        { "participants expanded, chat collapsed", false, true, true, true,
          { "main.openParticipantPanel", "main.openChatWithChatId:-2", "panel.collapseChatView" } },
        { "both collapsed", true, true, true, true, {} },
        { "neither docked", false, false, false, false, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enterFullScreenWith(c.plistCollapsed, c.plistIn, c.chatCollapsed, c.chatIn);
        leaveFullScreen();
        EXPECT_EQ(journal, c.expected);
        EXPECT_FALSE(panel->isOpenedWhenEnterFullScreen());
    }
}

TEST_F(VMSidePanelMgrTest, WindowsOpenAgainstTheirPopOutFlagAreDockedAgain)
{
    host->plist->showWindow();
    chat->windowOpen = true;
    panel->restorePanelStatus();
    EXPECT_EQ(journal, (Journal { "main.closeParticipantPanel", "main.openParticipantPanel", "main.closeChat",
                                  "main.openChatWithChatId:-2" }));

    journal.clear();
    panel->setPopupParticipantWindowEnalbe(true);
    panel->setPopupChatWindowEnable(true);
    panel->restorePanelStatus();
    EXPECT_EQ(journal, Journal {}) << "popped out by choice: left in their windows";
}

TEST_F(VMSidePanelMgrTest, AShareSentClosesTheSectionsAndItsEndRestoresThemOutsideFullScreenOnly)
{
    auto dragging = panel->getDraggingView();
    host->window->contentView()->addSubview(dragging);
    content->plistIn = true;
    ASSERT_TRUE(host->plist->isPlistViewShowing()) << "the list shows docked";
    auto listWindow = host->plist->window();
    ASSERT_TRUE(listWindow);
    listWindow->setTitle("stale");
    std::string titleAtClosing;
    hostMgr->watch(&VMMainUIMgr::closeParticipantPanel, [&] {
        host->writer.note("closeParticipantPanel");
        titleAtClosing = listWindow->title();
    });
    panel->sendingShareDidStarted();
    EXPECT_EQ(journal, (Journal { "main.closeParticipantPanel", "chat.sendingShareDidStarted" }));
    EXPECT_EQ(titleAtClosing, "stale") << "the list is brought up to date after the sections close";
    EXPECT_NE(listWindow->title(), "stale") << "the list still showing is brought up to date";
    EXPECT_FALSE(dragging->superview());

    journal.clear();
    content->plistIn = false;
    host->fullScreen = true;
    panel->sendingShareDidStopped();
    EXPECT_EQ(journal, (Journal { "chat.sendingShareDidStopped" })) << "in full screen nothing comes back";

    journal.clear();
    host->fullScreen = false;
    panel->sendingShareDidStopped();
    EXPECT_EQ(journal, (Journal { "main.openParticipantPanel", "chat.sendingShareDidStopped" }));
}

TEST_F(VMSidePanelMgrTest, CleanUpLetsTheContentAndTheDraggingViewGoAndAskingMakesNewContent)
{
    auto dragging = panel->getDraggingView();
    host->window->contentView()->addSubview(dragging);
    panel->cleanUp();
    EXPECT_EQ(journal, (Journal { "panel.cleanUp" }));
    EXPECT_FALSE(dragging->superview());
    EXPECT_FALSE(panel->sidePanelViewController());
    EXPECT_EQ(panel->getSidePanelWidth(), 320);
    EXPECT_FALSE(panel->hasSessionViewInSidePanel());
    EXPECT_TRUE(panel->getSidePanelView());
    EXPECT_EQ(controllersMade, 2);
    EXPECT_NE(panel->getDraggingView(), dragging);
}

TEST(VMSidePanelDraggingViewTest, DrawsALightGreyBarFiveWideAtItsLeftEdge)
{
    auto view = VMSidePanelDraggingView::create(ui::Rect(600, 0, 320, 480));
    ui::GraphicsContext context;
    view->displayInContext(context);
    const auto drawn = context.operationsOf(view.get());
    ASSERT_EQ(drawn.size(), 1u);
    const auto& bar = drawn.front();
    EXPECT_EQ(bar.kind, ui::DrawOperation::Kind::FillRect);
    EXPECT_EQ(bar.rect, ui::Rect(0, 0, 5, 480));
}

} // namespace
} // namespace confui::test
