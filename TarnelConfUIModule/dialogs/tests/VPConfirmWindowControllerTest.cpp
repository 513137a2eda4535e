// The confirm-window base: the generic alert's sizing, both buttons laid out
// always, Cancel closes, and its window carries the sharing marker.
#include <gtest/gtest.h>

#include "confui/test/MeetingTest.h"
#include "dialogs/windows/VPConfirmWindow.h"
#include "dialogs/VPConfirmWindowController.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

using ui::Rect;

// Holds a plain confirm window with no subclass, so the tests see the base layout alone. Each test
// shows the window itself, after changing texts or buttons, since the layout is checked as it
// stands after showWindow.
class VPConfirmWindowControllerTest : public MeetingTest {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        dialog = VPConfirmWindowController::create();
    }
    void TearDown() override
    {
        // Cleaned up before the base fixture ends the meeting.
        dialog->cleanUp();
        MeetingTest::TearDown();
    }
    std::shared_ptr<VPConfirmWindowController> dialog;
};

TEST_F(VPConfirmWindowControllerTest, ATallMessageMakesATallDialogAndBothButtonsAreLaidOut)
{
    auto message = dialog->contentTextField();
    std::string text = "1";
    for (int line = 2; message->cellSizeForBounds(Rect(0, 0, message->bounds().size.width, 1e30)).height < 100; ++line) {
        text += "\n" + std::to_string(line);
        message->setStringValue(text);
    }
    const double needed = message->cellSizeForBounds(Rect(0, 0, message->bounds().size.width, 1e30)).height;
    dialog->cancelButton()->setHidden(true);
    dialog->showWindow();

    // The window is the message height plus 100 for everything else: 120 needed gives 220. The
    // cast rounds the expected sum to float precision so that the exact comparison can hold.
    EXPECT_EQ(dialog->window()->frame().size.height, static_cast<float>(100 + needed));
    const double width = dialog->window()->contentView()->frame().size.width;
    EXPECT_EQ(dialog->okButton()->frame().origin.x, width - 10 - 80);
    // Margin 10, OK 80, gap 2, Cancel 80: in a content width of 400, OK starts at 310 and Cancel
    // at 228.
    EXPECT_EQ(dialog->cancelButton()->frame().origin.x, width - 10 - 80 - 2 - 80) << "laid out though hidden";
    EXPECT_EQ(dialog->cancelButton()->frame().origin.y, dialog->okButton()->frame().origin.y);
    EXPECT_EQ(dialog->okButton()->title(), "OK");
    EXPECT_EQ(dialog->cancelButton()->title(), "Cancel");
}

TEST_F(VPConfirmWindowControllerTest, ALongOKTitleTakesHalfTheWidthAndCancelFollowsIt)
{
    // Long enough to need more than the allowed width, so the upper limit decides: 400 wide gives
    // 400 * 0.5 - 20 = 180.
    dialog->okButton()->setTitle(std::string(120, 'W'));
    dialog->showWindow();
    const double width = dialog->window()->contentView()->frame().size.width;
    EXPECT_EQ(dialog->okButton()->frame().size.width, width * 0.5 - 20);
    EXPECT_EQ(dialog->cancelButton()->frame().origin.x + dialog->cancelButton()->frame().size.width,
              dialog->okButton()->frame().origin.x - 2);
}

TEST_F(VPConfirmWindowControllerTest, CancelClosesAndTheWindowCarriesTheSharingMarker)
{
    dialog->showWindow();
    EXPECT_TRUE(std::dynamic_pointer_cast<VPConfirmWindow>(dialog->window()));
    dialog->cancelButton()->performClick();
    EXPECT_FALSE(dialog->window()->isVisible());
    EXPECT_NE(VPConfirmWindowController::getConfApi(), nullptr) << "the module's conference interface";
}

} // namespace
} // namespace confui::test
