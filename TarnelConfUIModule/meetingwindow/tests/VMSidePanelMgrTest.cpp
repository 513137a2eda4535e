// The side panel manager: its widths, the panel in the meeting window, the
// sections it opens and closes through the meeting window manager, and the
// saving and restoring of the sections around full screen and a share sent.
// It runs in a ready meeting as the module made it; only the panel's content
// and the chat, which the test steers, are journaled (DockedPanelMeeting.h).

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "confui/test/DockedPanelMeeting.h"
#include "TNConfUI/CTNConfUI.h"
#include "base/RunLoop.h"
#include "business/IQorConfMgrAPI.h"
#include "meetingwindow/sidepanel/VMSidePanelDraggingView.h"
#include "participants/VPHCWindowController.h"
#include "sim/SimConfApp.h"
#include "ui/GraphicsContext.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

using Lines = std::vector<std::string>;

// Adds a window of known size and the real participant list to the docked-panel meeting. Tests
// read the outcome in two ways: panelJournal holds, in order, what the content and the chat were
// asked to do, while the list, being real, is judged by its window.
class VMSidePanelMgrTest : public DockedPanelMeetingTest {
protected:
    void SetUp() override
    {
        DockedPanelMeetingTest::SetUp();
        // The base's assertions end only its own SetUp, and the managers used below exist only if
        // it succeeded.
        if (HasFatalFailure())
            return;
        window = managers::confWindow();
        ASSERT_NE(window, nullptr);
        // A fixed frame, so that the widening and narrowing around the panel can be compared
        // exactly.
        window->setFrame(ui::Rect(100, 100, 1000, 700), false);
        window->orderFront();
        plist = managers::plistMgr();
        ASSERT_NE(plist, nullptr);
        ASSERT_NE(plist->window(), nullptr) << "the list has a window of its own";
        // Comes last, so each test starts with a journal free of what bringing up the meeting
        // caused.
        panelJournal.clear();
    }
    // Drops the fixture's references first, so the window and the list are not kept alive through
    // the meeting's teardown.
    void TearDown() override
    {
        window = nullptr;
        plist = nullptr;
        DockedPanelMeetingTest::TearDown();
    }
    // Switching takes time on the main run loop, so a second is played through before the state is
    // checked. A failure here ends only this helper, not the calling test.
    void toggleFullScreen(bool expected)
    {
        meetingWindowMgr().toggleFullScreen();
        base::RunLoop::main()->advance(1.0);
        ASSERT_EQ(meetingWindowMgr().isFullScreen(), expected);
    }
    // What the sections and the chat were asked to do, without the
    // relayouts and titles.
    Lines sectionLines() const
    {
        // These are prefixes: "panel.remove" takes in both sections' removals and
        // "chat.sendingShare" both the start and the stop of a share, while "panel.relayoutUI" and
        // "panel.updateParticipantTitle" match none.
        return panelJournal.startingWith({ "panel.add", "panel.remove", "panel.collapse", "chat.closeChat", "chat.selectChatUser",
                                           "chat.showChatWindow", "chat.sendingShare" });
    }
    // Asks the window itself, since isPlistViewShowing is also true for a docked list.
    bool listWindowShows() const { return plist->window()->isVisible(); }

    ui::WindowRef window;
    std::shared_ptr<VPHCWindowController> plist;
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
    // A panel that has a width keeps it, feedback or not. Only at width 0 does a default apply:
    // 370 with the feedback flag, 320 without it. With no conference context the flag can't be
    // read, so the plain 320 holds even though the flag is set.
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
        // Stands in for a user's resizing; a width of 0 is a panel that was never laid out.
        sidePanel().getSidePanelView()->setFrame(ui::Rect(0, 0, c.panelWidth, 500));
        EXPECT_EQ(sidePanel().getSidePanelWidth(), c.expected);
    }
    confApp().setPartAvailable(sim::ConfPart::ConfContext, true);
    EXPECT_EQ(sidePanel().getMinSidePanelWidth(), 300);
    EXPECT_EQ(sidePanel().getMaxSidePanelWidth(), 500);
}

