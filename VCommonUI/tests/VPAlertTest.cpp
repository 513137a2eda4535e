/*
 * Checks an alert that can be shown without blocking or run modally, and that reports the clicked
 * button to a delegate as a pair of alert type and button tag. Tests build an alert, show or run
 * it, click a button directly, by key or through a scripted answer, and compare the recorded
 * pairs. The delegate is not owned by the alert, so the fixture keeps it alive. The modal script
 * is global state and is cleared after each test.
 */
#include "VCommonUI/VPAlert.h"

#include <vector>

#include <gtest/gtest.h>

#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/test/UITest.h"

namespace {

class RecordingAlertDelegate : public VPAlertActionDelegate {
public:
    void buttonDidClickedWithAlertType(int alertType, long buttonTag) override
    {
        clicks.push_back({ alertType, buttonTag });
        // The click is recorded before the hook runs, because the hook may replace the alert that
        // is reporting.
        if (onClick)
            onClick();
    }

    std::vector<std::pair<int, long>> clicks;
    std::function<void()> onClick;
};

class VPAlertTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        ui::test::UITest::SetUp();
        delegate = std::make_shared<RecordingAlertDelegate>();
    }
    void TearDown() override
    {
        // The script is static and would otherwise answer the modal alerts of later tests,
        // including the one that waits for a real click.
        ui::Alert::setScript(nullptr);
        ui::test::UITest::TearDown();
    }

    // A certificate question: "Don't Trust" (tag 0, default) and "Trust Anyway" (tag 1).
    VPAlertRef makeTrustAlert()
    {
        auto alert = VPAlert::create();
        alert->setActionDelegate(delegate);
        // The type is a number the caller picks; it comes back as the first half of each reported
        // pair, here { 3, tag }.
        alert->setAlertType(3);
        alert->setAttributedAlertContent(ui::AttributedString("Issued by: Example CA"), "Not verified");
        alert->addButtonWithTitle("Don't Trust", 0, true);
        alert->addButtonWithTitle("Trust Anyway", 1);
        return alert;
    }

    std::shared_ptr<RecordingAlertDelegate> delegate;
};

using Clicks = std::vector<std::pair<int, long>>;

TEST_F(VPAlertTest, ShowsWithoutBlockingAndReportsTheClickedButton)
{
    auto alert = makeTrustAlert();
    alert->show();
    EXPECT_TRUE(alert->isVisible());
    EXPECT_EQ(alert->alertTitle(), "Not verified");
    EXPECT_EQ(alert->alertContent(), "Issued by: Example CA");
    EXPECT_EQ(alert->buttonTags(), (std::vector<long> { 0, 1 }));
    // Showing returns at once and reports nothing; a report needs a click.
    EXPECT_TRUE(delegate->clicks.empty());

    // The index counts buttons in the order they were added, while the report carries the tag. A
    // click also closes the alert.
    alert->buttons()[1]->performClick();
    EXPECT_FALSE(alert->isVisible());
    EXPECT_EQ(delegate->clicks, (Clicks { { 3, 1 } }));
}

TEST_F(VPAlertTest, ReturnPressesTheDefaultButtonAndEscapeTheCancelButton)
{
    auto alert = VPAlert::create();
    alert->setActionDelegate(delegate);
    alert->setAlertType(7);
    alert->setAlertContent("Pick one");
    alert->addButtonWithTitle("Later", 5);
    alert->addButtonWithTitle("Now", 9, true);
    alert->addButtonWithTitle("Cancel", 2);
    alert->show();
    // "Later" was added first but is not marked as default, so it must not take the Return key;
    // "Now" gets it.
    EXPECT_EQ(alert->buttons()[0]->keyEquivalent(), "");
    EXPECT_EQ(alert->buttons()[1]->keyEquivalent(), "\r");

    // Escape picks the button titled "Cancel", tag 2, although it was added last and was given no
    // special flag.
    sendKey(alert->window(), ui::KeyCode::Escape, "\x1b");
    EXPECT_EQ(delegate->clicks, (Clicks { { 7, 2 } }));
    // A closed alert can be shown again with the same buttons and delegate.
    alert->show();

    sendKey(alert->window(), ui::KeyCode::Return, "\r");
    EXPECT_EQ(delegate->clicks, (Clicks { { 7, 2 }, { 7, 9 } }));
}

