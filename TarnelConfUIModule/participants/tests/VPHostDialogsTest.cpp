// The host's dialogs as the real alert manager makes them: Mute All (and
// mute on entry), Claim Host and Rename.
#include <gtest/gtest.h>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMFormatTextField.h"
#include "business/IQorAudioAPI.h"
#include "dialogs/VPAlertManager.h"
#include "participants/VMClaimHostWindowController.h"
#include "participants/VMRenameWindowController.h"
#include "participants/VPMuteAllWindowController.h"
#include "participants/panel/VMHCPanelViews.h"
#include "participants/tests/PlistTestSupport.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

// The result for which the dialog calls the key invalid; the table of results below sets it
// against another failure, which gets the network text.
constexpr int32_t kDialogHostKeyInvalid = 3036;

// Each test starts with the panel open and Ann beside the own user. The dialogs are real and act
// on the simulated conference, whose recorded calls show what a click has sent.
class VPHostDialogsTest : public PlistMeetingTest {
protected:
    void SetUp() override
    {
        // The order matters: the base sets up the conference that Ann joins, and she joins before
        // makeReady() so that the panel is filled with her in it.
        PlistMeetingTest::SetUp();
        person(2, "Ann", { plistUnmuted });
        makeReady();
        openPanel();
    }
    std::shared_ptr<VPAlertManager> alerts() { return managers::alertManager(); }
    // The API asks the opposite question, whether unmuting oneself is disallowed, so allowing it
    // is answered with 0 and forbidding it with 1.
    void allowUnmuteSelf(bool allow) { confApp().answers().set(&IQorConfMgrAPI::IsUnmuteSelfDisallowed, allow ? 0 : 1); }
    std::vector<int32_t> confCommands()
    {
        // The commands are kept in the order sent, and the tests compare the whole list, so an
        // extra or missing command fails as surely as a wrong one.
        std::vector<int32_t> sent;
        for (const auto& call : calls().calls(&IQorConfMgrAPI::HandleConfCmd))
            sent.push_back(call.arg<0>());
        return sent;
    }
    std::vector<int32_t> userCommands()
    {
        std::vector<int32_t> sent;
        for (const auto& call : calls().calls(&IQorConfMgrAPI::HandleUserCmd))
            sent.push_back(call.arg<0>());
        return sent;
    }
    static void type(ui::TextField& field, const std::string& text)
    {
        // Characters go in one at a time, as from a keyboard, so that the field accepts or refuses
        // each by itself.
        for (char c : text)
            field.insertText(std::string(1, c));
    }
    VMClaimHostWindowController& claimHost()
    {
        alerts()->showClaimHostAlertWithResult(-1);
        // An ASSERT cannot stand here, because it returns without a value and this method has to
        // return a dialog.
        EXPECT_NE(alerts()->claimHostAlert(), nullptr);
        // The reference does not keep the dialog alive; the tests rely on the alert manager to
        // hold it.
        return *alerts()->claimHostAlert();
    }
};

TEST_F(VPHostDialogsTest, MuteAllSendsTheAllowUnmuteChoiceWithTheMuteWhenFloating)
{
    // The box picks the conference command, 84 when off and 83 when on, in both modes. The mode
    // decides the rest: Mute All adds user command 48, while mute on entry sends no user command
    // and calls SetMuteOnEntry instead.
    const struct {
        const char* name;
        bool onEntry;
        bool allow;
        std::vector<int32_t> confCommands;
        std::vector<int32_t> userCommands;
        bool muteOnEntry;
    } cases[] = {
        { "mute all, box off", false, false, { 84 }, { 48 }, false },
        { "mute all, box on", false, true, { 83 }, { 48 }, false },
        { "mute on entry, box off", true, false, { 84 }, {}, true },
        { "mute on entry, box on", true, true, { 83 }, {}, true },
    };
    confApp().setCommandResult(1);
    for (const auto& c : cases) {
        // The recorded calls would otherwise pile up, and the lists of the second round would hold
        // those of the first.
        calls().clear();
        // Set before the dialog is shown, because the box takes its state at that moment.
        allowUnmuteSelf(c.allow);
        // Both ways of opening lead to the dialog that muteAllAlert() returns, so title and
        // commands must follow the latest opening.
        c.onEntry ? alerts()->showMuteOnEntryAlert() : alerts()->showMuteAllAlert();
        auto dialog = alerts()->muteAllAlert();
        ASSERT_NE(dialog, nullptr) << c.name << ": the real alert manager makes the real dialog";
        EXPECT_TRUE(dialog->window()->isVisible()) << c.name;
        EXPECT_EQ(dialog->checkButton()->state() == ui::ControlState::On, c.allow) << c.name << ": each show reads the state";
        EXPECT_EQ(dialog->window()->title(), c.onEntry ? "Mute participants upon entry" : "Mute All") << c.name;
        EXPECT_EQ(dialog->okButton()->title(), "Continue");
        dialog->okButton()->performClick();
        EXPECT_EQ(confCommands(), c.confCommands) << c.name;
        EXPECT_EQ(userCommands(), c.userCommands) << c.name;
        EXPECT_EQ(calls().count(&IQorAudioAPI::SetMuteOnEntry), c.muteOnEntry ? 1u : 0u) << c.name;
        EXPECT_FALSE(dialog->window()->isVisible()) << c.name;
    }
    EXPECT_EQ(plist().tipView()->tipTextField()->stringValue(), "Current and new participants will be muted");
}

