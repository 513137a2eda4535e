// The nonverbal feedback strip of the participants panel: its items for
// attendees and hosts, what a click sends, the counts, and the emoji popover.
#include <gtest/gtest.h>

#include "VCommonUI/VMPopover.h"
#include "base/Locale.h"
#include "business/IQorFeedbackMgrAPI.h"
#include "participants/VMFeedbackViewController.h"
#include "participants/feedback/VMFeedbackItemView.h"
#include "participants/feedback/VMFeedbackView.h"
#include "participants/panel/VMHCPanelViews.h"
#include "participants/tests/PlistTestSupport.h"
#include "ui/Event.h"

namespace confui::test {
namespace {

using Feedback = VMFeedbackViewController;

// Fixture for the strip. A test changes the simulated user or the feedback manager, calls
// updateDetail so that the strip reads the change, and then checks the views or the recorded
// business calls. The strip comes from the panel, so makeReady has to run before strip() is used.
class VMFeedbackViewControllerTest : public PlistMeetingTest {
protected:
    void SetUp() override
    {
        // English is set because the expected captions are English and another language hides
        // them. The feedback flag has to be on before makeReady, since the panel gets its strip,
        // or none, according to the flag at that point.
        PlistMeetingTest::SetUp();
        base::Locale::setPreferredLanguages({ "en-US" });
        confApp().confContext().flags().participantFeedback = true;
    }
    Feedback& strip()
    {
        auto feedback = plist().feedbackViewController();
        EXPECT_NE(feedback, nullptr);
        return *feedback;
    }
    void role(bool host, bool coHost)
    {
        // Writes both flags, so a role left by an earlier case cannot linger. The strip keeps its
        // old items until updateDetail runs.
        confApp().user(kMe)->info().host = host;
        confApp().user(kMe)->info().coHost = coHost;
    }
    void ownFeedback(int32_t type)
    {
        // Unlike role(), this refreshes the strip at once, so the buttons already show the given
        // feedback when the test clicks.
        confApp().user(kMe)->info().feedback = type;
        strip().updateDetail();
    }
    sim::SimFeedbackMgr& feedbackMgr() { return confApp().feedbackMgr(); }
    // The captions of the items the strip shows, left to right.
    std::vector<std::string> shownItems()
    {
        std::vector<std::string> captions;
        // The order of the subviews gives the order of the captions. The cast yields null for a
        // subview of another type, which is skipped.
        for (const auto& view : strip().splitView()->subviews())
            if (auto item = std::dynamic_pointer_cast<VMFeedbackItemView>(view))
                captions.push_back(item->title());
        return captions;
    }
    static std::shared_ptr<VMFeedbackButton> button(const std::shared_ptr<VMFeedbackItemView>& item) { return item->button(); }
    std::vector<int32_t> sent()
    {
        // Collects the first argument of the SendFeedback calls recorded since the last
        // calls().clear(), oldest first. A 0 in the result is a withdrawal.
        std::vector<int32_t> types;
        for (const auto& call : calls().calls(&IQorFeedbackMgrAPI::SendFeedback))
            types.push_back(call.arg<0>());
        return types;
    }
    static void hover(const std::shared_ptr<VMFeedbackButton>& target, bool entering)
    {
        // Calls the button's handlers directly with a made-up event. No time passes here, so
        // delayed effects need a following advance().
        auto event = ui::Event::enterExitEvent(entering ? ui::EventType::MouseEntered : ui::EventType::MouseExited, {}, 0, nullptr);
        entering ? target->mouseEntered(*event) : target->mouseExited(*event);
    }
};

TEST_F(VMFeedbackViewControllerTest, TheRealPanelHasTheStripOnlyWhenTheMeetingHasFeedback)
{
    for (bool enabled : { false, true }) {
        confApp().confContext().flags().participantFeedback = enabled;
        makeReady();
        auto feedback = plist().feedbackViewController();
        EXPECT_EQ(feedback != nullptr, enabled);
        // With the flag off there is no controller, so the layout checks below have nothing to
        // look at.
        if (!feedback)
            continue;
        EXPECT_EQ(feedback->view()->superview(), std::static_pointer_cast<ui::View>(plist().containerView()));
        EXPECT_EQ(feedback->view()->frame().size.height, 70);
        EXPECT_EQ(feedback->splitView()->frame().origin.x, 16);
        EXPECT_EQ(feedback->splitView()->frame().size.height, 70);
        EXPECT_EQ(feedback->view()->frame().size.width, plist().containerView()->frame().size.width) << "as wide as the panel";
    }
}

TEST_F(VMFeedbackViewControllerTest, AttendeesRaiseHandsAndHostsClearAll)
{
    // Both roles see six items. The hand leads the attendee's list and "clear all" ends the
    // host's, so the comparison checks position as well as presence.
    const std::vector<std::string> attendee { "raise hand", "yes", "no", "go slower", "go faster", "more" };
    const std::vector<std::string> host { "yes", "no", "go slower", "go faster", "more", "clear all" };
    makeReady();
    EXPECT_EQ(shownItems(), attendee);
    role(false, true);
    EXPECT_EQ(shownItems(), attendee) << "nothing changes before the next updateDetail";
    strip().updateDetail();
    EXPECT_EQ(shownItems(), host) << "co-host";
    // Going back to attendee puts the hand in again. A hand appended behind "more" would fail
    // here, because the whole ordered list is compared.
    role(false, false);
    strip().updateDetail();
    EXPECT_EQ(shownItems(), attendee) << "the hand comes back first";
    role(true, false);
    strip().updateDetail();
    EXPECT_EQ(shownItems(), host) << "host";
}

TEST_F(VMFeedbackViewControllerTest, AClickSendsTheChoiceAndSelectsOnlyWhenTaken)
{
    // `own` is the feedback in force before the click and `sent` the types the click must send.
    // Clicking yes while yes is in force sends 0; if that is refused, yes stays selected, as the
    // last row expects.
    const struct {
        const char* name;
        int32_t own;
        bool refused;
        std::shared_ptr<VMFeedbackItemView> (Feedback::*item)() const;
        std::vector<int32_t> sent;
        bool selected;
        const char* handCaption;
    } cases[] = {
        { "yes while no is selected", Feedback::kNo, false, &Feedback::viewYes, { 2 }, true, "raise hand" },
        { "the raised hand again", Feedback::kRaiseHand, false, &Feedback::viewRaiseHand, { 0 }, false, "raise hand" },
        { "the hand", Feedback::kFeedbackNone, false, &Feedback::viewRaiseHand, { 1 }, true, "lower hand" },
        { "refused", Feedback::kFeedbackNone, true, &Feedback::viewRaiseHand, { 1 }, false, "raise hand" },
        { "refused withdrawal", Feedback::kYes, true, &Feedback::viewYes, { 0 }, true, "raise hand" },
    };
    makeReady();
    for (const auto& c : cases) {
        // The caption is put back by hand because the row "the hand" leaves it at "lower hand",
        // while the "refused" row after it expects "raise hand".
        strip().viewRaiseHand()->setTitle("raise hand");
        ownFeedback(c.own);
        // Refusal is set after ownFeedback and the log is cleared last, so both the refusal and
        // the recorded calls belong to the click alone.
        feedbackMgr().setRefusing(c.refused);
        calls().clear();
        // The parentheses around the member pointer expression are required, since a call binds
        // tighter than `.*`.
        auto target = button((strip().*c.item)());
        target->performClick();
        EXPECT_EQ(sent(), c.sent) << c.name;
        EXPECT_EQ(target->isSelected(), c.selected) << c.name;
        EXPECT_EQ(strip().viewRaiseHand()->title(), c.handCaption) << c.name;
        if (c.own == Feedback::kNo) {
            EXPECT_TRUE(button(strip().viewNo())->isSelected()) << "no stays drawn selected until the next updateDetail";
        }
    }
}

TEST_F(VMFeedbackViewControllerTest, ClearAllFollowsTheTotalAndClears)
{
    role(true, false);
    makeReady();
    // The same button object is kept through the whole test, so the later checks also show that
    // updateDetail changes it in place.
    auto clear = button(strip().viewCleanAll());
    EXPECT_FALSE(clear->isEnabled());
    EXPECT_DOUBLE_EQ(clear->alphaValue(), 0.3);
    // The button depends on the total, not on one type: a total of 2 enables it and brings its
    // alpha from 0.3 to 1.0.
    feedbackMgr().setCount(Feedback::kAllEmojis, 2);
    strip().updateDetail();
    EXPECT_TRUE(clear->isEnabled());
    EXPECT_DOUBLE_EQ(clear->alphaValue(), 1.0);
    clear->performClick();
    EXPECT_EQ(calls().count(&IQorFeedbackMgrAPI::ClearAllFeedback), 1u);
    EXPECT_TRUE(sent().empty()) << "clearing sends no feedback";
    strip().updateDetail();
    EXPECT_FALSE(clear->isEnabled()) << "the business layer cleared every count";
}

TEST_F(VMFeedbackViewControllerTest, OnlyTheHostViewShowsCountsAboveZero)
{
    // A count of 3 reads "3" for the host, while 0 gives an empty text and not "0". The second row
    // follows the first on the same strip, so it also checks that the old "3" is wiped.
    const struct {
        const char* name;
        bool host;
        uint32_t yes;
        const char* tip;
    } cases[] = {
        { "host, three", true, 3, "3" },
        { "host, none", true, 0, "" },
        { "attendee, three", false, 3, "" },
    };
    makeReady();
    for (const auto& c : cases) {
        role(c.host, false);
        feedbackMgr().setCount(Feedback::kYes, c.yes);
        strip().updateDetail();
        EXPECT_EQ(strip().viewYes()->tip(), c.tip) << c.name;
        EXPECT_EQ(strip().viewYes()->txtTip()->stringValue(), c.tip) << c.name;
    }
}

TEST_F(VMFeedbackViewControllerTest, AnotherLanguageHidesTheCaptionsInTheToolTips)
{
    // With the caption hidden, the button and the count both move up by 10 (20 to 10, 52 to 42),
    // so the distance of 32 between them stays.
    const struct {
        const char* language;
        bool hidden;
        double buttonY;
        double countY;
        const char* toolTip;
    } cases[] = {
        { "en-US", false, 20, 52, "yes" },
        { "fr-FR", true, 10, 42, "yes" },
    };
    makeReady();
    for (const auto& c : cases) {
        base::Locale::setPreferredLanguages({ c.language });
        // A separate controller is created after the language is set, so its layout is built for
        // that language. It does not belong to the panel, so the test has to call cleanUp itself.
        auto feedback = Feedback::create();
        auto yes = feedback->viewYes();
        EXPECT_EQ(yes->titleHidden(), c.hidden) << c.language;
        EXPECT_EQ(yes->txtTitle()->isHidden(), c.hidden) << c.language;
        EXPECT_EQ(yes->button()->frame().origin.y, c.buttonY) << c.language;
        EXPECT_EQ(yes->txtTip()->frame().origin.y, c.countY) << c.language;
        EXPECT_EQ(yes->button()->toolTip(), c.toolTip) << c.language;
        feedback->cleanUp();
        EXPECT_TRUE(feedback->waitingToDispose());
    }
}

TEST_F(VMFeedbackViewControllerTest, TheEmojiGridLaysOutFiveCellsInOneRow)
{
    const struct {
        const char* name;
        bool host;
        double height;
        double cellHeight;
    } cases[] = {
        { "attendee", false, 36, 26 },
        { "host", true, 50, 40 },
    };
    // Tags and tool tips are in cell order, left to right. The tag is the type a click on the cell
    // sends, so "like" sends 7 and "dislike" 6.
    const int32_t tags[] = { 7, 6, 8, 9, 10 };
    const char* tips[] = { "like", "dislike", "clap", "need a break", "away" };
    makeReady();
    for (const auto& c : cases) {
        role(c.host, false);
        strip().updateDetail();
        // The popover is requested before pickView is read, and the grid is fetched afresh for
        // each role because its height differs.
        strip().emojiPopover();
        auto grid = strip().pickView();
        ASSERT_NE(grid, nullptr);
        // The width follows from the cells: the fifth starts at 4 * 32 + 10 = 138 and ends at 164,
        // which leaves the same margin of 10 as on the left. The height is the cell plus 5 above
        // and below: 26 gives 36, 40 gives 50.
        EXPECT_EQ(grid->frame().size, (ui::Size { 174, c.height })) << c.name;
        ASSERT_EQ(grid->emojiItems().size(), 5u);
        for (size_t i = 0; i < 5; ++i) {
            const auto& cell = grid->emojiItems()[i];
            EXPECT_EQ(cell->frame(), (ui::Rect { static_cast<double>(i % 5) * 32 + 10, 5, 26, c.cellHeight })) << c.name << " " << i;
            EXPECT_EQ(cell->tag(), tags[i]);
            EXPECT_EQ(cell->toolTip(), tips[i]);
        }
    }
}

TEST_F(VMFeedbackViewControllerTest, TheCellsSendTheirEmojiAndMoreFollowsTheOwnEmojiWhenFloating)
{
    makeReady();
    openPanel();
    auto popover = strip().emojiPopover();
    calls().clear();
    for (const auto& cell : strip().pickView()->emojiItems())
        cell->performClick();
    EXPECT_EQ(sent(), (std::vector<int32_t> { 7, 6, 8, 9, 10 }));
    const struct {
        int32_t own;
        bool more;
    } cases[] = { { Feedback::kClap, true }, { Feedback::kYes, false } };
    for (const auto& c : cases) {
        confApp().user(kMe)->info().feedback = c.own;
        // The own feedback changes without an updateDetail, so showing and closing the popover has
        // to bring More up to date. Clap lives in the popover and selects More; yes has its own
        // item in the strip and does not.
        strip().showEmojiPopoverAtHostView(button(strip().viewEmoj()));
        ASSERT_TRUE(popover->isShown());
        popover->disappear();
        EXPECT_EQ(button(strip().viewEmoj())->isSelected(), c.more) << c.own;
    }
}

TEST_F(VMFeedbackViewControllerTest, ThePopoverShowsOnlyAfterTheMouseRestsOnMoreWhenFloating)
{
    makeReady();
    openPanel();
    auto more = button(strip().viewEmoj());
    auto popover = strip().emojiPopover();
    hover(more, true);
    // Leaving after 0.1 s must cancel the pending popover, and the long wait afterwards would
    // reveal one that still came up late.
    advance(0.1);
    hover(more, false);
    advance(0.5);
    EXPECT_FALSE(popover->isShown()) << "0.1 s is too short";
    hover(more, true);
    // A rest of 0.2 s is enough, so the delay lies above 0.1 s and at most at 0.2 s.
    advance(0.2);
    EXPECT_TRUE(popover->isShown());
    hover(more, false);
    advance(0.3);
    EXPECT_FALSE(popover->isShown()) << "gone 0.2 s after the mouse left";
}

} // namespace
} // namespace confui::test
