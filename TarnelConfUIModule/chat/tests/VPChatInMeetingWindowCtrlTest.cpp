// The chat window: its set-up when the meeting is ready, showing it, the
// split between messages and input, the message list with its headers,
// links and reminder, and sending what the user types.
#include "ChatMeetingTestSupport.h"

#include <algorithm>
#include <tuple>

#include "VCommonUI/VMBOLeftIconButton.h"
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMChatTextView.h"
#include "VCommonUI/VMCustomMenu.h"
#include "VCommonUI/VMNewMessageReceivedView.h"
#include "VCommonUI/VMUILibPopupDlg.h"
#include "base/RunLoop.h"
#include "base/Strings.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IVelaQAComponent.h"
#include "chat/VPChatInMeetingTextView.h"
#include "sim/SimQAComponent.h"
#include "ui/AttributedString.h"
#include "ui/Beep.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"
#include "ui/SystemInfo.h"
#include "ui/TabView.h"
#include "ui/TextField.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

using QorString = Qor::CStringT<char>;

// The controller exists once ready() has run, so window() and the helpers built on it must not be
// called before that. Flags that shape the set-up, such as the webinar flag, are set ahead of
// ready().
class VPChatInMeetingWindowCtrlTest : public ChatMeetingTest {
protected:
    VPChatInMeetingWindowCtrl& window() { return *controller; }
    std::string listed() { return window().textView()->string(); }
    // Counts headers by the object replacement character U+FFFC, written here as its three UTF-8
    // bytes, which stands in the list's text once per header. A text with two such characters
    // gives 2, and a list without headers gives 0.
    size_t headers()
    {
        const auto text = listed();
        size_t count = 0;
        // Going on from at + 1 lands inside the three bytes just found, where the whole sequence
        // cannot match again, so no header is counted twice.
        for (size_t at = text.find("\xEF\xBF\xBC"); at != std::string::npos; at = text.find("\xEF\xBF\xBC", at + 1))
            ++count;
        return count;
    }
    // The user types into the input as the keyboard does.
    void type(const std::string& text) { window().inputTextView()->insertText(text); }
    std::string input() { return window().inputTextView()->string(); }
    // Adds up the three send routes. A host's message to a webinar attendee uses two of them and
    // so adds 2, which is why tests compare this sum with zero or with an earlier reading.
    size_t sends() { return calls().count(&IQorConfMgrAPI::SendChat) + calls().count(&IQorConfMgrAPI::SendWebinarChatToAllPanelists) + calls().count(&IQorConfMgrAPI::SendWebinarChatToIndividual); }
};

TEST_F(VPChatInMeetingWindowCtrlTest, MessagesOfOneSenderShareAHeaderFor300SecondsAnd256Characters)
{
    ready();
    auto first = text(kAnn, "Ann", std::string(100, 'a'));
    auto second = text(kAnn, "Ann", std::string(100, 'b'));
    // 299 seconds is the last whole second inside the 300 second span, so time alone does not
    // split these two messages.
    second.sendTime += 299;
    auto third = text(kAnn, "Ann", std::string(57, 'c'));
    // The third message has the second one's time, which leaves the length as the reason for a new
    // header: 100 + 100 + 57 = 257, one more than 256.
    third.sendTime += 299;
    receive("g1", first);
    receive("g2", second);
    EXPECT_EQ(headers(), 1u) << "299 s apart and 200 characters: one header";
    receive("g3", third);
    EXPECT_EQ(headers(), 2u) << "257 characters start a new header";
    // The running length starts again with the message that opened the new header, so it is 57 and
    // not 257.
    EXPECT_EQ(window().totleLength(), 57);
}

TEST_F(VPChatInMeetingWindowCtrlTest, LineBreaksOfAMessageStayInsideItsParagraph)
{
    ready();
    // The text has a line feed in the middle and a blank with a line feed at its end. The inner
    // one must become a line separator, so that the message stays one paragraph, and the tail must
    // be trimmed before the paragraph separator is added.
    receive("lb", text(kAnn, "Ann", "  a\nb \n"));
    const auto list = listed();
    EXPECT_NE(list.find("a\u2028b\u2029"), std::string::npos);
    EXPECT_EQ(list.find('\n'), std::string::npos);
}

