/*
 * Checks the helpers that put a window's buttons on the touch bar. An item made for a button holds
 * a second button of its own, which takes over the title and identifier and passes clicks on to
 * the first without keeping it alive. An optional handler can restyle the bar's button and leaves
 * the window's button as it was. New bars start empty, each with its own identifier.
 */
#include "VCommonUI/VMTouchBar.h"

#include <gtest/gtest.h>

#include "ui/SystemInfo.h"
#include "ui/test/UITest.h"
#include "VCommonUI/VMAutoIdentifier.h"

namespace {

class VMTouchBarTest : public ui::test::UITest { };

TEST_F(VMTouchBarTest, AvailabilityIsTheSystemsAndOffByDefault)
{
    EXPECT_FALSE(NSTouchBarAvaliable());
    // The system flag is asked again on each call, so the answer changes as soon as the flag does.
    ui::SystemInfo::shared()->setTouchBarAvailable(true);
    EXPECT_TRUE(NSTouchBarAvaliable());
}

TEST_F(VMTouchBarTest, AButtonItemClicksItsButtonWhileTheButtonLives)
{
    int clicks = 0;
    auto button = ui::Button::buttonWithTitle("Test Speaker and Microphone", [&](ui::Control&) { ++clicks; }, "onTest:");
    button->setIdentifier("testAudio");
    auto item = VMTouchBar::buttonItemWithAssociatedButton(button);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->identifier(), "testAudio");
    // The item hands out its view as a plain view, so the cast is needed to reach the title and
    // the click.
    auto barButton = std::dynamic_pointer_cast<ui::Button>(item->view());
    ASSERT_NE(barButton, nullptr);
    EXPECT_EQ(barButton->title(), "Test Speaker and Microphone");

    barButton->performClick();
    EXPECT_EQ(clicks, 1);
    // Drops the test's reference to the window's button. That this ends its life shows that the
    // item does not hold it, and a later click on the bar must then do nothing rather than reach a
    // button that is gone.
    button.reset();
    barButton->performClick();
    EXPECT_EQ(clicks, 1) << "the button is gone: nothing";

    EXPECT_EQ(VMTouchBar::buttonItemWithAssociatedButton(nullptr), nullptr);
    auto unnamed = VMTouchBar::buttonItemWithAssociatedButton(ui::Button::buttonWithTitle("x"));
    // A button with no identifier still gets a named item, since the bar refers to its items by
    // identifier.
    EXPECT_FALSE(unnamed->identifier().empty());
    // Two generated identifiers differ, so two unnamed buttons would not end up sharing one.
    EXPECT_NE(VMAutoIdentifier(), VMAutoIdentifier());
}

TEST_F(VMTouchBarTest, EachNewBarIsEmptyUnderItsOwnIdentifier)
{
    auto first = VMTouchBar::touchaBar();
    auto second = VMTouchBar::touchaBar();
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->defaultItemIdentifiers().empty());
    EXPECT_FALSE(first->customizationIdentifier().empty());
    EXPECT_NE(first->customizationIdentifier(), second->customizationIdentifier());
}

} // namespace

namespace {

class VMTouchBarHandlerTest : public ui::test::UITest { };

TEST_F(VMTouchBarHandlerTest, TheHandlerChangesTheBarButtonOnlyAndClicksStillReachTheWindowButton)
{
    int clicks = 0;
    auto button = ui::Button::buttonWithTitle("Join", [&](ui::Control&) { ++clicks; }, "joinMeeting:");
    button->setIdentifier("join");
    // The handler has run by the time the item is returned, after the title was copied, so its
    // empty title is the one that stays.
    auto item = VMTouchBar::buttonItemWithAssociatedButton(button, [](ui::Button& barButton) {
        barButton.setTitle("");
        barButton.setFrameSize(ui::Size(64, 30));
    });
    auto barButton = std::dynamic_pointer_cast<ui::Button>(item->view());
    ASSERT_NE(barButton, nullptr);
    EXPECT_EQ(barButton->title(), "");
    EXPECT_EQ(button->title(), "Join");
    // The changed title and size do not break the link: the click still runs the action of the
    // button in the window.
    barButton->performClick();
    EXPECT_EQ(clicks, 1);
    // With no button there is nothing to style, so the handler must not run. FAIL returns from the
    // function it is in, which works here because the lambda returns nothing.
    EXPECT_EQ(VMTouchBar::buttonItemWithAssociatedButton(nullptr, [](ui::Button&) { FAIL(); }), nullptr);
}

} // namespace
