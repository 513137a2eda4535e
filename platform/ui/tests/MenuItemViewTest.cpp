/*
 * Checks an item's view, the highlight and the end of tracking, with a script set through
 * Menu::setPopUpScript playing the user while popUpMenuPositioningItem runs. The fixture's menu
 * has three items and two records: titles of performed items go to actions, delegate calls go to
 * moves. A test installs its script first, opens the menu, and reads the records once the call has
 * returned, because the script runs inside that call.
 */
#include <gtest/gtest.h>

#include "ui/Menu.h"
#include "ui/View.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

// Writes down every highlight move, with the item's title ("-" for none).
class HighlightDelegate final : public MenuDelegate {
public:
    void menuWillHighlightItem(Menu&, MenuItem* item) override { moves.push_back(item ? item->title() : "-"); }
    void menuDidClose(Menu&) override { moves.push_back("closed"); }
    std::vector<std::string> moves;
};

class MenuItemViewTest : public test::UITest {
protected:
    void SetUp() override
    {
        test::UITest::SetUp();
        menu = Menu::create("History");
        // The handler copies the title pointer, which stays valid because it points at a string
        // literal.
        for (const char* title : { "one", "two", "three" })
            menu->addItemWithTitle(title, [this, title](MenuItem&) { actions.push_back(title); });
        delegate = std::make_shared<HighlightDelegate>();
        menu->setDelegate(delegate);
    }

    MenuRef menu;
    std::shared_ptr<HighlightDelegate> delegate;
    std::vector<std::string> actions;
};

TEST_F(MenuItemViewTest, AViewKnowsItsEnclosingItemUntilTakenAway)
{
    auto row = View::create(Rect(0, 0, 360, 24));
    auto label = View::create(Rect(10, 2, 50, 20));
    row->addSubview(label);
    auto item = menu->itemAtIndex(1);
    item->setView(row);
    EXPECT_EQ(item->view(), row);
    EXPECT_EQ(row->enclosingMenuItem(), item);
    EXPECT_EQ(label->enclosingMenuItem(), item) << "found through the superviews";

    auto other = menu->itemAtIndex(2);
    // Giving the row to a second item overwrites the row's link but leaves the first item's view
    // in place.
    other->setView(row);
    EXPECT_EQ(row->enclosingMenuItem(), other);
    EXPECT_EQ(item->view(), row) << "the first item still holds it; the view names its last item";
    // Clearing the item the row names empties the link. It does not fall back to the first item,
    // though that one was not told to let go.
    other->setView(nullptr);
    EXPECT_EQ(row->enclosingMenuItem(), nullptr);
    EXPECT_EQ(View::create()->enclosingMenuItem(), nullptr);
}

TEST_F(MenuItemViewTest, TheHighlightMovesOnlyInAnOpenMenuAndTellsTheDelegateFirst)
{
    auto two = menu->itemAtIndex(1);
    menu->highlightItem(two);
    EXPECT_EQ(menu->highlightedItem(), nullptr) << "a closed menu highlights nothing";
    EXPECT_TRUE(delegate->moves.empty());

    Menu::setPopUpScript([&](const PopUpRequest& request) {
        request.menu.highlightItem(request.menu.itemAtIndex(0));
        EXPECT_TRUE(request.menu.itemAtIndex(0)->isHighlighted());
        request.menu.highlightItem(two);
        request.menu.highlightItem(two); // no move, nothing told
        EXPECT_FALSE(request.menu.itemAtIndex(0)->isHighlighted());
        EXPECT_TRUE(two->isHighlighted());
        return MenuChoice::index(2);
    });
    EXPECT_TRUE(menu->popUpMenuPositioningItem(nullptr, {}, nullptr));
    // "one" and "two" come from the script, the repeated call adds nothing, and choosing index 2
    // highlights "three". Closing then takes the highlight off ("-") before the close itself is
    // told.
    EXPECT_EQ(delegate->moves, (std::vector<std::string> { "one", "two", "three", "-", "closed" }));
    EXPECT_EQ(menu->highlightedItem(), nullptr);
    EXPECT_EQ(actions, (std::vector<std::string> { "three" }));
}

TEST_F(MenuItemViewTest, OnlyChoosableItemsOfTheOpenMenuTakeTheHighlight)
{
    auto separator = MenuItem::separatorItem();
    menu->addItem(separator);
    auto disabled = menu->addItemWithTitle("off");
    // With autoenabling off, the flag set on the next line decides.
    menu->setAutoenablesItems(false);
    disabled->setEnabled(false);
    auto stranger = MenuItem::create("stranger");
    Menu::setPopUpScript([&](const PopUpRequest& request) {
        for (const auto& item : { separator, disabled, stranger })
            request.menu.highlightItem(item);
        return MenuChoice::none();
    });
    EXPECT_FALSE(menu->popUpMenuPositioningItem(nullptr, {}, nullptr));
    // There is no "-" either: nothing was highlighted, so closing had nothing to take off.
    EXPECT_EQ(delegate->moves, (std::vector<std::string> { "closed" }));
}

TEST_F(MenuItemViewTest, CancelTrackingEndsTheSessionWithoutAChoice)
{
    // As a row view does on a click: cancel the tracking, then perform its own item.
    Menu::setPopUpScript([&](const PopUpRequest& request) {
        // Cancelling does not close the menu at once. It is still open until the script returns,
        // and then the returned choice of index 0 is ignored.
        request.menu.cancelTracking();
        request.menu.performActionForItemAtIndex(1);
        EXPECT_TRUE(request.menu.isOpen());
        return MenuChoice::index(0);
    });
    EXPECT_FALSE(menu->popUpMenuPositioningItem(nullptr, {}, nullptr));
    EXPECT_EQ(actions, (std::vector<std::string> { "two" })) << "the scripted choice was dropped";
    EXPECT_FALSE(menu->isOpen());

    // The next session is not cancelled, and cancelling a closed menu does nothing.
    menu->cancelTracking();
    // Had the cancel above left a mark on the closed menu, this choice of "one" would be dropped
    // too.
    Menu::setPopUpScript([](const PopUpRequest&) { return MenuChoice::index(0); });
    EXPECT_TRUE(menu->popUpMenuPositioningItem(nullptr, {}, nullptr));
    EXPECT_EQ(actions, (std::vector<std::string> { "two", "one" }));
}

} // namespace
} // namespace ui