TEST_F(VMSidePanelMgrTest, ShowingPutsThePanelFlushRightOverTheFullHeight)
{
    // The height of 10 is deliberately off: showing has to keep the width of 400 but replace the
    // height and the origin. In a content view 1000 wide the panel starts at x 600.
    sidePanel().getSidePanelView()->setFrame(ui::Rect(0, 0, 400, 10));
    sidePanel().showSidePanelView();
    auto view = sidePanel().getSidePanelView();
    auto contentView = window->contentView();
    EXPECT_EQ(view->superview(), contentView);
    const auto size = contentView->frame().size;
    EXPECT_EQ(view->frame(), ui::Rect(size.width - 400, 0, 400, size.height));

    auto dragging = sidePanel().getDraggingView();
    EXPECT_EQ(dragging->frame(), view->frame()) << "made with the panel's frame of that moment";
    // Put into the window by hand, so that hideDraggingView has something to take out.
    contentView->addSubview(dragging);
    sidePanel().hideSidePanelView();
    sidePanel().hideDraggingView();
    EXPECT_FALSE(view->superview());
    EXPECT_FALSE(dragging->superview());
    sidePanel().hideSidePanelView(); // nothing to remove: no harm
}

TEST_F(VMSidePanelMgrTest, PopOutFlagsGoThroughTheConferenceAndReadNoWithoutOne)
{
    sidePanel().setPopupParticipantWindowEnalbe(true);
    EXPECT_TRUE(sidePanel().isPopupParticipantWindowEnabled());
    // Still no after the other flag was set: the two are kept apart.
    EXPECT_FALSE(sidePanel().isPopupChatWindowEnabled());
    sidePanel().setPopupChatWindowEnable(true);
    EXPECT_TRUE(sidePanel().isPopupChatWindowEnabled());

    // The participant flag was set to yes above, so the no that follows comes from the missing
    // conference and not from a stored value.
    g_pConfUI->SetConfMgrAPI(nullptr);
    EXPECT_FALSE(sidePanel().isPopupParticipantWindowEnabled());
    sidePanel().setPopupChatWindowEnable(false); // no conference: nothing happens
}

// The meeting window shows the panel (and widens) before a section goes in,
// and hides it (and narrows) once the last section is out, before the
// content relays out.
TEST_F(VMSidePanelMgrTest, AddingAndRemovingSectionsShowsAndHidesThePanel)
{
    const ui::Rect narrow = window->frame();
    std::vector<std::pair<std::string, bool>> shownAt;
    // Runs as each line is journaled and notes whether the panel was showing at that very moment,
    // which the finished journal alone could not tell.
    panelJournal.heard = [&](const std::string& line) { shownAt.emplace_back(line, meetingWindowMgr().isSidePanelShow()); };
    sidePanel().addParticipantView();
    sidePanel().addChatView();
    EXPECT_EQ(shownAt, (std::vector<std::pair<std::string, bool>> { { "panel.addParticipantView", true },
                                                                     { "panel.updateParticipantTitle", true },
                                                                     { "panel.relayoutUI", true },
                                                                     { "panel.addChatView", true },
                                                                     { "panel.relayoutUI", true } }));
    EXPECT_EQ(sidePanel().getSidePanelView()->superview(), window->contentView());
    // The panel has never been resized, so it takes the default of 320 and the window goes from
    // 1000 to 1320. The second section adds nothing to the width.
    EXPECT_EQ(window->frame().size.width, narrow.size.width + 320) << "widened once, for the panel";

    shownAt.clear();
    sidePanel().removeParticipantView();
    EXPECT_EQ(shownAt, (std::vector<std::pair<std::string, bool>> { { "panel.removeParticipantView", true }, { "panel.relayoutUI", true } }))
        << "chat is still docked";
    shownAt.clear();
    sidePanel().removeChatView();
    // The panel still shows while the chat is taken out and is gone by the relayout, so hiding
    // falls between the two.
    EXPECT_EQ(shownAt, (std::vector<std::pair<std::string, bool>> { { "panel.removeChatView", true }, { "panel.relayoutUI", false } }));
    EXPECT_FALSE(sidePanel().getSidePanelView()->superview());
    EXPECT_EQ(window->frame(), narrow) << "narrowed back";
}

TEST_F(VMSidePanelMgrTest, EnteringFullScreenSavesAndClosesOnlyDockedSections)
{
    meetingWindowMgr().openParticipantPanel();
    ASSERT_TRUE(content->isParticipantViewInSidePanel());
    // Given its own window before entering, so the chat has to be saved as NotInPanel and must not
    // appear among the closed sections.
    chat->openWindow(); // chat in its own window stays
    panelJournal.clear();
    toggleFullScreen(true);
    EXPECT_TRUE(sidePanel().isOpenedWhenEnterFullScreen());
    EXPECT_EQ(sidePanel().plistViewStatus(), VMSidePanelMgr::Expanded);
    EXPECT_EQ(sidePanel().chatViewStatus(), VMSidePanelMgr::NotInPanel);
    EXPECT_EQ(sectionLines(), (Lines { "panel.removeParticipantView" }));
    EXPECT_TRUE(chat->isChatWindowOpening());

    // Now the other way round, with the chat docked and the list in its window. The meeting is
    // still in full screen, and closeSessionPanel is called directly, so this checks the closing
    // by itself.
    chat->closeChat();
    content->arrange({ .chatIn = true });
    plist->showWindow(); // the list in its own window stays
    ASSERT_TRUE(plist->isPlistViewShowing());
    panelJournal.clear();
    sidePanel().closeSessionPanel();
    EXPECT_EQ(sectionLines(), (Lines { "panel.removeChatView" }));
    EXPECT_TRUE(listWindowShows());
}

