// The Dial In tab: the country list resource and flags, the information
// table, the phone-binding line and view, the country picker and the
// international numbers link.
#include "PhoneAudioTestSupport.h"

#include "VCommonUI/VMAudioCountryInfo.h"
#include "audio/joinaudio/VMAudioCallInCountryButton.h"
#include "audio/joinaudio/VMAudioTelInfoTextView.h"
#include "base/UserDefaults.h"
#include "business/IQorConfContext.h"
#include "sim/SimUser.h"
#include "ui/TextTable.h"
#include "ui/MenuItem.h"
#include "ui/TextStorage.h"
#include "ui/Workspace.h"

namespace confui::test {
namespace {

// Checks the Dial In tab by setting answers on the simulated meeting, having the controller
// rebuild its views and reading back their text, attributes and layout. The information table is
// one text store in which each paragraph is a cell, keys and values alternating, so the helpers
// find a cell by counting newlines and then read its table block. The country list comes from a
// resource, while the chosen country is kept in the user defaults and decides which numbers the
// table lists. Most answers are read when a view is updated, so a test sets them first and calls
// the update afterwards.
class DialInTabTest : public PhoneMeetingTest {
protected:
    // The paragraphs of the information table, one per cell.
    std::vector<std::string> cells() const
    {
        std::vector<std::string> result;
        std::string text = controller().teleInfoTextField()->textStorage()->string();
        size_t start = 0;
        // A cell is counted when its newline is found, so "a\n\nb\n" gives three cells, the middle
        // one empty, and text after the last newline is not a cell.
        for (size_t end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start))
            result.push_back(text.substr(start, end - start));
        return result;
    }
    // The attributes of the cell's paragraph and its table block.
    ui::TextAttributes attributesOfCell(size_t cell) const
    {
        const std::string text = controller().teleInfoTextField()->textStorage()->string();
        size_t offset = 0;
        // Skips one newline per preceding cell; cell 0 starts at offset 0. The cell must exist:
        // past the last newline the search gives npos, and adding 1 wraps the offset back to the
        // start of the text.
        for (size_t i = 0; i < cell; ++i)
            offset = text.find('\n', offset) + 1;
        // The search above counts bytes of UTF-8, while the attributed string is indexed in UTF-16
        // units, so the offset is converted; the two differ once a cell before it holds non-ASCII
        // text.
        return controller().teleInfoTextField()->textStorage()->attributedString().attributesAtIndex(
            base::utf16Length(std::string_view(text).substr(0, offset)));
    }
    ui::TextTableBlockRef blockOfCell(size_t cell) const
    {
        auto block = ui::TextTableBlock::blockOfAttributes(attributesOfCell(cell));
        // A fatal assertion cannot be used in a function that returns a value. The failure is
        // recorded instead, and a stand-alone block is returned so that callers can go on without
        // a null pointer.
        EXPECT_TRUE(block) << "cell " << cell;
        return block ? block : ui::TextTableBlock::create(nullptr, 0, 1, 0, 1);
    }
    double bottomSpacing(size_t cell) const
    {
        // MaxY is the bottom edge of the cell, so this padding is the gap to the row below.
        return blockOfCell(cell)->widthForLayer(ui::TextBlockLayer::Padding, ui::RectEdge::MaxY);
    }
    void setMeetingNumber(const char* number)
    {
        confApp().confContext().answers().set(&IQorConfContext::GetMeetingNumber, IQorConfContext::QorString(number));
    }
};

TEST_F(DialInTabTest, TheCountryResourceGivesCodeNameIdAndFlagPerLine)
{
    const auto& countries = controller().countryArray();
    // Fatal, because the entries are read by index below.
    ASSERT_EQ(countries.size(), 4u) << "empty lines make no entry";
    EXPECT_EQ(countries[0]->countryCode(), 1);
    EXPECT_EQ(countries[0]->countryName(), "United States");
    EXPECT_EQ(countries[0]->countryId(), "US");
    EXPECT_EQ(countries[0]->countryFlag()->name(), "US");
    EXPECT_EQ(countries[2]->countryName(), "Germany");
    EXPECT_EQ(countries[2]->countryId(), std::nullopt) << "a two-field line has no id";
    EXPECT_FALSE(countries[2]->countryFlag()) << "and no flag";
    EXPECT_EQ(countries[3]->countryCode(), 0) << "a first field that is no number reads as 0";
    EXPECT_EQ(controller().getCountryImageWithId("GB")->name(), "GB");
    // An unknown id falls back to an image whose name differs from that of the US flag, so the two
    // cases can be told apart.
    EXPECT_EQ(controller().getCountryImageWithId("ZZ")->name(), "unitedstates");
}

TEST_F(DialInTabTest, WithoutTheResourceTheListIsEmptyAndNoFlagIsFound)
{
    CountryResourceFolder empty(tempDir() / "no-countries", "");
    // A second controller is needed because the fixture's own one was made while the usual
    // resource was in place. It is created after the folder has been replaced.
    auto other = VMAudioInfoWindowController::initWithMgr(audio());
    EXPECT_TRUE(other->countryArray().empty());
    // Without the folder even the fallback image is missing, so the result is null and not the
    // United States picture.
    EXPECT_EQ(other->getCountryImageWithId("US"), nullptr);
    // The test made this controller itself, so it also ends it.
    other->cleanUp();
}

TEST_F(DialInTabTest, TheTableListsTheNumbersThenTheMeetingParticipantAndPassword)
{
    // Whether there is a password and what it is are two separate answers; both are set to get the
    // last row.
    confApp().confContext().answers().set(&IQorConfContext::HasPSTNPassword, true);
    confApp().confContext().answers().set(&IQorConfContext::GetPSTNPassword, IQorConfContext::QorString("4711"));
    setMeetingNumber("123456789");
    controller().updateTelephone();
    // Even cells are keys and odd cells are values. The second and third number leave their key
    // empty, so "Dial: " stands once beside the three numbers.
    EXPECT_EQ(cells(), (std::vector<std::string> { "Dial: ", "+1 555 0100", "", "+1 555 0101", "", "+1 800 0102 (Toll free)",
                                                   "Meeting ID:", "123 456 789", "Participant ID:", "123", "Password:",
                                                   "4711" }));
    // Rows followed by another number are set close together with 10 points; a row that ends its
    // group gets 20, as the last number does in cells 4 and 5.
    for (size_t cell : { 0u, 1u, 2u, 3u })
        EXPECT_EQ(bottomSpacing(cell), 10) << cell;
    for (size_t cell : { 4u, 5u, 6u, 7u, 10u, 11u })
        EXPECT_EQ(bottomSpacing(cell), 20) << cell;
    const auto key = blockOfCell(0);
    EXPECT_GE(key->contentWidth(), 100);
    EXPECT_LE(key->contentWidth(), 400);
    EXPECT_EQ(key->startingColumn(), 0);
    EXPECT_EQ(key->startingRow(), 0);
    // Two cells make a row, so cell 11 lies in row 11 / 2 = 5, counting from 0.
    EXPECT_EQ(blockOfCell(11)->startingRow(), 5);
    EXPECT_EQ(blockOfCell(1)->startingColumn(), 1);
    EXPECT_EQ(blockOfCell(1)->contentWidth(), 250);
    // Key and value must belong to the same table object, or they would not be laid out as columns
    // of one row.
    EXPECT_EQ(blockOfCell(1)->table(), key->table());
    EXPECT_EQ(key->widthForLayer(ui::TextBlockLayer::Padding, ui::RectEdge::MinX), 8);
    EXPECT_EQ(key->verticalAlignment(), ui::TextBlockVerticalAlignment::Middle);
    EXPECT_EQ(attributesOfCell(0).paragraphStyle->alignment(), ui::TextAlignment::Right);
    EXPECT_EQ(attributesOfCell(1).paragraphStyle->lineBreakMode(), ui::LineBreakMode::ByTruncatingMiddle);
    EXPECT_TRUE(attributesOfCell(9).font->isBold()) << "the participant ID";
    EXPECT_EQ(controller().callInCountryFlagButton()->title(), "United States");
}

// Each row of the table is one line of two columns: the key on the left,
// its value beside it after the key column; the next row below both.
TEST_F(DialInTabTest, TheTableLaysKeysAndValuesOutSideBySide)
{
    setMeetingNumber("123456789");
    controller().updateTelephone();
    auto view = controller().teleInfoTextField();
    auto layout = view->layoutManager();
    const std::string text = view->textStorage()->string();
    // Gives the rectangle of the line on which a cell's text begins, with the same newline
    // counting and UTF-16 conversion as attributesOfCell.
    auto lineOf = [&](size_t cell) {
        size_t offset = 0;
        for (size_t i = 0; i < cell; ++i)
            offset = text.find('\n', offset) + 1;
        return layout->lineFragmentRectForGlyphAtIndex(base::utf16Length(std::string_view(text).substr(0, offset)));
    };
    const ui::Rect key = lineOf(0), value = lineOf(1), nextKey = lineOf(2), nextValue = lineOf(3);
    // The width is taken from the laid-out column and not from a constant, since the key column
    // grows with its longest key.
    const double keyColumn = blockOfCell(0)->table()->widthOfColumn(0);
    EXPECT_EQ(value.minY(), key.minY()) << "a number sits on its key's line";
    EXPECT_EQ(key.minX(), 8) << "after the key's padding";
    EXPECT_EQ(value.minX(), keyColumn + 8) << "after the key column and its own padding";
    EXPECT_EQ(nextValue.minY(), nextKey.minY());
    // The 10 points are the bottom padding of the first row, which must be kept free between the
    // two lines.
    EXPECT_GE(nextKey.minY(), key.maxY() + 10) << "the next row below, after the spacing";
}

TEST_F(DialInTabTest, MeetingNumbersAreGroupedByTheirLength)
{
    struct Case {
        const char* number;
        std::optional<std::string> shown;
    };
    // Nine digits split 3-3-3, ten 3-3-4 and eleven 3-4-4. Two digits are too few to group and
    // stay as they are, and an empty number gives no value at all instead of an empty text.
    const Case cases[] = { { "123456789", "123 456 789" }, { "1234567890", "123 456 7890" },
                           { "12345678901", "123 4567 8901" }, { "12", "12" }, { "", std::nullopt } };
    for (const Case& c : cases) {
        setMeetingNumber(c.number);
        EXPECT_EQ(controller().getFormatMeetingNumber(), c.shown) << c.number;
    }
}

TEST_F(DialInTabTest, AProviderMeetingListsItsLabelsWithColonsAndNoMeetingId)
{
    confApp().confContext().answers().set(&IQorConfContext::IsTspEnabled, true);
    confApp().confContext().meetingItem()->setAnswer(&ITNMeetingItem::GetTspMergeCode, ITNMeetingItem::QorString("*77"));
    // Each pair is a label and its value. The second has no label, and its key must stay empty
    // rather than become a lone colon.
    confApp().confContext().meetingItem()->setAnswer(
        &ITNMeetingItem::GetTspCallInInfo,
        std::vector<std::pair<ITNMeetingItem::QorString, ITNMeetingItem::QorString>> { { "Conference code", "8812" },
                                                                                        { "", "then #" } });
    // The line checked at the end appears only while someone takes part by telephone alone.
    confApp().user(kMyId + 1)->setPureCallInUser(true);
    controller().updateTelephone();
    const auto shown = cells();
    // Three numbers and two provider pairs make five rows of two cells. The provider's rows begin
    // at cell 6, where the meeting ID would otherwise stand.
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(std::vector<std::string>(shown.begin() + 6, shown.end()),
              (std::vector<std::string> { "Conference code:", "8812", "", "then #" }));
    EXPECT_EQ(bottomSpacing(7), 20);
    // The provider's merge code takes the place of the participant ID between hash signs.
    EXPECT_EQ(controller().pressParticipantIdTextField()->stringValue(), "Already joined by phone? Enter *77 on your phone.");
}

TEST_F(DialInTabTest, TheKeyColumnIsAtLeast100AndAtMostTwoThirdsOfTheWindow)
{
    const double usual = controller().getTelephoneMaxKeyWidth();
    EXPECT_GE(usual, 100) << "never below 100";
    EXPECT_LT(usual, 400) << "the usual keys are narrower than the limit";
    // Eighty wide letters are far broader than the limit, so the result shows the cap and not the
    // measured text.
    confApp().confContext().meetingItem()->setAnswer(
        &ITNMeetingItem::GetTspCallInInfo,
        std::vector<std::pair<ITNMeetingItem::QorString, ITNMeetingItem::QorString>> {
            { std::string(80, 'W').c_str(), "1" } });
    // 600 * 2 / 3 = 400.
    EXPECT_EQ(controller().getTelephoneMaxKeyWidth(), 400) << "two thirds of the 600-point window";
}

TEST_F(DialInTabTest, TheBindingLineShowsOnlyWithAPhoneOnlyParticipant)
{
    controller().updateTelephone();
    EXPECT_EQ(controller().pressParticipantIdTextField()->stringValue(), "");
    EXPECT_EQ(controller().participantIDTextField()->stringValue(), "");
    // The participant is switched to telephone only after the empty line was checked, so the
    // second update has to make the text appear.
    confApp().user(kMyId + 1)->setPureCallInUser(true);
    controller().updateTelephone();
    const std::string line = "Already joined by phone? Enter #123# on your phone.";
    EXPECT_EQ(controller().pressParticipantIdTextField()->stringValue(), line);
    EXPECT_EQ(controller().participantIDTextField()->stringValue(), line);
    // "Already joined by phone? Enter " is 31 characters long, so the code fills indexes 31 to 35
    // and 32 falls on its first digit.
    const auto code = controller().pressParticipantIdTextField()->attributedStringValue().attributesAtIndex(32);
    EXPECT_EQ(code.font->pointSize(), 13);
    EXPECT_TRUE(code.font->isBold());
}

TEST_F(DialInTabTest, AChosenCountryIsShownAndStoredInTheUserDefaults)
{
    const auto& menu = controller().callInMenu();
    ASSERT_TRUE(menu);
    const long index = menu->indexOfItemWithTitle("United Kingdom");
    ASSERT_GE(index, 0);
    menu->performActionForItemAtIndex(index);
    // The short id is what gets stored, not the title by which the item was found.
    EXPECT_EQ(base::UserDefaults::standardUserDefaults()->stringForKey(VMAudioInfoWindowController::kCountryIdKey), "GB");
    EXPECT_TRUE(controller().isCallInCountryChanged());
    EXPECT_EQ(controller().callInCountryFlagButton()->title(), "United Kingdom");
    // No update is called in between: choosing the country has to rebuild the table with that
    // country's numbers.
    EXPECT_EQ(cells()[1], "+44 800 0100 (Toll free)");
    // Rebuilding the menu makes the selection anew, so the country must come back from the stored
    // id.
    controller().initCallInCountryMenu();
    EXPECT_EQ(controller().selectCallInCountry()->countryId(), "GB") << "the remembered country is chosen again";
}

TEST_F(DialInTabTest, TheBindingViewShowsTheParticipantIdAndGoesBackToDialIn)
{
    controller().updateTelBindView();
    const auto text = controller().telBindingTextView()->textStorage()->attributedString();
    EXPECT_EQ(text.string(), "Enter #123# on your phone\nto associate your phone call with this computer as one participant.");
    // "Enter " is six characters long, so index 6 is the start of the code, set at twice the size
    // of the words around it.
    EXPECT_EQ(text.attributesAtIndex(6).font->pointSize(), 28);
    EXPECT_EQ(text.attributesAtIndex(0).font->pointSize(), 14);
    EXPECT_EQ(controller().showDialInNumberButton()->title(), "Show Dial-in Number");
    EXPECT_EQ(controller().showDialInNumberButton()->frame().origin.y, 19);
    controller().selecteAudioTabWithTag(VMAudioInfoWindowController::kTabPhoneBinding);
    // Fatal, because the later check that the view has left its container means something only if
    // it was there first.
    ASSERT_EQ(controller().telBindView()->superview(), controller().viewContainer());
    controller().showDialInNumberButton()->performClick();
    EXPECT_EQ(controller().getSelectedTab(), VMAudioInfoWindowController::kTabDialIn);
    EXPECT_EQ(controller().telBindView()->superview(), nullptr);
}

TEST_F(DialInTabTest, TheInternationalLinkOpensTheMeetingsPageOrTheFixedOne)
{
    std::vector<std::string> opened;
    // The workspace is shared by the whole process. The replacement records each target and
    // reports success, so no browser is opened.
    ui::Workspace::sharedWorkspace()->setOpener([&](const ui::OpenRequest& request) {
        opened.push_back(request.target);
        return true;
    });
    confApp().confContext().answers().set(&IQorConfContext::GetTeleconferenceURL, IQorConfContext::QorString("https://tele.example/intl"));
    controller().onInternationalNumber();
    // This text is no usable web address, so the link has to fall back to the fixed page.
    confApp().confContext().answers().set(&IQorConfContext::GetTeleconferenceURL, IQorConfContext::QorString("no address"));
    controller().onInternationalNumber();
    // Reset before the assertions: the opener refers to the local vector, and a fatal assertion
    // would leave the test with that opener still in place.
    ui::Workspace::sharedWorkspace()->setOpener(nullptr);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "https://tele.example/intl");
    EXPECT_TRUE(opened[1].ends_with("/teleconference")) << opened[1];
}

} // namespace
} // namespace confui::test