TEST_F(VPChatInMeetingWindowCtrlTest, WebAndMailAddressesBecomeLinksOtherSchemesStayText)
{
    struct Case {
        const char* what;
        // The system's minor version selects the way addresses are found: 12 takes the detector, 6
        // the manual scan.
        int minorVersion;
        std::string text;
        std::vector<std::string> links;
    };
    const Case cases[] = {
        { "detector: web, mail and an application's own scheme", 12,
          "go https://a.example or mailto:x@y.example, not corvanemeeting://exit nor ftp://f.example",
          { "https://a.example", "mailto:x@y.example" } },
        { "manual scan: https before http", 6, "https://a http://b", { "https://a", "http://b" } },
        { "manual scan: an address running to the end", 6, "see HTTP://Up.example/x", { "HTTP://Up.example/x" } },
    };
    ready();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The version has to be set before parseURLs() is called, since the choice between the two
        // ways depends on it.
        ui::SystemInfo::shared()->setOperatingSystemVersion({ 10, c.minorVersion, 0 });
        // The paragraph separator ends the line as it does in the message list. In the last row
        // the address runs right up to it, and the link must stop before it.
        ui::AttributedString line(c.text + "\u2029");
        window().parseURLs(line);
        std::vector<std::string> links;
        // A link is an attribute on a run of text, so an address has to lie in one run to appear
        // once in the result.
        for (const auto& run : line.runs())
            if (run.attributes.link)
                links.push_back(*run.attributes.link);
        EXPECT_EQ(links, c.links);
    }
}

TEST_F(VPChatInMeetingWindowCtrlTest, TheReminderCountsMessagesOutOfViewAndHidesNearTheEnd)
{
    ready();
    receive("r0", text(kAnn, "Ann", "first"));
    // With automatic scrolling off, the next messages stay below the visible part and are counted.
    // The first message came in earlier and is not, which gives 3 and not 4.
    window().textView()->setShouldAutoScroll(false);
    for (int i = 1; i <= 3; ++i)
        receive("r" + std::to_string(i), text(kBob, "Bob", "more " + std::to_string(i)));
    const auto& reminder = *window().newMessageRemindView();
    EXPECT_FALSE(reminder.isHidden());
    EXPECT_EQ(reminder.unreadMessage(), 3u);
    window().textView()->scrollToEndOfDocument();
    // The test calls the bounds handler itself after scrolling; this is the step that finds the
    // end in view, hides the reminder and resets its count.
    window().boundsDidChange();
    EXPECT_TRUE(reminder.isHidden());
    EXPECT_EQ(reminder.unreadMessage(), 0u);
}

TEST_F(VPChatInMeetingWindowCtrlTest, TheInputTakesAt1024CharactersAndEnterSends)
{
    ready();
    ui::resetBeepCount();
    // Nothing is cut to fit here: 2,000 characters into an empty input are turned down whole, with
    // one beep.
    type(std::string(2000, 'x'));
    EXPECT_EQ(input(), "") << "a paste past the limit into an empty input is refused";
    EXPECT_EQ(ui::beepCount(), 1u);

    window().inputTextView()->setString("abc");
    // Replacing the "b" of "abc" would give 1 + 2,000 + 1 = 2,002 characters. The first 1,024
    // remain, which are the "a" and 1,023 of the new ones, so the "c" after the selection is lost
    // as well. The cut beeps too.
    window().inputTextView()->replaceCharactersInRange(base::Range { 1, 1 }, std::string(2000, 'y'));
    EXPECT_EQ(input(), "a" + std::string(1023, 'y')) << "a replaced selection keeps the first 1,024 characters";
    EXPECT_EQ(ui::beepCount(), 2u);

    window().inputTextView()->setString("   ");
    // An empty selection behind the third blank puts the cursor at the end, so the line feed is
    // typed where a user would press Enter.
    window().inputTextView()->setSelectedRange(base::Range { 3, 0 });
    type("\n");
    EXPECT_EQ(input(), "   ") << "only spaces send nothing";
    EXPECT_EQ(sends(), 0u);

    window().inputTextView()->setString("hello");
    window().inputTextView()->setSelectedRange(base::Range { 5, 0 });
    type("\n");
    EXPECT_EQ(input(), "") << "the line feed is not inserted";
    // A message to everyone goes out with receiver 0, both switches off and attendee 0.
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::SendChat).arguments, std::tuple(0u, QorString("hello"), false, false, 0u));
}

