/*
 * Checks the text field's selection, the popup tip, the tab strip and the dropdown list through
 * their public calls. The field tests type into a real field whose delegate answers each edit by
 * completing it, so edits, notifications and selection are seen working on each other. The
 * dropdown tests share a window with an anchor view in it. The list is filled first, then opened
 * below the anchor, and what the user picks comes back through the action of each item. Opening
 * needs both items and an anchor that is in a window.
 */
#include <gtest/gtest.h>

#include "VCommonUI/VMDropdownList.h"
#include "VCommonUI/VMNewTabView.h"
#include "VCommonUI/VMPopupTipWindow.h"
#include "VCommonUI/VMTextField.h"
#include "base/test/NotificationRecorder.h"
#include "ui/test/UITest.h"

namespace {

class VMTextFieldTest : public ui::test::UITest { };

// A delegate that completes a typed "ro" to "room" with the tail selected,
// as a completing owner does (a deletion is not completed again).
class Completer : public ui::TextFieldDelegate {
public:
    // Runs after each edit by the user. It logs the value as it was before any completion, which
    // is why "room" does not turn up in the log.
    void controlTextDidChange(ui::TextField& field) override
    {
        seen.push_back(field.stringValue());
        auto& completing = static_cast<VMTextField&>(field);
        // Only growth counts as typing. Typing "o" takes the length from 1 to 2 and completes. The
        // stored length stays 2 although the field then holds "room", so deleting the tail gives 2
        // against 2 and "ro" is left alone.
        const bool grew = field.stringValue().size() > m_length;
        m_length = field.stringValue().size();
        if (grew && field.stringValue() == "ro") {
            field.setStringValue("room");
            // The range must be set after the value, because setting a value in code drops the
            // selection. Start 2 and length 2 cover the "om" of "room".
            completing.setSelectedRange({ 2, 2 });
        }
    }
    std::vector<std::string> seen;

private:
    size_t m_length { 0 };
};

TEST_F(VMTextFieldTest, TypingAndDeletingReplaceTheSelectedTail)
{
    auto field = VMTextField::create(ui::Rect(0, 0, 100, 22));
    auto completer = std::make_shared<Completer>();
    field->setDelegate(completer);
    field->insertText("r");
    field->insertText("o");
    EXPECT_EQ(field->stringValue(), "room");
    EXPECT_EQ(field->selectedRange(), (VMTextField::Range { 2, 2 }));
    field->deleteBackward();
    EXPECT_EQ(field->stringValue(), "ro") << "the tail goes, not the last character";
    EXPECT_EQ(field->selectedRange(), (VMTextField::Range {})) << "the selection went with the edit";
    // With the tail gone the letter is added after "ro". The result is longer than before but is
    // not "ro", so no completion follows.
    field->insertText("b");
    EXPECT_EQ(field->stringValue(), "rob");
    // Four edits give four entries. The value the delegate sets itself is not reported back to it,
    // otherwise "room" would be listed and the delegate would call itself again.
    EXPECT_EQ(completer->seen, (std::vector<std::string> { "r", "ro", "ro", "rob" }));
    field->deleteBackward();
    EXPECT_EQ(field->stringValue(), "ro") << "without a selection the last character goes";
}

TEST_F(VMTextFieldTest, ASelectionIsClampedAndDroppedByAValueSetInCode)
{
    auto field = VMTextField::create();
    field->setStringValue("abc");
    field->setSelectedRange({ 2, 10 });
    // The start is kept and the length is cut to what remains: 3 characters less a start of 2
    // leaves 1.
    EXPECT_EQ(field->selectedRange(), (VMTextField::Range { 2, 1 }));
    field->setSelectedRange({ 9, 1 });
    // A start beyond the text moves to its end, here 3, where no character is left to select.
    EXPECT_EQ(field->selectedRange(), (VMTextField::Range { 3, 0 }));
    field->setSelectedRange({ 0, 2 });
    // The new value is as long as the old one, so the range 0 to 2 would still fit. It is dropped
    // because the value was set, not because it went out of bounds.
    field->setStringValue("xyz");
    EXPECT_EQ(field->selectedRange(), (VMTextField::Range {}));
}

class VMPopupTipWindowTest : public ui::test::UITest { };

TEST_F(VMPopupTipWindowTest, TheTextIsTheTitleAndACentredLine)
{
    auto tip = VMPopupTipWindow::create(ui::Rect(0, 0, 500, 30));
    tip->setText("Copied.");
    EXPECT_EQ(tip->title(), "Copied.");
    EXPECT_EQ(tip->label()->stringValue(), "Copied.");
    EXPECT_EQ(tip->styleMask(), ui::WindowStyle::Borderless);
    const ui::Rect line = tip->label()->frame();
    EXPECT_EQ(line.size.width, 500);
    // Twice the bottom gap plus the line's height equals the window's 30 points only when the gaps
    // above and below are equal.
    EXPECT_DOUBLE_EQ(line.origin.y * 2 + line.size.height, 30);
    EXPECT_EQ(tip->label()->alignment(), ui::TextAlignment::Center);
}

TEST_F(VMPopupTipWindowTest, TheTabStripKeepsItsLookAndActsAsATabView)
{
    auto strip = VMNewTabView::create(ui::Rect(0, 0, 300, 200));
    const auto white = ui::Color::whiteColor();
    strip->setTrianglePosition(2);
    strip->setOnStateBackgroundColor(white);
    strip->addTabViewItem(ui::TabViewItem::create(base::Value("email")));
    EXPECT_EQ(strip->trianglePosition(), 2);
    EXPECT_EQ(strip->onStateBackgroundColor(), white);
    // No call selects the item: the first one added to an empty strip becomes the selected one.
    EXPECT_EQ(strip->selectedTabViewItem()->identifier().stringValue(), "email");
}

class VMDropdownListTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        window = makeWindow(ui::Rect(100, 100, 400, 300));
        anchor = ui::View::create(ui::Rect(20, 200, 150, 24));
        window->contentView()->addSubview(anchor);
        window->makeKeyAndOrderFront();
        list = VMDropdownList::create();
    }
    void addItems(std::initializer_list<const char*> titles)
    {
        // Each action appends the row it is given, so the vector tells which row was chosen and
        // also how often an action ran.
        for (const char* title : titles)
            list->addItem({ title, nullptr, nullptr, {}, [this](long row) { chosen.push_back(row); } });
    }
    ui::WindowRef window;
    ui::ViewRef anchor;
    std::shared_ptr<VMDropdownList> list;
    std::vector<long> chosen;
};

