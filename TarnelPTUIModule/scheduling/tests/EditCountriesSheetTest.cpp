// The dial-in countries sheet of the schedule window: a meeting's choice kept
// in the order chosen, Done and Cancel, the no-selection warning, the search
// field's limits and keys, long names, and a tick reaching only its own sheet.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/test/NotificationRecorder.h"
#include "business/DialinCountry.h"
#include "business/ITTNPTUserProfile.h"
#include "core/VMAvailableDialinCountryContent.h"
#include "core/VMCountryListItemInfo.h"
#include "scheduling/VMEditCountriesWindowController.h"
#include "scheduling/countries/VMEditCountryListViews.h"
#include "scheduling/countries/VMEditCountryScrollView.h"
#include "ui/ClipView.h"
#include "scheduling/tests/ScheduleWindowTestSupport.h"
#include "sim/SimUserProfile.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"

namespace scheduling::test {
namespace {

using Codes = std::vector<std::string>;

// Works the countries sheet through its own checkboxes, buttons and search field. Each test starts
// from an account with four countries, of which US is chosen, and some then lay a meeting's choice
// over it. Ticks change only the sheet's current selection. Done copies that selection into the
// content and announces it, while Cancel brings the ticks back from the content. The order of the
// codes matters throughout, since it is the order of choosing.
class EditCountriesSheetTest : public ScheduleWindowTest {
protected:
    void SetUp() override
    {
        ScheduleWindowTest::SetUp();
        DialinCountry_s record;
        record.hash = QorString("h1");
        for (const char* code : { "US", "DE", "FR", "JP" })
            record.allCountries.push_back(QorString(code));
        record.selectedCountries.push_back(QorString("US"));
        ptApp().userProfile().setAnswer(&ITTNPTUserProfile::GetAvailableDialinCountry, record);
    }

    // Opens the schedule window if need be, so a test may ask for the sheet without opening the
    // window first.
    VMEditCountriesWindowController& sheet() { return *schedule().editCountriesWindowController(); }

    // The meeting being edited chose these countries.
    void meetingChose(const Codes& codes)
    {
        auto content = VMAvailableDialinCountryContent::create();
        *content->selectedCountries() = codes;
        sheet().updateCountriesContent(content);
    }