TEST_F(VPChatInMeetingWindowCtrlTest, TheMeetingKindAndRoleChooseTheRoute)
{
    struct Case {
        const char* what;
        bool webinar;
        bool host;
        bool viewOnly;
        // The recipient picked in the pop-up: 0 stands for everyone, 1 for all panelists, and 77
        // is the attendee added in the loop below.
        int32_t selected;
        std::string expectedCall;
    };
    const Case cases[] = {
        { "meeting with private chat off", false, false, false, 0, "SendChat 0" },
        { "webinar attendee to all panelists", true, false, true, 1, "ToAllPanelists" },
        { "webinar host to an attendee", true, true, false, 77, "ToIndividual then SendChat 0 u" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Private chat is off in the meeting row alone; the webinar rows leave it on.
        confApp().confContext().answers().set(&IQorConfContext::IsPrivateChatOff, !c.webinar);
        confApp().confContext().flags().webinar = c.webinar;
        confApp().user(kLocalUserId)->info().host = c.host;
        confApp().user(kLocalUserId)->info().viewOnlyAttendee = c.viewOnly;
        confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, c.viewOnly);
        // The first row creates the controller and the later rows keep it, so they change the
        // meeting's kind and role under an existing window. The onConfReady() call further down
        // makes it take up the new values.
        if (!controller)
            ready(c.webinar);
        // The attendee must be known before choose() can pick number 77 as the recipient.
        confApp().qaComponent().addAttendee(77, QorString("att@x"), QorString("Att"));
        confApp().chat().setAttendeeChatAllowed(true);
        chat()->onConfReady();
        controller->setCanChat2WebinarAttendee("att@x");
        choose(c.selected);
        window().inputTextView()->setString("hi there");
        window().sendInput();
        EXPECT_EQ(input(), "") << "sent";
        if (c.expectedCall == "SendChat 0")
            EXPECT_EQ(calls().last(&IQorConfMgrAPI::SendChat).arguments, std::tuple(0u, QorString("hi there"), false, false, 0u));
        else if (c.expectedCall == "ToAllPanelists")
            EXPECT_EQ(calls().last(&IQorConfMgrAPI::SendWebinarChatToAllPanelists).arguments, std::tuple(QorString("hi there")));
        else {
            // The private route names the attendee by messaging id, "att@x". The SendChat call
            // beside it carries receiver 0 and puts the user number 77 in its last argument.
            EXPECT_EQ(calls().last(&IQorConfMgrAPI::SendWebinarChatToIndividual).arguments,
                      std::tuple(QorString("hi there"), QorString("att@x"), true));
            EXPECT_EQ(calls().last(&IQorConfMgrAPI::SendChat).arguments, std::tuple(0u, QorString("hi there"), true, true, 77u));
        }
    }
}

