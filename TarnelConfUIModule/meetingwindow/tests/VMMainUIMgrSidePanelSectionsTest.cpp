// The meeting window manager opens the participants list and the chat docked
// in the side panel or in their own windows, and closes them either way.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "confui/test/MainUIMgrStandIn.h"
#include "confui/test/MeetingTest.h"
#include "confui/test/ReadyMeeting.h"
#include "confui/test/UIMgrFactoryStandIn.h"
#include "confui/test/UIMgrStandIn.h"
#include "chat/VPConfChatMgr.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "meetingwindow/sidepanel/VMSidePanelViewController.h"
#include "participants/VPHCWindowController.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSendingSharingController.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimShare.h"
#include "sim/SimUser.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/Screen.h"
#include "ui/SearchField.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

using SectionJournal = std::vector<std::string>;

// The side panel's content and the meeting's chat are not built yet: the
// test's own write what they are asked into one journal, and tell `heard`
// of each line as it is written.
struct SectionNotes {
    SectionJournal* journal { nullptr };
    const std::function<void(const std::string&)>* heard { nullptr };
    void note(const std::string& line) const
    {
        journal->push_back(line);
        if (heard && *heard)
            (*heard)(line);
    }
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

template <class T>
std::shared_ptr<T> noted(SectionJournal& journal, const std::function<void(const std::string&)>& heard)
{
    std::shared_ptr<T> object(new T());
    object->journal = &journal;
    object->heard = &heard;
    return object;
}

// A ready meeting whose UI the real factories made: the meeting window
// manager with its own toolbar and participants list, the sharing hub and
// the sending controller. The meeting window manager hands out a side panel
// manager on the test's content, answers whether the window is in full
// screen from here, and notes showing and hiding the panel in place of doing
// it; the UI manager hands out the test's chat.
class VMMainUIMgrSidePanelSectionsTest : public MeetingTest {
protected:
    static constexpr uint32_t kOther = kLocalUserId + 1;
    static constexpr int64_t kScreenShare = 2;

    void SetUp() override
    {
        MeetingTest::SetUp();
        ASSERT_TRUE(sim::SimMeetingRoster::joinMeeting(layer(), kLocalUserId, 3));
        ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), kOther, "Rita Recorder", true, false));
        using Main = VMMainUIMgr;
        main = MainUIMgrStandIn::create();
        content = noted<SectionContent>(journal, heard);
        side = VMSidePanelMgr::create([this] { return content; });
        main->swap(&Main::sidePanelMgr, side);
        main->answerWith(&Main::isFullScreen, [this] { return fullScreen; });
        main->watch(&Main::showSidePanel, [this] { journal.push_back("main.showSidePanel"); });
        main->watch(&Main::hideSidePanel, [this] { journal.push_back("main.hideSidePanel"); });
        auto factory = UIMgrFactoryStandIn::create();
        factory->swap(&VPConfUIMgrFactory::createMainUIMgr, std::shared_ptr<VMMainUIMgr>(main));
        ui = UIMgrStandIn::takeOver(factory);
        chat = noted<SectionChat>(journal, heard);
        ui->swap(&VPConfUIMgr::chatMgr, chat);
        ui->onConfReady();
        ASSERT_NE(VPConfHelper::sharedConfHelper(), nullptr) << "the module's own query helper";
        toolbar = main->toolbarController();
        ASSERT_NE(toolbar, nullptr) << "the meeting window makes its toolbar";
        plist = main->plistMgr();
        ASSERT_NE(plist, nullptr) << "the meeting window makes its participants list";
        ASSERT_NE(plist->window(), nullptr) << "the list has a window of its own";
        share = managers::shareMgr();
        ASSERT_NE(share, nullptr) << "the real bring-up makes the sharing hub";
        meetingWindow = managers::confWindow();
        ASSERT_NE(meetingWindow, nullptr);
        meetingWindow->setFrame(ui::Rect(100, 100, 800, 600), false);
        meetingWindow->orderFront();
        journal.clear();
    }
    void TearDown() override
    {
        heard = nullptr;
        if (side)
            side->cleanUp();
        meetingWindow = nullptr;
        toolbar = nullptr;
        plist = nullptr;
        share = nullptr;
        main = nullptr;
        ui = nullptr;
        MeetingTest::TearDown();
    }
    // The conference says the local user's share is being sent, or not.
    void sendShare(bool sending) { confApp().share().setShareStatus(sending ? kShareSending : 0); }
    static constexpr int32_t kShareSending = 2;
    // While a screen is sent, the meeting allows sharing its own windows and
    // the user's setting wants them shared, or not.
    void shareOwnWindows(bool own)
    {
        confApp().confContext().answers().set(&IQorConfContext::IsShareVelaWindowsAllowed, own);
        VPConfHelper::sharedConfHelper()->setSettingBoolValueForKey("VelaEnableShareVelaWindows", own);
        if (auto sending = managers::sharingSendingController())
            sending->setSharingType(kScreenShare);
        share->updateMeetingStateWhenChangeShareModel();
    }
    bool heardLine(const std::string& line) const { return std::find(journal.begin(), journal.end(), line) != journal.end(); }
    bool listWindowShows() const { return plist->window()->isVisible(); }

    SectionJournal journal;
    std::function<void(const std::string&)> heard;
    bool fullScreen { false };
    std::shared_ptr<SectionContent> content;
    std::shared_ptr<VMSidePanelMgr> side;
    std::shared_ptr<MainUIMgrStandIn> main;
    std::shared_ptr<SectionChat> chat;
    std::shared_ptr<UIMgrStandIn> ui;
    std::shared_ptr<VPConfToolbarController> toolbar;
    std::shared_ptr<VPHCWindowController> plist;
    std::shared_ptr<VMShareMgr> share;
    ui::WindowRef meetingWindow;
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
        fullScreen = c.fullScreen;
        sendShare(c.sending);
        if (c.ownWindows)
            shareOwnWindows(true);
        ASSERT_EQ(share->isEnableShareVelaWindows(), c.ownWindows);
        side->setPopupParticipantWindowEnalbe(c.poppedOut);
        side->setPopupChatWindowEnable(c.poppedOut);
        plist->close();
        journal.clear();
        main->openParticipantPanel();
        main->openChatWithChatId(5);
        EXPECT_EQ(heardLine("panel.addParticipantView"), c.docked);
        EXPECT_EQ(listWindowShows(), !c.docked);
        EXPECT_EQ(heardLine("chat.selectChatUser:5"), c.docked);
        EXPECT_EQ(heardLine("chat.showChatWindow:5"), !c.docked);
        ASSERT_GE(journal.size(), 2u);
        EXPECT_EQ(SectionJournal(journal.end() - 2, journal.end()),
                  (SectionJournal { "chat.setUnread:0", "chat.reloadMessages" }));
    }
}

