// The advanced sharing options window: the radio buttons show the hub's
// setting type and choosing them sets it.
#include <gtest/gtest.h>

#include "VCommonUI/VPBundleHelper.h"
#include "business/IQorConfContext.h"
#include "business/IQorShareAPI.h"
#include "sharing/VPShareSettingWndCtrl.h"
#include "sharing/tests/ShareHubTestSupport.h"
#include "ui/Application.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

// The setting types as the buttons show them: 0 lets all share and just the host take over, 1 lets
// just the host share, 2 lets all share and take over, and 3 lets several share at once.
class VPShareSettingWndCtrlTest : public ShareHubTest {
protected:
    // The window the hub opens, found as the user would see it: among the application's windows.
    std::shared_ptr<VPShareSettingWndCtrl> openOptions()
    {
        // The hub gives no controller back, so the window is found by the type of its controller.
        // If several options windows were open, the first in the application's list would be
        // returned.
        hub->showShareSettingWindow();
        for (const auto& window : ui::Application::sharedApplication()->windows())
            if (auto controller = std::dynamic_pointer_cast<VPShareSettingWndCtrl>(window->windowController()))
                return controller;
        // This records the failure without ending the test, so a null pointer still goes back and
        // the caller has to check for it.
        ADD_FAILURE() << "the hub makes the real window";
        return nullptr;
    }
    // Lists the types in the order they were set. Tests clear the calls before a click, so an
    // empty list means that the click set nothing.
    std::vector<int32_t> typesSet()
    {
        std::vector<int32_t> types;
        for (const auto& call : calls().calls(&IQorShareAPI::SetShareSettingType))
            types.push_back(call.template arg<0>());
        return types;
    }
};

TEST_F(VPShareSettingWndCtrlTest, TheButtonsShowTheSettingType)
{
    // The "On" fields are the expected ticks and the "Enabled" ones cover both buttons of a pair.
    // The button for one sharer has no field, as it is the opposite of multiOn.
    struct Case {
        int32_t type;
        bool multiOn, onlyHostOn, attendeeOn, onlyHostGrabOn;
        bool whoEnabled, grabEnabled;
    };
    // The order of the rows matters. Type 3 leaves the lower two pairs alone, so its ticks are
    // those set before the loop; type 1 then leaves the take-over pair alone, so onlyHostGrabOn
    // stays true from the row above. Types 0 and 2 set both pairs.
    const Case cases[] = {
        { 3, true, false, true, true, false, false },
        { 1, false, true, false, true, true, false },
        { 0, false, false, true, true, true, true },
        { 2, false, false, true, false, true, true },
    };
    auto options = openOptions();
    ASSERT_NE(options, nullptr);
    // Buttons that a type leaves alone keep the state the one before gave them.
    options->onlyHostGrabShareBtn()->setState(ui::ControlState::On);
    options->attendeeCanShareBtn()->setState(ui::ControlState::On);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        share().setShareSettingType(c.type);
        // A new type does not reach the buttons by itself in this test; the hub is told to bring
        // the window up to date.
        hub->updateShareSettingWindow();
        EXPECT_EQ(options->multiShareBtn()->state() == ui::ControlState::On, c.multiOn);
        EXPECT_EQ(options->singleShareBtn()->state() == ui::ControlState::On, !c.multiOn);
        EXPECT_TRUE(options->singleShareBtn()->isEnabled());
        EXPECT_EQ(options->onlyHostCanShareBtn()->state() == ui::ControlState::On, c.onlyHostOn);
        EXPECT_EQ(options->attendeeCanShareBtn()->state() == ui::ControlState::On, c.attendeeOn);
        EXPECT_EQ(options->onlyHostGrabShareBtn()->state() == ui::ControlState::On, c.onlyHostGrabOn);
        // Type 2 is the one row where all may take over a share, so it needs no field in the
        // table.
        EXPECT_EQ(options->attendeeGrabShareBtn()->state() == ui::ControlState::On, c.type == 2);
        EXPECT_EQ(options->onlyHostCanShareBtn()->isEnabled(), c.whoEnabled);
        EXPECT_EQ(options->attendeeCanShareBtn()->isEnabled(), c.whoEnabled);
        EXPECT_EQ(options->onlyHostGrabShareBtn()->isEnabled(), c.grabEnabled);
        EXPECT_EQ(options->attendeeGrabShareBtn()->isEnabled(), c.grabEnabled);
    }
}

TEST_F(VPShareSettingWndCtrlTest, AllParticipantsUnderWhoCanShareKeepsTheTakeOverChoice)
{
    // These are the two types in which all may share; they differ in who may take over.
    for (const int32_t type : { 0, 2 }) {
        SCOPED_TRACE(type);
        share().setShareSettingType(type);
        auto options = openOptions();
        hub->updateShareSettingWindow();
        // Done after the window is brought up to date, so the list below holds what the click set
        // and nothing from the preparation.
        calls().clear();
        clickView(options->onlyHostCanShareBtn());
        EXPECT_EQ(typesSet(), std::vector<int32_t> { 1 });
        EXPECT_EQ(options->attendeeCanShareBtn()->state(), ui::ControlState::Off) << "the pair is exclusive";
        calls().clear();
        hub->updateShareSettingWindow();
        clickView(options->attendeeCanShareBtn());
        // "All may share" stands for two types, and the take-over pair decides between them: 0 if
        // just the host takes over, 2 if all do. A fixed value here would lose that choice.
        EXPECT_EQ(typesSet(), std::vector<int32_t> { type }) << "never 1";
    }
}

