/*
 * Drives phone verification through its whole cycle: the request opens the tab, a number is sent,
 * a countdown limits resending, and a code is verified or the user goes back. The helpers type
 * into the fields and post the notifications that the business layer would send, while the
 * simulation records the calls and advance() moves time for the countdown. Most tests start with
 * sendCodeFor(), which leaves the countdown running and the code field ready. Error texts are read
 * through errorLine(), so a hidden line is never mistaken for a shown one.
 */
#include <tuple>

#include <gtest/gtest.h>

#include "SignInTestSupport.h"
#include "business/ITNPTAppAccountAPI.h"
#include "business/ITNPTRealNameAuthHelper.h"
#include "sim/SimPTApp.h"

namespace signin::test {
namespace {

using QorText = Qor::CStringT<char>;

// The sign-in window's "verify_phone" tab, driven as the user and the
// business layer's real-name notifications drive it.
class RealNameVerificationTest : public SignInTest {
protected:
    const RealNameOutlets& realName() { return *outlets().realName; }
    void typeNumber(const std::string& number)
    {
        // Setting the text is followed by an explicit controlTextDidChange(), the entry point for
        // a user's typing, so the buttons are re-evaluated as they would be in use.
        realName().phoneNumber->setStringValue(number);
        login().controlTextDidChange(*realName().phoneNumber);
    }
    void typeCode(const std::string& code)
    {
        realName().authCode->setStringValue(code);
        login().controlTextDidChange(*realName().authCode);
    }
    // The overlay counts as shown while it is a child of the window's content view, so it is
    // tested by its parent and not by a hidden flag.
    bool overlayShown() { return realName().connectingView->superview() == login().window()->contentView(); }
    // A hidden line can still hold old text, so it gets a marker of its own instead of its string.
    std::string errorLine() { return realName().errorMessage->isHidden() ? "(hidden)" : realName().errorMessage->stringValue(); }
    // The number typed, Send Code pressed and the code reported sent.
    void sendCodeFor(const std::string& number)
    {
        post("kNoti_NeedRealNameAuthentication", {});
        typeNumber(number);
        clickView(realName().sendCodeButton);
        // This report, not the click, starts the countdown and takes the overlay down.
        post("kNoti_NeedRealNameAuthentication_VerifySMS", {});
    }
};

TEST_F(RealNameVerificationTest, TheBusinessLayerAsksAndTheTabOpensOnTheNumber)
{
    // The titles and disabled buttons are checked before the notification, because they must be in
    // place before the tab is first opened.
    EXPECT_EQ(realName().verifyTitle->stringValue(), "Verify Phone Number");
    EXPECT_EQ(realName().sendCodeButton->title(), "Send Code");
    EXPECT_FALSE(realName().sendCodeButton->isEnabled());
    EXPECT_FALSE(realName().verify->isEnabled());
    post("kNoti_NeedRealNameAuthentication", {});
    EXPECT_EQ(tab(), "verify_phone");
    EXPECT_EQ(login().window()->firstResponder(), realName().phoneNumber);
}

// Only a number that Send Code will really send enables it: twelve digits
// beginning "11" pass the pattern but are not sent, so they enable nothing.
TEST_F(RealNameVerificationTest, OnlyElevenDigitMobileNumbersEnableTheButtons)
{
    struct Case {
        const char* number;
        bool valid;
    };
    // Blanks around a valid number are ignored. The others fail by first digit, by length (ten or
    // twelve digits) or by a letter.
    const Case cases[] = {
        { "13800138000", true },   { " 13800138000 ", true }, { "23800138000", false },
        { "1380013800", false },   { "118001380001", false }, { "1380013800a", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        typeNumber(c.number);
        EXPECT_EQ(realName().sendCodeButton->isEnabled(), c.valid);
        // A good code enables Verify only next to a valid number, so the expected value is again
        // c.valid.
        typeCode("123456");
        EXPECT_EQ(realName().verify->isEnabled(), c.valid);
        // A code of five digits, of seven, or with a letter keeps Verify disabled whatever the
        // number is.
        for (const char* code : { "12345", "1234567", "12345a" }) {
            typeCode(code);
            EXPECT_FALSE(realName().verify->isEnabled()) << code;
        }
    }
    post("kNoti_NeedRealNameAuthentication", {});
    typeNumber("118001380001");
    clickView(realName().sendCodeButton);
    // The count covers the whole test, so it also shows that typing alone sends nothing.
    EXPECT_EQ(calls().count(&ITNPTRealNameAuthHelper::RegisterPhoneNum), 0u);
}

TEST_F(RealNameVerificationTest, SendCodeWaitsUnderTheOverlayAndARefusalSaysSo)
{
    post("kNoti_NeedRealNameAuthentication", {});
    typeNumber(" 13800138000 ");
    clickView(realName().sendCodeButton);
    EXPECT_TRUE(overlayShown());
    EXPECT_TRUE(realName().indicator->isAnimating());
    EXPECT_EQ(realName().label->stringValue(), "Please wait...");
    // The number goes out without its blanks, and the country code 86 is passed as a separate
    // argument.
    EXPECT_EQ(std::get<0>(calls().last(&ITNPTRealNameAuthHelper::RegisterPhoneNum).arguments), QorText("13800138000"));
    EXPECT_EQ(std::get<1>(calls().last(&ITNPTRealNameAuthHelper::RegisterPhoneNum).arguments), QorText("86"));
    EXPECT_EQ(errorLine(), "(hidden)");
    post("kNoti_RealNameAuthentication_RegPhoneFailed", { { "param", 1101 } });
    EXPECT_FALSE(overlayShown());

    // With the helper gone no request can be made, so the failure must show at once, without a
    // notification to trigger it and without the overlay staying up. The number from before is
    // still in the field.
    ptApp().setHelperAvailable(sim::PTAppHelper::RealNameAuthHelper, false);
    clickView(realName().sendCodeButton);
    EXPECT_FALSE(overlayShown());
    EXPECT_FALSE(realName().indicator->isAnimating());
    EXPECT_EQ(errorLine(), "Send SMS failure");
}

TEST_F(RealNameVerificationTest, TheResendCountdownRunsSixtySecondsAndRestartsOnANewCode)
{
    sendCodeFor("13800138000");
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(tab(), "verify_phone");
    EXPECT_EQ(login().window()->firstResponder(), realName().authCode);
    // The count starts at 60 with the report, and the first second brings it to 59.
    EXPECT_EQ(login().retryCount(), 60);
    advance(1);
    EXPECT_EQ(realName().sendCodeButton->title(), "Resend in 59s");
    EXPECT_FALSE(realName().sendCodeButton->isEnabled());
    // The number is locked during the countdown, so it cannot be edited while a resend is pending.
    EXPECT_FALSE(realName().phoneNumber->isEditable());
    typeNumber("13800138001");
    EXPECT_FALSE(realName().sendCodeButton->isEnabled()) << "a valid number waits for the countdown";

    // Eleven seconds have passed here, leaving 49. The new report restarts at 60, so one second
    // later the title says 59; a count that carried on would say 48.
    advance(10);
    post("kNoti_NeedRealNameAuthentication_VerifySMS", {});
    advance(1);
    EXPECT_EQ(realName().sendCodeButton->title(), "Resend in 59s") << "a second report starts again at 60";
    // One second plus 58 leaves 1, and the next second is the sixtieth, which ends the countdown
    // and unlocks the button and the number.
    advance(58);
    EXPECT_EQ(realName().sendCodeButton->title(), "Resend in 1s");
    advance(1);
    EXPECT_EQ(realName().sendCodeButton->title(), "Resend");
    EXPECT_TRUE(realName().sendCodeButton->isEnabled());
    EXPECT_TRUE(realName().phoneNumber->isEditable());
    EXPECT_FALSE(login().isRealNameTimerRunning());
    // More time after the end must not change the title, which would happen if the timer still
    // ran.
    advance(5);
    EXPECT_EQ(realName().sendCodeButton->title(), "Resend");
}

// Each failure names its cause; a code the client does not know shows the
// failure of the request, never a stale or empty line.
TEST_F(RealNameVerificationTest, FailuresShowTheirTexts)
{
    struct Case {
        const char* notification;
        int code;
        const char* text;
    };
    // Code 777 appears under both notifications because the fallback text depends on which request
    // failed: sending the code or binding the number.
    const Case cases[] = {
        { "kNoti_RealNameAuthentication_VerifySMSFailed", 1103, "Your verification code is incorrect. Please try again." },
        { "kNoti_RealNameAuthentication_VerifySMSFailed", 1102, "Your verification code is incorrect. Please try again." },
        { "kNoti_RealNameAuthentication_RegPhoneFailed", 300, "The phone number is not in the correct format. Please try again." },
        { "kNoti_RealNameAuthentication_RegPhoneFailed", 20006,
          "You have exceeded the maximum times of sending verification code today." },
        { "kNoti_RealNameAuthentication_RegPhoneFailed", 777, "Send SMS failure" },
        { "kNoti_RealNameAuthentication_VerifySMSFailed", 777, "Bind phone number failed" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        post("kNoti_NeedRealNameAuthentication", {});
        typeNumber("13800138000");
        clickView(realName().sendCodeButton);
        // Leaves the tab on purpose, so that the check below proves that a failure brings the user
        // back to it.
        login().switchToLoginTab();
        post(c.notification, { { "param", c.code } });
        EXPECT_FALSE(overlayShown());
        EXPECT_EQ(tab(), "verify_phone");
        EXPECT_EQ(errorLine(), c.text);
    }
    // The expected text is left over from the last case in the table, so adding a case at the end
    // changes it.
    post("kNoti_RealNameAuthentication_RegPhoneFailed", {});
    EXPECT_EQ(errorLine(), "Bind phone number failed") << "a report without a code is ignored";
}

TEST_F(RealNameVerificationTest, VerifySendsTheCodeAndWaitsOnTheLoadingTab)
{
    sendCodeFor("13800138000");
    typeCode(" 123456 ");
    clickView(realName().verify);
    const auto verified = calls().last(&ITNPTRealNameAuthHelper::VerifyPhoneNum).arguments;
    EXPECT_EQ(std::get<0>(verified), QorText("13800138000"));
    EXPECT_EQ(std::get<2>(verified), QorText("123456"));
    // The loading tab is selected from the main queue, so it appears only after this.
    advance(0);
    EXPECT_EQ(tab(), "loading");

    login().switchToVerifyTab();
    // The call itself now answers 3, a refusal, so the error must show at once with no failure
    // notification posted.
    ptApp().realNameAuthHelper().setAnswer(&ITNPTRealNameAuthHelper::VerifyPhoneNum, int32_t { 3 });
    clickView(realName().verify);
    EXPECT_EQ(errorLine(), "Bind phone number failed");
    EXPECT_EQ(tab(), "verify_phone");
}

// Success and Back both return to idle with empty fields; the countdown stops.
TEST_F(RealNameVerificationTest, SuccessAndBackEndTheCountdownAndEmptyTheFields)
{
    sendCodeFor("13800138000");
    typeCode("123456");
    // Leaves 57 seconds on the countdown, so success arrives while it is still running.
    advance(3);
    post("kNoti_NeedRealNameAuthentication_Success", {});
    EXPECT_EQ(tab(), "verify_phone") << "the sign-in events decide what follows";
    EXPECT_FALSE(login().isRealNameTimerRunning());
    EXPECT_EQ(login().retryCount(), 0);
    EXPECT_EQ(realName().sendCodeButton->title(), "Send Code");
    EXPECT_TRUE(realName().phoneNumber->isEditable());
    EXPECT_EQ(realName().phoneNumber->stringValue(), "");
    EXPECT_EQ(realName().authCode->stringValue(), "");
    EXPECT_FALSE(realName().verify->isEnabled());
    // Longer than the 57 seconds that were left, so a timer still running would have changed the
    // title by now.
    advance(60);
    EXPECT_EQ(realName().sendCodeButton->title(), "Send Code");

    struct Case {
        const char* savedName;
        const char* typedName;
        const char* tab;
        const char* nameAfter;
    };
    // With no name saved or typed, Back goes to the pre-login page. Either name leads to the form:
    // a typed one is kept, and a saved one fills the empty field.
    const Case cases[] = {
        { "", "", "prelogin", "" },
        { "", "typed@example.com", "login", "typed@example.com" },
        { "saved@example.com", "", "login", "saved@example.com" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        ptApp().setSavedVelaUser(QorText(), QorText(c.savedName));
        outlets().loginUserNameField->setStringValue(c.typedName);
        // The password is the same in each case, so only the names can account for the different
        // tabs.
        outlets().loginPasswordField->setStringValue("secret");
        // Recorded calls add up over the loop, so the count is taken before each round and must
        // grow by exactly one.
        const size_t cancels = calls().count(&ITNPTAppAccountAPI::CancelRealNameAuthentication);
        sendCodeFor("13800138000");
        clickView(realName().verifybackButton);
        EXPECT_EQ(calls().count(&ITNPTAppAccountAPI::CancelRealNameAuthentication), cancels + 1);
        EXPECT_FALSE(login().isRealNameTimerRunning());
        EXPECT_EQ(realName().phoneNumber->stringValue(), "");
        // Back must also drop the button's entered state, which the click would otherwise leave
        // set.
        EXPECT_FALSE(realName().verifybackButton->entered());
        EXPECT_EQ(tab(), c.tab);
        EXPECT_EQ(outlets().loginUserNameField->stringValue(), c.nameAfter);
    }
}

} // namespace
} // namespace signin::test
