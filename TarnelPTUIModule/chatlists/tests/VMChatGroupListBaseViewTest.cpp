// The row base of the chat lists: one entered and one selected row in the
// process, whatever rows share it, and the size texts of the file rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chatlists/VMChatGroupListBaseRowView.h"
#include "chatlists/VMChatGroupListBaseView.h"
#include "chatlists/VMPTIMBackgroundViews.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/test/UITest.h"

namespace {

// A row that notes when it is told to leave or to be unselected, and whether
// the other row was already entered (or selected) at that moment.
class NotingRow final : public VMChatGroupListBaseView {
public:
    // The constructor is private, which std::make_shared could not call, so the row is built with
    // new. The log is only borrowed and must outlive the row.
    static std::shared_ptr<NotingRow> make(std::vector<std::string>* log, std::string name)
    {
        std::shared_ptr<NotingRow> row(new NotingRow());
        row->m_log = log;
        row->m_name = std::move(name);
        return row;
    }
    void existedView() override
    {
        // The note is written before the base method runs, because that method changes the entered
        // row. Noting it afterwards would lose the state the tests are about.
        m_log->push_back(m_name + " exited; entered row " + describe(lastEnteredView()));
        VMChatGroupListBaseView::existedView();
    }
    void unselectView() override
    {
        // Same order as for leaving: the selected row is noted before the base method clears it.
        m_log->push_back(m_name + " unselected; selected row " + describe(lastSelectedView()));
        VMChatGroupListBaseView::unselectView();
    }

private:
    NotingRow()
        : VMChatGroupListBaseView(ui::Rect(0, 0, 100, 40))
    {
    }
    static std::string describe(VMChatGroupListBaseView* row)
    {
        // The cast of a null pointer is null, so having no current row and having a row of another
        // class both read as "none".
        auto* noted = dynamic_cast<NotingRow*>(row);
        return noted ? noted->m_name : "none";
    }
    std::vector<std::string>* m_log { nullptr };
    std::string m_name;
};

class VMChatGroupListBaseViewTest : public ui::test::UITest {
protected:
    // Declared before the rows, so it is destroyed after them and their pointers to it stay valid.
    // Fresh rows in each test also start from cleared process-wide references, as a row drops
    // those when it goes.
    std::vector<std::string> log;
    std::shared_ptr<NotingRow> a = NotingRow::make(&log, "A");
    std::shared_ptr<NotingRow> b = NotingRow::make(&log, "B");
};

TEST_F(VMChatGroupListBaseViewTest, EnteringASecondRowExitsTheFirstBeforeTheSecondIsEntered)
{
    a->enteredView();
    // The flag is set by hand, so that the check below can see it being cleared when the row is
    // left.
    a->setIsMouseHover(true);
    b->enteredView();

    // Row A is still the entered one when it is told to leave, so the reference moves to B only
    // after A has finished. B's entering writes nothing.
    EXPECT_EQ(log, std::vector<std::string> { "A exited; entered row A" });
    EXPECT_FALSE(a->entered());
    EXPECT_FALSE(a->isMouseHover()) << "the subclasses' hover flag goes with it";
    EXPECT_TRUE(b->entered());
    EXPECT_EQ(VMChatGroupListBaseView::lastEnteredView(), b.get());

    // Emptying the log first means that anything found after the second call came from entering B
    // again.
    log.clear();
    b->enteredView();
    EXPECT_TRUE(log.empty()) << "entering the entered row again changes nothing";
    EXPECT_TRUE(b->entered());

    // Leaving through the static method both resets the row and empties the reference, so no later
    // row tries to exit it again.
    VMChatGroupListBaseView::existedLastEnteredView();
    EXPECT_FALSE(b->entered());
    EXPECT_EQ(VMChatGroupListBaseView::lastEnteredView(), nullptr);
}

TEST_F(VMChatGroupListBaseViewTest, SelectingAnotherRowUnselectsTheSelectedOne)
{
    a->selectView();
    b->selectView();

    // Selection follows the same order as entering: the old row is unselected while it is still
    // the recorded one.
    EXPECT_EQ(log, std::vector<std::string> { "A unselected; selected row A" });
    EXPECT_FALSE(a->selected());
    EXPECT_TRUE(b->selected());

    VMChatGroupListBaseView::unselectLastSelectedView();
    EXPECT_FALSE(b->selected());
    EXPECT_EQ(VMChatGroupListBaseView::lastSelectedView(), nullptr);
}

TEST_F(VMChatGroupListBaseViewTest, ADisposedRowClearsTheProcessWideReferencesToItself)
{
    a->enteredView();
    a->selectView();
    // This is the only owner, so the row is destroyed here while it is both entered and selected.
    a.reset();

    EXPECT_EQ(VMChatGroupListBaseView::lastEnteredView(), nullptr);
    EXPECT_EQ(VMChatGroupListBaseView::lastSelectedView(), nullptr);
    // A reference left over from A would be used at this point, since entering and selecting first
    // deal with the previous row.
    b->enteredView();
    b->selectView();
    EXPECT_TRUE(log.empty()) << "nothing is sent to the row that went";
    // Called after the log check, because B writes to the log itself when it leaves and is
    // unselected.
    VMChatGroupListBaseView::existedLastEnteredView();
    VMChatGroupListBaseView::unselectLastSelectedView();
    EXPECT_FALSE(b->entered());
    EXPECT_FALSE(b->selected());
}

TEST_F(VMChatGroupListBaseViewTest, SizeTexts)
{
    // Below 1048576 bytes the text is in whole kilobytes, rounded down: 1048575 / 1024 is just
    // under 1024 and gives 1023. Any size but 0 shows at least 1 KB, even a negative one. From
    // there on it is megabytes with two decimals: 5767168 / 1048576 = 5.50.
    struct Case {
        double bytes;
        const char* text;
    } cases[] = {
        { 0, "0 KB" },         { 1, "1 KB" },           { 1024, "1 KB" },        { 1025, "1 KB" },
        { -5, "1 KB" },        { 1048575, "1023 KB" }, { 1048576, "1.00 MB" }, { 5 * 1048576.0 + 524288, "5.50 MB" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(VMChatGroupListBaseView::formattedSizeString(c.bytes), c.text) << c.bytes;
}

TEST_F(VMChatGroupListBaseViewTest, TheOutlinesRowViewKeepsTheLightLookWhenSelected)
{
    auto rowView = VMChatGroupListBaseRowView::create();
    EXPECT_EQ(rowView->frame(), ui::Rect(0, 0, 100, 40));
    rowView->setGroupRowStyle(true);
    rowView->setSelected(true);
    rowView->setEmphasized(true);

    // Selected and emphasized are both set above, which would normally call for the style used on
    // dark backgrounds; the row's contents must still be drawn for a light one.
    EXPECT_EQ(rowView->interiorBackgroundStyle(), ui::BackgroundStyle::Normal);
    ui::GraphicsContext context;
    rowView->drawSelfInContext(context);
    // The flag is read after a drawing pass, by which time the group style set above must be gone.
    EXPECT_FALSE(rowView->isGroupRowStyle());
}

// The contacts panel's backgrounds: a fill of the dirty rectangle and one
// grey line across, 40 points up in the tab view, 64 below the top of the
// panel's background.
TEST_F(VMChatGroupListBaseViewTest, ThePanelBackgroundsFillAndRuleTheirLine)
{
    // Grey levels are given from 0 to 255 and divided by 255 for the colour. Heights are measured
    // from the bottom, so 64 below the top of a 200-point view is 136.
    struct Case {
        ui::ViewRef view;
        double fill;
        double line;
        double lineY;
    } cases[] = {
        { VMPTIMTabView::create(ui::Rect(0, 0, 300, 200)), 255, 205, 40 },
        { VMPTIMContentBackgroundView::create(ui::Rect(0, 0, 300, 200)), 220, 191, 200 - 64 },
    };
    for (const auto& c : cases) {
        ui::GraphicsContext context;
        c.view->drawSelfInContext(context);
        std::vector<ui::DrawOperation> drawn;
        // Other recorded operations are left out, and the order is kept: the fill must come first
        // or it would cover the line.
        for (const auto& op : context.operationsOf(c.view.get()))
            if (op.kind == ui::DrawOperation::Kind::FillRect || op.kind == ui::DrawOperation::Kind::StrokePath)
                drawn.push_back(op);
        ASSERT_EQ(drawn.size(), 2u) << c.lineY;
        EXPECT_EQ(drawn[0].kind, ui::DrawOperation::Kind::FillRect);
        // The expected grey is converted to the drawn colour's own space first, since
        // equal-looking colours in different spaces may not compare equal.
        EXPECT_TRUE(drawn[0].color->isEqualToColor(
            *ui::Color::colorWithCalibratedRed(c.fill / 255, c.fill / 255, c.fill / 255, 1)->colorUsingColorSpace(
                drawn[0].color->colorSpace())))
            << c.lineY;
        // Two elements mean one move and one straight line. Equal heights make it level, and 0 to
        // 300 takes it across the full width.
        const auto& points = drawn[1].path->elements();
        ASSERT_EQ(points.size(), 2u);
        EXPECT_EQ(points[0].points[0], (ui::Point { 0, c.lineY }));
        EXPECT_EQ(points[1].points[0], (ui::Point { 300, c.lineY }));
        EXPECT_TRUE(drawn[1].color->isEqualToColor(
            *ui::Color::colorWithCalibratedRed(c.line / 255, c.line / 255, c.line / 255, 1)->colorUsingColorSpace(
                drawn[1].color->colorSpace())))
            << c.lineY;
    }
}

} // namespace
