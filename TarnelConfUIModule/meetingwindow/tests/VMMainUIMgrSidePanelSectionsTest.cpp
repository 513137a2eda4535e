// The meeting window manager opens the participants list and the chat docked
// in the side panel or in their own windows, and closes them either way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "confui/test/MainUIMgrStandIn.h"
#include "confui/test/MainWindowStandIns.h"
#include "confui/test/UIMgrStandIn.h"
#include "chat/VPConfChatMgr.h"
#include "core/VPConfHelper.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "meetingwindow/sidepanel/VMSidePanelViewController.h"
#include "participants/VPHCWindowController.h"
#include "sharing/VMShareMgr.h"
#include "sim/SimShare.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

using SectionJournal = std::vector<std::string>;

struct SectionNotes {
    SectionJournal* journal { nullptr };
    void note(const std::string& line) const { journal->push_back(line); }
};

struct SectionContent final : VMSidePanelViewController, SectionNotes {
    bool plistDocked { false };
    bool chatDocked { false };
    bool plistCollapsed { false };
    void addParticipantView() override { note("panel.addParticipantView"); }
    void removeParticipantView() override { note("panel.removeParticipantView"); }
    void addChatView() override { note("panel.addChatView"); }
    void removeChatView() override { note("panel.removeChatView"); }
    bool isParticipantViewInSidePanel() const override { return plistDocked; }
    bool isChatViewInSidePanel() const override { return chatDocked; }
    bool isParticipantViewCollapsed() const override { return plistCollapsed; }
    void collapseParticipantView() override { note("panel.collapseParticipantView"); }
};

struct SectionPlist final : VPHCWindowController, SectionNotes {
    ui::WindowRef listWindow;
    bool windowShowing { false };
    bool viewShowing { false };
    ui::WindowRef window() const override { return listWindow; }
    bool isPlistWindowShowing() const override { return windowShowing; }
    bool isPlistViewShowing() const override { return viewShowing; }
    void close() override { note("plist.close"); }
    void updateUI() override { note("plist.updateUI"); }
    void resetSearchField() override { note("plist.resetSearchField"); }
    void moveViewToSuperView(const ui::ViewRef&) override { note("plist.moveViewToSuperView"); }
    void showWindow() override { note("plist.showWindow"); }
    void plistViewDidVisible() override { note("plist.plistViewDidVisible"); }
};

struct SectionChat final : VPConfChatMgr, SectionNotes {
    bool windowOpen { false };
    bool showing { false };
    bool isChatWindowOpening() const override { return windowOpen; }
    bool isChatShowing() const override { return showing; }
    void sendingShareDidStarted() override { note("chat.sendingShareDidStarted"); }
    void sendingShareDidStopped() override { note("chat.sendingShareDidStopped"); }
    void closeChat() override { note("chat.closeChat"); }
    void selectChatUser(int32_t id) override { note("chat.selectChatUser:" + std::to_string(id)); }
    void showChatWindow(int32_t id) override { note("chat.showChatWindow:" + std::to_string(id)); }
    void setUnread(int32_t count) override { note("chat.setUnread:" + std::to_string(count)); }
    void reloadMessages() override { note("chat.reloadMessages"); }
};

struct SectionToolbar final : VPConfToolbarController, SectionNotes {
    void stopParticipantFlash() override { note("toolbar.stopParticipantFlash"); }
    void stopChatFlash() override { note("toolbar.stopChatFlash"); }
};

struct SectionShareMgr final : VMShareMgr {
    bool ownWindows { false };
    std::shared_ptr<ui::Screen> statusBarScreen;
    bool isEnableShareVelaWindows() const override { return ownWindows; }
    std::shared_ptr<ui::Screen> getFITScreen() const override { return statusBarScreen; }
};

// What the meeting window manager hands the sections: full screen, its
// window, toolbar, participants list and side panel, read when asked; it
// notes showing and hiding the panel in place of doing it.
struct SectionMainParts : SectionNotes {
    bool fullScreen { false };
    ui::WindowRef meetingWindow;
    std::shared_ptr<SectionToolbar> toolbar;
    std::shared_ptr<SectionPlist> plist;
    std::shared_ptr<VMSidePanelMgr> side;

    // A meeting window manager of the real factory answering from here.
    std::shared_ptr<MainUIMgrStandIn> makeManager()
    {
        using Main = VMMainUIMgr;
        auto manager = MainUIMgrStandIn::create();
        manager->answerWith(&Main::isFullScreen, [this] { return fullScreen; });
        manager->answerWith(&Main::confWindow, [this] { return meetingWindow; });
        manager->answerWith(&Main::toolbarController, [this] { return std::shared_ptr<VPConfToolbarController>(toolbar); });
        manager->answerWith(&Main::plistMgr, [this] { return std::shared_ptr<VPHCWindowController>(plist); });
        manager->answerWith(&Main::sidePanelMgr, [this] { return side; });
        manager->watch(&Main::showSidePanel, [this] { note("main.showSidePanel"); });
        manager->watch(&Main::hideSidePanel, [this] { note("main.hideSidePanel"); });
        return manager;
    }
};