TEST_F(VPChatInMeetingWindowCtrlTest, AWebinarSendThatCannotGoOutKeepsTheInput)
{
    confApp().confContext().flags().webinar = true;
    confApp().user(kLocalUserId)->info().viewOnlyAttendee = true;
    confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true);
    confApp().chat().setAttendeeChatAllowed(true);
    ready(true);
    // Recipient 1 is the group of all panelists, so this message takes the webinar route.
    choose(1);

    // In the first half the conference is there but refuses the send. The user must keep the text
    // to try again and see the reason in the tip strip.
    confApp().chat().setSendsRefused(true);
    confApp().qaComponent().answers().set(&IVelaQAComponent::GetChatStatus, 0);
    window().inputTextView()->setString("lost?");
    window().sendInput();
    EXPECT_EQ(input(), "lost?");
    EXPECT_FALSE(window().tipView()->isHidden());
    EXPECT_EQ(window().leftInfo()->stringValue(), "Failed to send chat message");
    // The run loop's time is moved on by hand, so the 5 second timer fires without a real wait.
    base::RunLoop::main()->advance(5.0);
    EXPECT_TRUE(window().tipView()->isHidden()) << "the strip hides 5 s later";

    // Sends are accepted again, which leaves the absent component as the one reason for the second
    // failure.
    confApp().chat().setSendsRefused(false);
    confApp().setPartAvailable(sim::ConfPart::QAComponent, false);
    // The refused attempt may already be in the call log, so the test compares with this reading
    // and not with zero.
    const auto before = sends();
    window().sendInput();
    EXPECT_EQ(sends(), before) << "a webinar without its Q&A component sends nothing";
    EXPECT_EQ(input(), "lost?");
}

TEST_F(VPChatInMeetingWindowCtrlTest, AnAttendeeWithoutAMessagingIdIsNotWrittenAndTheInputStays)
{
    confApp().confContext().flags().webinar = true;
    confApp().user(kLocalUserId)->info().host = true;
    // The third argument is the messaging id, left empty here. An individual webinar message is
    // addressed by that id, so nothing can be sent even though the attendee can be chosen.
    confApp().chatInWebinar().addChattedAttendee(88, "Nomad", "");
    ready(true);
    choose(88);
    window().inputTextView()->setString("to nobody");
    window().sendInput();
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::SendWebinarChatToIndividual), 0u);
    EXPECT_EQ(input(), "to nobody");
}

// The recipient pop-up and the More menu as the meeting kind makes them at
// the first ready, and the labels handed to the conference.
void expectReadyWidgets(VPChatInMeetingWindowCtrl& window, sim::SimConfApp& conference,
                        double width, const std::vector<std::string>& privileges)
{
    // The pop-up and the menu share one width, which depends on the meeting's kind: 240 for a
    // webinar and 200 for a meeting.
    EXPECT_EQ(window.userlistPopupDlg()->frame().size.width, width);
    EXPECT_EQ(window.moreMenu()->width(), width);
    const auto titles = window.moreMenu()->titles();
    for (const auto& title : privileges)
        EXPECT_NE(std::find(titles.begin(), titles.end(), title), titles.end()) << title;
    // Both objects are kept so that the second ready can be checked by identity; new widgets with
    // equal contents would fail.
    const auto menu = window.moreMenu();
    const auto popup = window.userlistPopupDlg();
    window.onConfReady();
    EXPECT_EQ(window.moreMenu(), menu) << "a second ready creates nothing";
    EXPECT_EQ(window.userlistPopupDlg(), popup);
    // The list is compared in order and to the letter, so the leading blank and the leading comma
    // belong to the labels.
    EXPECT_EQ(conference.chat().labels(), (std::vector<std::string> { " (Privately)", "From", "to", "All panelists", ", All Panelists" }));
}

TEST_F(VPChatInMeetingWindowCtrlTest, AWebinarGetsA240PointPopupAndItsThreePrivileges)
{
    // The flag comes before ready(), because the widgets are made for the kind found there and a
    // later ready does not make them anew.
    confApp().confContext().flags().webinar = true;
    ready(true);
    expectReadyWidgets(window(), confApp(), 240, { "No one", "All panelists", "All panelists and attendees" });
}

TEST_F(VPChatInMeetingWindowCtrlTest, AMeetingGetsA200PointPopupAndItsTwoPrivileges)
{
    ready();
    expectReadyWidgets(window(), confApp(), 200, { "Host only", "Everyone" });
    // The webinar's own privilege must be absent, not merely joined by the meeting's two.
    const auto titles = window().moreMenu()->titles();
    EXPECT_EQ(std::find(titles.begin(), titles.end(), "No one"), titles.end());
}