// Docking the list: the toolbar's button stops flashing and the search is
// reset, the list docks, is brought up to date (its title) and is told it
// shows (it reads who records).
TEST_F(VMMainUIMgrSidePanelSectionsTest, DockedListOpensInOrder)
{
    toolbar->startParticipantFlashTimer();
    toolbar->startChatFlashTimer(true);
    ASSERT_TRUE(toolbar->isParticipantFlashing());
    ASSERT_TRUE(toolbar->isChatFlashing());
    plist->searchField()->setStringValue("Ri");
    plist->window()->setTitle("stale");
    confApp().user(kOther)->answers().set(&IQorUser::IsRecording, true);
    ASSERT_TRUE(plist->recordingArray().empty());
    struct Moment {
        bool flashing;
        std::string search;
        std::string title;
        size_t recorders;
    };
    std::optional<Moment> atDocking;
    heard = [&](const std::string& line) {
        if (line == "panel.addParticipantView")
            atDocking = Moment { toolbar->isParticipantFlashing(), plist->searchField()->stringValue(), plist->window()->title(),
                                 plist->recordingArray().size() };
    };
    main->openParticipantPanel();
    EXPECT_EQ(journal, (SectionJournal { "main.showSidePanel", "panel.addParticipantView" }));
    ASSERT_TRUE(atDocking.has_value());
    EXPECT_FALSE(atDocking->flashing) << "the participants button stops flashing first";
    EXPECT_EQ(atDocking->search, "") << "the search is reset before the list docks";
    EXPECT_EQ(atDocking->title, "stale") << "the list is brought up to date once docked";
    EXPECT_EQ(atDocking->recorders, 0u) << "and told it shows after that";
    EXPECT_NE(plist->window()->title(), "stale");
    EXPECT_EQ(plist->recordingArray(), (std::vector<uint32_t> { kOther }));
    EXPECT_FALSE(listWindowShows());

    journal.clear();
    content->chatDocked = true;
    std::optional<bool> chatFlashingAtSelect;
    heard = [&](const std::string& line) {
        if (line.starts_with("chat.selectChatUser"))
            chatFlashingAtSelect = toolbar->isChatFlashing();
    };
    main->openChatWithChatId(-2);
    EXPECT_EQ(journal, (SectionJournal { "chat.selectChatUser:-2", "chat.setUnread:0", "chat.reloadMessages" }))
        << "a docked chat is not added again";
    EXPECT_EQ(chatFlashingAtSelect, std::optional<bool>(false)) << "the chat button stops flashing first";
}

