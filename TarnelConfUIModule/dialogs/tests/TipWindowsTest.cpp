// The tip windows: the banner's place and size, its message on one or two
// lines, manual-close tips stacking down with their cross, the fade on the
// manual clock, and the cloud-recording tip's margins, in a ready meeting
// with its own toolbar tips manager.
#include <gtest/gtest.h>

#include "DialogsTestSupport.h"
#include "core/MeetingManagers.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimVideo.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "dialogs/VMCMRTipWindowController.h"
#include "dialogs/tips/VPCloseButton.h"
#include "dialogs/VPConfFullScreenTipWindowController.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

using ui::Rect;

// Each test drives one tip window created directly by the fixture, beside the tips that the
// meeting's own tips manager shows. SetUp needs a ready meeting before it can reach that manager,
// and TearDown cleans the tip up before the meeting goes. Tests show the tip on a screen of known
// size, run the manual clock and read the window's frame, text and timer. Showing the same tip
// again lays it out afresh, so several tests reuse it from case to case.
class TipWindowsTest : public ReadyDialogMeetingTest {
protected:
    void SetUp() override
    {
        ReadyDialogMeetingTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so this one has to
        // stop by itself.
        if (HasFatalFailure())
            return;
        tips = managers::tipsMgr();
        ASSERT_NE(tips, nullptr) << "the ready meeting has no tips manager";
        tip = VPConfFullScreenTipWindowController::create();
    }
    void TearDown() override
    {
        // The tip is null when SetUp stopped early.
        if (tip)
            tip->cleanUp();
        ReadyDialogMeetingTest::TearDown();
    }
    // Replaces the whole screen list with a single screen 900 high, the height that the vertical
    // positions expected below are worked out from.
    static std::shared_ptr<ui::Screen> screenOfWidth(double width)
    {
        ui::Screen::setScreens({ ui::ScreenDescription { Rect(0, 0, width, 900), 23 } });
        return ui::Screen::screens().front();
    }

    std::shared_ptr<VPConfToolbarTipsMgr> tips;
    std::shared_ptr<VPConfFullScreenTipWindowController> tip;
};

// 0.65 is taken in single precision: 1200 x 0.65 truncates to 779.
TEST_F(TipWindowsTest, TheBannerIs65PercentOfTheScreenBetween700And800Wide)
{
    struct Case {
        double screenWidth, width, x;
    };
    // 1000 x 0.65 = 650 is raised to 700, and 2000 x 0.65 = 1300 is cut to 800. The banner is
    // centred across without rounding: (1200 - 779) / 2 = 210.5.
    for (const Case c : { Case { 1000, 700, 150 }, Case { 2000, 800, 600 }, Case { 1200, 779, 210.5 } }) {
        tip->showWithTip(std::string("Hi"), nullptr, screenOfWidth(c.screenWidth));
        const Rect frame = tip->window()->frame();
        EXPECT_EQ(frame.size.width, c.width) << c.screenWidth;
        EXPECT_EQ(frame.origin.x, c.x) << c.screenWidth;
        EXPECT_EQ(frame.origin.y, (900 - 80) / 2) << "an automatic tip is centred";
    }
}

TEST_F(TipWindowsTest, ALongMessageTakesTwoLinesAndAShortOneKeepsTheBanner80High)
{
    auto screen = screenOfWidth(1000);
    tip->showWithTip(std::string("Short"), nullptr, screen);
    EXPECT_EQ(tip->window()->frame().size.height, 80);

    const std::string longText(200, 'x');
    tip->showWithTip(longText, nullptr, screen);
    const auto line = ui::TextMeasurer::shared()->sizeOfString(tip->textField()->attributedStringValue());
    // The field is the 700 wide banner less 20 on each side. The text must measure wider than
    // these 660, or the two-line expectations below would mean nothing.
    ASSERT_GT(line.width, 700 - 40);
    EXPECT_EQ(tip->window()->frame().size.height, std::max(80.0, 30 + 2 * line.height));
    // What the field adds around a single line of text; the two-line field is expected to add the
    // same amount once, not per line.
    const double insets = tip->textField()->fittingSize().height - line.height;
    const double fieldHeight = 2 * line.height + insets;
    EXPECT_EQ(tip->textField()->frame(), Rect(20, (tip->window()->frame().size.height - fieldHeight) / 2, 660, fieldHeight));
}

