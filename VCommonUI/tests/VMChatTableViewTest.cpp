// The chat lists' table draws its selected rows in the colour it was given.
#include "VCommonUI/VMChatTableView.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "ui/GraphicsContext.h"
#include "ui/TableColumn.h"
#include "ui/TableRowView.h"
#include "ui/test/UITest.h"

namespace {

// Supplies only the row count, which is all the table needs here to make rows 0 to 2.
class ThreeRows final : public ui::TableViewDataSource {
public:
    long numberOfRowsInTableView(ui::TableView&) override { return 3; }
};

class VMChatTableViewTest : public ui::test::UITest { };

TEST_F(VMChatTableViewTest, TheSelectedRowIsFilledWithTheSelectedColour)
{
    auto rows = std::make_shared<ThreeRows>();
    auto table = VMChatTableView::create(ui::Rect(0, 0, 200, 90));
    table->addTableColumn(ui::TableColumn::create("chat"));
    table->setDataSource(rows);
    auto window = makeWindow(ui::Rect(100, 100, 200, 90));
    window->contentView()->addSubview(table);
    window->makeKeyAndOrderFront();
    // Row 1 is the middle one, so row 0 can serve as the unselected row for comparison.
    table->selectRowIndexes(ui::IndexSet { 1 }, false);

    // Draws one row into its own context and returns the colour of its first filled rectangle.
    // Null means that the row has no view or that it filled nothing.
    auto fillOf = [&](long row) -> ui::ColorRef {
        auto rowView = table->rowViewAtRow(row, false);
        if (!rowView)
            return nullptr;
        ui::GraphicsContext context;
        rowView->displayInContext(context);
        // Only what the row view drew itself is kept, so a fill made by another view cannot be
        // mistaken for the selection.
        const auto ops = context.operationsOf(rowView.get());
        auto fill = std::find_if(ops.begin(), ops.end(), [](const auto& op) { return op.kind == ui::DrawOperation::Kind::FillRect; });
        return fill == ops.end() ? nullptr : fill->color;
    };
    auto platformColour = fillOf(1);
    ASSERT_TRUE(platformColour) << "until a colour is set the platform's selection shows";

    auto green = ui::Color::colorWithSRGBRed(0.1, 0.8, 0.3, 1);
    table->setSelectedColor(green);
    // The row is drawn again after the change and must fill with the very colour object that was
    // set.
    EXPECT_EQ(fillOf(1), green);
    EXPECT_EQ(fillOf(0), nullptr) << "a row that is not selected is not filled";
}

} // namespace
