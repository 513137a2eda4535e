/*
 * These tests cover a toolbar that gets its items from a maker function, one identifier at a time.
 * Inserting asks the maker and places the result, clicking selects an item and runs its action,
 * and the fixture collects the identifiers of the senders in the order the actions ran. The
 * selection is held as an identifier and is not tied to the items present.
 */
#include "ui/Toolbar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/View.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

class ToolbarTest : public test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        // Makes items for every identifier but "unknown", each with a view
        // as wide as ten points per letter of its identifier.
        toolbar = Toolbar::create("bar", [this](const std::string& identifier) -> ToolbarItemRef {
            // No item makes the insertion return false and leaves the toolbar as it was.
            if (identifier == "unknown")
                return nullptr;
            auto item = ToolbarItem::create(identifier);
            item->setView(View::create(Rect(0, 0, 10.0 * static_cast<double>(identifier.size()), 30)));
            // The sender is recorded rather than the identifier asked for, so a click that reached
            // the wrong item would show.
            item->setAction([this](ToolbarItem& sender) { clicked.push_back(sender.itemIdentifier()); });
            return item;
        });
    }
    std::vector<std::string> identifiers() const
    {
        std::vector<std::string> result;
        for (const auto& item : toolbar->items())
            result.push_back(item->itemIdentifier());
        return result;
    }
    std::shared_ptr<Toolbar> toolbar;
    std::vector<std::string> clicked;
};

TEST_F(ToolbarTest, ItemsGoInAtTheirIndexHeldToTheEndAndComeOutByIndex)
{
    EXPECT_TRUE(toolbar->insertItemWithItemIdentifier("a", 0));
    EXPECT_TRUE(toolbar->insertItemWithItemIdentifier("c", 9)); // past the end: at the end
    // "c" went to index 1, the end at that time; "b" takes index 1 now and pushes it to 2.
    EXPECT_TRUE(toolbar->insertItemWithItemIdentifier("b", 1));
    EXPECT_FALSE(toolbar->insertItemWithItemIdentifier("unknown", 0)) << "the maker made none";
    EXPECT_EQ(identifiers(), (std::vector<std::string> { "a", "b", "c" }));

    toolbar->removeItemAtIndex(7);
    EXPECT_EQ(identifiers().size(), 3u) << "an index past the end removes nothing";
    toolbar->removeItemAtIndex(1);
    EXPECT_EQ(identifiers(), (std::vector<std::string> { "a", "c" }));
}

TEST_F(ToolbarTest, AnItemIsAsWideAsItsViewAndWithoutOneTakesNoWidth)
{
    toolbar->insertItemWithItemIdentifier("four", 0);
    // Four letters at ten points each give 40.
    EXPECT_EQ(toolbar->items()[0]->viewWidth(), 40);
    toolbar->items()[0]->setView(nullptr);
    EXPECT_EQ(toolbar->items()[0]->viewWidth(), 0);
}

TEST_F(ToolbarTest, AClickSelectsTheItemAndSendsItsActionWhileTheSelectionMayNameAnyIdentifier)
{
    EXPECT_EQ(toolbar->selectedItemIdentifier(), "");
    toolbar->insertItemWithItemIdentifier("a", 0);
    toolbar->insertItemWithItemIdentifier("b", 1);
    toolbar->clickItemAtIndex(1);
    // There are two items, so index 5 hits none: "b" stays selected and no second action is sent.
    toolbar->clickItemAtIndex(5);
    EXPECT_EQ(toolbar->selectedItemIdentifier(), "b");
    EXPECT_EQ(clicked, (std::vector<std::string> { "b" }));

    toolbar->setSelectedItemIdentifier("hidden");
    EXPECT_EQ(toolbar->selectedItemIdentifier(), "hidden") << "kept though no item has it";
    // Removes the item "b" itself, so the selection set next again names an item that is not
    // there.
    toolbar->removeItemAtIndex(1);
    toolbar->setSelectedItemIdentifier("b");
    EXPECT_EQ(toolbar->selectedItemIdentifier(), "b");
}

TEST_F(ToolbarTest, AnItemThatRemovesItselfWhenClickedStaysAliveWhileItsActionRuns)
{
    toolbar->insertItemWithItemIdentifier("a", 0);
    // Replaces the action the maker gave. The removal takes the item out of the toolbar's list and
    // the sender is read after that, while the test holds no reference of its own; the toolbar
    // must therefore keep the item alive for the length of the click.
    toolbar->items()[0]->setAction([this](ToolbarItem& sender) {
        toolbar->removeItemAtIndex(0);
        clicked.push_back(sender.itemIdentifier());
    });
    toolbar->clickItemAtIndex(0);
    EXPECT_TRUE(toolbar->items().empty());
    EXPECT_EQ(clicked, (std::vector<std::string> { "a" }));
}

} // namespace
} // namespace ui