// The message shows whole and white on the banner's dark grey (the field
// draws no background of its own), on the default screen and on a wider one.
TEST_F(TipWindowsTest, TheMessageIsWhiteOnTheBannerAndWholeInsideItsFieldAtEveryBannerWidth)
{
    // The two screens give the narrowest and the widest banner, 700 and 800.
    for (const double screenWidth : { 1000.0, 2000.0 }) {
        SCOPED_TRACE(screenWidth);
        tip->showWithTip(std::string("Press ESC or double-click to exit full screen mode"), nullptr,
                         screenOfWidth(screenWidth));
        auto field = tip->textField();
        EXPECT_FALSE(field->drawsBackground());
        EXPECT_TRUE(field->textColor()->isEqualToColor(*ui::Color::whiteColor()));
        const auto needed = field->fittingSize();
        EXPECT_GE(field->frame().size.height, needed.height);
        EXPECT_GE(field->frame().size.width, needed.width);
        EXPECT_GE(field->frame().minY(), 0);
        EXPECT_LE(field->frame().maxY(), tip->window()->frame().size.height);
    }
}

TEST_F(TipWindowsTest, ManualCloseTipsStackDownFromTheTopAndStartOverWhenOutOfRoom)
{
    auto screen = screenOfWidth(1000);
    // The last argument makes the tip a manual-close one, which is placed from the top of the
    // screen instead of being centred.
    tip->showWithTip(std::string("Recording"), nullptr, screen, true);
    EXPECT_EQ(tip->window()->frame().origin.y, 900 - 300) << "no other manual-close tip";

    // The meeting's own manual-close tip, lowest on screen, moved up and
    // down the screen.
    tips->showManualCloseTip("Your microphone is muted", nullptr, screen);
    // The manager's first tip also lands at 600 although the fixture's tip is already there, so
    // the manager counts only its own tips.
    ASSERT_EQ(tips->getLastManualCloseTipWndFrame().origin.y, 900 - 300);
    auto other = tips->manualCloseTipArray()->front()->window();
    struct Case {
        double lastY;
        double y;
    };
    // A new tip goes 90 below the last one. From 92 that leaves 2, which still fits; from 91 it
    // leaves 1, and the stack starts over at 600.
    for (const Case& c : { Case { 600, 600 - 90 }, Case { 91, 900 - 300 }, Case { 92, 2 } }) {
        other->setFrameOrigin(ui::Point(150, c.lastY));
        tip->showWithTip(std::string("Recording"), nullptr, screen, true);
        EXPECT_EQ(tip->window()->frame().origin.y, c.y) << c.lastY;
    }
    auto cross = tip->closeButton();
    ASSERT_TRUE(cross);
    const Rect content = tip->window()->contentView()->frame();
    // The cross is 12 square and starts 20 in from the right and top edges, which leaves a gap of
    // 8 on both sides.
    EXPECT_EQ(cross->frame(), Rect(content.size.width - 20, content.size.height - 20, 12, 12));
    EXPECT_EQ(cross->tag(), 100);
}

TEST_F(TipWindowsTest, AnAutomaticTipFadesAfterThreeAndAHalfSecondsInTenSteps)
{
    auto screen = screenOfWidth(1000);
    tip->showWithTip(std::string("Hi"), nullptr, screen);
    ASSERT_TRUE(tip->isShowing());
    // The manager's tips are shown only now so that they are 3.4 s younger than the fixture's tip.
    // None of them reaches its own fade before the test ends.
    advance(3.4);
    // The meeting's own tips fill its screen, one waits; one of those on
    // screen goes without asking for the next.
    for (const char* text : { "One", "Two", "Three", "Four", "Five", "Waiting" })
        tips->showWithTip(text, nullptr, screen);
    // Five tips run at once, and the sixth is queued.
    ASSERT_EQ(tips->newTipWindowArray().size(), 1u);
    // This frees a place without starting the queued tip, so that only the end of the fixture's
    // tip can bring it on.
    tips->runningTipWindowArray().front()->cleanUp();
    advance(0.09);
    EXPECT_FALSE(tip->timer()) << "not fading yet";
    advance(0.01);
    ASSERT_TRUE(tip->timer());
    const auto timer = tip->timer();
    tip->startFadeout();
    EXPECT_EQ(tip->timer(), timer) << "a second start changes nothing";

    // The timer's interval is 0.05 in single precision, a hair over 0.05.
    const double tickTime = 0.05 + 1e-6;
    // Each tick takes 0.1 off the opacity, so it is 0.7 after the third and 0.1 after the ninth.
    // The tenth closes the window.
    for (int tick = 1; tick < 10; ++tick) {
        advance(tickTime);
        EXPECT_NEAR(tip->window()->alphaValue(), 1 - 0.1 * tick, 1e-6) << tick;
    }
    // The queued tip is still waiting while the fade runs, even though a place is free.
    EXPECT_EQ(tips->newTipWindowArray().size(), 1u);
    advance(tickTime);
    EXPECT_FALSE(tip->isShowing());
    EXPECT_FALSE(tip->window()->isVisible());
    EXPECT_TRUE(tips->newTipWindowArray().empty()) << "the next tip follows";
    ASSERT_FALSE(tips->runningTipWindowArray().empty());
    EXPECT_EQ(tips->runningTipWindowArray().back()->textField()->stringValue(), "Waiting");
}

