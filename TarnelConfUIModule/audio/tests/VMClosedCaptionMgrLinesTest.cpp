/*
 * Follows caption text from its arrival at the caption manager to the viewer's latest line, the
 * viewer's history and the typing window. Finished lines reach all three, while live text replaces
 * the latest line alone. What else a line sets off, such as a tip, an opened window or a new
 * typist, depends on whether it is the first one, on the user's role and on whether a caption
 * service is set. The remaining tests cover loading stored history and sending.
 */
#include "CaptionMeetingTestSupport.h"

#include "VCommonUI/VMChatTextView.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/captions/VMCCRecvViews.h"
#include "ui/TextStorage.h"

namespace confui::test {
namespace {

const std::string kLinesSeparator = "\xE2\x80\xA9";

class CaptionLinesTest : public CaptionMeetingTest {
protected:
    // These readers give an empty string when the text view does not exist yet, so a test can
    // compare with "" whether the window was never built or is just empty.
    std::string viewerHistory() const { return viewer().textView() ? viewer().textView()->string() : std::string(); }
    std::string latestLine() const { return viewer().singleLineTextView() ? viewer().singleLineTextView()->string() : std::string(); }
    std::string typingHistory() const { return typing().textView() ? typing().textView()->string() : std::string(); }
    bool availableTipShows()
    {
        return meetingWindowShowsText(VPBundleHelper::localizedString("Closed Caption is available"));
    }
};

// The meeting the conference has not made ready yet.
class CaptionLinesBeforeReadyTest : public CaptionLinesTest {
protected:
    // Keeps the shared set-up from making the conference ready, which leaves the manager in the
    // state where incoming text is dropped.
    bool readyAtStart() const override { return false; }
};

TEST_F(CaptionLinesBeforeReadyTest, LinesBeforeTheMeetingIsReadyAreDropped)
{
    ASSERT_FALSE(ui->isConfReady());
    receiveLine("early");
    captions()->ccRealtimeMessageReceived("early live");
    EXPECT_FALSE(captions()->isNeedShowCCButton());
    EXPECT_EQ(viewerHistory(), "");
    EXPECT_EQ(latestLine(), "");
    EXPECT_EQ(typingHistory(), "");
}

TEST_F(CaptionLinesTest, ALineReachesBothWindowsTrimmedWithOneParagraphSeparator)
{
    // Spaces and the separator already at the end are stripped before one separator is added, so
    // this line is stored as "hello" and a single separator instead of two.
    receiveLine("  hello\xE2\x80\xA9 ");
    receiveLine("two\nlines");
    EXPECT_TRUE(captions()->isNeedShowCCButton()) << "the first processed line keeps the button";
    EXPECT_EQ(viewerHistory(), "hello" + kLinesSeparator + "two\nlines" + kLinesSeparator) << "the viewer keeps line feeds";
    EXPECT_EQ(latestLine(), "two\nlines" + kLinesSeparator);
    EXPECT_EQ(typingHistory(), "hello" + kLinesSeparator + "twolines" + kLinesSeparator) << "the typing window drops them";
}

TEST_F(CaptionLinesTest, TheFirstLineTellsCaptionsAreAvailableWhileTheViewerIsOff)
{
    // While a share is being sent the tips appear on the sharing toolbar, where the helper can
    // read their exact text.
    sendShare();
    const std::string available = "Closed Caption is available";
    receiveLine("one");
    EXPECT_EQ(sharingToolbarTip(), available) << "the line of count 1";
    // The tip is removed after each check; otherwise the old one would still be found and hide
    // whether the next text raised its own.
    hideSharingToolbarTip();
    receiveLine("two");
    EXPECT_EQ(sharingToolbarTip(), "<no tip>") << "not the second line";
    // Finished lines bring the tip just once, whereas live text brings it again with each update
    // as long as the viewer is off.
    for (const char* text : { "thr", "three" }) {
        captions()->ccRealtimeMessageReceived(text);
        EXPECT_EQ(sharingToolbarTip(), available) << "every live text: " << text;
        hideSharingToolbarTip();
    }
    captions()->setIsCCRecvTurnOn(true);
    captions()->ccRealtimeMessageReceived("four");
    EXPECT_EQ(sharingToolbarTip(), "<no tip>") << "the viewer is on";
}

TEST_F(CaptionLinesTest, TheAvailableTipShowsOnTheMeetingToolbar)
{
    receiveLine("one");
    EXPECT_TRUE(availableTipShows());
}

TEST_F(CaptionLinesTest, AlineOpensTheViewerOnlyOnceItIsTurnedOn)
{
    setCaptionButtonAllowed(true);
    receiveLine("one");
    EXPECT_FALSE(captions()->isCCRecvWndVisible()) << "the first line only brings the button and the tip";
    // Opening also turns the viewer on, and closing hides the window without turning it off. That
    // is why the next line brings it back.
    captions()->openCCWindow();
    EXPECT_TRUE(captions()->isCCRecvWndVisible());
    captions()->closeCCWindow();
    receiveLine("two");
    EXPECT_TRUE(captions()->isCCRecvWndVisible()) << "turned on: every line reopens it";
}

TEST_F(CaptionLinesTest, WithoutAServiceTheTypistIgnoresLinesAndLiveText)
{
    // The typist is the source of the text when no service is set, so a line coming back brings no
    // button, no tip and no second copy in the typing window.
    setTypist(kMyId, true);
    sendShare();
    receiveLine("mine");
    captions()->ccRealtimeMessageReceived("live");
    EXPECT_FALSE(captions()->isNeedShowCCButton());
    EXPECT_EQ(sharingToolbarTip(), "<no tip>");
    EXPECT_EQ(typingHistory(), "");
}

TEST_F(CaptionLinesTest, WithAServiceItsFirstLineMakesAHostWithoutTypistTheTypist)
{
    setService("https://captions.example/post");
    // The role has to be in place before the first line, since that line alone triggers the
    // assignment; 33 is the command that assigns a typist.
    setHost(kMyId, true);
    receiveLine("from the service");
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleUserCmd).arguments, std::tuple(33, kMyId));
    EXPECT_TRUE(captions()->getCCWindowVisible());
    EXPECT_EQ(typingHistory(), "from the service" + kLinesSeparator);
    receiveLine("second");
    EXPECT_EQ(userCommands().size(), 1u) << "only the line of count 1";
}

