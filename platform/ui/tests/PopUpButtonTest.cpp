/*
 * Drives a pop-up button both from code and as a user would, and watches which item is selected,
 * which carries the check mark and what action is sent. A fixture builds three tagged items and
 * records the selected title whenever the button's action fires. A script set on Menu answers the
 * next opened menu in place of a user, so it has to be set before performClick. Selecting from
 * code must leave the record empty.
 */
#include "ui/PopUpButton.h"

#include <gtest/gtest.h>

#include "ui/test/UITest.h"

namespace ui {
namespace {

class PopUpButtonTest : public test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        button = PopUpButton::create({ 0, 0, 120, 26 });
        button->addItemsWithTitles({ "Low", "Medium", "High" });
        // Tags become 10, 20 and 30, so they can't be mistaken for the indices 0 to 2.
        for (long i = 0; i < 3; ++i)
            button->itemAtIndex(i)->setTag(10 * (i + 1));
        // The title is read while the action runs, so the selection has to be updated before the
        // action is sent.
        button->setAction([this](Control& sender) { chosen.push_back(static_cast<PopUpButton&>(sender).titleOfSelectedItem()); },
                          "qualityChanged:");
    }

    PopUpButtonRef button;
    std::vector<std::string> chosen;
};

TEST_F(PopUpButtonTest, FirstItemIsSelectedAndCheckedAtFirst)
{
    EXPECT_EQ(button->indexOfSelectedItem(), 0);
    EXPECT_EQ(button->itemAtIndex(0)->state(), ControlState::On);
    EXPECT_EQ(button->itemAtIndex(1)->state(), ControlState::Off);
}

TEST_F(PopUpButtonTest, SelectionByTagTitleAndIndex)
{
    EXPECT_TRUE(button->selectItemWithTag(30));
    EXPECT_EQ(button->titleOfSelectedItem(), "High");
    EXPECT_EQ(button->selectedTag(), 30);

    // An unknown tag returns false and keeps the selection, whereas the unknown title further down
    // clears it to -1.
    EXPECT_FALSE(button->selectItemWithTag(99));
    EXPECT_EQ(button->titleOfSelectedItem(), "High"); // unchanged

    button->selectItemWithTitle("Medium");
    EXPECT_EQ(button->indexOfSelectedItem(), 1);
    EXPECT_EQ(button->itemAtIndex(1)->state(), ControlState::On);
    EXPECT_EQ(button->itemAtIndex(2)->state(), ControlState::Off);
    // The button's integer value is the index of the selected item, not its tag, and setting it
    // selects by index.
    EXPECT_EQ(button->intValue(), 1);

    button->selectItemWithTitle("Missing");
    EXPECT_EQ(button->indexOfSelectedItem(), -1);
    EXPECT_EQ(button->selectedItem(), nullptr);

    button->setIntValue(2);
    EXPECT_EQ(button->titleOfSelectedItem(), "High");
    EXPECT_TRUE(chosen.empty()); // code selects silently
}

TEST_F(PopUpButtonTest, UserChoiceSelectsAndSendsOnce)
{
    Menu::setPopUpScript([](const PopUpRequest& request) {
        EXPECT_EQ(request.positioningItem, request.menu.itemAtIndex(0).get()); // the shown item opens under the mouse
        return MenuChoice::title("Medium");
    });
    button->performClick();
    EXPECT_EQ(chosen, std::vector<std::string> { "Medium" });
    EXPECT_EQ(button->indexOfSelectedItem(), 1);
}

TEST_F(PopUpButtonTest, ItemWithItsOwnActionSendsThatInstead)
{
    int own = 0;
    // The item's own action replaces the button's, so chosen stays empty although the selection
    // still moves to index 2.
    button->itemAtIndex(2)->setAction([&](MenuItem&) { ++own; }, "custom:");
    Menu::setPopUpScript([](const PopUpRequest&) { return MenuChoice::index(2); });
    button->performClick();
    EXPECT_EQ(own, 1);
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(button->indexOfSelectedItem(), 2);
}

TEST_F(PopUpButtonTest, DismissedOrDisabledChoosesNothing)
{
    button->selectItemAtIndex(1);
    Menu::setPopUpScript([](const PopUpRequest&) { return MenuChoice::none(); });
    button->performClick();
    button->itemAtIndex(2)->setEnabled(false);
    // Automatic enabling is off so that the disabled state set by hand on the item stands.
    button->menu()->setAutoenablesItems(false);
    Menu::setPopUpScript([](const PopUpRequest&) { return MenuChoice::index(2); });
    button->performClick();
    button->setEnabled(false);
    // Index 0 would be a valid choice here, so it is the disabled button alone that keeps the
    // selection at 1.
    Menu::setPopUpScript([](const PopUpRequest&) { return MenuChoice::index(0); });
    button->performClick();

    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(button->indexOfSelectedItem(), 1);
}

TEST_F(PopUpButtonTest, AddingAnExistingTitleMovesIt)
{
    button->addItemWithTitle("Low");
    EXPECT_EQ(button->itemTitles(), (std::vector<std::string> { "Medium", "High", "Low" }));
    // The selected item went away with the old entry: the first item takes over.
    EXPECT_EQ(button->titleOfSelectedItem(), "Medium");
}

TEST_F(PopUpButtonTest, RemovingTheSelectedItemSelectsTheFirst)
{
    button->selectItemAtIndex(2);
    // With "High" gone, the selection falls back to "Low" at index 0 instead of staying at an
    // index past the end.
    button->removeItemAtIndex(2);
    EXPECT_EQ(button->indexOfSelectedItem(), 0);
    button->removeItemAtIndex(7); // nothing there: nothing happens
    EXPECT_EQ(button->numberOfItems(), 2);
    button->removeAllItems();
    EXPECT_EQ(button->indexOfSelectedItem(), -1);
    EXPECT_EQ(button->titleOfSelectedItem(), "");
}

TEST_F(PopUpButtonTest, PullDownShowsItsFirstItemAndChecksNothing)
{
    // A pull-down keeps showing its first item as its face while the chosen item is tracked apart
    // from it, and no choice leaves a check mark.
    auto pullDown = PopUpButton::create({}, true);
    pullDown->addItemsWithTitles({ "Share", "Screen", "Window" });
    Menu::setPopUpScript([](const PopUpRequest&) { return MenuChoice::title("Window"); });
    pullDown->performClick();
    EXPECT_EQ(pullDown->displayedItemTitle(), "Share");
    EXPECT_EQ(pullDown->titleOfSelectedItem(), "Window");
    for (const auto& item : pullDown->itemArray())
        EXPECT_EQ(item->state(), ControlState::Off);
}

} // namespace
} // namespace ui
