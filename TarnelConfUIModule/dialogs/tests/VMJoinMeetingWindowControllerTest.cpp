// The name and password window: which face each prompt gets, what Join
// sends from each face, the password error, the connecting face and closing.
#include "dialogs/VMJoinMeetingWindowController.h"

#include <gtest/gtest.h>

#include "DialogsTestSupport.h"
#include "dialogs/VPLeaveConfConfirmWindowController.h"
#include "TNConfUI/CTNConfUI.h"
#include "base/UserAccount.h"
#include "business/IQorConfMgrAPI.h"
#include "confui/test/MeetingTest.h"
#include "ui/Window.h"

namespace {

using JoinMeetingQorString = Qor::CStringT<char>;
using Face = VMJoinMeetingWindowController::ViewType;

// The window the module's start-up object made for the meeting.
class VMJoinMeetingWindowControllerTest : public confui::test::DialogMeetingTest {
protected:
    // The tests share one path: prompt() chooses a face and shows the window, type() fills the
    // fields, and the Join button sends the result to the conference interface, where the recorded
    // calls are read back. The saved display name in the conference context decides which face a
    // password prompt gets, so tests set it before prompting.
    void SetUp() override
    {
        DialogMeetingTest::SetUp();
        // A fatal failure in the base SetUp does not stop this function by itself, and the loader
        // must not be asked for a window then.
        if (HasFatalFailure())
            return;
        controller = loader().joinMeetingController();
        ASSERT_NE(controller, nullptr);
    }
    void TearDown() override
    {
        // Gives up the fixture's share of the window before the base takes the meeting down.
        controller = nullptr;
        DialogMeetingTest::TearDown();
    }
    // What the loader does with a prompt: pick the face, then show the window.
    void prompt(bool hasPassword, bool valid)
    {
        // The order matters for what showWindow() does with the face: it starts the indicator on
        // the connecting face and reads the video flag into its box.
        controller->showJoinMeetingInfoView(hasPassword, valid);
        controller->showWindow();
    }
    static void type(const ui::TextFieldRef& field, const std::string& text)
    {
        // Selecting first makes the new text replace the old, so a test can type into the same
        // field twice.
        field->selectText();
        field->insertText(text);
    }