TEST_F(VMDropdownListTest, OpensUnderItsAnchorAtTheLevelAskedShowingAtMostTheVisibleRows)
{
    for (int index = 0; index < 12; ++index)
        list->addItem({ "item " + std::to_string(index), nullptr, nullptr, {}, nullptr });
    // Wider than the 150 points of the anchor, so the expected width of 300 can only come from
    // this minimum.
    list->setMinimumWidth(300);
    ASSERT_TRUE(list->popUpBelowView(anchor, 7));
    // The list hangs from the anchor's lower edge. The anchor lies at (120, 300) on screen, so a
    // list 240 high starts at y 60 and its top touches 300.
    const ui::Rect anchorOnScreen = anchor->convertRectToScreen(anchor->bounds());
    EXPECT_EQ(list->window()->frame(),
              ui::Rect(anchorOnScreen.origin.x, anchorOnScreen.origin.y - 240, 300, 240));
    EXPECT_EQ(list->window()->level(), 7);
    EXPECT_EQ(list->window()->parentWindow(), window);
    EXPECT_TRUE(list->isVisible());
    list->close();
    // Closing lets go of the window and takes it off its parent, but the items stay, so the list
    // can be opened again without being refilled.
    EXPECT_EQ(list->window(), nullptr);
    EXPECT_TRUE(window->childWindows().empty());
    EXPECT_EQ(list->items().size(), 12u);
}

TEST_F(VMDropdownListTest, AClickSelectsTheRowPostsTheSelectionChangeAndRunsTheItemsAction)
{
    // The item with the empty title still takes up a row, which puts "b" at row 2 and not at row
    // 1.
    addItems({ "a", "", "b" });
    // The recorder starts before the list opens, so the single notification expected at the end
    // also rules out one being posted by the opening.
    base::test::NotificationRecorder recorder({ ui::kTableViewSelectionDidChangeNotification });
    ASSERT_TRUE(list->popUpBelowView(anchor, 1));
    const ui::Rect row = list->tableView()->rectOfRow(2);
    click(list->window(), list->tableView()->convertPointToView(ui::Point(row.midX(), row.midY()), nullptr));
    EXPECT_EQ(list->selectedRow(), 2);
    EXPECT_EQ(chosen, (std::vector<long> { 2 }));
    EXPECT_EQ(recorder.count(), 1u);
}

TEST_F(VMDropdownListTest, NothingOpensWithoutItemsOrWithoutAWindow)
{
    // The three refusals come one at a time: no items yet, then an item but an anchor outside any
    // window, then no anchor at all. Each returns false and leaves no window behind.
    EXPECT_FALSE(list->popUpBelowView(anchor, 1));
    addItems({ "a" });
    EXPECT_FALSE(list->popUpBelowView(ui::View::create(), 1));
    EXPECT_FALSE(list->popUpBelowView(nullptr, 1));
    EXPECT_EQ(list->window(), nullptr);
}

} // namespace
