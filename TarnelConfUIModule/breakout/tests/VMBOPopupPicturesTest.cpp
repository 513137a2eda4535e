// The breakout pop-ups drawn: each renders with its rows, texts and
// buttons; VELA_BREAKOUT_PICTURES names a folder to write them to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "breakout/VMBOInfomationDlg.h"
#include "breakout/tests/BreakoutPopupTest.h"
#include "ui/WindowRenderer.h"

namespace confui::test {
namespace {

class PopupPicturesTest : public BreakoutPopupTest {
protected:
    // A failed assertion in here ends this function alone, so the test goes on to draw the
    // remaining pop-ups; the name in the message tells which one failed.
    static void draw(ui::Window& window, const std::string& name)
    {
        auto picture = ui::WindowRenderer::pngOfWindow(window);
        ASSERT_TRUE(picture.has_value()) << name;
        EXPECT_GT(picture->size(), 1000u) << name;
        if (const char* folder = std::getenv("VELA_BREAKOUT_PICTURES"))
            ui::WindowRenderer::writePNG(*ui::WindowRenderer::pictureOfWindow(window), std::string(folder) + "/" + name + ".png");
    }
};

TEST_F(PopupPicturesTest, EveryPopupDrawsItsContent)
{
    // Nine participants over three rooms make three a room. The exchange pop-up then offers six,
    // too few for its search field.
    openOverMainFrame(9);
    createRooms("3", true);
    const auto all = rooms();
    const auto row = all[0]->attendeeItemArray().front();

    row->moveToButton()->performClick();
    draw(*mainDlg()->moveToDlg(), "move-to");
    // The pop-up is closed before the same row opens the next one, so each is drawn from a fresh
    // opening.
    pressEscape(mainDlg()->moveToDlg());

    row->exchangeButton()->performClick();
    draw(*mainDlg()->exchangDlg(), "exchange");
    pressEscape(mainDlg()->exchangDlg());

    auto& assign = *mainDlg()->assignDlg();
    // This pop-up is filled by hand instead of from the room's button, so the test has to supply
    // the room, both lists and the showing itself.
    assign.setParentAttached(all[0]);
    assign.setSessionData(ui::Point(1300, 350), 60, kMainFrame, attendeeEntries(7, "Unassigned participant "),
                          VMBOAssignDlg::Rows(all[0]->attendeeItemArray().begin(), all[0]->attendeeItemArray().end()));
    assign.makeKeyAndOrderFront();
    draw(assign, "assign");
    // The same open pop-up is filled again with two empty lists, which replaces its earlier rows.
    assign.setSessionData(ui::Point(600, 350), 60, kMainFrame, {}, {});
    draw(assign, "assign-nobody");

    // The broadcast button belongs to open rooms, so the status is reported before it is clicked.
    reportStatus(2);
    mainDlg()->broatcastButton()->performClick();
    mainDlg()->broadcastDlg()->broadcastTextField()->setStringValue("Five minutes left");
    draw(*mainDlg()->broadcastDlg(), "broadcast");

    // The message enters through the sink as it would from the layer, and the dialog showing it
    // belongs to the manager, not to the main dialog.
    sink().OnNewBroadcastMessageReceived("Please come back to the main session in five minutes.", 999);
    draw(*manager().infomationDlg(), "information");
}

} // namespace
} // namespace confui::test
