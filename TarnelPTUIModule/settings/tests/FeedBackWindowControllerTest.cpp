// The post-meeting feedback window, asked for through the module root as the
// meeting side asks: the two pages, the answer it builds, the answer it
// sends by itself after 30 seconds, and closing without an answer.
#include <gtest/gtest.h>

#include <string>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMGradientButton.h"
#include "business/AccountRecords.h"
#include "business/ITNPTAppAPI.h"
#include "business/ITTNPTUserProfile.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "ptui/test/PreMeetingTest.h"
#include "settings/FeedBackWindowController.h"
#include "sim/SimPTApp.h"
#include "sim/SimUserProfile.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

using QorString = Qor::CStringT<char>;

// Plays the meeting side and the user against the feedback window on a simulated clock. Tests go
// through ask(), which makes the request, moves the clock on and hands back the loader's
// controller; they then click its controls or let time pass. The outcome is read from the recorded
// SendFeedback calls, either as a count or through sent(), which expects exactly one. A test that
// sends more than once therefore has to clear the record between rounds.
class FeedBackWindowControllerTest : public PreMeetingTest {
protected:
    // The meeting side asks; the window comes half a second later.
    FeedBackWindowController& ask(const std::string& text)
    {
        ptmanagers::loader()->showFeedbackWindowWithString(text);
        advance(0.5);
        FeedBackWindowController* controller = ptmanagers::loader()->feedbackWindowController();
        EXPECT_NE(controller, nullptr);
        return *controller;
    }
    // A page counts as shown while it sits directly in the window's content view, so this tells
    // the two pages apart without looking at their controls.
    bool showsPage(FeedBackWindowController& controller, const ui::ViewRef& page)
    {
        return page->superview() == controller.window()->contentView();
    }
    // The one feedback sent: its text and fields.
    std::pair<std::string, FeedbackFields> sent()
    {
        EXPECT_EQ(calls().count(&ITNPTAppPrimaryAPI::SendFeedback), 1u);
        const auto call = calls().last(&ITNPTAppPrimaryAPI::SendFeedback);
        EXPECT_TRUE(call.arg<1>()) << "sent as from a meeting";
        return { call.arg<0>().str(), call.arg<2>() };
    }
    // The expected map is compared as a whole, so an extra or a missing key fails just like a
    // wrong value.
    static FeedbackFields fields(std::initializer_list<std::pair<const char*, const char*>> entries)
    {
        FeedbackFields map;
        for (const auto& [key, value] : entries)
            map[QorString(key)] = QorString(value);
        return map;
    }
};

TEST_F(FeedBackWindowControllerTest, BadWithEveryReasonSendsTheirCodesTheTextAndTheAddress)
{
    ptApp().userProfile().setAnswer(&ITTNPTUserProfile::GetEmail, QorString("ann@example.com"));
    FeedBackWindowController& window = ask("meeting 42");
    ASSERT_TRUE(window.isWindowVisible());
    EXPECT_TRUE(showsPage(window, window.evaluateView()));
    EXPECT_EQ(window.titleField()->stringValue(), "How was your meeting experience?");
    clickView(window.badButton());
    EXPECT_TRUE(showsPage(window, window.feedBackView()));
    EXPECT_FALSE(showsPage(window, window.evaluateView()));
    EXPECT_FALSE(window.submitButton()->isEnabled()) << "no reason yet";
    // The boxes are ticked one after another and stay ticked, so the button must come on with the
    // first and remain on to the last.
    for (const ui::ButtonRef& box : window.reasonCheckBoxes()) {
        clickView(box);
        EXPECT_TRUE(window.submitButton()->isEnabled());
    }
    clickView(window.submitButton());
    const auto [text, map] = sent();
    // The codes stand in the order of the boxes: the first box gives 8, the fifth 2, the sixth 1.
    // The meeting's text follows after the line break, while the "quality" field below holds the
    // same answer without either.
    EXPECT_EQ(text, "NOT GOOD|8,9,10,11,2,1\r\nmeeting 42");
    EXPECT_EQ(map, fields({ { "quality", "NOT GOOD|8,9,10,11,2,1" }, { "email", "ann@example.com" } }));
    EXPECT_FALSE(window.isWindowVisible());
}

