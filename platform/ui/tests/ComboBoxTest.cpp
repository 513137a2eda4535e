/*
 * Drives a combo box and checks how its selected index, its text and its notifications move
 * together. The selectItem calls change the selection silently, chooseItemAtIndex acts as the
 * user's pick and goes on to the delegate and the action, and insertText acts as typing. The
 * fixture's action appends the selected index to a vector, so an empty vector shows that nothing
 * was sent.
 */
#include "ui/ComboBox.h"

#include <gtest/gtest.h>

#include "ui/test/UITest.h"

namespace ui {
namespace {

class ComboBoxTest : public test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        box = ComboBox::create({ 0, 0, 200, 24 });
        // The value at index 0 comes again at index 2, so a lookup by value has two candidates and
        // must settle on the first.
        box->addItemsWithObjectValues({ "Sales", "Support", "Sales" });
        // Reads the index while the action runs, so the selection must already be updated when the
        // action is sent.
        box->setAction([this](Control& sender) { sent.push_back(static_cast<ComboBox&>(sender).indexOfSelectedItem()); },
                       "onClickValue:");
    }

    ComboBoxRef box;
    std::vector<long> sent;
};

TEST_F(ComboBoxTest, StartsWithoutSelectionAndSelectsTheFirstEqualItem)
{
    EXPECT_EQ(box->indexOfSelectedItem(), -1);
    EXPECT_EQ(box->numberOfItems(), 3);
    box->selectItemWithObjectValue("Sales");
    EXPECT_EQ(box->indexOfSelectedItem(), 0);
    EXPECT_EQ(box->stringValue(), "Sales");
    EXPECT_TRUE(sent.empty()); // selecting in code sends nothing
}

TEST_F(ComboBoxTest, AValueNoItemHoldsSelectsNothingAndKeepsTheText)
{
    box->selectItemAtIndex(1);
    box->setStringValue("Free text");
    // The failed lookup must end with index -1 but must not blank the text.
    box->selectItemWithObjectValue("Marketing");
    EXPECT_EQ(box->indexOfSelectedItem(), -1);
    EXPECT_EQ(box->stringValue(), "Free text");
    box->selectItemAtIndex(7);
    EXPECT_EQ(box->indexOfSelectedItem(), -1);
    EXPECT_EQ(box->itemObjectValueAtIndex(7), "");
}

TEST_F(ComboBoxTest, ChoosingFromTheListSelectsShowsAndSendsTheAction)
{
    box->chooseItemAtIndex(1);
    EXPECT_EQ(box->stringValue(), "Support");
    EXPECT_EQ(sent, std::vector<long>({ 1 }));
    box->chooseItemAtIndex(3); // outside the list
    EXPECT_EQ(sent.size(), 1u);
    box->setEnabled(false);
    box->chooseItemAtIndex(0);
    EXPECT_EQ(sent.size(), 1u);
}

// A delegate hears of each chosen item before the action, and of typing.
class HeardComboBox final : public ComboBoxDelegate {
public:
    void comboBoxSelectionDidChange(ComboBox& box) override { heard.push_back("chose " + box.stringValue()); }
    void controlTextDidChange(TextField& field) override { heard.push_back("typed " + field.stringValue()); }
    std::vector<std::string> heard;
};

TEST_F(ComboBoxTest, ADelegateHearsOfChosenItemsAndTypedTextButNotOfSelectionsInCode)
{
    auto delegate = std::make_shared<HeardComboBox>();
    box->setDelegate(delegate);
    // Replaces the fixture's action so that delegate calls and actions land in one vector, where
    // their order can be compared.
    box->setAction([&](Control&) { delegate->heard.push_back("action"); }, "onClickValue:");
    box->selectItemAtIndex(0);
    box->chooseItemAtIndex(1);
    // The text goes in after "Support", and the silent selectItemAtIndex(0) above adds no entry to
    // the expected list.
    box->insertText("!");
    EXPECT_EQ(delegate->heard, (std::vector<std::string> { "chose Support", "action", "typed Support!" }));
}

TEST_F(ComboBoxTest, TypingLeavesNoItemSelected)
{
    box->selectItemAtIndex(1);
    // "Supports" equals no item, so keeping index 1 would pair the text with the wrong item.
    box->insertText("s");
    EXPECT_EQ(box->stringValue(), "Supports");
    EXPECT_EQ(box->indexOfSelectedItem(), -1);
}

TEST_F(ComboBoxTest, RemovingAllItemsClearsTheSelection)
{
    box->selectItemAtIndex(2);
    box->removeAllItems();
    EXPECT_EQ(box->indexOfSelectedItem(), -1);
    EXPECT_EQ(box->numberOfItems(), 0);
    EXPECT_EQ(box->indexOfItemWithObjectValue("Sales"), -1);
}

} // namespace
} // namespace ui