    // The rows follow whichever list is on show, so the index in that list is the table row. The
    // last argument asks the table to make the view if the row has none yet. A code that is not on
    // show gives null, for example one that the search has filtered out.
    std::shared_ptr<VMEditCountryListItemView> rowOf(VMEditCountriesWindowController& of, const std::string& code)
    {
        const auto& shown = of.isSearching() ? of.searchCountries() : of.allCountries();
        for (size_t row = 0; row < shown.size(); ++row)
            if (shown[row]->countryCode() == code)
                return std::dynamic_pointer_cast<VMEditCountryListItemView>(
                    of.allCountriesView()->viewAtColumn(0, static_cast<long>(row), true));
        return nullptr;
    }
    void tick(const std::string& code, VMEditCountriesWindowController* of = nullptr)
    {
        // Without a second argument the tick goes to the schedule window's sheet. The assertion on
        // the next line leaves only this helper, so the test itself runs on after a missing row.
        auto row = rowOf(of ? *of : sheet(), code);
        ASSERT_TRUE(row) << code;
        row->countryCheckbox()->performClick();
    }
    // Inserts text as typing does, so the field's cutting and its key handling take part, which
    // setting the value would not show.
    void typeSearch(const std::string& text) { sheet().searchField()->insertText(text); }
};

TEST_F(EditCountriesSheetTest, DoneKeepsTheMeetingsOrderAndAddsTheNewCountryLast)
{
    schedule();
    meetingChose({ "FR", "DE" });
    form().editCountriesButton->performClick();
    EXPECT_TRUE(sheet().window()->isSheet());
    // Created after the meeting's choice was set, so that only what the ticks and Done send is
    // counted.
    base::test::NotificationRecorder changed({ VMEditCountriesWindowController::kSelectedCountriesChangedNotification });
    tick("JP");
    // The new code goes to the end, although the account lists JP after FR; the meeting's own FR,
    // DE is not sorted into the account's order DE, FR.
    EXPECT_EQ(sheet().curSelectedCountries(), Codes({ "FR", "DE", "JP" }));
    // A tick is not yet a decision; the rest of the program hears of it only with Done.
    EXPECT_TRUE(changed.empty());
    sheet().doneButton()->performClick();
    EXPECT_EQ(*sheet().countryContent()->selectedCountries(), Codes({ "FR", "DE", "JP" }));
    EXPECT_EQ(changed.count(), 1u);
    EXPECT_FALSE(sheet().window()->isVisible());
}

TEST_F(EditCountriesSheetTest, CancelRestoresTheTicksAndTellsNobody)
{
    schedule();
    meetingChose({ "FR", "DE" });
    sheet().showWindowSheet();
    base::test::NotificationRecorder changed({ VMEditCountriesWindowController::kSelectedCountriesChangedNotification });
    tick("JP");
    // Together with the tick before and the toll-free button after it, this covers a country
    // added, a country removed and the option changed, and Cancel has to undo all three.
    tick("FR");
    sheet().includeTollfreeNumberBtn()->performClick();
    sheet().cancelButton()->performClick();
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(*sheet().countryContent()->selectedCountries(), Codes({ "FR", "DE" }));
    EXPECT_FALSE(sheet().countryContent()->includeTollfree());
    // FR stands first again. Ticking it anew would have put it last, so the selection must come
    // from the content and not from reversing the clicks.
    EXPECT_EQ(sheet().curSelectedCountries(), Codes({ "FR", "DE" }));
    // The items carry their own selected state beside the list of codes, and the two must agree
    // after Cancel.
    for (const auto& item : sheet().allCountries())
        EXPECT_EQ(item->selected(), item->countryCode() == "FR" || item->countryCode() == "DE") << item->countryCode();
}

TEST_F(EditCountriesSheetTest, AnEmptyChoiceDisablesDoneAndShowsTheWarning)
{
    schedule();
    EXPECT_EQ(sheet().allCountriesView()->numberOfRows(), 4);
    sheet().showWindowSheet();
    EXPECT_TRUE(sheet().doneButton()->isEnabled());
    EXPECT_TRUE(sheet().errorForNoSelectedField()->isHidden());
    // US is the account's only chosen country, so this one click empties the selection.
    tick("US");
    EXPECT_FALSE(sheet().doneButton()->isEnabled());
    EXPECT_FALSE(sheet().errorForNoSelectedField()->isHidden());
    // Any country ends the warning, not just the one that was unticked.
    tick("DE");
    EXPECT_TRUE(sheet().doneButton()->isEnabled());
    EXPECT_TRUE(sheet().errorForNoSelectedField()->isHidden());
}

TEST_F(EditCountriesSheetTest, TheSearchTextIsCutAndLosesItsLeadingBlanks)
{
    schedule();
    sheet().showWindowSheet();
    typeSearch(std::string(300, 'x'));
    // The 300 characters arrive in one insertion, so the limit of 256 has to cut the text and not
    // merely refuse the next key.
    EXPECT_EQ(sheet().searchField()->stringValue().size(), 256u);
    sheet().searchField()->setStringValue("");
    typeSearch("  \t");
    // Nothing is left of a text made only of blanks, so it must not start a search either.
    EXPECT_EQ(sheet().searchField()->stringValue(), "");
    EXPECT_FALSE(sheet().isSearching());
    typeSearch(" fr");
    // Only the leading blank goes; the rest of the same insertion is kept and searched for.
    EXPECT_EQ(sheet().searchField()->stringValue(), "fr");
    ASSERT_TRUE(sheet().isSearching());
    ASSERT_FALSE(sheet().searchCountries().empty());
    EXPECT_EQ(sheet().searchCountries().front()->countryCode(), "FR");
    // The first match is highlighted without any mouse or arrow key, which gives the blank and
    // Return a country to act on.
    EXPECT_TRUE(sheet().searchCountries().front()->isEntered());
}

TEST_F(EditCountriesSheetTest, ABlankAfterTheSearchTextTogglesTheHighlightedCountry)
{
    schedule();
    sheet().showWindowSheet();
    typeSearch("fr");
    typeSearch(" ");
    // The blank is taken as a command and never becomes part of the search text, so the matches
    // stay as they are.
    EXPECT_EQ(sheet().searchField()->stringValue(), "fr");
    EXPECT_EQ(sheet().curSelectedCountries(), Codes({ "US", "FR" }));
    sheet().searchField()->doCommandBySelector("insertNewline:"); // Return toggles it back
    EXPECT_EQ(sheet().curSelectedCountries(), Codes({ "US" }));
}

TEST_F(EditCountriesSheetTest, EscapeClearsTheSearchFirstAndThenClosesTheSheet)
{
    schedule();
    sheet().showWindowSheet();
    typeSearch("ja");
    // With text in the field, Escape ends the search only. The same command on the empty field
    // closes the sheet.
    sheet().searchField()->doCommandBySelector("cancelOperation:");
    EXPECT_EQ(sheet().searchField()->stringValue(), "");
    EXPECT_FALSE(sheet().isSearching());
    EXPECT_TRUE(sheet().window()->isVisible());
    sheet().searchField()->doCommandBySelector("cancelOperation:");
    EXPECT_FALSE(sheet().window()->isVisible());
    // The sheet must also be detached from its parent, not just hidden.
    EXPECT_FALSE(form().window->attachedSheet());
}

TEST_F(EditCountriesSheetTest, LongCountryNamesAreCutWithTheWholeNameAsToolTip)
{
    struct Case {
        std::string name;
        std::string shown;
        std::string tip;
    };
    const std::string twenty = "Abcdefghijklmnopqrst";
    // Twenty characters still fit and need no tool tip. With 21 the title keeps the first 17 and
    // adds three dots, which makes 20 again, and the tool tip shows the full name.
    for (const Case& c : { Case { twenty, twenty, "" }, Case { twenty + "u", "Abcdefghijklmnopq...", twenty + "u" } }) {
        auto item = VMCountryListItemInfo::create();
        item->setCountryCode("XX");
        item->setCountryName(c.name);
        auto row = VMEditCountryListItemView::create(ui::Rect(0, 0, 250, 20));
        row->setItemInfo(item);
        // The row is built outside a table, so the test itself asks it to put the item's name on
        // the checkbox.
        row->updateUI();
        EXPECT_EQ(row->countryCheckbox()->title(), c.shown);
        EXPECT_EQ(row->countryCheckbox()->toolTip(), c.tip);
    }
}

TEST_F(EditCountriesSheetTest, ATickReachesOnlyTheSheetOfItsOwnWindow)
{
    auto& own = sheet();
    auto other = VMEditCountriesWindowController::initWithParentWindow(ui::Window::create(ui::Rect(0, 0, 400, 300), ui::WindowStyle::Titled));
    // Fills the second sheet from the same account record, so both start with US ticked and a tick
    // that strayed would show up there.
    other->initializeItems();
    own.showWindowSheet();
    tick("JP");
    EXPECT_EQ(own.curSelectedCountries(), Codes({ "US", "JP" }));
    EXPECT_EQ(other->curSelectedCountries(), Codes({ "US" }));
    // This sheet belongs to no schedule window, so the test has to end it itself.
    other->cleanUp();
}

TEST_F(EditCountriesSheetTest, TheSearchIgnoresTheCaseOfEveryLetter)
{
    // Takes the place of the record from SetUp, and has to do so before the window opens and the
    // sheet reads its countries.
    DialinCountry_s record;
    for (const char* code : { "US", "AX" })
        record.allCountries.push_back(QorString(code));
    record.selectedCountries.push_back(QorString("US"));
    ptApp().userProfile().setAnswer(&ITTNPTUserProfile::GetAvailableDialinCountry, record);
    schedule();
    sheet().showWindowSheet();
    // The first letter is lower case and the others are capitals, the reverse of the name "Åland".
    // Outside ASCII the two forms of that letter are different bytes, C3 A5 and C3 85, so folding
    // only A to Z would not find it.
    typeSearch("\xC3\xA5LAND"); // "åLAND"
    ASSERT_EQ(sheet().searchCountries().size(), 1u);
    EXPECT_EQ(sheet().searchCountries().front()->countryCode(), "AX");
}

TEST_F(EditCountriesSheetTest, TheListTracksTheMouseAndHighlightsTheRowUnderItAfterScrolling)
{
    schedule();
    sheet().showWindowSheet();
    const auto& scroll = sheet().allCountriesScrollView();
    ASSERT_TRUE(scroll->trackingArea());
    EXPECT_EQ(scroll->trackingArea()->options(), VMEditCountryScrollView::kTrackingOptions);
    // The list insists on overlay scrollers, so a request for the legacy style has no effect.
    scroll->setScrollerStyle(ui::ScrollerStyle::Legacy);
    EXPECT_EQ(scroll->scrollerStyle(), ui::ScrollerStyle::Overlay);

    const auto& table = sheet().allCountriesView();
    // A null target view means window coordinates, which is what the simulated mouse events are
    // given in.
    const ui::Rect row1 = table->convertRectToView(table->rectOfRow(1), nullptr);
    const ui::Point overRow1(row1.midX(), row1.midY());
    sendMouse(sheet().window(), ui::EventType::MouseMoved, overRow1);
    // Drops the highlight the mouse move may have set, so that the one found later can only come
    // from the scroll.
    VMEditCountryListBaseView::leaveEnteredView();
    // The rows move under the mouse; 0.1 s after the scroll the row under it is highlighted.
    const ui::Point origin = scroll->contentView()->bounds().origin;
    // One point is enough to count as a scroll, and since the mouse is at the middle of row 1,
    // that row is still under it afterwards.
    scroll->contentView()->setBoundsOrigin(ui::Point(origin.x, origin.y + 1));
    advance(0.05);
    EXPECT_FALSE(VMEditCountryListBaseView::enteredView());
    // 0.05 and 0.06 make 0.11 s, just past the delay of 0.1 s, while the check before it fell
    // within the delay.
    advance(0.06);
    // With false the table returns only a view that already exists, so the highlight is compared
    // with the row really on show.
    EXPECT_EQ(VMEditCountryListBaseView::enteredView(), table->viewAtColumn(0, 1, false));

    // Leaving the list ends the highlight.
    sendMouse(sheet().window(), ui::EventType::MouseMoved, ui::Point(5, 5));
    EXPECT_FALSE(VMEditCountryListBaseView::enteredView());

    sheet().cleanUp();
    // Clean-up must take the tracking area away, so that no mouse events are delivered for a sheet
    // that is finished.
    EXPECT_FALSE(scroll->trackingArea());
}

} // namespace
} // namespace scheduling::test