TEST_F(VPChatInMeetingWindowCtrlTest, TheFirstShowingSizesAndCentresTheWindowLaterOnesKeepIt)
{
    ready();
    chat()->showChatWindow(-2);
    // This handle is kept across the close below, so the last check looks at the same window
    // object as the first.
    auto chatWindow = window().window();
    ASSERT_TRUE(chatWindow->isVisible());
    EXPECT_EQ(chatWindow->frame().size, VPChatInMeetingWindowCtrl::kFirstShowSize);
    // Both the place and the size differ from those of the first showing, so either one being
    // reset would be noticed.
    const auto moved = ui::Rect(ui::Point(40, 50), ui::Size(500, 600));
    chatWindow->setFrame(moved, true);
    chat()->closeChat();
    EXPECT_FALSE(chat()->isChatWindowOpening());
    chat()->showChatWindow(-2);
    EXPECT_EQ(chatWindow->frame(), moved);
}

TEST_F(VPChatInMeetingWindowCtrlTest, GrowingKeepsTheInputAndShrinkingTakesTheInputTo80First)
{
    ready();
    auto& split = *window().chatInfoView();
    split.setFrame(ui::Rect(0, 0, 320, 400));
    // The divider's position is the height of the messages above it. Taking 120 and the divider
    // from 400 leaves the input exactly 120.
    split.setPosition(400 - 120 - split.dividerThickness(), 0);
    // Inside this test the name means the height of the input's pane and hides the fixture's
    // input(), which returns the typed text.
    const auto input = [&] { return window().inputBackView()->frame().size.height; };
    ASSERT_EQ(input(), 120);
    split.setFrame(ui::Rect(0, 0, 320, 500));
    EXPECT_EQ(input(), 120) << "a taller chat gives the room to the messages";
    // After growing from 400 to 500 the messages own all the new height; this value must survive
    // the first shrink.
    const double messages = 500 - 120 - split.dividerThickness();
    // The loss of 30 comes wholly out of the input, 120 - 30 = 90, as that is still above its
    // minimum.
    split.setFrame(ui::Rect(0, 0, 320, 500 - 30));
    EXPECT_EQ(input(), 90);
    EXPECT_EQ(window().chatInfoBackgroundView()->frame().size.height, messages);
    // From 470 down to 300 there are 170 points to give up. The input gives 10 to reach 80, and
    // the messages give the remaining 160.
    split.setFrame(ui::Rect(0, 0, 320, 300));
    EXPECT_EQ(input(), 80) << "the input never goes below 80";
}

// The widgets the window's set-up styles and wires: the recipient button's
// drop-down mark, the More button, the tip strip's close buttons, link and
// image, and every More menu item with its command.
TEST_F(VPChatInMeetingWindowCtrlTest, TheSetUpStylesAndWiresTheRowsButtonsAndTips)
{
    ready();
    const auto& chooser = *window().sendtoUserSelectButton();
    EXPECT_EQ(chooser.iconType(), VMBOIconType::Triangle);
    EXPECT_TRUE(chooser.isIconOnRight());
    EXPECT_TRUE(chooser.isDown());
    EXPECT_EQ(std::tuple(chooser.titleRightMargin(), chooser.iconLeftMargin(), chooser.iconRightMargin()), std::tuple(10.0, 4.0, 8.0));
    EXPECT_EQ(window().moreButton()->centerMargin(), 2);

    const auto tipYellow = ui::Color::colorWithDeviceRed(255 / 255.0, 240 / 255.0, 180 / 255.0, 1);
    // Both close buttons lie on the yellow tip strip, so they must have its exact colour.
    for (const auto& close : { window().closeTipButton(), window().closeNotifyButton() }) {
        EXPECT_TRUE(close->backgroundColor()->isEqualToColor(*tipYellow));
        ASSERT_NE(close->normalImage(), nullptr);
        // An image object can exist without a picture behind it, so a non-null pointer alone would
        // not prove the icon was found.
        EXPECT_TRUE(close->normalImage()->isValid()) << "the close icon has its artwork";
    }
    EXPECT_TRUE(window().closeNotifyButton()->isHidden()) << "shown only with the cannot-chat tip";
    EXPECT_TRUE(window().imageView()->isHidden());
    ASSERT_NE(window().imageView()->image(), nullptr);
    EXPECT_TRUE(window().imageView()->image()->isValid());
    const auto& link = *window().showInFinderButton();
    EXPECT_EQ(link.title(), "Show in Finder");
    EXPECT_GE(link.frame().size.width, link.getTitleStringWidth());
    // The button is fitted to its title while its right edge stays 40 points from the strip's, so
    // a longer title makes it grow to the left.
    EXPECT_EQ(link.frame().maxX(), link.superview()->frame().size.width - 40) << "it keeps its right edge";

    std::vector<std::string> commands;
    // The items come in the order they were set up, which differs from the order the menu shows.
    // Those without a command are left out.
    for (const auto& item : window().menuItems())
        if (item->hasAction())
            commands.push_back(item->title());
    EXPECT_EQ(commands, (std::vector<std::string> { "Share file in meeting", "Save Chat", "Host only", "Everyone",
                                                    "Merge to meeting window" }));
}

