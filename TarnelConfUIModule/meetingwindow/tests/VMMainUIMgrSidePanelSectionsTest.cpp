// The meeting window manager opens the participants list and the chat docked
// in the side panel or in their own windows, and closes them either way.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "confui/test/DockedPanelMeeting.h"
#include "base/RunLoop.h"
#include "business/IQorConfContext.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "meetingwindow/VMSidePanelMgr.h"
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

// A ready meeting whose UI the module made: the meeting window manager with
// its own toolbar, participants list and side panel, the sharing hub and the
// sending controller; the side panel's content and the chat are journaled
// (DockedPanelMeeting.h).
class VMMainUIMgrSidePanelSectionsTest : public DockedPanelMeetingTest {
protected:
    // Derived from the local user's id so that the two can never be the same participant in the
    // roster.
    static constexpr uint32_t kOther = kLocalUserId + 1;
    static constexpr int64_t kScreenShare = 2;

    void SetUp() override
    {
        DockedPanelMeetingTest::SetUp();
        // A fatal assertion in the base set-up only returns from that function, so without this
        // check the lines below would go on with a meeting that was never made ready.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(sim::SimMeetingRoster::joinMeeting(layer(), kLocalUserId, 3));
        ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), kOther, "Rita Recorder", true, false));
        ASSERT_NE(VPConfHelper::sharedConfHelper(), nullptr) << "the module's own query helper";
        toolbar = main().toolbarController();
        ASSERT_NE(toolbar, nullptr) << "the meeting window makes its toolbar";
        plist = main().plistMgr();
        ASSERT_NE(plist, nullptr) << "the meeting window makes its participants list";
        ASSERT_NE(plist->window(), nullptr) << "the list has a window of its own";
        share = managers::shareMgr();
        ASSERT_NE(share, nullptr) << "the real bring-up makes the sharing hub";
        meetingWindow = managers::confWindow();
        ASSERT_NE(meetingWindow, nullptr);
        meetingWindow->setFrame(ui::Rect(100, 100, 800, 600), false);
        meetingWindow->orderFront();
        // Placing and fronting the window may journal lines of their own. The tests compare whole
        // journals, so each starts from an empty one.
        panelJournal.clear();
    }
    void TearDown() override
    {
        // The fixture shares ownership of these objects, so it lets go of them before the base
        // class takes the meeting down; otherwise they would outlive the meeting they belong to.
        meetingWindow = nullptr;
        toolbar = nullptr;
        plist = nullptr;
        share = nullptr;
        DockedPanelMeetingTest::TearDown();
    }
    static VMMainUIMgr& main() { return meetingWindowMgr(); }
    // The conference says the local user's share is being sent, or not.
    void sendShare(bool sending) { confApp().share().setShareStatus(sending ? kShareSending : 0); }
    static constexpr int32_t kShareSending = 2;
    // While a screen is sent, the meeting allows sharing its own windows and
    // the user's setting wants them shared, or not.
    void shareOwnWindows(bool own)
    {
        // The meeting's permission and the user's setting are both in place before the hub is told
        // to update, because the update is what makes it look at them again. A sending controller
        // is optional here, hence the null check.
        confApp().confContext().answers().set(&IQorConfContext::IsShareVelaWindowsAllowed, own);
        VPConfHelper::sharedConfHelper()->setSettingBoolValueForKey("VelaEnableShareVelaWindows", own);
        if (auto sending = managers::sharingSendingController())
            sending->setSharingType(kScreenShare);
        share->updateMeetingStateWhenChangeShareModel();
    }
    void toggleFullScreen(bool expected)
    {
        // The transition needs run loop time, so the clock is moved on a second before the state
        // is checked. The assertion is fatal only to this helper: after a mismatch the calling
        // test still runs on.
        main().toggleFullScreen();
        base::RunLoop::main()->advance(1.0);
        ASSERT_EQ(main().isFullScreen(), expected);
    }
    bool heardLine(const std::string& line) const { return panelJournal.has(line); }
    bool listWindowShows() const { return plist->window()->isVisible(); }
    void undockAll() const
    {
        // An empty arrangement docks neither section. The list's own window is not touched here,
        // so a test that needs it gone calls plist->close() as well.
        content->arrange({});
        chat->closeWindow();
    }

    std::shared_ptr<VPConfToolbarController> toolbar;
    std::shared_ptr<VPHCWindowController> plist;
    std::shared_ptr<VMShareMgr> share;
    ui::WindowRef meetingWindow;
};

