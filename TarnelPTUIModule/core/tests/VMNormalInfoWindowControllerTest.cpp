// The information window grows with its text and may close itself.
#include <gtest/gtest.h>

#include <string>

#include "core/alerts/VMNormalInfoWindowController.h"
#include "ui/TextField.h"
#include "ui/Window.h"
#include "ui/test/UITest.h"

namespace ptui::test {
namespace {

// Shows texts in a VMNormalInfoWindowController and checks the size and visibility of its window.
// The fixture adds nothing to UITest, whose advance() moves the time on for the automatic close.
class VMNormalInfoWindowControllerTest : public ui::test::UITest { };

TEST_F(VMNormalInfoWindowControllerTest, AShortTextGivesTheSmallestWindowAndALongOneAGrownOne)
{
    const auto info = VMNormalInfoWindowController::create();
    info->showInfoDialogWithString("Done.");
    const ui::Rect small = info->window()->frame();
    EXPECT_EQ(small.size.height, 150);
    EXPECT_GE(small.size.width, 400);
    EXPECT_TRUE(info->window()->isVisible());

    std::string longText;
    for (int i = 0; i < 40; ++i)
        longText += "This sentence makes the information text wrap over many lines. ";
    // The same window is used again, so the second text has to resize it from the smallest height.
    info->showInfoDialogWithString(longText);
    const ui::Rect grown = info->window()->frame();
    EXPECT_GT(grown.size.height, 150);
    const ui::Rect text = info->infoText()->frame();
    // The text gets the window's height less 100, and the button keeps its place 10 above the
    // lower edge however far the window grows.
    EXPECT_EQ(text.size.height, grown.size.height - 100);
    EXPECT_EQ(info->okButton()->frame().origin.y, 10);
}

TEST_F(VMNormalInfoWindowControllerTest, TheAutoCloseFormClosesAfterFiveSecondsAndEmptyTextsShowNothing)
{
    const auto info = VMNormalInfoWindowController::create();
    // An empty text must not open the window at all.
    info->showInfoDialogWithString("");
    EXPECT_FALSE(info->window()->isVisible());

    info->showInfoDialogWithAutoCloseWithString("Copied");
    // The checks at 4.9 s and 5.1 s bracket the 5 s limit.
    advance(4.9);
    EXPECT_TRUE(info->window()->isVisible());
    advance(0.2);
    EXPECT_FALSE(info->window()->isVisible());
}

} // namespace
} // namespace ptui::test