TEST_F(VPAlertTest, RunModalAnswersTheScriptedButtonsTag)
{
    // The script stands in for the user: it receives the underlying alert and returns a response
    // code. The second button's code must be translated to that button's tag, 1, both in the
    // return value and in the report.
    ui::Alert::setScript([](ui::Alert& shown) {
        EXPECT_EQ(shown.messageText(), "Not verified");
        return ui::kAlertSecondButtonReturn; // "Trust Anyway"
    });
    auto alert = makeTrustAlert();
    EXPECT_EQ(alert->runModal(), 1);
    EXPECT_FALSE(alert->isVisible());
    EXPECT_EQ(delegate->clicks, (Clicks { { 3, 1 } }));
}

TEST_F(VPAlertTest, ARunThatEndsWithoutAButtonTellsNobody)
{
    ui::Alert::setScript([](ui::Alert&) { return ui::ModalResponseCode::Abort; });
    auto alert = makeTrustAlert();
    // An aborted run gives no value at all, because 0 would be mistaken for the button with tag 0.
    EXPECT_EQ(alert->runModal(), std::nullopt);
    EXPECT_TRUE(delegate->clicks.empty());
}

TEST_F(VPAlertTest, RunModalWaitsForTheUsersClick)
{
    // The click has to be scheduled before runModal(), which does not return until the alert is
    // answered.
    auto alert = makeTrustAlert();
    // The click comes while the modal session runs the main run loop.
    base::RunLoop::main()->performAfterDelay(nullptr, "click", {}, 1.0, [&] { alert->buttons()[0]->performClick(); },
                                             { base::kRunLoopCommonModes });
    EXPECT_EQ(alert->runModal(), 0);
    EXPECT_EQ(delegate->clicks, (Clicks { { 3, 0 } }));
}

// An alert with no button could not be dismissed, so show() adds an "OK" button. With no type set
// either, its click reports { 0, 0 }.
TEST_F(VPAlertTest, AnAlertWithoutButtonsOffersOK)
{
    auto alert = VPAlert::create();
    alert->setActionDelegate(delegate);
    alert->setAlertContent("Done");
    alert->show();
    ASSERT_EQ(alert->buttons().size(), 1u);
    EXPECT_EQ(alert->buttons()[0]->title(), "OK");
    alert->buttons()[0]->performClick();
    EXPECT_EQ(delegate->clicks, (Clicks { { 0, 0 } }));
}

TEST_F(VPAlertTest, TheDelegateMayReplaceTheAlertFromItsCallback)
{
    VPAlertRef current = makeTrustAlert();
    current->show();
    // The hook destroys the alert whose click is still being handled: current is captured by
    // reference, and assigning to it drops the test's last pointer to the old alert. The alert
    // must therefore stay valid until its click handling has returned.
    delegate->onClick = [&] {
        current->cleanUp();
        current = VPAlert::create();
        current->setAlertContent("Next");
        current->show();
    };
    // A weak pointer watches the first alert without prolonging its life, so the check below shows
    // that it is really freed and not kept by a cycle.
    std::weak_ptr<VPAlert> first = current;
    current->buttons()[0]->performClick();
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(current->isVisible());
    EXPECT_EQ(current->alertContent(), "Next");
}

TEST_F(VPAlertTest, AfterCleanUpNothingIsTold)
{
    auto alert = makeTrustAlert();
    alert->show();
    // The button is held past cleanUp() so that it can still be clicked, as a late event might do.
    auto button = alert->buttons()[1];
    alert->cleanUp();
    EXPECT_FALSE(alert->isVisible());
    button->performClick();
    EXPECT_TRUE(delegate->clicks.empty());
}

TEST_F(VPAlertTest, TheDelegateIsNotRetained)
{
    auto alert = makeTrustAlert();
    alert->show();
    // The fixture held the last reference. The alert must see a null delegate and still close on a
    // click.
    delegate.reset();
    EXPECT_EQ(alert->actionDelegate(), nullptr);
    alert->buttons()[0]->performClick();
    EXPECT_FALSE(alert->isVisible());
}

} // namespace