TEST_F(CaptionLinesTest, WithAServiceANonHostIsNotMadeTypist)
{
    setService("https://captions.example/post");
    receiveLine("from the service");
    // Compared with the test above just the host role is missing: no command is sent, but the line
    // still brings the caption button.
    EXPECT_TRUE(userCommands().empty());
    EXPECT_TRUE(captions()->isNeedShowCCButton());
}

TEST_F(CaptionLinesTest, LiveTextReplacesOnlyTheLatestLine)
{
    receiveLine("done");
    // Live text is trimmed and closed with a separator like a finished line, yet it overwrites
    // "done" in the latest line and leaves the history as it was.
    captions()->ccRealtimeMessageReceived("  typing ");
    EXPECT_EQ(latestLine(), "typing" + kLinesSeparator);
    EXPECT_EQ(viewerHistory(), "done" + kLinesSeparator) << "live text is never history";
}

TEST_F(CaptionLinesTest, TheHistoryFillsBothWindowsSkippingEntriesThatFailOrAreEmpty)
{
    confApp().addCaptionLine("first");
    confApp().addCaptionLine(std::string());
    // An entry without a value stands for a read that fails, the one before it for a read that
    // yields nothing. Both are skipped without ending the load, so "last" still arrives.
    confApp().addCaptionLine(std::nullopt);
    confApp().addCaptionLine("last");
    captions()->loadHistoryMsg();
    EXPECT_TRUE(captions()->isNeedShowCCButton());
    EXPECT_EQ(viewerHistory(), "first" + kLinesSeparator + "last" + kLinesSeparator);
    EXPECT_EQ(typingHistory(), "first" + kLinesSeparator + "last" + kLinesSeparator);
}

TEST_F(CaptionLinesTest, AMeetingWithoutHistoryLeavesTheButtonAlone)
{
    captions()->loadHistoryMsg();
    EXPECT_FALSE(captions()->isNeedShowCCButton());
}

TEST_F(CaptionLinesTest, SendingAnswersWhatTheBusinessLayerSays)
{
    EXPECT_FALSE(captions()->onSendCCContent("")) << "nothing to send";
    // The business layer does not accept by default, so the same call gives false here and true
    // once acceptance is switched on.
    EXPECT_FALSE(captions()->onSendCCContent("refused"));
    setSendAccepted(true);
    EXPECT_TRUE(captions()->onSendCCContent("accepted"));
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::SendCCMessage).arg<0>().str(), "accepted");
}

} // namespace
} // namespace confui::test
