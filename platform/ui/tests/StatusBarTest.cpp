/*
 * Checks the items of the shared status bar: how long they stay listed, how their length setting
 * becomes a width, and whether a click opens a menu or sends the action. The caller's reference
 * keeps an item in the bar, so tests hold on to each item they need.
 */
#include "ui/StatusBar.h"

#include <gtest/gtest.h>

#include "ui/Image.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

class StatusBarTest : public test::UITest {
protected:
    StatusBar& bar() { return *StatusBar::systemStatusBar(); }
};

TEST_F(StatusBarTest, ItemsShowWhileHeldAndUntilRemoved)
{
    auto first = bar().statusItemWithLength(StatusItem::kVariableLength);
    auto second = bar().statusItemWithLength(StatusItem::kSquareLength);
    // Compares the whole list, so the shared bar must be empty when this test starts.
    EXPECT_EQ(bar().statusItems(), (std::vector<StatusItemRef> { first, second }));

    bar().removeStatusItem(first.get());
    EXPECT_FALSE(first->isInStatusBar());
    // Dropping the last reference is enough, as the bar does not keep the item alive.
    second.reset();
    EXPECT_TRUE(bar().statusItems().empty());
}

TEST_F(StatusBarTest, LengthDecidesTheWidth)
{
    auto square = bar().statusItemWithLength(StatusItem::kSquareLength);
    EXPECT_EQ(square->width(), StatusBar::kThickness);
    auto fixed = bar().statusItemWithLength(40);
    EXPECT_EQ(fixed->button()->frame().size, (Size { 40, StatusBar::kThickness }));
    auto variable = bar().statusItemWithLength(StatusItem::kVariableLength);
    variable->setImage(Image::imageWithSize({ 18, 18 }));
    // A variable item takes the width of its content, here the 18-point image.
    EXPECT_EQ(variable->width(), 18);
}

TEST_F(StatusBarTest, ClickPopsTheMenuUpElseSendsTheAction)
{
    auto item = bar().statusItemWithLength(StatusItem::kVariableLength);
    int clicks = 0;
    int chosen = 0;
    item->button()->setAction([&](Control&) { ++clicks; }, "onStatusItemAction:");
    item->performClick();
    EXPECT_EQ(clicks, 1);

    auto menu = Menu::create("Status");
    menu->addItemWithTitle("Quit", [&](MenuItem&) { ++chosen; });
    // Answers the pop-up by choosing "Quit", so the test needs no user to pick an item.
    Menu::setPopUpScript([](const PopUpRequest&) { return MenuChoice::title("Quit"); });
    item->popUpStatusItemMenu(menu);
    EXPECT_EQ(chosen, 1);
    item->setMenu(menu);
    // Once a menu is set, the click opens it instead of sending the action: chosen rises to 2 and
    // clicks stays at 1.
    item->performClick();
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(item->button()->isHighlighted());
}

} // namespace
} // namespace ui
