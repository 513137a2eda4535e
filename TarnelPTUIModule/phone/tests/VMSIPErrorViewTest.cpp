// The phone tab's registration error area: the simple error line, or the
// password entry for a refused password, whose new password goes to the call
// view.
#include <gtest/gtest.h>

#include "VCommonUI/VPBundleHelper.h"
#include "phone/tests/SIPWidgetTestSupport.h"
#include "phone/widgets/VMSIPErrorView.h"

namespace ptui::test {
namespace {

// Puts the error area into the fixture's call view. An error code chooses between the simple line
// and the password entry; the entry then runs from typing through sending to reset, and the call
// view records the password it is handed.
class VMSIPErrorViewTest : public SIPWidgetTest {
protected:
    void SetUp() override
    {
        SIPWidgetTest::SetUp();
        errors = VMSIPErrorView::create(ui::Rect(0, 300, 360, 100));
        show(errors);
    }
    VMPwdInputView& entry() { return *errors->pwdErrView(); }
    // Focuses the field and inserts one character at a time, so the text arrives as editing and
    // the entry can react to each change, which a directly set value would not exercise in the
    // same way.
    void type(const std::string& text)
    {
        window->makeFirstResponder(entry().pwdField());
        for (char c : text)
            entry().pwdField()->insertText(std::string(1, c));
    }
    // Deletes backwards from the caret that type() leaves at the end. The loop ends when the field
    // is empty, so it needs a focused field with the caret behind the text.
    void eraseAll()
    {
        while (!entry().pwdField()->stringValue().empty())
            entry().pwdField()->deleteBackward();
    }

    std::shared_ptr<VMSIPErrorView> errors;
};

TEST_F(VMSIPErrorViewTest, ARefusedPasswordShowsThePasswordEntryOtherCodesTheErrorLine)
{
    EXPECT_EQ(errors->simpleErrView()->frame(), ui::Rect(0, 20, 360, 26));
    EXPECT_TRUE(entry().isHidden());
    struct Case {
        int code;
        bool passwordEntry;
    };
    // 401, 403 and 407 ask for a password; 402, 404 and 0 do not. The codes alternate between the
    // two kinds, so each step has to switch the visible part over and hide the other.
    for (const Case& c : { Case { 401, true }, Case { 402, false }, Case { 403, true }, Case { 404, false }, Case { 407, true }, Case { 0, false } }) {
        SCOPED_TRACE(c.code);
        errors->updateUIStyleByErrCode(c.code);
        EXPECT_EQ(!entry().isHidden(), c.passwordEntry);
        EXPECT_EQ(errors->simpleErrView()->isHidden(), c.passwordEntry);
    }
    errors->updateUI("Registration failed");
    EXPECT_EQ(errors->simpleErrView()->errorField()->stringValue(), "Registration failed");
}

TEST_F(VMSIPErrorViewTest, TheEntryIsLaidOutAroundItsCentredField)
{
    EXPECT_EQ(entry().tipLabel()->frame(), ui::Rect(10, 0, 340, 60));
    EXPECT_EQ(entry().tipLabel()->stringValue(), VPBundleHelper::localizedString("LN_SIP_PWD_Err_Tip_25328"));
    // If the lookup found no text and gave back its key, the check above would still pass, so the
    // key itself is ruled out as well.
    EXPECT_NE(entry().tipLabel()->stringValue(), "LN_SIP_PWD_Err_Tip_25328") << "the tip has words";
    // Centred in 360: 82.5 + 195 + 82.5. The Send button starts 2 points after the field's right
    // edge at 277.5, and the indicator 10 points after it, so they share the same place and are
    // shown in turn.
    EXPECT_EQ(entry().pwdField()->frame(), ui::Rect(82.5, 60, 195, 22));
    EXPECT_EQ(entry().pwdField()->placeholderString(), "Phone password");
    EXPECT_EQ(entry().sendBtn()->frame(), ui::Rect(279.5, 60, 70, 25));
    // Makes the Return key act as a click on Send.
    EXPECT_EQ(entry().sendBtn()->keyEquivalent(), "\r");
    EXPECT_EQ(entry().waitingIndicator()->frame(), ui::Rect(287.5, 62, 16, 16));
}

// "Send" shows while there is a password; sending spins, locks the field and
// hands the password on; reset returns the entry to idle.
TEST_F(VMSIPErrorViewTest, SendingTriesTheNewPasswordAndResetReturnsToIdle)
{
    // The entry has to be on screen before it can be typed into and clicked.
    errors->updateUIStyleByErrCode(401);
    EXPECT_TRUE(entry().sendBtn()->isHidden());
    type("pw");
    EXPECT_FALSE(entry().sendBtn()->isHidden());
    eraseAll();
    // Send follows the text both ways: it appears with the first characters and goes again once
    // they are deleted.
    EXPECT_TRUE(entry().sendBtn()->isHidden());
    EXPECT_TRUE(entry().waitingIndicator()->isHidden());

    type("n3w-pw");
    clickView(entry().sendBtn());
    EXPECT_FALSE(entry().waitingIndicator()->isHidden());
    EXPECT_TRUE(entry().waitingIndicator()->isAnimating());
    // While the answer is awaited, the indicator takes the place of Send and the field is locked,
    // so the same password cannot be sent twice from here.
    EXPECT_TRUE(entry().sendBtn()->isHidden());
    EXPECT_FALSE(entry().pwdField()->isEnabled());
    EXPECT_EQ(callView->lines, std::vector<std::string> { "onTry2RegisterWithNewPwd n3w-pw" });

    // Reset must undo each effect of sending: the text, the spinning indicator and the locked
    // field. Send stays hidden because the field is empty again.
    errors->resetViews();
    EXPECT_EQ(entry().pwdField()->stringValue(), "");
    EXPECT_TRUE(entry().waitingIndicator()->isHidden());
    EXPECT_FALSE(entry().waitingIndicator()->isAnimating());
    EXPECT_TRUE(entry().sendBtn()->isHidden());
    EXPECT_TRUE(entry().pwdField()->isEnabled());
}

} // namespace
} // namespace ptui::test
