// The Email tab and the window's mail helper: the default mail application
// through the workspace, the two web mails through the business layer, the
// layout of the offered services and the meeting-number texts.
#include "InviteWindowTestSupport.h"
#include "business/ITNPTAppUICommandLogAPI.h"
#include "mainwindow/invite/VPHangoutScriptObject.h"
#include "sim/SimConfApp.h"
#include "sim/SimConfContext.h"

namespace invitewindow::test {
namespace {

// Needs no set-up of its own: a test that wants a meeting calls inMeeting(), and without that call
// there is none. The requests sent to the workspace are collected in opened.
class VPHangoutWindow2ControllerMailTest : public InviteWindowTest { };

TEST_F(VPHangoutWindow2ControllerMailTest, DefaultEmailOpensAMailRequestWithEncodedTextsAndCloses)
{
    inMeeting("m-1", 123456789);
    // The three texts are the body, the title and the URL, in that order. The body contains an
    // ampersand, an equals sign and a hash, which would cut the mail request short or split it if
    // they were not percent-encoded.
    ptApp().setInvitationTexts("m-1", { "Join: https://vela.example/j/1?pwd=a&b=c #1", "Weekly sync/plan", "url" });
    show();
    clickView(outlets().sendDefaultMailButton);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "mailto:?subject=Weekly%20sync%2Fplan&body=Join%3A%20https%3A%2F%2Fvela.example%2Fj%2F1%3Fpwd%3Da%26b%3Dc%20%231");
    EXPECT_FALSE(invite().window()->isVisible());
}

TEST_F(VPHangoutWindow2ControllerMailTest, WithoutABusinessTitleTheSubjectIsTheFixedOne)
{
    inMeeting("m-1", 123456789);
    // The empty title is what brings in the fixed subject; the body is still taken from the
    // invitation texts.
    ptApp().setInvitationTexts("m-1", { "body", "", "url" });
    show();
    invite().clickDefaultMailButton();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "mailto:?subject=Please%20join%20Vela%20meeting%20in%20progress&body=body");
}

TEST_F(VPHangoutWindow2ControllerMailTest, WithoutAMeetingDefaultEmailDoesNothing)
{
    // The window is shown without a meeting, so there is no invitation to send, and the click must
    // neither open a request nor close the window.
    show();
    invite().clickDefaultMailButton();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(invite().window()->isVisible()) << "the window stays open";
}

TEST_F(VPHangoutWindow2ControllerMailTest, WebMailGoesToTheBusinessLayerWithItsActionThenTheWindowCloses)
{
    struct Case {
        // A pointer to member lets the table name a button without holding it; the button is
        // looked up in the current outlets on each pass.
        std::shared_ptr<VMButton> HangoutWindowOutlets::*button;
        int action;
    };
    inMeeting("m-1", 123456789);
    for (const Case& c : { Case { &HangoutWindowOutlets::sendGmailButton, 1 },
                           Case { &HangoutWindowOutlets::sendYahooMailButton, 2 } }) {
        // Sending closes the window, so each pass has to show it again.
        show();
        clickView(outlets().*c.button);
        EXPECT_EQ(calls().last(&ITNPTAppPrimaryAPI::NavigateVendorURL).arguments, std::tuple(QorString("m-1"), c.action));
        EXPECT_FALSE(invite().window()->isVisible());
    }
    // Web mail leaves the workspace alone; a request recorded here would mean that the default
    // mail path had run too.
    EXPECT_TRUE(opened.empty());
}

TEST_F(VPHangoutWindow2ControllerMailTest, TheChoiceGroupLogsAndSendsByItsSelectedCell)
{
    inMeeting("m-1", 123456789);
    ptApp().setInvitationTexts("m-1", { "body", "title", "url" });
    show();
    // Row 3 leads to the web mail with action 1, the same as the Gmail button, and row 0 to the
    // default mail application. Both go through sendEmail(), which reads the selection when it is
    // called.
    outlets().radioGroup->selectCellAtRow(3, 0);
    invite().sendEmail();
    EXPECT_EQ(calls().last(&ITNPTAppUICommandLogAPI::StartGroupVideo).arguments, std::tuple(10, 0u, 0u));
    EXPECT_EQ(calls().last(&ITNPTAppPrimaryAPI::NavigateVendorURL).arg<1>(), 1);
    show();
    outlets().radioGroup->selectCellAtRow(0, 0);
    invite().sendEmail();
    EXPECT_EQ(opened, (std::vector<std::string> { "mailto:?subject=title&body=body" }));
    EXPECT_FALSE(invite().window()->isVisible());
}

