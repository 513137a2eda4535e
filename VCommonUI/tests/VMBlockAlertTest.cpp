// Blocking alerts kept by identifier and shown as sheets without a parent:
// found again while they show, answered by a click, force-closed unanswered.
#include <gtest/gtest.h>

#include "VCommonUI/VMBlockAlert.h"
#include "VCommonUI/VPAlert.h"
#include "ui/Button.h"
#include "ui/test/UITest.h"

namespace {

// Fixture that closes leftover alerts after each test. Alerts are looked up through static
// functions, so one still showing could be found by the next test.
class VMBlockAlertTest : public ui::test::UITest {
protected:
    void TearDown() override
    {
        // By now the test body's answer vectors are gone, while a completion may still refer to
        // them. Closing by force must therefore not run it.
        VMBlockAlert::forceCloseAllAlerts();
        ui::test::UITest::TearDown();
    }
    // Shows a two-button alert and returns at once; responses arrive later in answers. The
    // completion holds a reference, so the vector has to outlive any click on the alert.
    static std::shared_ptr<VMBlockAlert> asking(const char* identifier, std::vector<long>& answers)
    {
        auto alert = VMBlockAlert::alertWithFirstButton("Continue", "Cancel", std::nullopt);
        alert->setIdentifier(identifier);
        alert->showSheetModalForWindow(nullptr, [&answers](long response) { answers.push_back(response); });
        return alert;
    }
};

TEST_F(VMBlockAlertTest, AParentlessSheetWaitsForItsButtonAndIsFoundByIdentifierWhileShown)
{
    std::vector<long> answers;
    EXPECT_EQ(VMBlockAlert::fetchAlertWithIdentifier("ASK"), nullptr);
    auto alert = asking("ASK", answers);
    EXPECT_TRUE(alert->isVisible()) << "shown without blocking";
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(VMBlockAlert::fetchAlertWithIdentifier("ASK"), alert);
    EXPECT_EQ(VMBlockAlert::fetchAlertWithIdentifier("OTHER"), nullptr);
    EXPECT_EQ(VMBlockAlert::fetchAlertWithIdentifier(""), nullptr) << "an alert without identifier is never found";

    // Responses count up from 1000 in button order: index 0, "Continue", gives 1000 and index 1,
    // "Cancel", gives 1001.
    alert->buttons().at(1)->performClick();
    EXPECT_EQ(answers, (std::vector<long> { 1001 }));
    EXPECT_FALSE(alert->isVisible());
    EXPECT_EQ(VMBlockAlert::fetchAlertWithIdentifier("ASK"), nullptr) << "off the list once answered";
    EXPECT_TRUE(VMBlockAlert::shownAlerts().empty());
}

TEST_F(VMBlockAlertTest, AForceClosedSheetNeverAnswers)
{
    std::vector<long> answers;
    auto alert = asking("ASK", answers);
    alert->forceClose();
    EXPECT_FALSE(alert->isVisible());
    EXPECT_EQ(VMBlockAlert::fetchAlertWithIdentifier("ASK"), nullptr);
    // Clicking after the close shows that the completion is no longer reachable, even through a
    // button the test still holds.
    alert->buttons().at(0)->performClick();
    EXPECT_TRUE(answers.empty());
}

TEST_F(VMBlockAlertTest, ShowingTheFoundAlertAgainReplacesItsCompletion)
{
    std::vector<long> first;
    std::vector<long> second;
    auto alert = asking("ASK", first);
    // The alert is still on screen at this point, so the second call only swaps the completion:
    // the click below reaches second and leaves first empty.
    VMBlockAlert::fetchAlertWithIdentifier("ASK")->showSheetModalForWindow(nullptr, [&second](long r) { second.push_back(r); });
    EXPECT_EQ(VMBlockAlert::shownAlerts().size(), 1u) << "one alert, listed once";
    alert->buttons().at(0)->performClick();
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, (std::vector<long> { 1000 }));
}

} // namespace
