// The confirmation panel: its texts, its buttons in the order given, and the
// value each button reports to the private delegate.
#include "VCommonUI/VMAlertWindow.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "ui/test/UITest.h"

namespace {

// Stores the reported values in order, so a test can tell both which button spoke and how often.
class RecordingAlertDelegate final : public VMAlertWindowDelegate {
public:
    void onAlertBtnClicked(long value) override { values.push_back(value); }
    std::vector<long> values;
};

// Shows a two-button alert as a sheet on a key parent window before each test, so that the clicks
// go to a window already on screen.
class VMAlertWindowTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        alert = VMAlertWindow::create(ui::Rect(0, 0, 362, 160));
        alert->setAlertTitle("Reset");
        alert->setAlertDescription(ui::AttributedString("Every chosen contact is removed."));
        alert->setButtonTitles({ "Cancel", "Confirm" });
        // Members are initialized before SetUp runs, so the delegate already exists here.
        alert->setPrivateDelegate(delegate);
        parent = makeWindow(ui::Rect(100, 100, 600, 400));
        parent->makeKeyAndOrderFront();
        parent->beginSheet(alert);
    }

    std::shared_ptr<VMAlertWindow> alert;
    ui::WindowRef parent;
    std::shared_ptr<RecordingAlertDelegate> delegate = std::make_shared<RecordingAlertDelegate>();
};

TEST_F(VMAlertWindowTest, EachButtonReportsItsPlaceSoConfirmReportsOne)
{
    struct Case {
        size_t button;
        long reported;
    };
    // The value is the button's index in the list of titles. The same alert takes both clicks, so
    // a click must leave its buttons in place, and the final count of 2 shows that each click
    // reports once.
    for (const Case& c : { Case { 0, 0 }, Case { 1, 1 } }) {
        clickView(alert->buttons()[c.button]);
        ASSERT_FALSE(delegate->values.empty());
        EXPECT_EQ(delegate->values.back(), c.reported) << alert->buttons()[c.button]->title();
    }
    EXPECT_EQ(delegate->values.size(), 2u);
}

TEST_F(VMAlertWindowTest, ShowsTheTextsAndPutsTheLastButtonRightmostWithinThePanel)
{
    EXPECT_EQ(alert->alertTitle(), "Reset");
    EXPECT_EQ(alert->alertDescription().string(), "Every chosen contact is removed.");
    ASSERT_EQ(alert->buttons().size(), 2u);
    const ui::Rect cancel = alert->buttons()[0]->frame();
    const ui::Rect confirm = alert->buttons()[1]->frame();
    EXPECT_LT(cancel.maxX(), confirm.origin.x) << "side by side, not overlapping";
    EXPECT_LE(confirm.maxX(), alert->contentView()->bounds().size.width);
    EXPECT_GE(cancel.origin.x, 0);
    // Of the two buttons the last answers Return and the first answers Escape.
    EXPECT_EQ(alert->buttons()[1]->keyEquivalent(), "\r");
    EXPECT_EQ(alert->buttons()[0]->keyEquivalent(), "\x1b");
}

TEST_F(VMAlertWindowTest, AfterCleanUpOrWithoutADelegateAClickReportsNothingAndDoesNotCrash)
{
    // The clean-up ends the reports but leaves the buttons, which can still be clicked.
    alert->cleanUp();
    clickView(alert->buttons()[1]);
    EXPECT_TRUE(delegate->values.empty());

    auto fresh = VMAlertWindow::create(ui::Rect(0, 0, 362, 160));
    fresh->setButtonTitles({ "OK" });
    // The first sheet is ended before the next begins, so the parent has one at a time.
    parent->endSheet(alert.get());
    parent->beginSheet(fresh);
    clickView(fresh->buttons()[0]);
    EXPECT_TRUE(delegate->values.empty());
}

TEST_F(VMAlertWindowTest, SettingTheButtonsAgainReplacesThem)
{
    alert->setButtonTitles({ "Close" });
    ASSERT_EQ(alert->buttons().size(), 1u);
    EXPECT_EQ(alert->buttons()[0]->superview(), alert->contentView());
    long buttonsShown = 0;
    // Counting buttons among the subviews shows that the old ones left the view and not just the
    // list.
    for (const auto& view : alert->contentView()->subviews())
        buttonsShown += std::dynamic_pointer_cast<ui::Button>(view) ? 1 : 0;
    EXPECT_EQ(buttonsShown, 1);
    clickView(alert->buttons()[0]);
    // Indexes start again at 0 for the new list.
    EXPECT_EQ(delegate->values, std::vector<long> { 0 });
}

} // namespace
