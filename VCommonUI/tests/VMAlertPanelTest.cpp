/*
 * Drives an alert panel through clicks, key events and layout, and checks which blocks ran and
 * whether the panel is still visible. A press runs the button's block, which receives a close flag
 * by reference; the panel closes when the block has set it to true. The permission panel's blocks
 * append a word to a list in the fixture, so the tests can compare both what ran and in which
 * order. Layout is checked through frames in the content view, where y grows upward.
 */
#include "VCommonUI/VMAlertPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/Screen.h"
#include "ui/test/UITest.h"

namespace {

ui::Point centerOf(const ui::Rect& rect) { return ui::Point(rect.midX(), rect.midY()); }

class VMAlertPanelTest : public ui::test::UITest {
protected:
    // The screen-recording panel: a default "Open Settings" and a "Cancel",
    // both letting it close, and an Esc block that lets it close too.
    VMAlertPanelRef makePermissionPanel()
    {
        auto panel = VMAlertPanel::create();
        panel->setImageIcon(nullptr);
        panel->setMessageText("Vela cannot record your screen");
        panel->setInfomationText("Allow screen recording in the privacy settings.");
        // Added first, this is buttons()[0], and the true after the block makes it the default
        // that Return presses. The blocks capture the fixture by pointer, so they must not run
        // after the test object is gone.
        panel->addButtonWithTitle("Open Settings", [this](bool& shouldClose) {
            ran.push_back("open");
            shouldClose = true;
        }, true, VMAlertPanel::kLayoutFromRight);
        panel->addButtonWithTitle("Cancel", [this](bool& shouldClose) {
            ran.push_back("cancel");
            shouldClose = true;
        });
        panel->setEscBlock([this](bool& shouldClose) {
            ran.push_back("esc");
            shouldClose = true;
        });
        return panel;
    }
    void show(const VMAlertPanelRef& panel)
    {
        // Layout precedes centring so that any size it sets is already in the frame that gets
        // centred.
        panel->layoutIfNeeded();
        if (auto screen = panel->screen())
            panel->setFrameCenter(centerOf(screen->frame()));
        panel->makeKeyAndOrderFront();
    }

