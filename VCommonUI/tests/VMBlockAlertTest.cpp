// The block alert run as a sheet: its buttons, their answers, the accessory
// view shown alone and the texts' colour.
#include "VCommonUI/VMBlockAlert.h"

#include <gtest/gtest.h>

#include "ui/TextField.h"
#include "ui/test/UITest.h"

namespace {

class VMBlockAlertTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        parent = makeWindow();
        parent->makeKeyAndOrderFront();
    }

    // Shows the alert as a sheet on the parent; each answer is kept.
    void showSheet(const std::shared_ptr<VMBlockAlert>& alert)
    {
        alert->showSheetModalForWindow(parent, [this](long response) { answers.push_back(response); });
        ASSERT_TRUE(parent->attachedSheet()) << "the alert hangs as a sheet";
    }

    ui::WindowRef parent;
    std::vector<long> answers;
};

std::shared_ptr<VMBlockAlert> threeButtonAlert()
{
    return VMBlockAlert::alertWithFirstButton("Delete", "Cancel", std::string("Keep"));
}

TEST_F(VMBlockAlertTest, EachOfThreeButtonsAnswersOnceWithItsPlace)
{
    for (long place : { 0L, 1L, 2L }) {
        answers.clear();
        auto alert = threeButtonAlert();
        ASSERT_EQ(alert->buttons().size(), 3u);
        showSheet(alert);
        clickView(alert->buttons()[static_cast<size_t>(place)]);
        runLoop().runPending();
        EXPECT_EQ(answers, std::vector<long> { 1000 + place }) << "button " << place;
        EXPECT_FALSE(parent->attachedSheet()) << "the sheet is gone after an answer";
    }
}

TEST_F(VMBlockAlertTest, WithoutAThirdTitleTheAlertHasTwoButtons)
{
    auto alert = VMBlockAlert::alertWithFirstButton("OK", "Cancel", std::nullopt);
    ASSERT_EQ(alert->buttons().size(), 2u);
    EXPECT_EQ(alert->buttons()[0]->title(), "OK");
    EXPECT_EQ(alert->buttons()[1]->title(), "Cancel");
}

TEST_F(VMBlockAlertTest, AFirstButtonTheCallerDisabledGivesNoAnswer)
{
    auto alert = threeButtonAlert();
    alert->buttons()[0]->setEnabled(false);
    showSheet(alert);
    clickView(alert->buttons()[0]);
    runLoop().runPending();
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(parent->attachedSheet()) << "the sheet waits for another button";
    clickView(alert->buttons()[1]);
    EXPECT_EQ(answers, std::vector<long> { 1001 });
}

TEST_F(VMBlockAlertTest, OnlyTheAccessoryViewShowsInPlaceOfTheTexts)
{
    for (bool only : { false, true }) {
        auto alert = threeButtonAlert();
        alert->setMessageText("Remove the contact?");
        alert->setInformativeText("They will no longer see your status.");
        auto accessory = ui::View::create(ui::Rect(0, 0, 200, 40));
        alert->setAccessoryView(accessory);
        alert->setOnlyAccessoryView(only);
        showSheet(alert);

        auto sheet = parent->attachedSheet();
        EXPECT_EQ(accessory->window(), sheet) << "the accessory view is shown";
        auto label = findView<ui::TextField>(sheet);
        EXPECT_EQ(label == nullptr, only) << (only ? "no text beside the accessory view" : "the texts are shown");
        clickView(alert->buttons()[1]);
    }
}

TEST_F(VMBlockAlertTest, TheTextsTakeTheColourAndTheChosenButtonTakesReturn)
{
    auto alert = threeButtonAlert();
    alert->setMessageText("Leave the group?");
    alert->setTextColor(ui::Color::redColor());
    alert->makePrimaryButtonAtIndex(2);
    EXPECT_EQ(alert->buttons()[2]->keyEquivalent(), "\r");
    EXPECT_EQ(alert->buttons()[0]->keyEquivalent(), "");
    alert->makePrimaryButtonAtIndex(7);
    EXPECT_EQ(alert->buttons()[2]->keyEquivalent(), "\r") << "a place past the buttons changes nothing";

    showSheet(alert);
    auto label = findView<ui::TextField>(parent->attachedSheet());
    ASSERT_TRUE(label);
    EXPECT_EQ(label->stringValue(), "Leave the group?");
    EXPECT_TRUE(label->textColor()->isEqualToColor(*ui::Color::redColor()));
    sendKey(parent->attachedSheet(), 36, "\r");
    EXPECT_EQ(answers, std::vector<long> { 1002 });
}

} // namespace
