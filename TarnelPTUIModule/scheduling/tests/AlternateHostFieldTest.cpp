// The schedule window's alternative-hosts field: typing addresses into chips,
// the drop-down list of contacts and earlier addresses, its keys, the check
// that blocks scheduling, the field's height, and a meeting's hosts loaded
// and written back.
#include <gtest/gtest.h>

#include "base/UserDefaults.h"
#include "business/ITNMeetingItem.h"
#include "core/VPMeetingItemAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPMeetingHelperAdapter.h"
#include "scheduling/VMAlternateHostHelper.h"
#include "scheduling/alternatehost/VMAlternateHostSearchListViews.h"
#include "VCommonUI/VMChatTableView.h"
#include "scheduling/tests/AlternateHostTestSupport.h"
#include "sim/SimMeetingHelper.h"
#include "sim/SimMeetingItem.h"
#include "ui/Beep.h"
#include "ui/TableColumn.h"
#include "ui/TextMeasurer.h"

namespace scheduling::test {
namespace {

using AlternateHostFieldTest = AlternateHostTest;

// Drives the field as a user would, with typing, list keys and row clicks, and checks the
// resulting chips, suggestion rows, Schedule button and stored history. A typed address becomes a
// chip after a delay, so tests move the clock with advance before reading chips, whereas a clicked
// row gives its chip at once. Contacts and history must be set up before the typing that fills the
// list. Some tests close the window between cases, since an open one keeps its text. This helper
// returns the rows as the table displays them, top to bottom.
std::vector<std::string> alternateHostRows(VMAlternateHostSearchListWindowController& shown)
{
    std::vector<std::string> rows;
    auto table = shown.tableView();
    for (long row = 0; row < table->numberOfRows(); ++row)
        rows.push_back(*shown.objectValueForTableColumn(*table, table->tableColumns().front().get(), row).string());
    return rows;
}

TEST_F(AlternateHostFieldTest, TheFieldIsShownOnlyForAccountsThatMayNameAlternativeHosts)
{
    schedule();
    EXPECT_FALSE(form().alternateHostScrollView->isHidden());
    EXPECT_FALSE(field().isHidden());
    ASSERT_NE(main().scheduleWindowController()->alternateHostController(), nullptr) << "made with the window";

    // The window is closed and the answer changed before scheduling again, so that the next form
    // is set up under the new account state.
    form().window->close();
    ptApp().setAnswer(&ITNPTAppAccountAPI::GetAlternativeHostSupport, static_cast<IAlternativeHostSupport*>(nullptr));
    schedule();
    EXPECT_TRUE(form().alternateHostLabel->isHidden());
    EXPECT_TRUE(form().alternateHostScrollView->isHidden());
    // The same text is an error when the field is visible, so a false result here comes from the
    // field being hidden.
    type("abc ");
    EXPECT_FALSE(schedule().checkAlternateHostError()) << "a hidden field blocks nothing";
}

TEST_F(AlternateHostFieldTest, ACompleteAddressFollowedByABlankOrSemicolonBecomesAChipATenthOfASecondLater)
{
    contact("bob@x", "Bob Stone", "bob@x.com");
    const struct {
        const char* typed;
        const char* label;
    } cases[] = {
        { "bob@x.com ", "Bob Stone" }, // a buddy has the address
        { "a@b.com;", "a@b.com" },     // no buddy: the address itself
    };
    for (const auto& c : cases) {
        // Each case opens the form anew and closes it at the end, so no chip is carried into the
        // next case.
        schedule();
        type(c.typed);
        EXPECT_TRUE(field().cells().empty()) << c.typed << ": not at once";
        // Moves the clock by exactly the delay, after which the waiting conversion has run.
        advance(0.1);
        EXPECT_EQ(chipLabels(), std::vector<std::string> { c.label }) << c.typed;
        // U+FFFC is the object replacement character that stands for an attachment. A text of
        // exactly that one character shows that both the address and the blank or semicolon are
        // gone.
        EXPECT_EQ(field().string(), base::utf16ToUtf8(u"\uFFFC")) << "the typed text gave way to the chip";
        EXPECT_FALSE(listShown());
        EXPECT_FALSE(schedule().checkAlternateHostError());
        form().window->close();
    }
}

TEST_F(AlternateHostFieldTest, AnInvalidAddressStaysAsTextAndBlocksSchedulingUntilRemoved)
{
    auto& window = schedule();
    // Checked beforehand, so that the disabled button further down can be put down to the invalid
    // text.
    ASSERT_TRUE(form().scheduleButton->isEnabled());
    type("abc ");
    // The same delay that would produce a chip for a complete address passes here without one.
    advance(0.1);
    EXPECT_TRUE(field().cells().empty());
    EXPECT_EQ(field().string(), "abc ");
    EXPECT_FALSE(listShown());
    EXPECT_TRUE(window.checkAlternateHostError());
    EXPECT_FALSE(form().scheduleButton->isEnabled());

    // The range covers the four characters of "abc ", and inserting an empty string over it
    // deletes them.
    field().setSelectedRange({ 0, 4 });
    field().insertText("");
    EXPECT_FALSE(window.checkAlternateHostError());
    EXPECT_TRUE(form().scheduleButton->isEnabled());
}

TEST_F(AlternateHostFieldTest, OnlyBlanksOrSemicolonsAfterAChipCloseTheListAndMakeNothing)
{
    // The earlier address keeps the list from being empty when "b" is typed, although it does not
    // start with that letter.
    VMAlternateHostHelper::sharedInstance()->addToInputAlternateHostHistory({ "h@y.com" });
    schedule();
    addChip("Bob", "bob@x.com");
    // The check trims blanks only: a lone ";" is text that is no address.
    const struct {
        const char* typed;
        bool error;
    } cases[] = { { " ", false }, { ";", true }, { " ;", true } };
    for (const auto& [typed, error] : cases) {
        type("b");
        ASSERT_TRUE(listShown()) << "the list is filled for \"b\"";
        // Selects the last character, the "b", and types over it, so that the chip is followed by
        // nothing but the separators of the case.
        field().setSelectedRange({ field().textStorage()->length() - 1, 1 });
        field().insertText(typed);
        advance(0.1);
        EXPECT_FALSE(listShown()) << typed;
        EXPECT_EQ(field().cells().size(), 1u) << typed;
        EXPECT_EQ(schedule().checkAlternateHostError(), error) << typed;
        // Removes what follows the chip at index 0 so that the next case starts clean. After " ;"
        // the text is 3 long and the range is { 1, 2 }.
        field().setSelectedRange({ 1, field().textStorage()->length() - 1 });
        field().insertText("");
    }
}

TEST_F(AlternateHostFieldTest, DownUpAndReturnBelongToTheListWhileItShows)
{
    // Both contacts match "bob", so the list has a second row to move to.
    contact("bob@x", "Bob", "bob@x.com");
    contact("bobby@x", "Bobby", "bobby@x.com");
    schedule();
    field().doCommandBySelector("insertNewline:");
    EXPECT_EQ(field().string(), "\n") << "before any list, Return is the view's";
    field().setString("");

    type("bob");
    ASSERT_TRUE(listShown());
    EXPECT_EQ(list()->selectedIndex(), 0);
    ASSERT_EQ(list()->data().size(), 2u);
    // The second name is read from the list itself, so the test does not depend on how the two
    // contacts are ordered.
    const std::string second = alternate_host_entry::textOf(list()->data()[1], "name");
    field().doCommandBySelector("moveDown:");
    EXPECT_EQ(list()->selectedIndex(), 1);
    // Return hides the list at once, but the chip appears only after the delay, hence the check
    // for no cells in between.
    field().doCommandBySelector("insertNewline:");
    EXPECT_FALSE(listShown());
    EXPECT_TRUE(field().cells().empty());
    advance(0.1);
    EXPECT_EQ(chipLabels(), std::vector<std::string> { second });

    // Once a list has been created, Return no longer adds a line break even while the list is
    // hidden, in contrast to the first Return of this test.
    field().doCommandBySelector("insertNewline:");
    EXPECT_EQ(field().string().find('\n'), std::string::npos) << "Return with the list hidden is swallowed";
    field().doCommandBySelector("moveDown:");
    EXPECT_EQ(list()->selectedIndex(), 1) << "the hidden list keeps its row";
}

TEST_F(AlternateHostFieldTest, AnInsertionPastTwoThousandAndFortyEightCharactersIsRefused)
{
    schedule();
    // Starts one below the limit: "b" makes 2048 and is accepted, and "c" would make 2049.
    field().setString(std::string(2047, 'a'));
    type("b");
    EXPECT_EQ(base::utf16Length(field().string()), 2048u);
    // The count is taken after the accepted key, so the single extra beep belongs to the refused
    // one.
    const auto beeps = ui::beepCount();
    type("c");
    EXPECT_EQ(base::utf16Length(field().string()), 2048u);
    EXPECT_EQ(ui::beepCount(), beeps + 1);
}

TEST_F(AlternateHostFieldTest, TheListOffersMatchingContactsThenEveryOtherEarlierAddress)
{
    // Each contact after Bob fails for a different reason, so a broken filter shows up as one
    // particular extra row.
    contact("bob@x", "Bob", "bob@x.com");
    contact("bot@x", "Bob Bot", "bot@x.com").setAnswer(&IVelaBuddy::IsRobot, true);
    contact("room@x", "Bob's room", "room@x.com");
    messenger().setVelaRoomContacts({ QorString("room@x") });
    contact("noaddress@x", "Bobbie", "");
    contact("chosen@x", "Bob Chosen", "chosen@x.com");
    VMAlternateHostHelper::sharedInstance()->addToInputAlternateHostHistory(
        { "zed@y.com", "bob@x.com", "CHOSEN@x.com", "old@y.com" });
    schedule();
    addChip("Bob Chosen", "chosen@x.com");
    type("bo");
    ASSERT_TRUE(listShown());
    EXPECT_EQ(alternateHostRows(*list()), (std::vector<std::string> { "Bob <bob@x.com>", "zed@y.com", "old@y.com" }))
        << "robots, rooms, contacts without an address and chosen hosts left out; history unfiltered by the key";

    // No contact matches any more. Bob's stored address does not come back as a plain history row
    // either, so the two remaining addresses stand alone.
    type("zzz");
    EXPECT_EQ(alternateHostRows(*list()), (std::vector<std::string> { "zed@y.com", "old@y.com" }));
}

TEST_F(AlternateHostFieldTest, TheListStandsUnderTheTypedTextAndShowsSixRowsAtMost)
{
    std::vector<std::string> history;
    for (int i = 0; i < 7; ++i)
        history.push_back("h" + std::to_string(i) + "@y.com");
    auto* helper = VMAlternateHostHelper::sharedInstance();
    // Two addresses are stored first to measure a short list; the full seven follow later in the
    // test.
    helper->addToInputAlternateHostHistory({ history[0], history[1] });
    auto& window = schedule();
    type("h");
    type("0"); // the second key: the first one's text has the field's text look by now
    ASSERT_TRUE(listShown());
    auto shown = list()->window();
    // Both heights checked here fit 28 points a row plus 6: 2 x 28 + 6 = 62 and 6 x 28 + 6 = 174.
    EXPECT_EQ(shown->frame().size.height, 62) << "2 rows";
    EXPECT_EQ(shown->parentWindow(), form().window);
    EXPECT_GT(shown->level(), form().window->level());
    EXPECT_NE(dynamic_cast<VMAlternateHostSearchListWindow*>(shown.get()), nullptr);

    auto layout = field().layoutManager();
    // The typed text's rectangle is taken from the layout and converted to window and then screen
    // coordinates, because the list's frame is a screen frame.
    ui::Rect typed = layout->boundingRectForGlyphRange(window.alternateHostTextRange(), field().textContainer().get());
    typed = form().window->convertRectToScreen(field().superview()->convertRectToView(typed, nullptr));
    // Screen y grows upwards, so the list's top edge lies 15 points below the bottom of the typed
    // text.
    EXPECT_DOUBLE_EQ(shown->frame().maxY(), typed.origin.y - 15);

    // The first two addresses are stored already and are not added again, so the list holds 7 and
    // not 9. The next key is what refreshes it.
    helper->addToInputAlternateHostHistory(history);
    type("x");
    EXPECT_EQ(list()->data().size(), 7u);
    EXPECT_EQ(shown->frame().size.height, 174) << "6 rows of 26 and their spacing, the rest scrolled";
    // Ten steps are more than the seven rows, so the selection would leave the list or wrap if it
    // were not held at the last index, 6.
    for (int i = 0; i < 10; ++i)
        field().doCommandBySelector("moveDown:");
    EXPECT_EQ(list()->selectedIndex(), 6) << "down stops at the last row";
    for (int i = 0; i < 10; ++i)
        field().doCommandBySelector("moveUp:");
    EXPECT_EQ(list()->selectedIndex(), 0) << "up stops at row 0";
}

TEST_F(AlternateHostFieldTest, ARowsNameIsSetInFromTheLeftAndCentredInTheRow)
{
    auto cell = VMAlternateHostSearchNameCell::create(ui::Rect(0, 0, 343, 26));
    // The text is 20 high in a row of 26, so it starts at (26 - 20) / 2 = 3.
    EXPECT_EQ(cell->textRect(), ui::Rect(5, 3, 341, 20));
    cell->setStringValue("Bob <bob@x.com>");
    EXPECT_EQ(cell->expansionFrameWithFrame(ui::Rect(0, 0, 0, 26)).size.width, 0) << "no expansion: none made";
    const double textWidth = ui::TextMeasurer::shared()->sizeOfString("Bob <bob@x.com>", cell->font()).width;
    // A 40-point frame is too narrow for the text, so an expansion is offered that is 10 points
    // wider than the text itself.
    EXPECT_DOUBLE_EQ(cell->expansionFrameWithFrame(ui::Rect(0, 0, 40, 26)).size.width, textWidth + 10);
}

TEST_F(AlternateHostFieldTest, AClickOnARowMakesItsEntryAChip)
{
    contact("bob@x", "Bob", "bob@x.com");
    schedule();
    type("bo");
    ASSERT_TRUE(listShown());
    // No advance is needed before the check: a click makes the chip immediately, unlike Return or
    // a typed separator.
    list()->cellClicked(0);
    EXPECT_EQ(chipLabels(), std::vector<std::string> { "Bob" });
    EXPECT_FALSE(listShown());
    // A row index outside the list is ignored, and the chip made before stays the only one.
    list()->cellClicked(5); // no such row
    EXPECT_EQ(field().cells().size(), 1u);
}

TEST_F(AlternateHostFieldTest, RepeatedChipsCountOnceButCaseVariantsTwiceAndBothCountAsChosen)
{
    schedule();
    // Three chips are made: the two equal addresses merge in the result, while the capital A keeps
    // the third one separate.
    for (const char* email : { "a@x.com", "a@x.com", "A@x.com" })
        addChip("", email);
    EXPECT_EQ(hosts().getInvitedUserInfoFromView(), (std::vector<std::string> { "a@x.com", "A@x.com" }));
    VMAlternateHostHelper::sharedInstance()->addToInputAlternateHostHistory({ "a@X.COM", "b@x.com" });
    type("q");
    EXPECT_EQ(alternateHostRows(*list()), std::vector<std::string> { "b@x.com" });
    EXPECT_TRUE(list()->isUserExisted("A@X.COM"));
    EXPECT_FALSE(list()->isUserExisted(""));
}

TEST_F(AlternateHostFieldTest, TheHistoryKeepsEachAddressOnceWhateverItsCase)
{
    auto* helper = VMAlternateHostHelper::sharedInstance();
    // nullopt means that nothing was ever stored, which differs from a stored but empty list.
    EXPECT_EQ(helper->getInputAlternateHostHistory(), std::nullopt);
    helper->addToInputAlternateHostHistory({});
    EXPECT_EQ(helper->getInputAlternateHostHistory(), std::nullopt) << "nothing to add: nothing stored";
    helper->addToInputAlternateHostHistory({ "a@x.com", "" });
    helper->addToInputAlternateHostHistory({ "a@x.com" });
    helper->addToInputAlternateHostHistory({ "A@x.com", "b@x.com" });
    EXPECT_EQ(helper->getInputAlternateHostHistory(), (std::vector<std::string> { "a@x.com", "b@x.com" }));
    EXPECT_TRUE(helper->hasExistedInInputAlternateHostHistory("B@X.com"));

    // Writes straight to the defaults, past the helper, because the helper's own method takes
    // nothing but strings and could not store the number 7.
    base::UserDefaults::standardUserDefaults()->setObject(
        base::Value(base::Array { base::Value(int64_t { 7 }), base::Value("c@x.com") }), "InputAlternateHostHistory");
    EXPECT_EQ(helper->getInputAlternateHostHistory(), std::vector<std::string> { "c@x.com" })
        << "a stored entry that is no text is passed over";
}

TEST_F(AlternateHostFieldTest, TheRefusedHostsAreNamedAfterTheDescription)
{
    const std::string description = "These alternative hosts are not valid:";
    // The error is split at commas and each piece is cut at its first "#". For "a@x#r,,b@y#r#s"
    // the pieces are a@x, an empty one and b@y; joined with "; " they give "a@x; ; b@y", so an
    // empty piece in the middle leaves its separator.
    const struct {
        const char* error;
        const char* hosts;
    } cases[] = {
        { "a@x#r1,b@y#r2", "a@x; b@y" },
        { "a@x", "a@x" },              // no "#": the whole piece
        { "", "" },
        { ",,a@x#r", "a@x" },          // leading empty pieces add nothing
        { "a@x#r,,b@y#r#s", "a@x; ; b@y" },
    };
    // The description and one space are expected even for an empty error, so the result is never
    // empty.
    for (const auto& c : cases)
        EXPECT_EQ(VMAlternateHostHelper::sharedInstance()->getAlternateHostDisplayError(c.error),
                  description + " " + c.hosts)
            << c.error;
}

TEST_F(AlternateHostFieldTest, TheFieldGrowsWithTheCharactersOfItsChips)
{
    // The width is 343 points a line, with 30 points for the first line and 20 for each further
    // one. 339.7 fits one line and 347.6 needs two. Two chips of 40 give 86 x 7.9 = 679.4, within
    // 2 x 343 = 686, while 687.3 goes over it and needs a third line, so 30 + 20 + 20 = 70.
    const struct {
        std::vector<size_t> labelLengths; // each chip counts its label and 3
        double height;
    } cases[] = {
        { {}, 30 },
        { { 40 }, 30 },     // 43 x 7.9 = 339.7
        { { 41 }, 50 },     // 44 x 7.9 = 347.6
        { { 40, 40 }, 50 }, // 86
        { { 41, 40 }, 70 }, // 87 x 7.9 = 687.3
    };
    for (const auto& c : cases) {
        auto& window = schedule();
        for (size_t length : c.labelLengths)
            addChip(std::string(length, 'n'), "n@x.com");
        // The frame is compared after this call, which fits the field to its present chips.
        window.rearrangeAlternateHostTextField();
        EXPECT_EQ(window.requiredAHTextFieldHeight(), c.height) << c.labelLengths.size();
        const ui::Rect frame = form().alternateHostScrollView->frame();
        // The top edge stays 5 points under the label and the height is subtracted from y, so the
        // field grows downwards.
        EXPECT_EQ(frame, ui::Rect(36, form().alternateHostLabel->frame().minY() - 5 - c.height, 343, c.height));
        form().window->close();
    }
}

TEST_F(AlternateHostFieldTest, AnEditedMeetingsHostsBecomeChipsInOrderAndAreWrittenBack)
{
    contact("bob@x", "Bob", "bob@x.com");
    auto& meeting = ptApp().meetingHelper().addMeeting(555, QorString("m555"));
    BossInfo first, second;
    first.email = QorString("x@y.com");
    second.email = QorString("bob@x.com");
    // The first host has no contact and shows its address; the second is known and shows the name
    // Bob. Their order must survive both loading and writing.
    meeting.SetAlternativeHosts({ first, second });
    auto& window = edit(555);
    advance(0.1);
    EXPECT_EQ(chipLabels(), (std::vector<std::string> { "x@y.com", "Bob" }));

    type("c@z.com ");
    advance(0.1);
    // The hosts are written into a newly created item, so what it returns comes from the field and
    // not from the meeting that was loaded.
    auto item = window.updateMeetingItem(VPPTAppInterfaceAdapter::sharedMeetingHelperInstance()->createMeetingItem());
    EXPECT_EQ(item->getAlternateHosts(), (std::vector<std::string> { "x@y.com", "bob@x.com", "c@z.com" }));
}

TEST_F(AlternateHostFieldTest, ABlankFormEmptiesTheFieldAndCleanUpCancelsAPendingChip)
{
    schedule();
    addChip("Bob", "bob@x.com");
    // The clock is not advanced after this, so the conversion is still waiting when the form is
    // emptied.
    type("a@b.com ");
    auto& window = schedule(); // a shown window keeps what was typed
    EXPECT_EQ(runLoop().pendingPerformCount(&window), 1u) << "the chip comes a tenth of a second later";
    // Starting a blank form clears the chip and the unfinished text together, and sets the typed
    // range back to zero.
    window.scheduleVelaMeeting();
    EXPECT_EQ(field().string(), "");
    EXPECT_EQ(window.alternateHostTextRange(), (base::Range { 0, 0 }));
    // Without the cancelling, the delayed call would stay queued for a window that has already
    // been cleaned up.
    window.cleanUp();
    EXPECT_EQ(runLoop().pendingPerformCount(&window), 0u) << "the window's clean-up cancels it";
}

} // namespace
} // namespace scheduling::test