    std::vector<std::string> ran;
};

using Ran = std::vector<std::string>;

TEST_F(VMAlertPanelTest, AButtonRunsItsBlockAndClosesThePanelWhenTheBlockSaysSo)
{
    auto panel = makePermissionPanel();
    show(panel);
    ASSERT_TRUE(panel->isVisible());
    panel->buttons()[0]->performClick();
    EXPECT_EQ(ran, Ran { "open" });
    EXPECT_FALSE(panel->isVisible());

    show(panel); // kept for the next time
    EXPECT_TRUE(panel->isVisible());
    panel->buttons()[1]->performClick();
    EXPECT_EQ(ran, (Ran { "open", "cancel" }));
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(VMAlertPanelTest, ABlockThatDoesNotLetItCloseKeepsThePanelOpen)
{
    auto panel = VMAlertPanel::create();
    panel->setMessageText("Stay");
    int presses = 0;
    // The block counts but leaves the flag alone, so the flag must start as false for the panel to
    // stay open. The null block of the next button has to be harmless in the same way.
    panel->addButtonWithTitle("Again", [&](bool&) { ++presses; });
    panel->addButtonWithTitle("No block", nullptr);
    show(panel);
    panel->buttons()[0]->performClick();
    panel->buttons()[0]->performClick();
    panel->buttons()[1]->performClick();
    EXPECT_EQ(presses, 2);
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(VMAlertPanelTest, ReturnAndEscapeRunTheDefaultButtonAndTheEscBlock)
{
    auto panel = makePermissionPanel();
    show(panel);
    sendKey(panel, ui::KeyCode::Escape, "\x1b");
    EXPECT_EQ(ran, Ran { "esc" });
    EXPECT_FALSE(panel->isVisible());

    // Escape closed the panel, so it has to be shown again before Return can reach it.
    show(panel);
    sendKey(panel, ui::KeyCode::Return, "\r");
    EXPECT_EQ(ran, (Ran { "esc", "open" }));
}

TEST_F(VMAlertPanelTest, WithoutAnEscBlockEscapeLeavesThePanelOpen)
{
    auto panel = VMAlertPanel::create();
    panel->setMessageText("Question");
    panel->addButtonWithTitle("OK", [](bool& shouldClose) { shouldClose = true; });
    show(panel);
    sendKey(panel, ui::KeyCode::Escape, "\x1b");
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(VMAlertPanelTest, LaysButtonsOutFromEitherEdgeAndTextsAboveThem)
{
    auto panel = makePermissionPanel();
    panel->addButtonWithTitle("Help", nullptr, false, VMAlertPanel::kLayoutFromLeft);
    panel->layoutIfNeeded();
    double width = panel->contentView()->bounds().size.width;
    const auto& buttons = panel->buttons();
    auto openFrame = buttons[0]->frame();
    auto cancelFrame = buttons[1]->frame();
    auto helpFrame = buttons[2]->frame();
    // The first right-side button ends 20 points from the right edge, and the next one goes to its
    // left.
    EXPECT_DOUBLE_EQ(openFrame.origin.x + openFrame.size.width, width - 20);
    EXPECT_LT(cancelFrame.origin.x + cancelFrame.size.width, openFrame.origin.x);
    EXPECT_DOUBLE_EQ(helpFrame.origin.x, 20);
    for (const auto& button : buttons)
        EXPECT_EQ(button->superview(), panel->contentView());

    // Message and information text sit above the buttons, message first.
    std::vector<ui::Rect> labels;
    // What is in the content view but is not a button must be one of the two texts; the icon is
    // null and may not add a view, hence the count of 2.
    for (const auto& view : panel->contentView()->subviews())
        if (std::find(buttons.begin(), buttons.end(), view) == buttons.end())
            labels.push_back(view->frame());
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_GT(labels[0].origin.y, labels[1].origin.y);
    EXPECT_GT(labels[1].origin.y, openFrame.origin.y + openFrame.size.height);
}

TEST_F(VMAlertPanelTest, AnIconTakesTheLeftOfTheTexts)
{
    auto panel = makePermissionPanel();
    panel->setImageIcon(ui::Image::imageWithSize(ui::Size(64, 64)));
    panel->layoutIfNeeded();
    double smallestTextX = 1e9;
    // The height test keeps the button row out of the search, leaving the icon and the texts.
    for (const auto& view : panel->contentView()->subviews())
        if (view->frame().origin.y > 60)
            smallestTextX = std::min(smallestTextX, view->frame().origin.x);
    EXPECT_DOUBLE_EQ(smallestTextX, 20); // the icon
    // Icon, two texts and two buttons make 5.
    EXPECT_EQ(panel->contentView()->subviews().size(), 5u);
}

TEST_F(VMAlertPanelTest, CentresOnAPoint)
{
    auto panel = makePermissionPanel();
    show(panel);
    auto screenCenter = centerOf(ui::Screen::mainScreen()->frame());
    EXPECT_EQ(centerOf(panel->frame()), screenCenter);
    panel->setFrameCenter(ui::Point(300, 200));
    EXPECT_EQ(centerOf(panel->frame()), ui::Point(300, 200));
}

TEST_F(VMAlertPanelTest, CleanUpClosesAndDropsTheBlocks)
{
    auto panel = makePermissionPanel();
    show(panel);
    panel->cleanUp();
    EXPECT_FALSE(panel->isVisible());
    show(panel);
    // With the blocks gone nothing sets the close flag, so neither the click nor Escape closes the
    // reopened panel.
    panel->buttons()[0]->performClick();
    sendKey(panel, ui::KeyCode::Escape, "\x1b");
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(panel->isVisible());
}

} // namespace