TEST_F(VPChatInMeetingWindowCtrlTest, ABlockedWebinarAttendeeSeesTheTipWithItsCloseButton)
{
    confApp().confContext().flags().webinar = true;
    confApp().user(kLocalUserId)->info().viewOnlyAttendee = true;
    confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true);
    // Chat is forbidden before ready(), so the tip has to come from the set-up itself and not from
    // a later change of privilege.
    confApp().chat().setAttendeeChatAllowed(false);
    ready(true);
    EXPECT_TRUE(window().isShowTip());
    EXPECT_TRUE(window().chatInfoBackgroundView()->isShowTip());
    EXPECT_FALSE(window().closeNotifyButton()->isHidden());
}

// Docked beside the video, the message list fills the side panel's message
// area (not the height the window's layout gave it), and a message shows
// its header line in a visible grey above its text.
TEST_F(VPChatInMeetingWindowCtrlTest, TheDockedListFillsItsAreaAndShowsTheHeaderAboveTheText)
{
    ready();
    managers::mainUIMgr()->openChatWithChatId(-2);
    ASSERT_TRUE(content->isChatViewInSidePanel());
    // The message arrives after docking, so it is laid out in the panel's width and height.
    receive("docked-1", text(kAnn, "Ann", "Morning all"));
    auto list = window().textView()->enclosingScrollView();
    ASSERT_TRUE(list);
    const ui::Rect area = window().chatInfoBackgroundView()->bounds();
    EXPECT_GT(area.size.height, 400) << "the panel's section is taller than the window's first layout";
    // The list leaves 2 points of the height and 4 of the width free. A list still sized for the
    // window would miss both values.
    EXPECT_DOUBLE_EQ(list->frame().size.height, area.size.height - 2);
    EXPECT_DOUBLE_EQ(list->frame().size.width, area.size.width - 4);

    ui::GraphicsContext context;
    // White is set on purpose: text that brings no colour of its own would be drawn with it and
    // fail the colour check below.
    context.setFillColor(ui::Color::whiteColor()); // what a background fill leaves behind
    window().textView()->displayInContext(context);
    std::vector<ui::DrawOperation> texts;
    for (const auto& op : context.operations())
        if (op.kind == ui::DrawOperation::Kind::DrawText)
            texts.push_back(op);
    // One message makes exactly two text operations, its header line and its body, and the indexes
    // below rely on that.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Ann to Everyone");
    EXPECT_EQ(texts[1].text, "Morning all");
    // Vertical positions grow downwards in this drawing, so the smaller lower edge belongs to the
    // upper line.
    EXPECT_LT(texts[0].rect.maxY(), texts[1].rect.maxY()) << "the header comes first";
    ASSERT_TRUE(texts[0].color);
    EXPECT_FALSE(texts[0].color->isEqualToColor(*ui::Color::whiteColor())) << "not white on white";
    EXPECT_TRUE(texts[0].attributes.find("foregroundColor"));
}

} // namespace
} // namespace confui::test