// A collapsed section is saved as collapsed: the panel lets one of two
// collapse, never a lone one.
TEST_F(VMSidePanelMgrTest, FullScreenSavesACollapsedSectionAsCollapsed)
{
    // Both sections are docked, as only then may one of them be collapsed. The assertion below
    // makes sure the arrangement took.
    content->arrange({ .plistIn = true, .plistCollapsed = true, .chatIn = true });
    ASSERT_TRUE(content->isParticipantViewCollapsed());
    toggleFullScreen(true);
    EXPECT_EQ(sidePanel().plistViewStatus(), VMSidePanelMgr::Collapsed);
    EXPECT_EQ(sidePanel().chatViewStatus(), VMSidePanelMgr::Expanded);
    EXPECT_FALSE(content->isParticipantViewInSidePanel() || content->isChatViewInSidePanel());
}

TEST_F(VMSidePanelMgrTest, LeavingFullScreenRestoresTheExpandedSectionFirst)
{
    struct Case {
        const char* name;
        bool plistCollapsed, plistIn, chatCollapsed, chatIn;
        Lines expected;
    };
    // The expanded section goes in first because a lone section can't be collapsed. With the
    // participants collapsed and the chat expanded, the chat is added, then the participants, and
    // only then are the participants collapsed. With neither docked, nothing is added at all.
    const Case cases[] = {
        { "participants collapsed, chat expanded", true, true, false, true,
          { "panel.addChatView", "chat.selectChatUser:-2", "panel.addParticipantView", "panel.collapseParticipantView" } },
        { "participants expanded, chat collapsed", false, true, true, true,
          { "panel.addParticipantView", "panel.addChatView", "chat.selectChatUser:-2", "panel.collapseChatView" } },
        { "only the chat docked", false, false, false, true, { "panel.addChatView", "chat.selectChatUser:-2" } },
        { "neither docked", false, false, false, false, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The arrangement takes "in" before "collapsed" for each section, whereas Case lists
        // "collapsed" first, so the fields are passed in a different order than they are declared.
        content->arrange({ c.plistIn, c.plistCollapsed, c.chatIn, c.chatCollapsed });
        toggleFullScreen(true);
        EXPECT_FALSE(content->isParticipantViewInSidePanel() || content->isChatViewInSidePanel())
            << "full screen closed the docked sections";
        // Drops the removals made on entering, leaving only what the restoring does.
        panelJournal.clear();
        toggleFullScreen(false);
        EXPECT_EQ(sectionLines(), c.expected);
        EXPECT_FALSE(sidePanel().isOpenedWhenEnterFullScreen());
        EXPECT_FALSE(listWindowShows()) << "the list comes back docked, if at all";
        // Takes the restored sections out again, so the next case starts from an empty panel.
        content->arrange({});
    }
}

TEST_F(VMSidePanelMgrTest, WindowsOpenAgainstTheirPopOutFlagAreDockedAgain)
{
    // Both windows are open while neither pop-out flag is set, which is the mismatch that
    // restorePanelStatus resolves by docking.
    plist->showWindow();
    chat->openWindow();
    panelJournal.clear();
    sidePanel().restorePanelStatus();
    EXPECT_EQ(sectionLines(), (Lines { "panel.addParticipantView", "chat.closeChat", "panel.addChatView", "chat.selectChatUser:-2" }));
    // The real list does not journal the closing of its window, so that is checked on the window.
    EXPECT_FALSE(listWindowShows()) << "the list's window closed, the list docked";

    // Undocks both sections before the windows open again, so the second half differs from the
    // first only in its flags.
    content->arrange({});
    plist->showWindow();
    chat->openWindow();
    panelJournal.clear();
    sidePanel().setPopupParticipantWindowEnalbe(true);
    sidePanel().setPopupChatWindowEnable(true);
    sidePanel().restorePanelStatus();
    EXPECT_EQ(sectionLines(), Lines {}) << "popped out by choice: left in their windows";
    EXPECT_TRUE(listWindowShows());
    EXPECT_TRUE(chat->isChatWindowOpening());
}

TEST_F(VMSidePanelMgrTest, AShareSentClosesTheSectionsAndItsEndRestoresThemOutsideFullScreenOnly)
{
    auto dragging = sidePanel().getDraggingView();
    window->contentView()->addSubview(dragging);
    meetingWindowMgr().openParticipantPanel();
    ASSERT_TRUE(plist->isPlistViewShowing()) << "the list shows docked";
    auto listWindow = plist->window();
    // A marker that any refresh of the list would overwrite, which makes the moment of the refresh
    // visible.
    listWindow->setTitle("stale");
    // Stays empty if the section is never removed, so the comparison below fails in that case too.
    std::optional<std::string> titleAtClosing;
    panelJournal.clear();
    panelJournal.heard = [&](const std::string& line) {
        if (line == "panel.removeParticipantView")
            titleAtClosing = listWindow->title();
    };
    sidePanel().sendingShareDidStarted();
    EXPECT_EQ(sectionLines(), (Lines { "panel.removeParticipantView", "chat.sendingShareDidStarted" }));
    EXPECT_EQ(titleAtClosing, std::optional<std::string>("stale")) << "the list is brought up to date after the sections close";
    EXPECT_FALSE(dragging->superview());

    panelJournal.clear();
    // Only the state is set, with no sections open at this point. Ending the share in full screen
    // must leave the saved sections in place, for the second stop, outside full screen, still
    // brings the list back.
    meetingWindowMgr().setIsFullScreen(true);
    sidePanel().sendingShareDidStopped();
    EXPECT_EQ(sectionLines(), (Lines { "chat.sendingShareDidStopped" })) << "in full screen nothing comes back";

    panelJournal.clear();
    meetingWindowMgr().setIsFullScreen(false);
    sidePanel().sendingShareDidStopped();
    EXPECT_EQ(sectionLines(), (Lines { "panel.addParticipantView", "chat.sendingShareDidStopped" }));
    EXPECT_FALSE(listWindowShows());
}

// A list still showing in its own window is brought up to date when a share
// is sent.
TEST_F(VMSidePanelMgrTest, AShareSentBringsAListShowingInItsWindowUpToDate)
{
    // Nothing is docked here, so the refresh can't be a by-product of closing a section. Any title
    // other than the marker will do.
    plist->showWindow();
    plist->window()->setTitle("stale");
    sidePanel().sendingShareDidStarted();
    EXPECT_NE(plist->window()->title(), "stale");
}

TEST_F(VMSidePanelMgrTest, CleanUpLetsTheContentAndTheDraggingViewGoAndAskingMakesNewContent)
{
    auto dragging = sidePanel().getDraggingView();
    window->contentView()->addSubview(dragging);
    // Taken before cleaning up, so the later count covers just the content made afterwards.
    const int made = contentsMade;
    sidePanel().cleanUp();
    EXPECT_EQ(panelJournal.lines, (Lines { "panel.cleanUp" }));
    EXPECT_FALSE(dragging->superview());
    EXPECT_FALSE(sidePanel().sidePanelViewController());
    // The width and the section query come before getSidePanelView on purpose: both must answer
    // without any content, the width falling back to its default. Only then is new content asked
    // for, and the count shows that it was made once.
    EXPECT_EQ(sidePanel().getSidePanelWidth(), 320);
    EXPECT_FALSE(sidePanel().hasSessionViewInSidePanel());
    EXPECT_TRUE(sidePanel().getSidePanelView());
    EXPECT_EQ(contentsMade, made + 1);
    // The local reference keeps the old view alive, so a new one can't land at the same address
    // and the comparison is meaningful.
    EXPECT_NE(sidePanel().getDraggingView(), dragging);
}

// Needs no meeting, hence a plain TEST: the view is created and drawn on its own.
TEST(VMSidePanelDraggingViewTest, DrawsALightGreyBarFiveWideAtItsLeftEdge)
{
    // Placed at x 600 so that the two coordinate systems differ. The bar is expected at x 0, in
    // the view's own coordinates, 5 wide and as high as the view's 480.
    auto view = VMSidePanelDraggingView::create(ui::Rect(600, 0, 320, 480));
    ui::GraphicsContext context;
    view->displayInContext(context);
    const auto drawn = context.operationsOf(view.get());
    // Fatal, as front() on an empty vector is undefined.
    ASSERT_EQ(drawn.size(), 1u);
    const auto& bar = drawn.front();
    EXPECT_EQ(bar.kind, ui::DrawOperation::Kind::FillRect);
    EXPECT_EQ(bar.rect, ui::Rect(0, 0, 5, 480));
}

} // namespace
} // namespace confui::test