TEST_F(VMMainUIMgrSidePanelSectionsTest, ListWindowOnAnotherSpaceComesCentredToTheTargetScreen)
{
    useTwoScreens();
    const auto screens = ui::Screen::screens();
    ASSERT_EQ(screens.size(), 2u);
    meetingWindow->setFrame(ui::Rect(100, 100, 800, 600), false);
    ASSERT_EQ(meetingWindow->screen(), screens[0]);
    fullScreen = true;
    auto fit = share->getFitMgr();
    ASSERT_NE(fit, nullptr) << "the sharing hub makes the status bar's manager";
    fit->createToolbarWindow();
    const ui::Rect second = screens[1]->frame();
    fit->statusWindow()->setFrame(ui::Rect(second.origin.x + 10, second.origin.y + 10, 200, 40), false);
    ASSERT_EQ(share->getFITScreen(), screens[1]);
    struct Case {
        const char* name;
        bool sendingAlone;
        size_t target;
    };
    for (auto c : { Case { "the meeting window's screen", false, 0 }, Case { "the status bar's screen", true, 1 } }) {
        SCOPED_TRACE(c.name);
        sendShare(c.sendingAlone);
        const size_t other = 1 - c.target;
        const ui::Rect away = screens[other]->frame();
        auto listWindow = plist->window();
        plist->close();
        listWindow->setFrame(ui::Rect(away.origin.x + 50, away.origin.y + 50, 300, 400), false);
        listWindow->setOnActiveSpace(false);
        main->openParticipantPanel();
        EXPECT_TRUE(listWindowShows());
        const ui::Rect target = screens[c.target]->frame();
        const ui::Rect frame = listWindow->frame();
        EXPECT_DOUBLE_EQ(frame.midX(), target.midX());
        EXPECT_DOUBLE_EQ(frame.midY(), target.midY());
    }
}

TEST_F(VMMainUIMgrSidePanelSectionsTest, ClosingReachesTheWindowAndThePanel)
{
    plist->showWindow();
    ASSERT_TRUE(listWindowShows());
    content->plistDocked = true;
    chat->windowOpen = true;
    content->chatDocked = true;
    main->closeParticipantPanel();
    main->closeChat();
    EXPECT_FALSE(listWindowShows());
    EXPECT_TRUE(heardLine("panel.removeParticipantView"));
    EXPECT_TRUE(heardLine("chat.closeChat"));
    EXPECT_TRUE(heardLine("panel.removeChatView"));

    journal.clear();
    content->plistDocked = false;
    main->closeParticipantPanel();
    EXPECT_TRUE(journal.empty()) << "nothing open, nothing closed";
    EXPECT_FALSE(listWindowShows());
}

TEST_F(VMMainUIMgrSidePanelSectionsTest, ALocalShareClosesTheDockedSectionsAndItsEndBringsThemBackOutsideFullScreen)
{
    struct Case {
        const char* name;
        bool fullScreenAtTheEnd;
    };
    for (const auto c : { Case { "windowed", false }, Case { "in full screen", true } }) {
        SCOPED_TRACE(c.name);
        fullScreen = false;
        content->plistDocked = content->chatDocked = true;
        chat->showing = true;
        ASSERT_TRUE(plist->isPlistViewShowing()) << "the list shows docked";
        sendShare(true);
        journal.clear();
        main->sidePanelSendingShareDidStarted();
        EXPECT_TRUE(heardLine("panel.removeParticipantView"));
        EXPECT_TRUE(heardLine("panel.removeChatView"));
        EXPECT_TRUE(heardLine("chat.sendingShareDidStarted"));

        content->plistDocked = content->chatDocked = false;
        chat->showing = false;
        sendShare(false);
        fullScreen = c.fullScreenAtTheEnd;
        journal.clear();
        main->sidePanelSendingShareDidStopped();
        const auto plistBack = std::find(journal.begin(), journal.end(), "panel.addParticipantView");
        const auto chatBack = std::find(journal.begin(), journal.end(), "chat.selectChatUser:-2");
        EXPECT_EQ(plistBack != journal.end(), !c.fullScreenAtTheEnd);
        EXPECT_EQ(chatBack != journal.end(), !c.fullScreenAtTheEnd);
        EXPECT_TRUE(plistBack <= chatBack) << "both were expanded: the participants come back first";
        EXPECT_TRUE(heardLine("chat.sendingShareDidStopped"));
        EXPECT_FALSE(listWindowShows()) << "the list comes back docked, not in its window";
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
    fullScreen = true;
    main->windowDidEnterFullScreen();
    EXPECT_TRUE(heardLine("panel.removeParticipantView"));
    EXPECT_TRUE(heardLine("panel.removeChatView"));

    content->plistDocked = content->plistCollapsed = content->chatDocked = chat->showing = false;
    fullScreen = false;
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
