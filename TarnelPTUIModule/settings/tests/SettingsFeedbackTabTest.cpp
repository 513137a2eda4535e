// The Settings window's feedback pane: sending a typed text, waiting for the
// outcome, showing it for 10 seconds, and the support link.
#include <gtest/gtest.h>

#include <string>

#include "VCommonUI/VMSpeecher.h"
#include "business/AccountRecords.h"
#include "business/ITNPTAppAPI.h"
#include "settings/feedback/SettingsFeedbackTab.h"
#include "settings/tests/SettingWindowTestSupport.h"
#include "sim/SimPTApp.h"
#include "ui/TextStorage.h"

namespace ptui::test {
namespace {

using QorString = Qor::CStringT<char>;

// Compared in full with both the shown and the spoken text, so the line breaks must match too.
constexpr const char* kFeedbackTabThanks =
    "Thanks for your feedback!\r\n\r\nYour feedback is very important to us, and we're working hard to improve our "
    "service.";
constexpr const char* kFeedbackTabFailed = "Failed to send your feedback. Please try again later.";

// Opens the window at the feedback pane, sends a text through its button and plays the service's
// answer on demand. Between typeAndSend() and answer() a test can look at the waiting state.
class SettingsFeedbackTabTest : public SettingWindowTest {
protected:
    // The spoken strings are kept in a static list that outlives a test, so what earlier tests
    // spoke is cleared first.
    void SetUp() override
    {
        SettingWindowTest::SetUp();
        VMSpeecher::clearSpokenStrings();
    }
    SettingsFeedbackTab& tab() { return *settings().feedbackTab(); }
    void openFeedback() { open(3); }
    // Replaces whatever the field held, then clicks the real button, so the pane's own checks on
    // the text run as well.
    void typeAndSend(const std::string& text)
    {
        tab().feedbackField()->setString(text);
        clickView(tab().sendButton());
    }
    // The service's answer arrives a moment later and is posted on the queue.
    void answer()
    {
        // The order matters: the delay has to pass before the report is posted, and only then does
        // runPending() find something to deliver.
        advance(sim::SimPTApp::kReportDelay);
        runLoop().runPending();
    }
};

TEST_F(SettingsFeedbackTabTest, AnEmptyTextSendsNothing)
{
    openFeedback();
    EXPECT_EQ(settings().getSelectedSettingViewIdentifier(), "feedback");
    // Taken after the pane is open, so commands logged while opening do not count against the
    // empty send.
    const size_t logged = calls().count(&ITNPTAppUICommandLogAPI::SettingDlg);
    typeAndSend("");
    EXPECT_EQ(calls().count(&ITNPTAppPrimaryAPI::SendFeedback), 0u);
    EXPECT_EQ(calls().count(&ITNPTAppUICommandLogAPI::SettingDlg), logged);
    EXPECT_EQ(tab().sendButton()->title(), "Send Feedback");
    EXPECT_TRUE(tab().feedbackField()->isEditable());
}

TEST_F(SettingsFeedbackTabTest, SendingWaitsReadOnlyAndAFailureKeepsTheText)
{
    // Any result has to be set before the send; 3 makes the service report a failure.
    ptApp().setFeedbackResult(3);
    openFeedback();
    typeAndSend("More colours");
    // The answer has not arrived yet, so the button and the field are locked against a second send
    // or an edit.
    EXPECT_EQ(tab().sendButton()->title(), "Sending...");
    EXPECT_FALSE(tab().sendButton()->isEnabled());
    EXPECT_FALSE(tab().feedbackField()->isEditable());
    EXPECT_EQ(calls().last(&ITNPTAppPrimaryAPI::SendFeedback).arguments,
              std::tuple(QorString("More colours"), false, FeedbackFields()));
    EXPECT_EQ(calls().last(&ITNPTAppUICommandLogAPI::SettingDlg).arguments, std::tuple(25, QorString("More colours")));

    answer();
    // The outcome takes the place of the input container, while the controls inside it are already
    // reset for the next try.
    EXPECT_EQ(tab().resultField()->stringValue(), kFeedbackTabFailed);
    EXPECT_FALSE(tab().resultField()->isHidden());
    EXPECT_TRUE(tab().feedbackInputContainer()->isHidden());
    EXPECT_EQ(tab().feedbackField()->string(), "More colours") << "kept for another try";
    EXPECT_EQ(tab().sendButton()->title(), "Send Feedback");
    EXPECT_TRUE(tab().sendButton()->isEnabled());
    EXPECT_TRUE(tab().feedbackField()->isEditable());
}

// Success differs from failure in two ways checked here: the text is cleared and the result is
// spoken.
TEST_F(SettingsFeedbackTabTest, ASentFeedbackShowsAndSpeaksTheThanksForTenSeconds)
{
    openFeedback();
    typeAndSend("Lovely");
    answer();
    EXPECT_EQ(tab().resultField()->stringValue(), kFeedbackTabThanks);
    EXPECT_EQ(VMSpeecher::spokenStrings(), std::vector<std::string> { kFeedbackTabThanks });
    EXPECT_EQ(tab().feedbackField()->string(), "");
    // The two steps bracket the 10 seconds: at 9.9 the result still shows, at 10.1 the input is
    // back.
    advance(9.9);
    EXPECT_FALSE(tab().resultField()->isHidden());
    advance(0.2);
    EXPECT_TRUE(tab().resultField()->isHidden());
    EXPECT_FALSE(tab().feedbackInputContainer()->isHidden());
}

TEST_F(SettingsFeedbackTabTest, TabInTheTextMovesTheKeyboardOn)
{
    openFeedback();
    window()->makeFirstResponder(tab().feedbackField());
    // Key code 48 is the Tab key on macOS. A plain text view would insert the character, so the
    // pane has to turn it into a change of focus.
    sendKey(window(), 48, "\t");
    EXPECT_NE(window()->firstResponder(), tab().feedbackField());
    EXPECT_EQ(tab().feedbackField()->string(), "") << "no tab typed";
    EXPECT_FALSE(tab().feedbackField()->accessibilityDescription().empty());
}

TEST_F(SettingsFeedbackTabTest, TheSupportTextLinksToTheSupportPageAndSaysSo)
{
    // Set before the pane opens, because the link is built from this answer during opening.
    ptApp().setAnswer(&ITNPTAppPrimaryAPI::GetURLByType, QorString("https://support.example.com"));
    openFeedback();
    EXPECT_EQ(tab().supportField()->stringValue(), "For technical support, please visit ");
    EXPECT_FALSE(tab().supportLinkTextField()->isHidden());
    // The link is a separate field that starts exactly where the sentence ends, so the two read as
    // one line.
    EXPECT_EQ(tab().supportLinkTextField()->frame().origin.x, tab().supportField()->frame().maxX());
    EXPECT_EQ(calls().last(&ITNPTAppPrimaryAPI::GetURLByType).arg<0>(), 0);
    const ui::AttributedString link = tab().supportLinkTextField()->attributedStringValue();
    // Stops the test on an empty link, since attributesAtIndex(0) needs a first character.
    ASSERT_GT(link.length(), 0u);
    EXPECT_EQ(link.attributesAtIndex(0).link, "https://support.example.com");
    EXPECT_TRUE(log().contains("supportUrlString:https://support.example.com"));
    EXPECT_EQ(tab().supportLinkTextField()->accessibilityDescription(),
              "Support., opens in your default browser, link");
    const ui::Rect button = tab().sendButton()->frame();
    EXPECT_EQ(button.maxX(), 650) << "the send button keeps its right edge";
}

} // namespace
} // namespace ptui::test