    std::shared_ptr<VMJoinMeetingWindowController> controller;
};

TEST_F(VMJoinMeetingWindowControllerTest, EachPromptGetsItsFace)
{
    // `valid` false stands for a password that was rejected. It affects only the error label; the
    // face depends on whether a password is wanted and whether a name is saved.
    struct Case {
        const char* name;
        bool hasPassword;
        bool valid;
        const char* savedName;
        int32_t face;
        bool error;
    };
    const Case cases[] = {
        { "password, no saved name", true, true, "", Face::NameAndPassword, false },
        { "password, saved name", true, true, "Ann", Face::PasswordOnly, false },
        { "rejected, no saved name", true, false, "", Face::NameAndPassword, true },
        { "rejected, saved name", true, false, "Ann", Face::PasswordOnly, true },
        { "no password, no saved name", false, true, "", Face::NameOnly, false },
    };
    for (const Case& c : cases) {
        // Every round starts from the connecting face, so a prompt that did nothing could not pass
        // on the face left by the row before.
        controller->showLoadingView();
        confApp().confContext().setMyDisplayName(c.savedName);
        prompt(c.hasPassword, c.valid);
        EXPECT_EQ(controller->viewType(), c.face) << c.name;
        EXPECT_EQ(controller->passwordErrorLabel()->isHidden(), !c.error) << c.name;
        const bool password = c.face != Face::NameOnly;
        EXPECT_EQ(controller->passwordTextField()->isHidden(), !password) << c.name;
        EXPECT_EQ(controller->nameTextField()->isHidden(), c.face == Face::PasswordOnly) << c.name;
        EXPECT_EQ(controller->rememberNameCheckBox()->isHidden(), c.face == Face::PasswordOnly) << c.name;
        // The password field gets the focus whenever it is shown, also on the face with both
        // fields; the name field gets it only when it is alone. The conversions give both branches
        // one type.
        EXPECT_EQ(controller->window()->firstResponder(),
                  password ? ui::ResponderRef(controller->passwordTextField()) : ui::ResponderRef(controller->nameTextField()))
            << c.name;
    }
    // No password with a saved name changes nothing, and nothing happens without a context.
    confApp().confContext().setMyDisplayName("Ann");
    // The last row left the name face up, and it has to stay: with a saved name and no password
    // there is nothing to ask.
    prompt(false, true);
    EXPECT_EQ(controller->viewType(), Face::NameOnly);
    confApp().setPartAvailable(sim::ConfPart::ConfContext, false);
    // With a context this prompt would give the password face with its error, as in the fourth
    // row. Without one, both the face and the hidden error must remain as they were.
    prompt(true, false);
    EXPECT_EQ(controller->viewType(), Face::NameOnly);
    EXPECT_TRUE(controller->passwordErrorLabel()->isHidden());
}

TEST_F(VMJoinMeetingWindowControllerTest, FacesPlaceTheirControlsAndTheWindowFitsTheContainer)
{
    prompt(true, true);
    // Origins count from the bottom, so on the shared face the password field at 87 sits above the
    // name field at 50. Alone on its face, the name field moves up to 90.
    EXPECT_EQ(controller->passwordTextField()->frame().origin, ui::Point(103, 87));
    EXPECT_EQ(controller->nameTextField()->frame().origin, ui::Point(103, 50));
    // Noted on the first face, so the later check covers three face switches: the window must
    // change its height at the bottom and keep its top edge.
    const double top = controller->window()->frame().maxY();
    controller->showNameView();
    EXPECT_EQ(controller->nameTextField()->frame().origin, ui::Point(103, 90));
    EXPECT_EQ(controller->rememberNameCheckBox()->frame().origin, ui::Point(103, 45));
    controller->showPasswordView();
    EXPECT_EQ(controller->passwordErrorLabel()->frame().origin, ui::Point(103, 47));
    controller->showLoadingView();
    EXPECT_TRUE(controller->joinButton()->isHidden());
    const auto frame = controller->window()->frame();
    EXPECT_DOUBLE_EQ(frame.maxY(), top) << "the top edge stays";
    // The height is the title bar, the face and a strip of 35 under it, which is also where the
    // container starts. A face 100 high needs 135 plus the title bar.
    EXPECT_DOUBLE_EQ(frame.size.height, controller->titleBarHeight() + controller->loadingView()->frame().size.height + 35);
    EXPECT_EQ(controller->containerView()->frame().origin.y, 35);
    // Only the current face is in the container; the others are taken out, not just hidden.
    EXPECT_EQ(controller->loadingView()->superview(), controller->containerView());
    EXPECT_EQ(controller->nameAndPasswordView()->superview(), nullptr);
}

TEST_F(VMJoinMeetingWindowControllerTest, ThePasswordFaceSendsThePasswordWithTheSavedNameThenConnects)
{
    // With a saved name the window has no name field to read, so the name sent below must come
    // from the context.
    confApp().confContext().setMyDisplayName("Saved Ann");
    prompt(true, true);
    EXPECT_FALSE(controller->joinButton()->isEnabled()) << "no password yet";
    type(controller->passwordTextField(), " secret ");
    EXPECT_TRUE(controller->joinButton()->isEnabled());
    controller->joinButton()->performClick();
    // The spaces around the password are part of it and must arrive untouched; trimming would turn
    // a correct password into a wrong one.
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::ReplyMeetingInfo).arguments,
              std::tuple(JoinMeetingQorString(" secret "), JoinMeetingQorString("Saved Ann"), false));
    // The remember box is not on this face, so joining from it must not store a name.
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::RememberScreenName), 0u);
    EXPECT_EQ(controller->viewType(), Face::Loading) << "the window turns to connecting";
    EXPECT_TRUE(controller->window()->isVisible());
}

TEST_F(VMJoinMeetingWindowControllerTest, ARejectedPasswordShowsTheErrorUntilTheNextFaceSwitch)
{
    confApp().confContext().setMyDisplayName("Ann");
    prompt(true, false);
    EXPECT_FALSE(controller->passwordErrorLabel()->isHidden());
    type(controller->passwordTextField(), "again");
    EXPECT_FALSE(controller->passwordErrorLabel()->isHidden()) << "typing does not hide it";
    // Choosing a face clears the error even when it is the face already shown, so a rejected
    // prompt has to raise the error after choosing its face.
    controller->showPasswordView();
    EXPECT_TRUE(controller->passwordErrorLabel()->isHidden());
}

TEST_F(VMJoinMeetingWindowControllerTest, TheNameFaceNeedsANameAndSendsItWithItsSpaces)
{
    prompt(false, true);
    ASSERT_EQ(controller->viewType(), Face::NameOnly);
    // Spaces alone do not count as a name, so Join stays disabled. The check ignores spaces but
    // the sent name keeps them, as " Ann Lee " shows below.
    type(controller->nameTextField(), "   ");
    EXPECT_FALSE(controller->joinButton()->isEnabled());
    type(controller->nameTextField(), " Ann Lee ");
    EXPECT_TRUE(controller->joinButton()->isEnabled());
    controller->rememberNameCheckBox()->setState(ui::ControlState::On);
    controller->joinButton()->performClick();
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::SetScreenName).arguments, std::tuple(1, JoinMeetingQorString(" Ann Lee ")));
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::RememberScreenName).arguments, std::tuple(JoinMeetingQorString(" Ann Lee ")));
    // The name face answers through SetScreenName; a reply with meeting info belongs to the faces
    // that have a password.
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::ReplyMeetingInfo), 0u);
}