TEST_F(FeedBackWindowControllerTest, GoodWithoutATextSendsGoodAndALineBreak)
{
    FeedBackWindowController& window = ask("");
    clickView(window.goodButton());
    const auto [text, map] = sent();
    EXPECT_EQ(text, "GOOD\r\n");
    EXPECT_EQ(map, fields({ { "quality", "GOOD" } })) << "no address without one";
    EXPECT_FALSE(window.isWindowVisible());
}

TEST_F(FeedBackWindowControllerTest, LeftAloneForThirtySecondsTheShownPageIsSent)
{
    struct Case {
        const char* what;
        bool bad;
        bool back;
        std::string text;
        std::vector<size_t> boxes;
    };
    // A comma precedes the code of every box but the first, ticked alone or not: boxes at index 1
    // and 4 give ",9" and ",2", hence "|,9,2" with nothing before the first comma.
    const Case cases[] = {
        { "Bad, nothing else", true, false, "NOT GOOD|\r\n", {} },
        { "Bad, then Back", true, true, "GOOD\r\n", {} },
        { "Bad, second and fifth boxes", true, false, "NOT GOOD|,9,2\r\n", { 1, 4 } },
    };
    for (const Case& c : cases) {
        // sent() expects a single call in the record, so the previous round's must go first.
        layer().calls().clear();
        FeedBackWindowController& window = ask("");
        // Without a restart on the click, the wait begun at the showing would end 10 s into the
        // next 29.9 s and the zero count below would fail.
        advance(20);
        if (c.bad)
            clickView(window.badButton());
        for (size_t box : c.boxes)
            clickView(window.reasonCheckBoxes()[box]);
        if (c.back)
            clickView(window.backButton());
        advance(29.9);
        EXPECT_EQ(calls().count(&ITNPTAppPrimaryAPI::SendFeedback), 0u) << c.what << ": each step waits 30 s anew";
        advance(0.2);
        EXPECT_EQ(sent().first, c.text) << c.what;
        EXPECT_FALSE(window.isWindowVisible()) << c.what;
    }
}

TEST_F(FeedBackWindowControllerTest, EscapeOrCloseOnEitherPageSendsNothing)
{
    for (bool reasons : { false, true }) {
        FeedBackWindowController& window = ask("x");
        if (reasons)
            clickView(window.badButton());
        window.window()->cancelOperation();
        EXPECT_FALSE(window.isWindowVisible());
        // Longer than the 30 s wait, so an answer still pending after the closing would show up in
        // the count.
        advance(40);
        EXPECT_EQ(calls().count(&ITNPTAppPrimaryAPI::SendFeedback), 0u) << reasons;
    }
    FeedBackWindowController& window = ask("x");
    clickView(window.evaluateViewCloseButton());
    EXPECT_FALSE(window.isWindowVisible());
    advance(40);
    EXPECT_EQ(calls().count(&ITNPTAppPrimaryAPI::SendFeedback), 0u);
}

TEST_F(FeedBackWindowControllerTest, ASecondRequestWhileTheWindowShowsChangesNothing)
{
    FeedBackWindowController& window = ask("first");
    clickView(window.badButton());
    clickView(window.reasonCheckBoxes()[0]);
    // The checks below use the controller from the first request; its text, page and tick must all
    // outlive the second.
    ask("second");
    EXPECT_EQ(window.feedbackString(), "first");
    EXPECT_TRUE(showsPage(window, window.feedBackView())) << "the page stays";
    EXPECT_EQ(window.reasonCheckBoxes()[0]->state(), ui::ControlState::On);
}

TEST_F(FeedBackWindowControllerTest, EachShowingStartsOnTheFirstPageWithNoReasonTickedAndKeepsTheTopEdge)
{
    FeedBackWindowController& window = ask("a");
    // With y running upwards, maxY is the top edge. The second page changes the window's height,
    // so the origin has to move by the same amount for this value to hold.
    const double top = window.window()->frame().maxY();
    clickView(window.badButton());
    EXPECT_EQ(window.window()->frame().maxY(), top);
    EXPECT_EQ(window.window()->frame().size.height, window.feedBackView()->frame().size.height);
    // The tick is left behind on purpose: closing and asking again must clear it, and must also
    // return to the first page.
    clickView(window.reasonCheckBoxes()[2]);
    window.window()->cancelOperation();
    ask("b");
    EXPECT_TRUE(showsPage(window, window.evaluateView()));
    EXPECT_EQ(window.reasonCheckBoxes()[2]->state(), ui::ControlState::Off);
    EXPECT_EQ(window.feedbackString(), "b");
}

} // namespace
} // namespace ptui::test
