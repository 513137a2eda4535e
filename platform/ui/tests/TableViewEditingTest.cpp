/*
 * Tests editing a cell's text in place, from editColumn to the ways an edit ends. Starting an edit
 * makes the cell's text field the window's first responder and sets the table's edited row and
 * column. Return or a click elsewhere keeps the text and tells the field's delegate; Escape
 * restores the old text, and a reload or removal of the row aborts. The edited row is -1 once no
 * edit is running. The fixture needs a key window because typing goes through it to the first
 * responder.
 */
#include <gtest/gtest.h>

#include "ui/TableCellView.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

// NameList in a "name" column of editable cells and a "plain" column of cells
// without a text field.
class NameList : public TableViewDataSource, public TableViewDelegate {
public:
    std::vector<std::string> names { "ann", "bob", "cy" };
    bool allowEditing { true };

    long numberOfRowsInTableView(TableView&) override { return static_cast<long>(names.size()); }
    ViewRef viewForTableColumn(TableView&, TableColumn* column, long row) override
    {
        if (column->identifier() == "plain")
            return View::create();
        auto cell = TableCellView::create();
        // The field starts from the stored name, but nothing here writes an edit back to names. A
        // cell built anew shows the old name again.
        auto field = TextField::textFieldWithString(names[static_cast<size_t>(row)]);
        cell->addSubview(field);
        cell->setTextField(field);
        return cell;
    }
    bool shouldEditTableColumn(TableView&, TableColumn*, long) override { return allowEditing; }
};

// What the edited field tells its own delegate.
class FieldWatcher : public TextFieldDelegate {
public:
    std::vector<TextMovement> ended;
    void controlTextDidEndEditing(TextField&, TextMovement movement) override { ended.push_back(movement); }
};

class TableViewEditingTest : public test::UITest {
protected:
    void SetUp() override
    {
        test::UITest::SetUp();
        window = makeWindow(Rect(100, 100, 400, 300));
        table = TableView::create(Rect(0, 0, 300, 200));
        table->setDataSource(names);
        table->setDelegate(names);
        table->addTableColumn(TableColumn::create("name"));
        table->addTableColumn(TableColumn::create("plain"));
        window->contentView()->addSubview(table);
        window->makeKeyAndOrderFront();
    }
    std::shared_ptr<TextField> fieldAt(long row)
    {
        // Passing false only looks up an existing cell. A row without one gives null, as does a
        // view that is not a table cell view.
        auto cell = std::dynamic_pointer_cast<TableCellView>(table->viewAtColumn(0, row, false));
        return cell ? cell->textField() : nullptr;
    }
    // Starts editing row 1 and watches its field.
    std::shared_ptr<TextField> editRow1()
    {
        // The null argument means no mouse event started the edit, and true asks for the text to
        // be selected.
        table->editColumn(0, 1, nullptr, true);
        auto field = fieldAt(1);
        // Attached once the edit is running, so the watcher and the action counter see only how it
        // ends.
        field->setDelegate(watcher);
        field->setAction([this](Control&) { ++actions; });
        return field;
    }
    // The text carries the input; key code 0 is just a filler, unlike the Return and Escape keys
    // sent by their codes.
    void type(const std::string& text) { sendKey(window, 0, text); }

    std::shared_ptr<NameList> names = std::make_shared<NameList>();
    std::shared_ptr<FieldWatcher> watcher = std::make_shared<FieldWatcher>();
    int actions { 0 };
    WindowRef window;
    TableViewRef table;
};

TEST_F(TableViewEditingTest, EditingGivesTheCellsTextFieldTheKeyboardWithTheTextSelected)
{
    auto field = editRow1();
    EXPECT_EQ(window->firstResponder(), field);
    EXPECT_EQ(table->editedRow(), 1);
    EXPECT_EQ(table->editedColumn(), 0);
    EXPECT_TRUE(table->isEmphasized()); // the keyboard is still inside the table
    type("x");
    EXPECT_EQ(field->stringValue(), "x"); // typing replaced the selected text
}

