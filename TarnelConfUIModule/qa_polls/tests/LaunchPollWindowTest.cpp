// The poll launch window: tabs and button row for each role, launching,
// sharing and re-launching, the edit page, and documents and role changes.
#include "PollMeetingTest.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMGradientButton.h"
#include "business/IQorConfMgrAPI.h"
#include "qa_polls/launch/AddQuestionView.h"
#include "qa_polls/launch/PollingView.h"
#include "qa_polls/launch/VMPollingRelaunchAlertPanel.h"
#include "qa_polls/polls/PollingUtility.h"
#include "qa_polls/polls/QuestionView.h"
#include "ui/Font.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "qa_polls/polls/VMTableControl.h"
#include "ui/Workspace.h"

namespace confui::test {
namespace {

// Gives each test a user who runs the polls, plus shortcuts to parts of the launch window. The
// shortcuts use launchWindow() without a null check, so a test should assert launchShows() first.
class LaunchPollWindowTest : public PollMeetingTest {
protected:
    void SetUp() override
    {
        PollMeetingTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it has to be tested for
        // here before going on.
        if (HasFatalFailure())
            return;
        runPolls();
    }

    static double windowWidth() { return launchWindow()->window()->contentView()->bounds().size.width; }
    // Looked up on every call, so after a window has been closed and opened again it gives the new
    // window's button.
    static VMGradientButton& launchButton() { return *launchWindow()->launchPollButton(); }
    static VMButton& relaunchButton() { return *launchWindow()->relaunchPollButton(); }
    static const std::vector<VMTabViewItemRef>& tabs() { return launchWindow()->tabControl()->pollTitleBar()->pages(); }
    // Null if no tab has this id and also if the tab shows another kind of page, so the tests
    // assert on the result before using it.
    std::shared_ptr<PollingView> pollView(const std::string& pollId)
    {
        auto tab = launchWindow()->tabControl()->getTabViewItemById(pollId);
        return tab ? std::dynamic_pointer_cast<PollingView>(tab->view()) : nullptr;
    }
    // "p1" not launched yet and "p2" ended.
    void twoPolls()
    {
        lunchPoll(0);
        poll().addPoll("p2", "Dinner", 2).addQuestion("d1", "Soup?", 0).addAnswer("e1", "Yes");
    }
    // Gives the first argument of the latest recorded command, so it says something only once a
    // command has been sent.
    int32_t lastConfCommand() { return calls().last(&IQorConfMgrAPI::SendConfCommand).arg<0>(); }
};

// Covers the four combinations of two independent flags: the original host flag decides whether
// there is a tab, the webinar flag whether the panelist box shows and where the launch button
// stands.
TEST_F(LaunchPollWindowTest, WithoutPollsOnlyTheOriginalHostGetsATabAndLaunchingIsOff)
{
    const struct Case {
        const char* name;
        bool originalHost;
        bool webinar;
    } cases[] = {
        { "original host", true, false },
        { "original host, webinar", true, true },
        { "other host", false, false },
        { "other host, webinar", false, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the window opens, so that it is built for this case.
        confApp().confContext().flags().originalHost = c.originalHost;
        confApp().confContext().flags().webinar = c.webinar;
        windows().showPollLaunchWindow({});
        ASSERT_TRUE(launchShows());
        // The one tab belongs to no poll; it holds the page for adding a question, checked below.
        ASSERT_EQ(tabs().size(), c.originalHost ? 1u : 0u);
        if (c.originalHost) {
            auto page = std::dynamic_pointer_cast<AddQuestionView>(tabs()[0]->view());
            ASSERT_NE(page, nullptr);
            ASSERT_NE(page->addButton(), nullptr);
            const ui::Rect add = page->addButton()->frame();
            EXPECT_EQ(add.size, ui::Size(144, 36));
            // Centred and rounded up: on a page 501 wide, (501 - 144) / 2 is 178.5, so the button
            // starts at 179.
            EXPECT_EQ(add.origin.x, std::ceil((page->bounds().size.width - 144) / 2));
            EXPECT_EQ(page->addButton()->title(), "Add a Question");
        }
        EXPECT_EQ(launchButton().title(), "Launch Poll");
        EXPECT_FALSE(launchButton().isEnabled());
        const auto& box = *launchWindow()->allowPanelistsVoteButton();
        EXPECT_EQ(box.isHidden(), !c.webinar);
        const ui::Rect frame = launchButton().frame();
        // In a webinar the button ends about 13 points from the right edge: in a window 500 wide a
        // button of 120 starts at 367. Otherwise it is centred and starts at 190.
        if (c.webinar)
            EXPECT_EQ(frame.origin.x + frame.size.width, std::ceil(windowWidth() - 13 - frame.size.width) + frame.size.width);
        else
            EXPECT_EQ(frame.origin.x, std::ceil((windowWidth() - frame.size.width) / 2));
        // Closed so that the next case gets a window opened under its own flags.
        windows().closeAllPollWindow();
    }
}

TEST_F(LaunchPollWindowTest, AnEndedPollOffersSharingAndRelaunchAboutTheCentreAndShowsItsResults)
{
    confApp().confContext().flags().originalHost = true;
    twoPolls();
    windows().showPollLaunchWindow("p2");
    ASSERT_TRUE(launchShows());
    ASSERT_EQ(tabs().size(), 2u);
    const double centre = windowWidth() / 2;
    const ui::Rect share = launchButton().frame();
    EXPECT_EQ(launchButton().title(), "Share Results");
    // The buttons keep 10 points from the centre on either side. In a window 500 wide the centre
    // is 250, so a share button of 120 starts at 120 and the re-launch button at 260.
    EXPECT_EQ(share.origin.x, std::ceil(centre - 10 - share.size.width));
    EXPECT_EQ(relaunchButton().title(), "Re-launch Poll 2");
    EXPECT_FALSE(relaunchButton().isHidden());
    EXPECT_TRUE(relaunchButton().isEnabled());
    EXPECT_EQ(relaunchButton().frame().origin.x, std::ceil(centre + 10));

    auto ended = pollView("p2");
    ASSERT_NE(ended, nullptr);
    auto& table = *ended->table();
    // The closing summary takes row 0, so a poll with one question has two rows.
    ASSERT_EQ(ended->numberOfRowsInTableView(table), 2);
    auto summary = std::dynamic_pointer_cast<VoteStateView>(table.findRowView(0));
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(ended->heightOfRow(table, 0), 32);
    EXPECT_EQ(summary->closedLabel()->stringValue(), "Poll closed");
    // The expected text uses the view's own count, so this checks the wording and not how many
    // votes there are.
    EXPECT_EQ(summary->votedLabel()->stringValue(), std::to_string(summary->voteCount()) + " voted");

    // The poll not launched yet: a preview that cannot be answered, then an
    // empty closing row for the original host.
    auto preview = pollView("p1");
    ASSERT_NE(preview, nullptr);
    auto& rows = *preview->table();
    // Three questions and the closing row. The loop and the checks after it use fixed row numbers
    // that depend on this count.
    ASSERT_EQ(preview->numberOfRowsInTableView(rows), 4);
    for (long row = 0; row < 3; ++row) {
        auto question = std::dynamic_pointer_cast<QuestionView>(rows.findRowView(row));
        ASSERT_NE(question, nullptr) << row;
        EXPECT_FALSE(question->replyEnabled());
    }
    EXPECT_NE(std::dynamic_pointer_cast<EditPollingView>(rows.findRowView(3)), nullptr);
    EXPECT_EQ(preview->heightOfRow(rows, 3), 32);
}

// The same button serves both cases: it launches "p1", which has not run yet, and shares the
// results of "p2", which has ended. Each case goes through click, failure while hidden and failure
// while shown.
TEST_F(LaunchPollWindowTest, LaunchingAndSharingSendTheRequestAndWaitOnceForItsFailure)
{
    twoPolls();
    const struct Case {
        const char* pollId;
        sim::SimPoll::Request request;
        const char* failure;
    } cases[] = { { "p1", sim::SimPoll::Launch, "onPollLaunchFailed" }, { "p2", sim::SimPoll::Share, "onPollShareFailed" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pollId);
        windows().showPollLaunchWindow(c.pollId);
        ASSERT_TRUE(launchShows());
        launchButton().performClick();
        // The first click has switched the button off. It is forced on again so that a second
        // click can show whether the wait is started twice.
        launchButton().setEnabled(true);
        launchButton().performClick();
        EXPECT_FALSE(launchButton().isEnabled());
        EXPECT_FALSE(relaunchButton().isEnabled());
        EXPECT_TRUE(launchWindow()->awaitsFailure(c.failure));

        // Hidden, the window keeps waiting; shown again, the next failure
        // brings the button back and ends the wait.
        launchWindow()->window()->orderOut();
        // The report has to be delivered, hence the ASSERT, and still leave the button and the
        // wait as they are.
        ASSERT_TRUE(poll().reportRequestResult(c.request, c.pollId, 5));
        EXPECT_FALSE(launchButton().isEnabled());
        EXPECT_TRUE(launchWindow()->awaitsFailure(c.failure));
        launchWindow()->window()->makeKeyAndOrderFront();
        ASSERT_TRUE(poll().reportRequestResult(c.request, c.pollId, 5));
        EXPECT_TRUE(launchButton().isEnabled());
        // A single report ends the wait after two clicks, so the second click has not added
        // another wait.
        EXPECT_FALSE(launchWindow()->awaitsFailure(c.failure));
        windows().closeAllPollWindow();
    }
    // One case makes both calls of its kind: each of the two clicks sends a request, and only the
    // waiting is limited to once.
    EXPECT_EQ(calls().count(&IQorPollAPI::StartPoll), 2u);
    EXPECT_EQ(calls().last(&IQorPollAPI::StartPoll).arg<0>().str(), "p1");
    EXPECT_EQ(calls().count(&IQorPollAPI::SharePollResult), 2u);
    EXPECT_EQ(calls().last(&IQorPollAPI::SharePollResult).arg<0>().str(), "p2");
}

TEST_F(LaunchPollWindowTest, TheRelaunchSheetAsksFirstAndSavesThePanelistChoiceEitherWay)
{
    // The sheet's panelist box is expected to be visible below, which goes with a webinar.
    confApp().confContext().flags().webinar = true;
    twoPolls();
    windows().showPollLaunchWindow("p2");
    ASSERT_TRUE(launchShows());

    relaunchButton().performClick();
    auto panel = std::dynamic_pointer_cast<VMPollingRelaunchAlertPanel>(launchWindow()->relaunchSheet());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(launchWindow()->window()->attachedSheet(), panel);
    EXPECT_EQ(panel->alertText()->stringValue(),
              "Re-launching the poll will clear existing polling results. Do you want to continue?");
    EXPECT_FALSE(panel->allowPanelistVoteButton()->isHidden());
    panel->allowPanelistVoteButton()->performClick();
    // Checked before Cancel or Continue is pressed: the choice is sent by the click on the box
    // itself and does not depend on how the sheet ends.
    EXPECT_EQ(lastConfCommand(), 108);
    panel->cancelButton()->performClick();
    // Cancelling must close the sheet, send no restart and leave the re-launch button usable, as
    // the second pass needs it.
    EXPECT_EQ(launchWindow()->window()->attachedSheet(), nullptr);
    EXPECT_EQ(calls().count(&IQorPollAPI::RestartPoll), 0u);
    EXPECT_TRUE(relaunchButton().isEnabled());

    relaunchButton().performClick();
    // Fetched again because `panel` still points to the cancelled sheet.
    panel = std::dynamic_pointer_cast<VMPollingRelaunchAlertPanel>(launchWindow()->relaunchSheet());
    ASSERT_NE(panel, nullptr);
    panel->continueButton()->performClick();
    EXPECT_EQ(calls().count(&IQorPollAPI::RestartPoll), 1u);
    EXPECT_EQ(calls().last(&IQorPollAPI::RestartPoll).arg<0>().str(), "p2");
    EXPECT_FALSE(launchButton().isEnabled());
    EXPECT_FALSE(relaunchButton().isEnabled());
    // Re-launching waits for the same failure name as a first launch.
    EXPECT_TRUE(launchWindow()->awaitsFailure("onPollLaunchFailed"));
}

// Separates three effects of the edit button: the browser notification needs the poll component,
// opening needs a web address as well, and the conference command is sent in all four cases.
TEST_F(LaunchPollWindowTest, TheEditButtonOpensOnlyAWebPageAndAlwaysAsksTheConference)
{
    lunchPoll();
    const struct Case {
        const char* name;
        bool pollApi;
        std::optional<std::string> url;
        // `posted` counts notifications and `opened` lists the addresses that reached the
        // workspace. An empty address or another scheme gives 1 and an empty list: announced, but
        // not opened.
        size_t posted;
        std::vector<std::string> opened;
    } cases[] = {
        { "web page", true, "https://polls.example/e", 1, { "https://polls.example/e" } },
        { "empty address", true, "", 1, {} },
        { "other scheme", true, "smb://polls.example/e", 1, {} },
        { "no poll component", false, std::nullopt, 0, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The component is present while the window opens. The case's own setting follows
        // afterwards, so in the last case the component disappears under an open window.
        confApp().setPartAvailable(sim::ConfPart::Poll, true);
        windows().showPollLaunchWindow("p1");
        ASSERT_TRUE(launchShows());
        poll().setEditUrl(c.url);
        confApp().setPartAvailable(sim::ConfPart::Poll, c.pollApi);
        std::vector<std::string> opened;
        // Records the address and reports success in place of opening a real browser.
        ui::Workspace::sharedWorkspace()->setOpener([&](const ui::OpenRequest& request) {
            opened.push_back(request.target);
            return true;
        });
        base::test::NotificationRecorder notes({ "Noti_Open_Browser" });
        // Taken just before the click, so commands sent by earlier cases or by opening the window
        // do not count.
        const size_t commands = calls().count(&IQorConfMgrAPI::SendConfCommand);
        launchWindow()->tabControl()->pollTitleBar()->onEditButtonClicked();
        // The opener refers to this case's `opened`, so it must be removed before that vector is
        // destroyed.
        ui::Workspace::sharedWorkspace()->setOpener({});
        EXPECT_EQ(notes.count("Noti_Open_Browser"), c.posted);
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(calls().count(&IQorConfMgrAPI::SendConfCommand), commands + 1);
        EXPECT_EQ(lastConfCommand(), 70);
        windows().closeAllPollWindow();
    }
}

TEST_F(LaunchPollWindowTest, NewDocumentsReopenTheWindowAndLosingThePollRoleClosesIt)
{
    lunchPoll();
    ASSERT_TRUE(poll().reportDocumentsReceived());
    windows().showPollLaunchWindow({});
    ASSERT_TRUE(launchShows());
    ASSERT_EQ(tabs().size(), 1u);

    poll().addPoll("p2", "Dinner").addQuestion("d1", "Soup?", 0).addAnswer("e1", "Yes");
    // After this report the window has to be showing with a second tab, the one for "p2".
    ASSERT_TRUE(poll().reportDocumentsReceived());
    EXPECT_TRUE(launchShows());
    EXPECT_EQ(tabs().size(), 2u);

    windows().onHostChanged(0);
    EXPECT_TRUE(launchShows()) << "still runs the polls";
    // The same host change is reported before and after this line, so the lost poll role, and not
    // the change of host, is what closes the window.
    runPolls(false);
    windows().onHostChanged(0);
    EXPECT_FALSE(launchShows());
}

TEST_F(LaunchPollWindowTest, TheSelectorDropsDownOnlyBetweenSeveralPollsAndListsUntitledOnesByPosition)
{
    confApp().confContext().flags().originalHost = true;
    lunchPoll();
    windows().showPollLaunchWindow({});
    ASSERT_TRUE(launchShows());
    auto bar = launchWindow()->tabControl()->pollTitleBar();
    EXPECT_EQ(bar->selectorButton()->selectedItemName(), "Poll 1: Lunch");
    EXPECT_FALSE(bar->selectorButton()->showArrow());
    EXPECT_FALSE(bar->selectorButton()->isEnabled());
    ASSERT_NE(bar->editButton(), nullptr);
    // The edit button takes its share of the bar, so the selector must be narrower than the whole.
    EXPECT_LT(bar->selectorButton()->frame().size.width, bar->bounds().size.width);
    windows().closeAllPollWindow();

    poll().addPoll("p2", "Dinner", 2).addQuestion("d1", "Soup?", 0).addAnswer("e1", "Yes");
    poll().addPoll("p3", "").addQuestion("f1", "Tea?", 0).addAnswer("g1", "Yes");
    windows().showPollLaunchWindow({});
    // The earlier pointer belongs to the window that was closed, so the bar is fetched again.
    bar = launchWindow()->tabControl()->pollTitleBar();
    EXPECT_TRUE(bar->selectorButton()->showArrow());
    EXPECT_TRUE(bar->selectorButton()->isEnabled());
    // Asserted because the third entry is read next.
    ASSERT_EQ(bar->menu()->numberOfItems(), 3);
    std::string untitled = bar->menu()->itemAtIndex(2)->title();
    // Cuts from one past the last character that is not a space. For a title of spaces only, npos
    // + 1 wraps to 0 and the whole text goes.
    untitled.erase(untitled.find_last_not_of(' ') + 1);
    EXPECT_EQ(untitled, "Poll 3") << "padded with spaces only";

    // Choosing in code tells nobody; a pick in the menu the selector drops
    // down updates the buttons.
    bar->selectPollItemByID("p2");
    // Still the text for "p1", although the selected "p2" has ended and would offer sharing.
    EXPECT_EQ(launchButton().title(), "Launch Poll");
    std::vector<std::string> listed;
    // Answers the menu without a user: it notes the entries and picks index 1, the second one,
    // which is "p2".
    ui::Menu::setPopUpScript([&listed](const ui::PopUpRequest& request) {
        // Seven characters tell the entries apart and drop most of the padding: "Poll 1: Lunch"
        // becomes "Poll 1:", while the untitled poll keeps one padding space, "Poll 3 ".
        for (long i = 0; i < request.menu.numberOfItems(); ++i)
            listed.push_back(request.menu.itemAtIndex(i)->title().substr(0, 7));
        EXPECT_EQ(request.positioningItem, nullptr) << "no entry is placed under the pointer";
        return ui::MenuChoice::index(1);
    });
    bar->selectorButton()->performClick();
    // The script writes to the local `listed`, so it must not outlive this test.
    ui::Menu::setPopUpScript(nullptr);
    EXPECT_EQ(listed, (std::vector<std::string> { "Poll 1:", "Poll 2:", "Poll 3 " }));
    EXPECT_EQ(launchButton().title(), "Share Results");
    EXPECT_EQ(relaunchButton().title(), "Re-launch Poll 2");
}

TEST_F(LaunchPollWindowTest, ForAnotherHostTheSelectorTakesTheWholeBar)
{
    confApp().confContext().flags().originalHost = false;
    lunchPoll();
    windows().showPollLaunchWindow({});
    auto bar = launchWindow()->tabControl()->pollTitleBar();
    // Without an edit button nothing shares the bar, so the selector's width must equal the bar's
    // exactly.
    EXPECT_EQ(bar->editButton(), nullptr);
    EXPECT_EQ(bar->selectorButton()->frame().size.width, bar->bounds().size.width);
}

// Needs no meeting fixture, since the titles come from a static function.
TEST(VMPollTitleBarTitles, EntriesArePaddedOrCutToAboutThreeHundredPoints)
{
    ui::TextAttributes attributes;
    // The limit of 300 holds only when the text is measured in the font that the padding was
    // worked out for.
    attributes.font = ui::Font::systemFontOfSize(14);
    auto width = [&](const std::string& text) { return PollingUtility::calculateStringWidthWithHeight(text, 26, attributes).width; };
    const std::string shortTitle = VMPollTitleBar::creatDisplayTitle("Poll 1: Lunch");
    EXPECT_EQ(shortTitle.rfind("Poll 1: Lunch ", 0), 0u);
    // The two bounds fix the number of spaces. If the title were 90 wide and a space 4, 53 spaces
    // would give 302 and 52 only 298, so 53 would be right.
    EXPECT_GE(width(shortTitle), 300);
    EXPECT_LT(width(shortTitle.substr(0, shortTitle.size() - 1)), 300) << "no more spaces than needed";

    const std::string longTitle = VMPollTitleBar::creatDisplayTitle("Poll 2: " + std::string(200, 'W'));
    // With fewer than three characters the subtraction below would wrap and substr would throw.
    ASSERT_GE(longTitle.size(), 3u);
    EXPECT_EQ(longTitle.substr(longTitle.size() - 3), "...");
    const std::string kept = longTitle.substr(0, longTitle.size() - 3);
    // The limit applies to the text without the dots, so the entry as a whole may be somewhat
    // wider than 300.
    EXPECT_LE(width(kept), 300);
    // The letters cut off are all W, so adding one W gives the next longer text that could have
    // been kept.
    EXPECT_GT(width(kept + "W"), 300) << "cut no further than needed";
}

} // namespace
} // namespace confui::test