TEST_F(VPShareSettingWndCtrlTest, GoingFromSeveralSharersToOneWithTwoSharesAsksFirst)
{
    auto options = openOptions();
    // Starting from type 0 gives the lower two pairs a definite state, which type 3 then leaves as
    // it is.
    hub->updateShareSettingWindow(); // type 0: all may share, the host takes over
    share().setShareSettingType(3);
    hub->updateShareSettingWindow();
    // The answer is used as a count: two shares are running, enough for the question to be asked.
    share().answers().set(&IQorShareAPI::IsReceivingShare, 2);
    calls().clear();
    clickView(options->singleShareBtn());
    ASSERT_EQ(alertsOnScreen().size(), 1u);
    EXPECT_EQ(alertsOnScreen().front().message, "More than 2 participants are sharing,switch will stop all sharings, do you want to continue?");
    EXPECT_EQ(alertsOnScreen().front().buttons, (std::vector<std::string> { "Yes", "No" }));
    dismissAlertsOnScreen();
    // Dismissing the alert without an answer counts as a refusal, so the type must not have been
    // set.
    EXPECT_TRUE(typesSet().empty());
    // The click had already moved the tick to the button for one sharer; reading the unchanged
    // type 3 again moves it back.
    hub->updateShareSettingWindow();
    EXPECT_EQ(options->multiShareBtn()->state(), ui::ControlState::On) << "cancelled: several sharers again";
    clickView(options->multiShareBtn());
    EXPECT_EQ(typesSet(), std::vector<int32_t> { 3 });
}

TEST_F(VPShareSettingWndCtrlTest, AWebinarAsksAboutPanelistsAndAMeetingAboutParticipants)
{
    struct Case { bool webinar; const char* question; const char* all; const char* allReads; };
    const Case c[] = { { true, "How many panelists can share at the same time?", "All Panelists", "All panelists can share" },
                       { false, "How many participants can share at the same time?", "All Participants", "All participants can share" } };
    for (const Case& one : c) {
        SCOPED_TRACE(one.webinar);
        // The flag is set before the window is made, since its texts are chosen then. Each pass
        // therefore makes a window of its own instead of going through the hub, which keeps the
        // same one.
        confApp().confContext().flags().webinar = one.webinar;
        auto options = VPShareSettingWndCtrl::create();
        EXPECT_EQ(options->singleOrMultiShareGroupTxt()->stringValue(), VPBundleHelper::localizedString(one.question));
        EXPECT_EQ(options->attendeeCanShareBtn()->title(), VPBundleHelper::localizedString(one.all));
        EXPECT_EQ(options->attendeeCanShareBtn()->accessibilityDescription(), VPBundleHelper::localizedString(one.allReads));
        EXPECT_EQ(options->whoCanShareTxt()->stringValue(), VPBundleHelper::localizedString("Who can share?"));
        EXPECT_EQ(options->window()->title(), VPBundleHelper::localizedString("Advanced Sharing Options"));
    }
}

TEST_F(VPShareSettingWndCtrlTest, WithoutSeveralSharersTheFirstQuestionGoesAndTheWindowIsShorter)
{
    // Made before several sharers are disabled, this window serves as the measure for the full
    // height and must stay unchanged to the end.
    auto full = VPShareSettingWndCtrl::create();
    confApp().confContext().answers().set(&IQorConfContext::IsMultiShareDisabled, true);
    share().setShareSettingType(3);
    auto options = VPShareSettingWndCtrl::create();
    EXPECT_TRUE(options->multiShareView()->isHidden());
    EXPECT_FALSE(options->singleShareView()->isHidden());
    // The window gives up exactly the height of the hidden group, so no gap is left where the
    // first question was.
    EXPECT_EQ(options->window()->frame().size.height,
              full->window()->frame().size.height - options->multiShareView()->frame().size.height);
    // With its button hidden, type 3 falls back to one sharer, so that a visible button is ticked.
    EXPECT_EQ(options->singleShareBtn()->state(), ui::ControlState::On) << "type 3 cannot be shown";
    EXPECT_FALSE(full->multiShareView()->isHidden());
}

TEST_F(VPShareSettingWndCtrlTest, TheHubOpensClosesAndKeepsTheWindow)
{
    auto options = openOptions();
    EXPECT_TRUE(hub->isShareSettingWindowShowing());
    hub->closeShareSettingWindow();
    EXPECT_FALSE(hub->isShareSettingWindowShowing());
    hub->showShareSettingWindow();
    // The pointer is from the first opening. If the hub had made a new window, this one would
    // still be hidden.
    EXPECT_TRUE(options->isWindowVisible()) << "the same window shows again";
}

} // namespace
} // namespace confui::test