TEST_F(TableViewEditingTest, ReturnKeepsTheEditAndGivesTheKeyboardBackToTheTable)
{
    auto field = editRow1();
    type("x");
    sendKey(window, KeyCode::Return, "\r");
    EXPECT_EQ(field->stringValue(), "x");
    EXPECT_EQ(table->editedRow(), -1);
    EXPECT_EQ(window->firstResponder(), table);
    EXPECT_EQ(watcher->ended, (std::vector<TextMovement> { TextMovement::Return }));
    // Return fires the field's action exactly once, besides telling the delegate.
    EXPECT_EQ(actions, 1);
}

TEST_F(TableViewEditingTest, EscapeAbortsAndPutsTheOldTextBack)
{
    auto field = editRow1();
    type("x");
    sendKey(window, KeyCode::Escape, "\x1b");
    EXPECT_EQ(field->stringValue(), "bob");
    EXPECT_EQ(table->editedRow(), -1);
    EXPECT_EQ(window->firstResponder(), table);
    // An aborted edit is not reported as ended and fires no action, so a listener does not take
    // the dropped text for a result.
    EXPECT_TRUE(watcher->ended.empty());
    EXPECT_EQ(actions, 0);
}

TEST_F(TableViewEditingTest, ClickingElsewhereEndsTheEditWhereTheKeyboardWent)
{
    auto other = TextField::textFieldWithString("other");
    // Starts at x 310, to the right of the 300-point table, so the click cannot land on a cell.
    other->setFrame(Rect(310, 250, 80, 22));
    window->contentView()->addSubview(other);
    auto field = editRow1();
    type("x");
    clickView(other);
    // The keyboard stays with the clicked field. Handing it back to the table, as after Return,
    // would undo the user's click.
    EXPECT_EQ(window->firstResponder(), other);
    EXPECT_EQ(table->editedRow(), -1);
    EXPECT_EQ(field->stringValue(), "x");
    EXPECT_EQ(watcher->ended, (std::vector<TextMovement> { TextMovement::Other }));
}

TEST_F(TableViewEditingTest, ReloadingOrRemovingTheRowAbortsTheEdit)
{
    editRow1();
    type("x");
    table->reloadData();
    EXPECT_EQ(table->editedRow(), -1);
    EXPECT_EQ(window->firstResponder(), table);

    // Starts over because the reload ended the first edit.
    editRow1();
    table->removeRowsAtIndexes({ 0 }, TableViewAnimation::None);
    EXPECT_EQ(table->editedRow(), 0); // the edited row moved up
    // The edit is now in row 0, so this removes the very row being edited; the first removal only
    // shifted it.
    table->removeRowsAtIndexes({ 0 }, TableViewAnimation::None);
    EXPECT_EQ(table->editedRow(), -1);
}

TEST_F(TableViewEditingTest, EditingIsRefusedWithoutAnEditableCell)
{
    struct Case {
        const char* name;
        long column;
        long row;
        bool columnEditable;
        bool delegateAllows;
        // Only a position outside the table is logged. A refusal by the column, the delegate or
        // the kind of cell is normal and stays silent.
        bool logged;
    };
    const Case cases[] = {
        { "row past the end", 0, 3, true, true, true },
        { "negative column", -1, 0, true, true, true },
        { "column not editable", 0, 0, false, true, false },
        { "delegate says no", 0, 0, true, false, false },
        { "cell without a text field", 1, 0, true, true, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Otherwise a message from an earlier case would count for the later ones that expect
        // none.
        log().clear();
        table->tableColumns()[0]->setEditable(c.columnEditable);
        names->allowEditing = c.delegateAllows;
        table->editColumn(c.column, c.row, nullptr, true);
        EXPECT_EQ(table->editedRow(), -1);
        // The window itself is first responder, so a refused edit has not moved the keyboard into
        // the table.
        EXPECT_EQ(window->firstResponder().get(), window.get());
        EXPECT_EQ(log().contains("TableView::editColumn: no cell"), c.logged);
    }
}

} // namespace
} // namespace ui
