/*
 * Checks the window in which the assigned typist writes captions. Each edit by the user sends the
 * whole input as live text, and Return sends the trimmed line as a finished caption, empties the
 * input and may add the line to the history. The tests act on the real text views and read the
 * outcome from the simulated conference API's call log, the history and the notice label. Every
 * test starts with this user as the typist, and some take that role away to see editing refused.
 */
#include "CaptionMeetingTestSupport.h"

#include "VCommonUI/VMChatTextView.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/captions/VPCloseCaptionView.h"
#include "chat/VPChatInMeetingTextView.h"
#include "ui/Button.h"
#include "ui/Event.h"
#include "ui/Font.h"
#include "ui/Pasteboard.h"
#include "ui/TextStorage.h"

namespace confui::test {
namespace {

// The paragraph separator in UTF-8. The history ends each caption with it, while live text leaves
// it out.
const std::string kTypingSeparator = "\xE2\x80\xA9";
const std::string kTypingSmile = "\xF0\x9F\x98\x80"; // two UTF-16 units

class CaptionTypingTest : public CaptionMeetingTest {
protected:
    void SetUp() override
    {
        CaptionMeetingTest::SetUp();
        setTypist(kMyId, true);
        // Called for its effect alone: the tests reach straight for the window's views, so the
        // window has to exist first.
        typing().window();
    }
    VPChatInMeetingTextView& input() { return *typing().inputTextView(); }
    // Counts the units of the text storage, not the bytes of a std::string: the smile is four
    // bytes but adds 2 here.
    uint64_t inputLength() { return input().textStorage()->length(); }
    // The text takes the way of a real paste, over the general pasteboard, so whatever was on it
    // is lost.
    void paste(const std::string& text)
    {
        ui::Pasteboard::generalPasteboard()->clearContents();
        ui::Pasteboard::generalPasteboard()->setString(text);
        input().paste();
    }
    // Sends the command that the Return key stands for, without a key event.
    void pressReturn() { input().doCommandBySelector("insertNewline:"); }
    std::string history() { return typing().textView()->string(); }
    std::string lastLiveText() { return calls().last(&IQorConfMgrAPI::SendCCRealtimeText).arg<0>().str(); }
};

// The input box writes in the system font of 13 points, what is typed too.
TEST_F(CaptionTypingTest, TheInputWritesInTheSystemFontOf13)
{
    ASSERT_TRUE(input().font());
    EXPECT_TRUE(input().font()->isSystemFont());
    EXPECT_EQ(input().font()->pointSize(), 13);
    input().insertText("hello");
    // The attributes are read from the stored character, since typed text could carry another font
    // than the view reports.
    const ui::FontRef typed = input().textStorage()->attributesAtIndex(0).font;
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->pointSize(), 13);
}

TEST_F(CaptionTypingTest, PastesAreCutToTheInputsLimit)
{
    struct Case {
        const char* name;
        std::string before;
        base::Range selection;
        std::string pasted;
        std::string after;
    };
    const std::string full(180, 'a');
    // The limit is 180 units and a selection frees its own length. Replacing 10 of 180 leaves room
    // for 10 of the 15 pasted, giving 10 b and 170 a. After 178, "b" makes 179 and the smile would
    // need 181, so it is dropped whole; with the smile first the text is exactly 180 and the "b"
    // falls away.
    const Case cases[] = {
        { "300 into an empty input", "", { 0, 0 }, std::string(300, 'p'), std::string(180, 'p') },
        { "into a full input", full, { 180, 0 }, "more", full },
        { "15 over 10 selected of a full input", full, { 0, 10 }, std::string(15, 'b'), std::string(10, 'b') + std::string(170, 'a') },
        { "a cut that would split a character", std::string(178, 'a'), { 178, 0 }, "b" + kTypingSmile, std::string(178, 'a') + "b" },
        { "a whole character still fits", std::string(178, 'a'), { 178, 0 }, kTypingSmile + "b", std::string(178, 'a') + kTypingSmile },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        input().setString(c.before);
        // The selection follows the text because its range refers to it. A length of 0 is a plain
        // insertion point.
        input().setSelectedRange(c.selection);
        paste(c.pasted);
        EXPECT_EQ(input().string(), c.after);
        EXPECT_LE(inputLength(), VPCloseCaptionWindowController::kMaxInputLength);
    }
}

TEST_F(CaptionTypingTest, EveryEditSendsTheWholeInputAsLiveTextWithoutParagraphSeparators)
{
    input().insertText(" a");
    EXPECT_EQ(lastLiveText(), " a");
    input().insertText(kTypingSeparator + "b ");
    // The input holds " a", the separator and "b ", and what is sent is that whole text without
    // the separator, not just the piece added.
    EXPECT_EQ(lastLiveText(), " ab ") << "blanks are sent as typed";
    input().setString("programmatic");
    // The count stays at the two insertions: setting the string from code is not an edit by the
    // user and sends nothing.
    EXPECT_EQ(calls().calls(&IQorConfMgrAPI::SendCCRealtimeText).size(), 2u);
}

TEST_F(CaptionTypingTest, ReturnSendsTheTrimmedLineAndEmptiesTheInput)
{
    struct Case {
        const char* name;
        bool accepted;
        bool service;
        std::string history;
    };
    // Refused and accepted differ only in the history. With a captioning service an accepted line
    // is not added by the window either, so the history stays empty.
    const Case cases[] = {
        { "refused", false, false, "" },
        { "accepted", true, false, "hello" + kTypingSeparator },
        { "accepted with a captioning service", true, true, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one window, so the line left by the accepted case would otherwise show
        // up in the next.
        typing().textView()->setString({});
        setSendAccepted(c.accepted);
        setService(c.service ? "https://captions.example/post" : "");
        input().setString("  hello \n");
        pressReturn();
        // The line goes to the API in all three cases, the refused one included, without its
        // blanks and its line break.
        EXPECT_EQ(calls().last(&IQorConfMgrAPI::SendCCMessage).arg<0>().str(), "hello");
        EXPECT_EQ(history(), c.history);
        EXPECT_EQ(input().string(), "");
    }
}

// The history shows every caption sent while they fit: after two, both
// lines are inside the part of the history the scroll view shows.
TEST_F(CaptionTypingTest, TwoCaptionsShowAsTwoLinesInTheHistory)
{
    typing().window()->displayIfNeeded();
    for (const char* line : { "Welcome to the design review.", "First item: the new toolbar." }) {
        input().setString(line);
        pressReturn();
    }
    typing().window()->displayIfNeeded();
    auto& view = *typing().textView();
    const ui::Rect visible = view.visibleRect();
    auto layout = view.layoutManager();
    const ui::Point origin = view.textContainerOrigin();
    // The first caption has 29 characters and its separator follows at index 29. With one glyph
    // for each character, glyph 30 is the first of the second caption.
    for (uint64_t glyph : { uint64_t(0), uint64_t(30) }) {
        // The layout gives the rectangle in the text container's coordinates; the container's
        // origin moves it into those of the view, where the visible rectangle is.
        const ui::Rect line = ui::rectOffset(layout->lineFragmentRectForGlyphAtIndex(glyph), origin.x, origin.y);
        EXPECT_GE(line.minY(), visible.minY()) << "glyph " << glyph;
        EXPECT_LE(line.maxY(), visible.maxY()) << "glyph " << glyph;
    }
    EXPECT_EQ(visible.minY(), 0) << "nothing is scrolled away while the lines fit";
}

TEST_F(CaptionTypingTest, ALineOfBlanksIsNotSent)
{
    input().setString("   ");
    pressReturn();
    EXPECT_TRUE(calls().calls(&IQorConfMgrAPI::SendCCMessage).empty());
    // The input is emptied even though nothing was sent.
    EXPECT_EQ(input().string(), "");
}

TEST_F(CaptionTypingTest, TheBroadcastNoticeFollowsTheFirstLineOfEachAssignment)
{
    const std::string broadcasting = VPBundleHelper::localizedString("Closed Caption is being broadcasted to all participants.");
    setSendAccepted(true);
    typistChanged(kMyId);
    // Hides whatever notice the assignment itself may have put up, so that the one seen next comes
    // from the line being sent.
    typing().hideNotificationLabel();
    input().setString("one");
    pressReturn();
    EXPECT_EQ(typing().notification()->stringValue(), broadcasting);
    EXPECT_TRUE(typing().ccView()->isShowNotification());
    advance(10.1);
    EXPECT_FALSE(typing().ccView()->isShowNotification()) << "it hides after 10 s";
    input().setString("two");
    pressReturn();
    EXPECT_FALSE(typing().ccView()->isShowNotification()) << "only the first line";
    typistChanged(kMyId);
    typing().hideNotificationLabel();
    input().setString("three");
    pressReturn();
    EXPECT_TRUE(typing().ccView()->isShowNotification()) << "a new assignment re-arms it";
}

TEST_F(CaptionTypingTest, SomeoneWhoIsNotTheTypistCannotEdit)
{
    setTypist(kMyId, false);
    // Typing and pasting are both tried, since each has to be refused on its own.
    input().insertText("nope");
    paste("nope");
    EXPECT_EQ(input().string(), "");
    EXPECT_TRUE(calls().calls(&IQorConfMgrAPI::SendCCRealtimeText).empty());
}

TEST_F(CaptionTypingTest, TheInputAreaShowsOnlyForTheTypist)
{
    typing().updateUI();
    EXPECT_FALSE(typing().inputView()->isHidden());
    setTypist(kMyId, false);
    // The change of role is followed by updateUI(), which sets whether the input area shows.
    typing().updateUI();
    EXPECT_TRUE(typing().inputView()->isHidden());
}

TEST_F(CaptionTypingTest, TheServiceLinkCopiesTheAddressAndTheNoteLastsFiveSecondsAfterTheLastCopy)
{
    setService("https://captions.example/post");
    typing().updateUI();
    EXPECT_FALSE(typing().use3rdPartyCCServer()->isHidden());
    typing().use3rdPartyCCServer()->performClick();
    EXPECT_EQ(ui::Pasteboard::generalPasteboard()->stringForType(), "https://captions.example/post");
    EXPECT_TRUE(typing().use3rdPartyCCServer()->isHidden());
    EXPECT_EQ(typing().notification()->stringValue(), VPBundleHelper::localizedString("The URL has been copied to your clipboard"));
    advance(3);
    // The link is hidden while the note shows, so the second copy calls the handler directly. At
    // the next check the first copy is 7.9 seconds old and the second 4.9, which shows that the
    // later one counts.
    typing().onCopyUrl();
    advance(4.9);
    EXPECT_TRUE(typing().copyUrlDone());
    advance(0.2);
    EXPECT_FALSE(typing().copyUrlDone());
    EXPECT_FALSE(typing().use3rdPartyCCServer()->isHidden());
}

TEST_F(CaptionTypingTest, AKeyThatReachesTheWindowGoesIntoTheInput)
{
    auto window = typing().window();
    // The focus starts in the history, so the key can only reach the input if the window passes it
    // on and moves the focus there.
    window->makeFirstResponder(typing().textView());
    window->keyDown(*ui::Event::keyEvent(ui::EventType::KeyDown, 40, "k"));
    EXPECT_EQ(window->firstResponder(), typing().inputTextView());
    EXPECT_EQ(input().string(), "k");
    // The passed-on key counts as an edit by the user and is sent as live text like any other.
    EXPECT_EQ(lastLiveText(), "k");
}

} // namespace
} // namespace confui::test