TEST_F(VPHostDialogsTest, MuteAllWithoutTheConferenceSendsNothingAndStaysWhenFloating)
{
    alerts()->showMuteAllAlert();
    auto dialog = alerts()->muteAllAlert();
    calls().clear();
    // The conference goes away only after the dialog is open, so it is the click that finds it
    // gone. The dialog must then stay, as nothing has been done.
    unbind();
    dialog->okButton()->performClick();
    EXPECT_TRUE(confCommands().empty());
    EXPECT_TRUE(dialog->window()->isVisible());
}

TEST_F(VPHostDialogsTest, TheHostKeyTakesSixDigitsOnlyWhenFloating)
{
    auto& dialog = claimHost();
    auto field = dialog.hostKeyTextField();
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(dialog.window()->isVisible());
    EXPECT_EQ(dialog.window()->title(), "Claim Host");
    // Seven keys, of which a and b are refused, leave the five digits 12345, one too few for the
    // button to show.
    type(*field, "12a3b45");
    EXPECT_EQ(field->stringValue(), "12345") << "letters are refused";
    EXPECT_TRUE(dialog.okButton()->isHidden()) << "five digits";
    type(*field, "6");
    EXPECT_FALSE(dialog.okButton()->isHidden()) << "six digits";
    type(*field, "7");
    EXPECT_EQ(field->stringValue(), "123456") << "never more than six";
}

TEST_F(VPHostDialogsTest, SubmittingTheKeyShowsProgressThenTheResultWhenFloating)
{
    auto& dialog = claimHost();
    type(*dialog.hostKeyTextField(), "123456");
    // A false answer means that the request was not even taken, so the failure shows at once
    // without the progress text. The button still works, as the second click proves.
    confApp().answers().set(&IQorConfMgrAPI::ClaimHostWithKey, false);
    dialog.okButton()->performClick();
    EXPECT_EQ(dialog.hostKeyTipLabel()->stringValue(), "Claim hostkey failed");

    // A true answer only starts the check; the result comes later through
    // hostKeyVerifiedWithResult(). Until then the field is locked and the button hidden, so the
    // key cannot be changed or sent twice.
    confApp().answers().set(&IQorConfMgrAPI::ClaimHostWithKey, true);
    dialog.okButton()->performClick();
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::ClaimHostWithKey).arg<0>(), Qor::CStringT<char>("123456"));
    EXPECT_EQ(dialog.hostKeyTipLabel()->stringValue(), "Verifying Host Key...");
    EXPECT_FALSE(dialog.hostKeyTextField()->isEnabled());
    EXPECT_TRUE(dialog.okButton()->isHidden());

    const struct {
        int32_t result;
        const char* text;
    } results[] = { { kDialogHostKeyInvalid, "The Host Key you entered is invalid." }, { 5, "Please check your network and try again." } };
    for (const auto& r : results) {
        alerts()->hostKeyVerifiedWithResult(r.result);
        EXPECT_EQ(dialog.hostKeyTipLabel()->stringValue(), r.text);
        EXPECT_TRUE(dialog.hostKeyTextField()->isEnabled()) << "the key can be edited again";
        EXPECT_EQ(dialog.hostKeyTextField()->stringValue(), "123456") << "the key is kept";
        EXPECT_FALSE(dialog.okButton()->isHidden());
    }
    // Reopening uses the same dialog object, so the old key and the last error must be cleared
    // from it.
    alerts()->showClaimHostAlertWithResult(-1);
    EXPECT_EQ(dialog.hostKeyTextField()->stringValue(), "") << "reopening starts afresh";
    EXPECT_EQ(dialog.hostKeyTipLabel()->stringValue(), "Host Key is a 6-digit number");
    // Result 0 is the success case and closes the dialog; the two failures above left it open for
    // another try.
    alerts()->hostKeyVerifiedWithResult(0);
    EXPECT_FALSE(dialog.window()->isVisible());
}