template <class T>
std::shared_ptr<T> noted(SectionJournal& journal)
{
    std::shared_ptr<T> object(new T());
    object->journal = &journal;
    return object;
}

class VMMainUIMgrSidePanelSectionsTest : public MeetingTest {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        content = noted<SectionContent>(journal);
        parts = noted<SectionMainParts>(journal);
        parts->toolbar = noted<SectionToolbar>(journal);
        parts->plist = noted<SectionPlist>(journal);
        parts->side = VMSidePanelMgr::create([this] { return content; });
        parts->meetingWindow = makeWindow(ui::Rect(100, 100, 800, 600));
        main = parts->makeManager();
        chat = noted<SectionChat>(journal);
        share = std::shared_ptr<SectionShareMgr>(new SectionShareMgr());
        uiMgr = UIMgrStandIn::install();
        uiMgr->swap(&VPConfUIMgr::mainUIMgr, main);
        uiMgr->swap(&VPConfUIMgr::chatMgr, chat);
        uiMgr->swap(&VPConfUIMgr::shareMgr, share);
        ASSERT_NE(VPConfHelper::sharedConfHelper(), nullptr) << "the module's own query helper";
    }
    void TearDown() override
    {
        parts->side->cleanUp();
        UIMgrStandIn::uninstall();
        uiMgr.reset();
        main.reset();
        MeetingTest::TearDown();
    }
    // The conference says the local user's share is being sent, or not.
    void sendShare(bool sending) { confApp().share().setShareStatus(sending ? kShareSending : 0); }
    static constexpr int32_t kShareSending = 2;
    bool heard(const std::string& line) const { return std::find(journal.begin(), journal.end(), line) != journal.end(); }

    SectionJournal journal;
    std::shared_ptr<SectionContent> content;
    std::shared_ptr<SectionMainParts> parts;
    std::shared_ptr<MainUIMgrStandIn> main;
    std::shared_ptr<SectionChat> chat;
    std::shared_ptr<SectionShareMgr> share;
    std::shared_ptr<UIMgrStandIn> uiMgr;
};