TEST_F(TipWindowsTest, ASecondTipWaitsItsOwnFullTime)
{
    auto screen = screenOfWidth(1000);
    tip->showWithTip(std::string("First"), nullptr, screen);
    advance(2);
    tip->showWithTip(std::string("Second"), nullptr, screen);
    // The clock stands at 5 s. The first tip's wait would have ended at 3.5 s, so showing the
    // second must have replaced it; the new wait ends at 2 + 3.5 = 5.5 s.
    advance(3);
    EXPECT_FALSE(tip->timer()) << "5 s after the first, 3 s after the second";
    advance(0.5);
    EXPECT_TRUE(tip->timer());
}

TEST_F(TipWindowsTest, AManualCloseTipStaysUntilItsCrossIsPressed)
{
    tip->showWithTip(std::string("Recording"), nullptr, screenOfWidth(1000), true);
    // Far beyond the 3.5 s after which an automatic tip starts to fade.
    advance(10);
    EXPECT_TRUE(tip->isShowing());
    tip->closeButton()->performClick();
    // Just over ten fade steps of 0.05 s.
    advance(0.51);
    EXPECT_FALSE(tip->isShowing());
    EXPECT_FALSE(tip->closeButton()) << "the cross goes with the tip";
}

TEST_F(TipWindowsTest, TheCloudRecordingTipLeaves16PointsWithoutItsIndicator)
{
    auto cmr = VMCMRTipWindowController::create();
    const double width = cmr->window()->contentView()->frame().size.width;
    cmr->setTipString(std::string("Cloud recording..."));
    cmr->setShowConnectIndicator(false);
    cmr->updateUI();
    EXPECT_EQ(cmr->textField()->frame().origin.x, 16);
    // 16 is kept free on the left and on the right, 32 in all.
    EXPECT_EQ(cmr->textField()->frame().size.width, width - 32);
    EXPECT_TRUE(cmr->indicator()->isHidden());

    cmr->setShowConnectIndicator(true);
    cmr->startAnimating();
    cmr->updateUI();
    // With the indicator shown, the text starts at the indicator's right edge and only the right
    // margin of 16 remains.
    const double edge = cmr->indicator()->frame().origin.x + cmr->indicator()->frame().size.width;
    EXPECT_EQ(cmr->textField()->frame().origin.x, edge);
    EXPECT_EQ(cmr->textField()->frame().size.width, width - edge - 16);
    // The animation was started above, so the check after this shows that cleaning up stops it.
    // This window belongs to the test, and TearDown does not reach it.
    cmr->cleanUp();
    EXPECT_FALSE(cmr->indicator()->isAnimating());
}

TEST_F(TipWindowsTest, TheSpotlightTipNamesTheSpotlightedParticipant)
{
    tip->showLeadModeTip(true);
    EXPECT_FALSE(tip->isShowing()) << "nobody spotlighted: no tip";
    ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), kMe + 1, "Ada", true, false));
    // The spotlight tip needs a participant to name, so both the mode and the spotlighted user are
    // set before it is asked for again.
    confApp().video().setLeadMode(true);
    confApp().video().SpotlightVideo(1, kMe + 1);
    tip->showLeadModeTip(true);
    EXPECT_EQ(tip->textField()->stringValue(), "Your microphone is muted to focus on Ada as the spotlight video");
    EXPECT_EQ(tip->textField()->font()->pointSize(), 22);
    tip->showLeadModeTip(false);
    EXPECT_EQ(tip->textField()->stringValue(), "Your microphone is unmuted. Spotlight video has stopped.");
    tip->showEnterFullscreenTip();
    // The spotlight text was set at 22 in this same window, so the size has to be put back when
    // another kind of tip is shown.
    EXPECT_EQ(tip->textField()->font()->pointSize(), 28);
}

TEST_F(TipWindowsTest, TheCrossIsTwoDiagonalsOfItsTopRightSquare)
{
    auto cross = VPCloseButton::create(Rect(0, 0, 20, 20));
    ui::GraphicsContext context;
    {
        // The drawing goes to whichever context is current. The scope makes this one current just
        // for the call.
        ui::GraphicsContext::CurrentScope scope(&context);
        cross->drawCross();
    }
    // Both diagonals belong to one path and are stroked together.
    ASSERT_EQ(context.operations().size(), 1u);
    const auto& stroke = context.operations()[0];
    EXPECT_EQ(stroke.kind, ui::DrawOperation::Kind::StrokePath);
    // In a 20 x 20 button the square runs from 8 to 20 both ways, so it is 12 on a side and
    // touches the top right corner.
    EXPECT_EQ(stroke.path->bounds(), Rect(8, 8, 12, 12));
    EXPECT_EQ(stroke.lineWidth, 1.5);
}

} // namespace
} // namespace confui::test