// The first face shows the remember box too; its choice is no longer lost.
TEST_F(VMJoinMeetingWindowControllerTest, TheNameAndPasswordFaceKeepsTheRememberChoice)
{
    // No saved name is set here, so the prompt gives the face with both fields and the remember
    // box.
    for (bool remember : { false, true }) {
        // Cleared in each round, so the counts below belong to one join only.
        calls().clear();
        prompt(true, true);
        type(controller->passwordTextField(), "secret");
        type(controller->nameTextField(), "Ann");
        // Set explicitly both ways, because the same window and its box serve both rounds.
        controller->rememberNameCheckBox()->setState(remember ? ui::ControlState::On : ui::ControlState::Off);
        controller->joinButton()->performClick();
        EXPECT_EQ(calls().last(&IQorConfMgrAPI::ReplyMeetingInfo).arguments,
                  std::tuple(JoinMeetingQorString("secret"), JoinMeetingQorString("Ann"), false));
        EXPECT_EQ(calls().count(&IQorConfMgrAPI::RememberScreenName), remember ? 1u : 0u);
        if (remember) {
            EXPECT_EQ(calls().last(&IQorConfMgrAPI::RememberScreenName).arguments, std::tuple(JoinMeetingQorString("Ann")));
        }
    }
}

TEST_F(VMJoinMeetingWindowControllerTest, WithoutTheInterfaceJoinDoesNothingAndTheFaceStays)
{
    prompt(false, true);
    type(controller->nameTextField(), "Ann");
    // Taken away only after the name is typed, so Join is enabled and its handler really runs. A
    // face that stays on the name shows that it did not turn to connecting without having sent
    // anything.
    g_pConfUI->SetConfMgrAPI(nullptr);
    controller->joinButton()->performClick();
    EXPECT_EQ(controller->viewType(), Face::NameOnly);
}

TEST_F(VMJoinMeetingWindowControllerTest, ClosingAsksForTheLeaveConfirmationAndTheWindowStays)
{
    prompt(false, true);
    // Closing works as a request: the window stays open and the leave confirmation appears next to
    // it.
    controller->window()->performClose();
    EXPECT_TRUE(controller->window()->isVisible());
    auto* leave = VPLeaveConfConfirmWindowController::sharedLeaveWindow();
    ASSERT_NE(leave, nullptr);
    EXPECT_TRUE(leave->window()->isVisible()) << "the participant is asked before leaving";
}

TEST_F(VMJoinMeetingWindowControllerTest, TheIndicatorTurnsOnlyOnTheConnectingFace)
{
    prompt(true, true);
    EXPECT_FALSE(controller->loadingIndicator()->isAnimating());
    controller->showLoadingView();
    // Choosing the connecting face alone is not enough for this check; the indicator is expected
    // to turn once the window is shown.
    controller->showWindow();
    EXPECT_TRUE(controller->loadingIndicator()->isAnimating());
    EXPECT_EQ(controller->loadingTextField()->stringValue(), "Connecting...");
    controller->showNameAndPasswordView();
    EXPECT_FALSE(controller->loadingIndicator()->isAnimating()) << "the connecting face is gone";
    // Turned on again first, since the face switch above stopped it and close() would otherwise be
    // tested on an indicator already at rest.
    controller->showLoadingView();
    controller->showWindow();
    controller->close();
    EXPECT_FALSE(controller->loadingIndicator()->isAnimating());
}

TEST_F(VMJoinMeetingWindowControllerTest, TheVideoBoxFollowsTheVideoFlag)
{
    // Set before the prompt, because showing the window copies the flag into the box. The click
    // then goes the other way, from the box to the flag.
    confApp().video().setTurnOffVideoWhenJoin(true);
    prompt(false, true);
    EXPECT_EQ(controller->turnoffVideoButton()->state(), ui::ControlState::On);
    controller->turnoffVideoButton()->performClick();
    EXPECT_FALSE(confApp().video().turnOffVideoWhenJoin());
    // The flag changes behind the box's back, and showing the window again has to bring the box in
    // line with it.
    confApp().video().setTurnOffVideoWhenJoin(true);
    controller->showWindow();
    EXPECT_EQ(controller->turnoffVideoButton()->state(), ui::ControlState::On);
    // Nothing was typed and no name is saved, so the field offers the name of the user account.
    EXPECT_EQ(controller->nameTextField()->stringValue(), base::UserAccount::userName());
}

} // namespace