TEST_F(VMMainUIMgrSidePanelSectionsTest, SectionsDockUnlessFullScreenSharingAloneOrPoppedOut)
{
    struct Case {
        const char* name;
        bool fullScreen, sending, ownWindows, poppedOut;
        bool docked;
    };
    const Case cases[] = {
        { "plain", false, false, false, false, true },
        { "full screen", true, false, false, false, false },
        { "sending without own windows", false, true, false, false, false },
        { "sending with own windows", false, true, true, false, true },
        { "popped out", false, false, false, true, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        parts->fullScreen = c.fullScreen;
        sendShare(c.sending);
        share->ownWindows = c.ownWindows;
        parts->side->setPopupParticipantWindowEnalbe(c.poppedOut);
        parts->side->setPopupChatWindowEnable(c.poppedOut);
        journal.clear();
        main->openParticipantPanel();
        main->openChatWithChatId(5);
        EXPECT_EQ(heard("panel.addParticipantView"), c.docked);
        EXPECT_EQ(heard("plist.showWindow"), !c.docked);
        EXPECT_EQ(heard("chat.selectChatUser:5"), c.docked);
        EXPECT_EQ(heard("chat.showChatWindow:5"), !c.docked);
        ASSERT_GE(journal.size(), 2u);
        EXPECT_EQ(SectionJournal(journal.end() - 2, journal.end()),
                  (SectionJournal { "chat.setUnread:0", "chat.reloadMessages" }));
    }
}

TEST_F(VMMainUIMgrSidePanelSectionsTest, DockedListOpensInOrder)
{
    main->openParticipantPanel();
    EXPECT_EQ(journal, (SectionJournal { "toolbar.stopParticipantFlash", "plist.resetSearchField", "main.showSidePanel",
                                         "panel.addParticipantView", "plist.updateUI", "plist.plistViewDidVisible" }));
    journal.clear();
    content->chatDocked = true;
    main->openChatWithChatId(-2);
    EXPECT_EQ(journal, (SectionJournal { "toolbar.stopChatFlash", "chat.selectChatUser:-2", "chat.setUnread:0",
                                         "chat.reloadMessages" }))
        << "a docked chat is not added again";
}

TEST_F(VMMainUIMgrSidePanelSectionsTest, ListWindowOnAnotherSpaceComesCentredToTheTargetScreen)
{
    useTwoScreens();
    const auto screens = ui::Screen::screens();
    ASSERT_EQ(screens.size(), 2u);
    parts->meetingWindow = makeWindow(ui::Rect(100, 100, 800, 600));
    parts->fullScreen = true;
    struct Case {
        const char* name;
        bool sendingAlone;
        size_t target;
    };
    for (auto c : { Case { "the meeting window's screen", false, 0 }, Case { "the status bar's screen", true, 1 } }) {
        SCOPED_TRACE(c.name);
        sendShare(c.sendingAlone);
        share->statusBarScreen = screens[1];
        const size_t other = 1 - c.target;
        const ui::Rect away = screens[other]->frame();
        parts->plist->listWindow = makeWindow(ui::Rect(away.origin.x + 50, away.origin.y + 50, 300, 400));
        parts->plist->listWindow->setOnActiveSpace(false);
        main->openParticipantPanel();
        const ui::Rect target = screens[c.target]->frame();
        const ui::Rect frame = parts->plist->listWindow->frame();
        EXPECT_DOUBLE_EQ(frame.midX(), target.midX());
        EXPECT_DOUBLE_EQ(frame.midY(), target.midY());
    }
}

TEST_F(VMMainUIMgrSidePanelSectionsTest, ClosingReachesTheWindowAndThePanel)
{
    parts->plist->windowShowing = true;
    content->plistDocked = true;
    chat->windowOpen = true;
    content->chatDocked = true;
    main->closeParticipantPanel();
    main->closeChat();
    EXPECT_TRUE(heard("plist.close"));
    EXPECT_TRUE(heard("panel.removeParticipantView"));
    EXPECT_TRUE(heard("chat.closeChat"));
    EXPECT_TRUE(heard("panel.removeChatView"));

    journal.clear();
    parts->plist->windowShowing = false;
    content->plistDocked = false;
    main->closeParticipantPanel();
    EXPECT_TRUE(journal.empty()) << "nothing open, nothing closed";
}

TEST_F(VMMainUIMgrSidePanelSectionsTest, ALocalShareClosesTheDockedSectionsAndItsEndBringsThemBackOutsideFullScreen)
{
    struct Case {
        const char* name;
        bool fullScreenAtTheEnd;
    };
    for (const auto c : { Case { "windowed", false }, Case { "in full screen", true } }) {
        SCOPED_TRACE(c.name);
        parts->fullScreen = false;
        content->plistDocked = content->chatDocked = true;
        parts->plist->viewShowing = chat->showing = true;
        sendShare(true);
        journal.clear();
        main->sidePanelSendingShareDidStarted();
        EXPECT_TRUE(heard("panel.removeParticipantView"));
        EXPECT_TRUE(heard("panel.removeChatView"));
        EXPECT_TRUE(heard("chat.sendingShareDidStarted"));

        content->plistDocked = content->chatDocked = false;
        parts->plist->viewShowing = chat->showing = false;
        sendShare(false);
        parts->fullScreen = c.fullScreenAtTheEnd;
        journal.clear();
        main->sidePanelSendingShareDidStopped();
        const auto plistBack = std::find(journal.begin(), journal.end(), "panel.addParticipantView");
        const auto chatBack = std::find(journal.begin(), journal.end(), "chat.selectChatUser:-2");
        EXPECT_EQ(plistBack != journal.end(), !c.fullScreenAtTheEnd);
        EXPECT_EQ(chatBack != journal.end(), !c.fullScreenAtTheEnd);
        EXPECT_TRUE(plistBack <= chatBack) << "both were expanded: the participants come back first";
        EXPECT_TRUE(heard("chat.sendingShareDidStopped"));
    }
}

// The meeting window's full-screen transitions reach the side panel: the
// docked sections close on entering and come back on leaving, the expanded
// one first.
TEST_F(VMMainUIMgrSidePanelSectionsTest, FullScreenClosesTheDockedSectionsAndLeavingItRestoresThem)
{
    content->plistDocked = content->plistCollapsed = true;
    content->chatDocked = chat->showing = true;
    main->windowWillEnterFullScreen();
    parts->fullScreen = true;
    main->windowDidEnterFullScreen();
    EXPECT_TRUE(heard("panel.removeParticipantView"));
    EXPECT_TRUE(heard("panel.removeChatView"));

    content->plistDocked = content->plistCollapsed = content->chatDocked = chat->showing = false;
    parts->fullScreen = false;
    journal.clear();
    main->windowDidExitFullScreen();
    SectionJournal restored;
    for (const auto& line : journal)
        if (line.starts_with("panel.") || line.starts_with("chat.selectChatUser"))
            restored.push_back(line);
    EXPECT_EQ(restored, (SectionJournal { "panel.addChatView", "chat.selectChatUser:-2", "panel.addParticipantView",
                                          "panel.collapseParticipantView" }));
}

} // namespace
} // namespace confui::test
