// The host's broadcast pop-up and the blue panel in which every participant
// reads a received broadcast.
#include <gtest/gtest.h>

#include <string>

#include "breakout/VMBOInfomationDlg.h"
#include "breakout/tests/BreakoutPopupTest.h"
#include "business/IQorConfContext.h"
#include "core/VPConfUIMgr.h"

namespace confui::test {
namespace {

class BroadcastDlgTest : public BreakoutPopupTest {
protected:
    // The rooms are open, so the main dialog offers its broadcast button.
    VMBOBroadcastDlg& openBroadcast()
    {
        // The order matters: the dialog has to exist before rooms can be created in it, and the
        // rooms have to be reported open before the broadcast button is clicked.
        openOverMainFrame(1);
        createRooms("1", true);
        reportStatus(2);
        mainDlg()->broatcastButton()->performClick();
        return *mainDlg()->broadcastDlg();
    }
    static void type(VMBOBroadcastDlg& popup, const std::string& text)
    {
        // The field gets the focus before the text goes in, as when a user types, and a later key
        // press then finds it as first responder.
        popup.makeFirstResponder(popup.broadcastTextField());
        popup.broadcastTextField()->insertText(text);
    }
};

TEST_F(BroadcastDlgTest, OpensWithAnEmptyTextAlsoAfterEscape)
{
    auto& popup = openBroadcast();
    ASSERT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.broadcastTextField()->stringValue(), "");
    EXPECT_EQ(popup.broadcastTextField()->max(), 140u);
    // Text is typed before Escape so that the empty field after reopening proves the draft was
    // dropped, not merely that nothing had been entered.
    type(popup, "Five minutes left");
    EXPECT_EQ(popup.broadcastTextField()->stringValue(), "Five minutes left");

    layer().calls().clear();
    pressEscape(mainDlg()->broadcastDlg());
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(calls().count(&IQorBOMgrAPI::BroadcastMessage), 0u) << "Escape only hides";

    mainDlg()->broatcastButton()->performClick();
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.broadcastTextField()->stringValue(), "");
}

TEST_F(BroadcastDlgTest, ReturnSendsLikeTheButtonAndAnEmptyTextSendsNothing)
{
    auto& popup = openBroadcast();
    type(popup, "Back in 2 minutes");
    // Cleared after typing, so the call found below can only come from the Return key.
    layer().calls().clear();
    pressKey(mainDlg()->broadcastDlg(), ui::KeyCode::Return, "\r");
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(calls().last(&IQorBOMgrAPI::BroadcastMessage).arguments, std::tuple(Qor::CStringT<char>("Back in 2 minutes")));

    // Reopening leaves the field empty, so this click on the button tests the empty text without
    // clearing anything by hand.
    mainDlg()->broatcastButton()->performClick();
    layer().calls().clear();
    popup.broadcastButton()->performClick();
    EXPECT_FALSE(popup.isVisible()) << "an empty text closes the pop-up";
    EXPECT_EQ(calls().count(&IQorBOMgrAPI::BroadcastMessage), 0u);
}

TEST_F(BroadcastDlgTest, StandsAboveTheAnchorWithItsArrowPointingDownAtIt)
{
    auto& popup = openBroadcast();
    popup.setAttachPoint(ui::Point(700, 300), kMainFrame);
    // The pop-up is 400 wide and centred on the anchor: 700 - 400 / 2 = 500, with its bottom edge
    // at the anchor's height of 300. In window coordinates the anchor is then (700 - 500, 300 -
    // 300) = (200, 0), which is where the arrow points.
    EXPECT_EQ(popup.frame(), ui::Rect(500, 300, 400, 240));
    EXPECT_EQ(popup.backgroundView()->arrowPoint(), ui::Point(200, 0));
    const ui::Rect box = popup.backgroundView()->boxRect();
    EXPECT_GE(popup.broadcastButton()->frame().origin.y, box.origin.y) << "the button stands above the arrow";
    EXPECT_LE(popup.textBox()->frame().maxY(), box.maxY());
}

// ---- The information panel ----

class InfomationDlgTest : public BreakoutMeetingTest {
protected:
    // No participant is added under the default id 999, so the sender's name cannot be found and
    // the text falls back to "Host".
    void receive(const std::string& text, uint32_t sender = 999) { sink().OnNewBroadcastMessageReceived(text.c_str(), sender); }
    static std::shared_ptr<VMBOInfomationDlg> panel() { return manager().infomationDlg(); }
};

TEST_F(InfomationDlgTest, AMessageFromAnUnknownSenderReadsFromHostAndStaysFifteenSecondsAfterTheLatest)
{
    receive("hi");
    ASSERT_NE(panel(), nullptr) << "the manager made the panel";
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_FALSE(panel()->isKeyWindow());
    EXPECT_EQ(panel()->textField()->stringValue(), "From Host to everyone: hi");

    // The second message restarts the fifteen seconds: hiding moves from 15 s to 10 + 15 = 25 s.
    // The checks fall at 24.9 s and 25.1 s.
    advance(10);
    receive("second");
    EXPECT_EQ(panel()->textField()->stringValue(), "From Host to everyone: second");
    advance(14.9);
    EXPECT_TRUE(panel()->isVisible()) << "until 25 s";
    advance(0.2);
    EXPECT_FALSE(panel()->isVisible());
}

TEST_F(InfomationDlgTest, ThePanelTakesTheTextCellsSizePlusItsMargins)
{
    // 140 characters is the limit of the broadcast field, so this is the longest text a host can
    // type there.
    const std::string longText(140, 'w');
    for (const std::string& text : { std::string("hi"), longText }) {
        SCOPED_TRACE(text.size());
        receive(text);
        const auto& field = *panel()->textField();
        EXPECT_EQ(field.stringValue(), "From Host to everyone: " + text) << "nothing cut";
        // The expected size comes from the text cell itself, measured at a width of at most 370,
        // so the test does not depend on font metrics. The panel adds 32 and 20 to it, while
        // getWindowSizeWithString adds only 10 and 10; the two sizes are not interchangeable.
        const ui::Size cell = field.cellSizeForBounds(ui::Rect(0, 0, 370, 1024));
        EXPECT_EQ(panel()->frame().size, ui::Size(cell.width + 32, cell.height + 20));
        EXPECT_EQ(panel()->getWindowSizeWithString(field.stringValue()), ui::Size(cell.width + 10, cell.height + 10));
    }
    EXPECT_GT(panel()->frame().size.height, 40) << "a long text wraps to more lines";

    panel()->orderOut();
    advance(15);
    receive("again");
    advance(1);
    EXPECT_TRUE(panel()->isVisible()) << "hiding cancelled the earlier automatic hide";
}

TEST_F(InfomationDlgTest, InSilentModeNothingShows)
{
    confApp().confContext().answers().set(&IQorConfContext::IsInSilentMode, true);
    receive("hi");
    // The panel is made on demand, so both outcomes are accepted: never made, or made and kept
    // hidden.
    EXPECT_TRUE(panel() == nullptr || !panel()->isVisible());
}

} // namespace
} // namespace confui::test