TEST_F(VPHostDialogsTest, SigningInToClaimHostClosesTheDialogWhenFloating)
{
    auto& dialog = claimHost();
    // In this dialog the cancel button is the way to sign in: a click asks for the claim by login
    // and then closes the window.
    dialog.cancelButton()->performClick();
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::ClaimHostByLogin), 1u);
    EXPECT_FALSE(dialog.window()->isVisible());
}

TEST_F(VPHostDialogsTest, RenameSendsTheTrimmedNameWhenFloating)
{
    // The padded text trims to "Ann" and is sent although it equals the present name. Three spaces
    // trim to nothing, so no call is made and the dialog stays open.
    const struct {
        const char* name;
        const char* typed;
        bool sent;
    } cases[] = { { "padded", "  Ann\t", true }, { "only spaces", "   ", false } };
    for (const auto& c : cases) {
        alerts()->showRenameAlertWithUserId(2, nullptr);
        auto dialog = alerts()->renameAlert();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->contentTextField()->stringValue(), "Ann") << "filled with the current name";
        dialog->contentTextField()->setStringValue(c.typed);
        // Calls are not cleared between the rounds, so each round is measured against the count
        // before its own click.
        const size_t before = calls().count(&IQorConfMgrAPI::RenameUser);
        dialog->okButton()->performClick();
        EXPECT_EQ(calls().count(&IQorConfMgrAPI::RenameUser), before + (c.sent ? 1 : 0)) << c.name;
        EXPECT_EQ(dialog->window()->isVisible(), !c.sent) << c.name;
        if (c.sent) {
            EXPECT_EQ(calls().last(&IQorConfMgrAPI::RenameUser).arg<0>(), Qor::CStringT<char>("Ann")) << c.name;
            EXPECT_EQ(calls().last(&IQorConfMgrAPI::RenameUser).arg<1>(), 2u) << c.name;
        }
        // The refused name leaves the dialog open, so it is closed by hand before the next use.
        dialog->close();
    }
}

TEST_F(VPHostDialogsTest, RenameRefusesTheSixtyFifthCharacterAndAbsentParticipantsWhenFloating)
{
    alerts()->showRenameAlertWithUserId(2, nullptr);
    auto dialog = alerts()->renameAlert();
    auto input = dialog->contentTextField();
    // The name is selected so that the first key replaces it. Without this "Ann" would take 3 of
    // the 64 places and only 61 of the x would fit.
    input->selectText();
    // Of the 70 keys the last 6 are refused, and the 64 before them stay.
    type(*input, std::string(70, 'x'));
    EXPECT_EQ(input->stringValue(), std::string(64, 'x'));
    dialog->close();

    // The dialog was closed just above, so a visible window now could only come from this call.
    alerts()->showRenameAlertWithUserId(77, nullptr);
    EXPECT_FALSE(dialog->window()->isVisible()) << "nobody with that id: no dialog";
}

TEST_F(VPHostDialogsTest, TheRenameButtonOpensTheDialogForTheOwnNameWhenFloating)
{
    // No id is passed: the panel itself has to supply that of the own user.
    plist().onRenameButtonClicked();
    auto dialog = alerts()->renameAlert();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->userId(), static_cast<int32_t>(kMe));
    EXPECT_EQ(dialog->contentTextField()->stringValue(), "Me");
}

} // namespace
} // namespace confui::test