TEST_F(VPHangoutWindow2ControllerMailTest, DefaultEmailOnlyShowsOneCentredButtonElseThree178Apart)
{
    show();
    const auto& o = outlets();
    const double rowWidth = o.inviteByEmailTitleInfo->superview()->bounds().size.width;
    // Three buttons 88 wide, placed 178 apart, span 2 * 178 + 88 = 444, and that span is centred.
    // In a row 600 wide they would start at 78, 256 and 434.
    EXPECT_EQ(o.sendDefaultMailButton->frame(), ui::Rect((rowWidth - 444) / 2, 116, 88, 88));
    EXPECT_EQ(o.sendGmailButton->frame().origin.x - o.sendDefaultMailButton->frame().origin.x, 178);
    EXPECT_EQ(o.sendYahooMailButton->frame().origin.x - o.sendGmailButton->frame().origin.x, 178);
    EXPECT_EQ(o.inviteByEmailGmail->frame().origin.y, 96);

    // The setting is changed while the window is open, and the layout follows at the next
    // showHangoutWindow(). The one remaining button is then centred by its own width of 88.
    confApp().confContext().setInviteUserByDefaultEmailOnly(true);
    invite().showHangoutWindow();
    EXPECT_TRUE(o.sendGmailButton->isHidden());
    EXPECT_TRUE(o.inviteByEmailYahooMail->isHidden());
    EXPECT_EQ(o.sendDefaultMailButton->frame(), ui::Rect((rowWidth - 88) / 2, 116, 88, 88));
    const ui::Rect label = o.inviteByEmailDefaultEmail->frame();
    // The label may differ in width from its button, so their centres are compared and not their
    // left edges.
    EXPECT_DOUBLE_EQ(label.midX(), o.sendDefaultMailButton->frame().midX());
}

// Text that is not nine digits long, whether too long, empty or absent, gives the placeholder
// 888-888-888 and not an error or a partial grouping.
TEST_F(VPHangoutWindow2ControllerMailTest, MeetingNumbersAreGroupedOnlyWhenTheyHaveNineDigits)
{
    struct Case {
        std::optional<std::string> text;
        const char* grouped;
    };
    const Case cases[] = {
        { "123456789", "123-456-789" }, { "1234567890", "888-888-888" }, { "", "888-888-888" }, { std::nullopt, "888-888-888" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(VPHangoutScriptObject::formatMeetingNumberFromString(c.text), c.grouped) << c.text.value_or("nil");
    // Mended: the full value is grouped, not its lower 32 bits (4418424085 would read 123-456-789).
    EXPECT_EQ(VPHangoutScriptObject::formatMeetingNumberFromNumber(4418424085), "888-888-888");
    EXPECT_EQ(VPHangoutScriptObject::formatMeetingNumberFromNumber(123456789), "123-456-789");
    EXPECT_EQ(VPHangoutScriptObject::generateCopyStringWithDomain("vela.example", "123-456-789"),
              "1. Go to vela.example\r\n2. Enter ID: 123-456-789");
}

TEST_F(VPHangoutWindow2ControllerMailTest, AMailFromANumberCarriesItsInvitationURLAndOnlyTwoNamesAreScriptable)
{
    ptApp().setAnswer(&ITNPTAppMeetingAPI::GetMeetingInvitationURL, QorString("https://vela.example/j/42"));
    // The simulated layer gives the same URL whatever the number, so the check of the recorded
    // argument is what proves that 42 was passed on.
    VPHangoutScriptObject::create()->sendEmail(42, std::nullopt);
    EXPECT_EQ(calls().last(&ITNPTAppMeetingAPI::GetMeetingInvitationURL).arg<0>(), 42);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "mailto:?subject=Please%20join%20Vela%20meeting%20in%20progress"
                         "&body=Please%20join%20my%20meeting.%0D%0Ahttps%3A%2F%2Fvela.example%2Fj%2F42");
    EXPECT_EQ(VPHangoutScriptObject::webScriptNameForSelector("sendEmail"), "sendEmail");
    // A selector that is not offered to scripts has an empty script name, and the exclusion check
    // answers true for such a selector.
    EXPECT_EQ(VPHangoutScriptObject::webScriptNameForSelector("cleanUp"), "");
    EXPECT_FALSE(VPHangoutScriptObject::isSelectorExcludedFromWebScript("copyMeetingNumber"));
    EXPECT_TRUE(VPHangoutScriptObject::isSelectorExcludedFromWebScript("formatMeetingNumberFromString"));
}

} // namespace
} // namespace invitewindow::test
