/*
 * Drives the caption viewer through the caption manager and checks its size, position, styles and
 * lifetime. A test turns the viewer on, feeds it a caption line and then reads the window's frame
 * or visibility. Time moves by explicit advances, so the ten-second countdown is probed just
 * before and just after it runs out. The sizing tests shrink the font until text width equals
 * character count, which lets them state exact widths.
 */
#include "CaptionMeetingTestSupport.h"

#include "VCommonUI/VPBundleHelper.h"
#include "audio/captions/VMCCRecvViews.h"
#include "audio/captions/VMCCSaveToolBar.h"
#include "base/RunLoop.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarView.h"
#include "ui/TextField.h"

namespace confui::test {
namespace {

class CaptionViewerTest : public CaptionMeetingTest {
protected:
    void SetUp() override
    {
        CaptionMeetingTest::SetUp();
        setCaptionButtonAllowed(true);
    }
    // The viewer turned on and showing its first line.
    void openWithLine(const std::string& text)
    {
        // The switch has to come before the line: a line arriving while the viewer is off does not
        // open it.
        captions()->setIsCCRecvTurnOn(true);
        receiveLine(text);
        // A failed ASSERT leaves this helper but not the calling test, which then carries on with
        // a viewer that is not showing.
        ASSERT_TRUE(captions()->isCCRecvWndVisible());
    }
    ui::Rect frame() { return viewer().window()->frame(); }
};

// Widths come from the fixed test metric: at a caption font of 2 points
// every character is 1 point wide.
class CaptionViewerSizeTest : public CaptionViewerTest {
protected:
    void SetUp() override
    {
        CaptionViewerTest::SetUp();
        // As the settings window changes it: stored, then re-read on the event.
        VPConfHelper::sharedConfHelper()->setSettingIntValueForKey("VelaClosedCaptionFontSize", 2);
        // The result is dropped on purpose; asking for the window first means the new font size is
        // applied to a viewer that already has one.
        viewer().window();
        captions()->updateUIWithFontSize(0);
        ASSERT_EQ(viewer().fontSize(), 2);
        // Two characters are 2 points wide here, so whatever textWidth returns beyond 2 is
        // padding. lineOfWidth takes it off again: with a padding of 10, a width of 99 needs 89
        // characters.
        m_padding = viewer().textWidth("xx") - 2;
    }
    // A line whose longest part measures `width`.
    std::string lineOfWidth(double width) const { return std::string(static_cast<size_t>(width - m_padding), 'x'); }
    double m_padding { 0 };
};

TEST_F(CaptionViewerSizeTest, TheLatestLineSizesTheWindowToItsLongestLine)
{
    struct Case {
        double longest;
        double window;
        double text;
    };
    // The window is the longest line plus 100, held between 200 and 500, and the text is 30
    // narrower. So 99 gives 199, raised to 200; 250 gives 350; 401 gives 501, cut to 500. The
    // pairs 99/100 and 400/401 sit on the two limits.
    const Case cases[] = { { 99, 200, 170 }, { 100, 200, 170 }, { 250, 350, 320 }, { 400, 500, 470 }, { 401, 500, 470 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.longest);
        // The long part stands between two short ones, so measuring just the first or the last
        // part would give a wrong width.
        receiveLine("short\n" + lineOfWidth(c.longest) + "\nx");
        ASSERT_EQ(viewer().curDisplayType(), VMCCRecvWndCtrl::kLatestLine);
        EXPECT_EQ(viewer().textWidth(viewer().singleLineTextView()->string()), c.longest);
        EXPECT_EQ(frame().size.width, c.window);
        EXPECT_EQ(viewer().singleLineTextView()->frame().size.width, c.text);
    }
}

TEST_F(CaptionViewerSizeTest, TheTextHeightIsHeldBetween20And350)
{
    receiveLine("x");
    // 33 is what the window adds around the text: one tiny line is raised to 20, making 53, and
    // the long text is cut to 350, making 383.
    EXPECT_EQ(frame().size.height, 20 + 33);
    std::string many;
    // 400 lines pass the 350 limit as soon as a line is taller than 0.875 points, so even the
    // 2-point font overflows.
    for (int i = 0; i < 400; ++i)
        many += "line\n";
    receiveLine(many);
    EXPECT_EQ(frame().size.height, 350 + 33);
    EXPECT_FALSE(viewer().scrollView()->scrollingDisabled()) << "from 350 high the line scrolls";
}

TEST_F(CaptionViewerTest, TheHistoryIs500By350AndNeverBelowTheScreensEdge)
{
    openWithLine("one");
    // Puts the window's bottom 40 points below the screen edge, so switching to the history has to
    // lift it as well as resize it.
    viewer().window()->setFrameOrigin({ 40, -40 });
    viewer().showHideCCHistoryBtnClicked();
    EXPECT_EQ(viewer().curDisplayType(), VMCCRecvWndCtrl::kHistory);
    // 350 is the height of the whole window here, without the 33 added in the latest-line style.
    EXPECT_EQ(frame().size, (ui::Size { 500, 350 }));
    EXPECT_GE(frame().origin.y, 0);
}

TEST_F(CaptionViewerTest, TheNoticeStyleSaysCaptionsAreOn)
{
    openWithLine("one");
    viewer().updateUiWithDisplayStyle(VMCCRecvWndCtrl::kNotice);
    EXPECT_EQ(frame().size, (ui::Size { 350, 50 }));
    EXPECT_FALSE(viewer().titleLabel()->isHidden());
    EXPECT_EQ(viewer().titleLabel()->stringValue(), VPBundleHelper::localizedString("Closed caption is turned on"));
    EXPECT_TRUE(viewer().scrollView()->isHidden());
}

TEST_F(CaptionViewerTest, ItClosesTenSecondsAfterTheLastFinishedLine)
{
    openWithLine("one");
    advance(5);
    receiveLine("two");
    // 14.9 s after "one" but 9.9 s after "two": still being visible proves that the second line
    // restarted the countdown. The next 0.2 s bring it to 10.1.
    advance(9.9);
    EXPECT_TRUE(captions()->isCCRecvWndVisible());
    advance(0.2);
    EXPECT_FALSE(captions()->isCCRecvWndVisible());
}

TEST_F(CaptionViewerTest, ItStaysWhileTheHistoryShowsOrTheMouseIsOnIt)
{
    openWithLine("one");
    viewer().showHideCCHistoryBtnClicked();
    advance(30);
    EXPECT_TRUE(captions()->isCCRecvWndVisible()) << "the history never hides itself";
    // Back to the latest line, which may hide itself again. The mouse enters before any time
    // passes, so the hover alone keeps the window open for the next 30 s.
    viewer().showHideCCHistoryBtnClicked();
    viewer().mouseEnteredView(*viewer().window()->contentView());
    advance(30);
    EXPECT_TRUE(captions()->isCCRecvWndVisible());
    viewer().mouseExitedView(*viewer().window()->contentView());
    advance(10.1);
    EXPECT_FALSE(captions()->isCCRecvWndVisible());
}

TEST_F(CaptionViewerTest, LiveTextRestartsTheCountdownButIsNoLastCaption)
{
    openWithLine("one");
    // Remembered so that live text can be shown to leave the date of the last finished caption
    // untouched, although it does extend the countdown.
    const auto last = viewer().lastedCCRecvDate();
    advance(6);
    captions()->ccRealtimeMessageReceived("typing");
    EXPECT_EQ(viewer().lastedCCRecvDate(), last);
    // By now 15.9 s have passed since "one", so a countdown still running from that line would
    // have closed the window.
    advance(9.9);
    EXPECT_TRUE(captions()->isCCRecvWndVisible()) << "10 s after the live text";
    advance(0.2);
    EXPECT_FALSE(captions()->isCCRecvWndVisible());
}

TEST_F(CaptionViewerTest, TheCountdownAlsoRunsInModalAndTrackingModes)
{
    for (const char* mode : { base::kModalPanelRunLoopMode, base::kEventTrackingRunLoopMode }) {
        SCOPED_TRACE(mode);
        openWithLine("line");
        // The loop is advanced in the given mode instead of through advance(). A timer registered
        // for the default mode alone would not fire here, and the viewer would stay open during a
        // modal panel or a drag.
        runLoop().advance(10.1, mode);
        EXPECT_FALSE(captions()->isCCRecvWndVisible());
    }
}

TEST_F(CaptionViewerTest, ItSitsCentredAboveTheToolbarOfTheMeetingWindow)
{
    // With a side panel docked the centring would use a smaller width, and the formula below takes
    // the full one.
    main->hideSidePanel();
    openWithLine("one");
    const ui::Rect meeting = main->confWindow()->frame();
    EXPECT_EQ(frame().origin.x, meeting.origin.x + (meeting.size.width - frame().size.width) / 2);
    // 53 is the toolbar's share and 25 the gap above it; with the toolbar hidden just the 25
    // remains.
    EXPECT_EQ(frame().origin.y, meeting.origin.y + 53 + 25);
    main->toolbarController()->view()->setHidden(true);
    viewer().updatePosition();
    EXPECT_EQ(frame().origin.y, meeting.origin.y + 25) << "with the toolbar hidden";
}

TEST_F(CaptionViewerTest, ADockedSidePanelIsLeftOutOfTheCentring)
{
    main->setIsSidePanelShow(false);
    main->showSidePanel();
    auto panel = main->sidePanelMgr() ? main->sidePanelMgr()->getSidePanelView() : nullptr;
    // The panel has to sit inside the meeting window's content view, otherwise there would be no
    // width to leave out.
    ASSERT_TRUE(panel && panel->superview() == main->confWindow()->contentView());
    openWithLine("one");
    const ui::Rect meeting = main->confWindow()->frame();
    // For example, a 1000-point meeting with a 300-point panel leaves 700, so a 200-point viewer
    // starts 250 from the left edge instead of 400.
    const double width = meeting.size.width - panel->frame().size.width;
    EXPECT_EQ(frame().origin.x, meeting.origin.x + (width - frame().size.width) / 2);
}

TEST_F(CaptionViewerTest, NothingShowsInMinimalVideoMode)
{
    main->toggleMinimalVideo();
    ASSERT_TRUE(main->isMinimalVideoMode());
    // The button is allowed by the fixture and the viewer is asked for, so minimal video mode is
    // the one thing left to keep the window away.
    captions()->setIsCCRecvTurnOn(true);
    receiveLine("one");
    EXPECT_FALSE(captions()->isCCRecvWndVisible());
}

TEST_F(CaptionViewerTest, TheSaveBarShowsWithTheHistoryWhenSavingIsAllowed)
{
    setCanSave(true);
    openWithLine("one");
    // Permission alone is not enough: the bar needs the history style too. The last step withdraws
    // the permission while the history still shows, and the bar goes.
    EXPECT_TRUE(viewer().saveToolBar()->isHidden());
    viewer().showHideCCHistoryBtnClicked();
    EXPECT_FALSE(viewer().saveToolBar()->isHidden());
    setCanSave(false);
    viewer().updateToolbarVisible();
    EXPECT_TRUE(viewer().saveToolBar()->isHidden());
}

} // namespace
} // namespace confui::test