TEST_F(VMMainUIMgrSidePanelSectionsTest, SectionsDockUnlessFullScreenSharingAloneOrPoppedOut)
{
    struct Case {
        // The four flags are the state set up before opening, and docked is the outcome expected
        // of both sections: true means the side panel, false means a window of their own.
        const char* name;
        bool fullScreen, sending, ownWindows, poppedOut;
        bool docked;
    };
    // The rows run in one meeting and their order matters. Sharing own windows is switched on by
    // the fourth row and not switched off again, so the third row, which needs it off, has to come
    // before it. The last row sends nothing, and the hub is then expected to answer false whatever
    // the setting says.
    const Case cases[] = {
        { "plain", false, false, false, false, true },
        { "full screen", true, false, false, false, false },
        { "sending without own windows", false, true, false, false, false },
        { "sending with own windows", false, true, true, false, true },
        { "popped out", false, false, false, true, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        main().setIsFullScreen(c.fullScreen);
        sendShare(c.sending);
        // The share status is set first, so the hub's update inside shareOwnWindows runs with the
        // share already being sent.
        if (c.ownWindows)
            shareOwnWindows(true);
        // Checks the row's own premise: if the hub disagreed about own windows, the docking
        // results below would prove nothing.
        ASSERT_EQ(share->isEnableShareVelaWindows(), c.ownWindows);
        sidePanel().setPopupParticipantWindowEnalbe(c.poppedOut);
        sidePanel().setPopupChatWindowEnable(c.poppedOut);
        // Whatever the previous row left open is closed before the journal is cleared, so the
        // lines this causes are not taken for the result of opening.
        plist->close();
        undockAll();
        panelJournal.clear();
        main().openParticipantPanel();
        main().openChatWithChatId(5);
        // Docked and windowed exclude each other. In the "full screen" row, for example, no
        // panel.addParticipantView may be heard, the list's window must be visible, and the chat
        // must journal chat.showChatWindow:5.
        EXPECT_EQ(heardLine("panel.addParticipantView"), c.docked);
        EXPECT_EQ(listWindowShows(), !c.docked);
        // The chat partner is selected on both routes, so this expectation does not depend on the
        // row.
        EXPECT_TRUE(heardLine("chat.selectChatUser:5"));
        EXPECT_EQ(heardLine("chat.showChatWindow:5"), !c.docked);
        EXPECT_EQ(chat->isChatWindowOpening(), !c.docked);
        const auto& journal = panelJournal.lines;
        // Stepping two back from the end of a shorter vector would be undefined, so the size is a
        // fatal check.
        ASSERT_GE(journal.size(), 2u);
        EXPECT_EQ(SectionJournal(journal.end() - 2, journal.end()),
                  (SectionJournal { "chat.setUnread:0", "chat.reloadMessages" }));
    }
}

// Docking the list: the toolbar's button stops flashing and the search is
// reset, the panel shows in the window, the list docks, is brought up to
// date (its title) and is told it shows (it reads who records).
TEST_F(VMMainUIMgrSidePanelSectionsTest, DockedListOpensInOrder)
{
    // Everything that opening the list should change is first put into a visibly old state:
    // flashing buttons, search text, title and a recorder the list has not read yet. Each change
    // can then be placed before or after the docking.
    toolbar->startParticipantFlashTimer();
    toolbar->startChatFlashTimer(true);
    ASSERT_TRUE(toolbar->isParticipantFlashing());
    ASSERT_TRUE(toolbar->isChatFlashing());
    plist->searchField()->setStringValue("Ri");
    plist->window()->setTitle("stale");
    confApp().user(kOther)->answers().set(&IQorUser::IsRecording, true);
    ASSERT_TRUE(plist->recordingArray().empty());
    // A snapshot of the meeting at the instant the list docks. Looking only after
    // openParticipantPanel returns would show the final state but not the order in which it came
    // about.
    struct Moment {
        bool panelShown;
        bool flashing;
        std::string search;
        std::string title;
        size_t recorders;
    };
    // Stays empty if the docking line is never heard, which the fatal check after the call turns
    // into a failure before the snapshot is read.
    std::optional<Moment> atDocking;
    // The journal calls this as a line arrives, so it runs in the middle of openParticipantPanel.
    panelJournal.heard = [&](const std::string& line) {
        if (line == "panel.addParticipantView")
            atDocking = Moment { main().isSidePanelShow(), toolbar->isParticipantFlashing(), plist->searchField()->stringValue(), plist->window()->title(),
                                 plist->recordingArray().size() };
    };
    main().openParticipantPanel();
    // Only lines with these prefixes are compared. The list is added once, and the chat is left
    // alone.
    EXPECT_EQ(panelJournal.startingWith({ "panel.add", "chat." }), (SectionJournal { "panel.addParticipantView" }));
    ASSERT_TRUE(atDocking.has_value());
    EXPECT_TRUE(atDocking->panelShown) << "the panel shows in the meeting window first";
    EXPECT_FALSE(atDocking->flashing) << "the participants button stops flashing first";
    EXPECT_EQ(atDocking->search, "") << "the search is reset before the list docks";
    EXPECT_EQ(atDocking->title, "stale") << "the list is brought up to date once docked";
    EXPECT_EQ(atDocking->recorders, 0u) << "and told it shows after that";
    // The title was still "stale" and the recorders still empty in the snapshot, so finding both
    // changed now shows that these steps came after the docking.
    EXPECT_NE(plist->window()->title(), "stale");
    EXPECT_EQ(plist->recordingArray(), (std::vector<uint32_t> { kOther }));
    EXPECT_FALSE(listWindowShows());

    // With both sections already docked, opening the chat takes the route that only selects, marks
    // as read and reloads.
    content->arrange({ .plistIn = true, .chatIn = true });
    panelJournal.clear();
    std::optional<bool> chatFlashingAtSelect;
    panelJournal.heard = [&](const std::string& line) {
        if (line.starts_with("chat.selectChatUser"))
            chatFlashingAtSelect = toolbar->isChatFlashing();
    };
    main().openChatWithChatId(-2);
    EXPECT_EQ(panelJournal.lines, (SectionJournal { "chat.selectChatUser:-2", "chat.setUnread:0", "chat.reloadMessages" }))
        << "a docked chat is not added again";
    // Comparing with an optional holding false also fails if the selection was never journaled,
    // since an empty optional equals no value.
    EXPECT_EQ(chatFlashingAtSelect, std::optional<bool>(false)) << "the chat button stops flashing first";
}

TEST_F(VMMainUIMgrSidePanelSectionsTest, ListWindowOnAnotherSpaceComesCentredToTheTargetScreen)
{
    useTwoScreens();
    const auto screens = ui::Screen::screens();
    ASSERT_EQ(screens.size(), 2u);
    // The frame is given again now that there are two screens, so that the window certainly lies
    // on the first one.
    meetingWindow->setFrame(ui::Rect(100, 100, 800, 600), false);
    ASSERT_EQ(meetingWindow->screen(), screens[0]);
    // Full screen keeps the list from docking, so in both cases it opens in its own window, which
    // is what this test is about.
    main().setIsFullScreen(true);
    auto fit = share->getFitMgr();
    ASSERT_NE(fit, nullptr) << "the sharing hub makes the status bar's manager";
    // The status window has to exist before it can be moved. On the second screen it gives the two
    // cases different targets, as the meeting window stays on the first.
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
        // The list's window starts on the screen that is not the target: target 0 gives 1 and
        // target 1 gives 0. It therefore cannot pass by staying where it was.
        const size_t other = 1 - c.target;
        const ui::Rect away = screens[other]->frame();
        auto listWindow = plist->window();
        plist->close();
        listWindow->setFrame(ui::Rect(away.origin.x + 50, away.origin.y + 50, 300, 400), false);
        // Stands for a window left on another space. It is closed first, so the call below really
        // has to bring it up.
        listWindow->setOnActiveSpace(false);
        main().openParticipantPanel();
        EXPECT_TRUE(listWindowShows());
        const ui::Rect target = screens[c.target]->frame();
        const ui::Rect frame = listWindow->frame();
        // The centre is that of the screen's whole frame, not of its visible frame.
        EXPECT_DOUBLE_EQ(frame.midX(), target.midX());
        EXPECT_DOUBLE_EQ(frame.midY(), target.midY());
    }
}

TEST_F(VMMainUIMgrSidePanelSectionsTest, ClosingReachesTheWindowAndThePanel)
{
    // The list is put in its window and in the panel at once, so one closeParticipantPanel has to
    // reach both. The chat is docked only.
    plist->showWindow();
    ASSERT_TRUE(listWindowShows());
    content->arrange({ .plistIn = true, .chatIn = true });
    main().closeParticipantPanel();
    main().closeChat();
    EXPECT_FALSE(listWindowShows());
    EXPECT_TRUE(heardLine("panel.removeParticipantView"));
    EXPECT_TRUE(heardLine("panel.removeChatView"));
    EXPECT_FALSE(heardLine("chat.closeChat")) << "no chat window to close";

    // The chat was undocked just above, so now only its window is open. The exact comparison below
    // also rules out a panel.removeChatView.
    chat->openWindow();
    panelJournal.clear();
    main().closeChat();
    EXPECT_EQ(panelJournal.lines, (SectionJournal { "chat.closeChat" })) << "nothing docked to remove";
    EXPECT_FALSE(chat->isChatWindowOpening());

    panelJournal.clear();
    ASSERT_FALSE(content->isParticipantViewInSidePanel());
    main().closeParticipantPanel();
    EXPECT_TRUE(panelJournal.lines.empty()) << "nothing open, nothing closed";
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
        // The earlier case may have left full screen on, and the sections are to start docked in a
        // window.
        main().setIsFullScreen(false);
        content->arrange({ .plistIn = true, .chatIn = true });
        ASSERT_TRUE(plist->isPlistViewShowing()) << "the list shows docked";
        sendShare(true);
        panelJournal.clear();
        main().sidePanelSendingShareDidStarted();
        EXPECT_TRUE(heardLine("panel.removeParticipantView"));
        EXPECT_TRUE(heardLine("panel.removeChatView"));
        EXPECT_TRUE(heardLine("chat.sendingShareDidStarted"));

        EXPECT_FALSE(content->isParticipantViewInSidePanel() || content->isChatViewInSidePanel());
        // The status goes back before the notice of the end, because sections opened while a share
        // is sent without own windows go to windows instead of docking.
        sendShare(false);
        main().setIsFullScreen(c.fullScreenAtTheEnd);
        panelJournal.clear();
        main().sidePanelSendingShareDidStopped();
        const auto& journal = panelJournal.lines;
        const auto plistBack = std::find(journal.begin(), journal.end(), "panel.addParticipantView");
        const auto chatBack = std::find(journal.begin(), journal.end(), "chat.selectChatUser:-2");
        EXPECT_EQ(plistBack != journal.end(), !c.fullScreenAtTheEnd);
        EXPECT_EQ(chatBack != journal.end(), !c.fullScreenAtTheEnd);
        // In the windowed case this compares two real positions. In the full screen case neither
        // line is found, both iterators are the end, and the check holds trivially.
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
    // The list is docked but collapsed and the chat is expanded, so the chat is the one expected
    // back first, unlike after a share with both expanded.
    content->arrange({ .plistIn = true, .plistCollapsed = true, .chatIn = true });
    toggleFullScreen(true);
    EXPECT_TRUE(heardLine("panel.removeParticipantView"));
    EXPECT_TRUE(heardLine("panel.removeChatView"));

    panelJournal.clear();
    toggleFullScreen(false);
    // Other lines, such as those for the unread count, are filtered out so that only the order of
    // the restoring steps is compared.
    const SectionJournal restored = panelJournal.startingWith({ "panel.add", "panel.remove", "panel.collapse", "chat.selectChatUser" });
    // The list is collapsed again after it is added, so it returns in the state it had before full
    // screen.
    EXPECT_EQ(restored, (SectionJournal { "panel.addChatView", "chat.selectChatUser:-2", "panel.addParticipantView",
                                          "panel.collapseParticipantView" }));
}

} // namespace
} // namespace confui::test
