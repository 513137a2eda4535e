// The account's tracking fields in the schedule window: one row per field in
// the tracking-fields box, the short form showing only the required ones,
// required fields blocking saving, and every change of a value announced.
#include <gtest/gtest.h>

#include "base/test/NotificationRecorder.h"
#include "scheduling/tests/ScheduleWindowTestSupport.h"
#include "scheduling/vmTrackingFieldContent.h"
#include "scheduling/vmTrackingFieldViewItem.h"
#include "scheduling/vmTrackingFieldsController.h"
#include "sim/SimUserProfile.h"
#include "ui/ComboBox.h"

namespace scheduling::test {
namespace {

// Builds one business-layer record. The offered values travel in one string separated by "^^^", so
// "EMEA^^^APAC" stands for two choices, while value is the one the profile has already chosen,
// empty for none.
TrackingField_s field(const char* id, const char* name, const char* offered, const char* value, bool required)
{
    TrackingField_s record;
    record.id = QorString(id);
    record.trackingField = QorString(name);
    record.trackingValue = QorString(offered);
    record.mtValue = QorString(value);
    record.required = required;
    return record;
}

class TrackingFieldsTest : public ScheduleWindowTest {
protected:
    // Five fields, the second and the fourth required.
    void useFiveFields()
    {
        // Set before the window opens, so that the blank form finds the fields. Of the two
        // required ones, f2 arrives with "C-200" and f4 with nothing, so saving is blocked by f4
        // until a test fills row 3.
        ptApp().userProfile().setTrackingFields({
            field("f1", "Region", "EMEA^^^APAC", "", false),
            field("f2", "Cost center", "C-100^^^C-200^^^C-300", "C-200", true),
            field("f3", "Project", "", "", false),
            field("f4", "Client", "Acme^^^Globex", "", true),
            field("f5", "Team", "Blue", "", false),
        });
    }
    // Runs the Schedule command on each call. While the window is shown this keeps what was typed,
    // but after a close it opens a blank form, so a value to be compared across a close has to be
    // read before it.
    const vmTrackingFieldsController& fields() { return *schedule().trackingFieldsController(); }
    // Rows count from 0 in the order of the profile's fields, so row(1) is f2. An index past the
    // end throws from at().
    std::shared_ptr<vmTrackingFieldViewItem> row(size_t index) { return fields().trackingFieldItemList().at(index); }
    // The user replaces the row's text by typing.
    void type(size_t index, const std::string& text)
    {
        auto combo = row(index)->comboBox();
        // Empties the text first, because insertText adds to what is there. The characters then go
        // in one by one, so each is a change of its own, as with real keystrokes.
        combo->setStringValue("");
        for (char c : text)
            combo->insertText(std::string(1, c));
    }
};

TEST_F(TrackingFieldsTest, TheShortFormShowsTheRequiredRowsFromTheTopOfTheBox)
{
    useFiveFields();
    schedule();
    ASSERT_EQ(fields().trackingFieldItemCount(), 5u);
    EXPECT_FALSE(form().trackingFieldsBox->isHidden());
    EXPECT_EQ(form().trackingFieldsBox->frame().size.height, 100);
    std::vector<size_t> shown;
    for (size_t i = 0; i < 5; ++i)
        if (!row(i)->view()->isHidden())
            shown.push_back(i);
    EXPECT_EQ(shown, std::vector<size_t>({ 1, 3 }));
    // The y axis points up: the box is 100 high, so a top edge at 95 leaves the gap of 5.
    EXPECT_EQ(row(1)->view()->frame().maxY(), 95); // the first row at the top, 5 points below it
    // The second shown row starts at or below the bottom of the first, with less than one point of
    // overlap tolerated; the hidden row between them leaves no such claim on the space.
    EXPECT_LT(row(3)->view()->frame().maxY(), row(1)->view()->frame().origin.y + 1);
    EXPECT_EQ(row(1)->view()->superview(), form().trackingFieldsBox);
}

TEST_F(TrackingFieldsTest, ARowShowsItsNameOfferedValuesAndTheProfilesChoice)
{
    useFiveFields();
    schedule();
    auto costCenter = row(1);
    EXPECT_EQ(costCenter->label()->stringValue(), "Cost center:");
    EXPECT_TRUE(costCenter->optionalLabel()->isHidden());
    EXPECT_EQ(costCenter->comboBox()->objectValues(), std::vector<std::string>({ "C-100", "C-200", "C-300" }));
    // "C-200" is the second of the three values offered, hence index 1.
    EXPECT_EQ(costCenter->comboBox()->indexOfSelectedItem(), 1);
    EXPECT_EQ(costCenter->currentTrackingFieldValue(), "C-200");
    EXPECT_FALSE(row(0)->optionalLabel()->isHidden());
    EXPECT_EQ(row(0)->optionalLabel()->stringValue(), "(Optional)");
    // An empty offer string gives an empty list, not a list with one blank item.
    EXPECT_EQ(row(2)->comboBox()->numberOfItems(), 0);
}

TEST_F(TrackingFieldsTest, AnEmptyRequiredFieldBlocksSavingAndAFreeTextFillsIt)
{
    useFiveFields();
    auto& window = schedule();
    // Row 3 is required and starts empty, so it would block saving whatever row 1 holds. Filling
    // it first leaves row 1 as the only thing that decides the cases below.
    type(3, "Acme");
    EXPECT_TRUE(window.trackingFieldsAllowSaving());
    struct Case {
        const char* typed;
        bool allowed;
    };
    // Blanks alone count as empty. "Initech" is not among the values offered for f2 and still
    // satisfies the requirement, as does a text with blanks around it.
    for (const Case& c : { Case { "   ", false }, Case { "", false }, Case { "Initech", true }, Case { " Globex ", true } }) {
        type(1, c.typed);
        EXPECT_EQ(fields().missedRequiredTrackingFields(), !c.allowed) << '"' << c.typed << '"';
        EXPECT_EQ(window.trackingFieldsAllowSaving(), c.allowed) << '"' << c.typed << '"';
    }
    // The row still holds the last case, " Globex ", and the blanks around it are dropped when the
    // value is read.
    EXPECT_EQ(row(1)->currentTrackingFieldValue(), "Globex");
}

TEST_F(TrackingFieldsTest, EveryChangeOfAValueIsAnnouncedOnce)
{
    useFiveFields();
    schedule();
    // Created after the window is open, so whatever is announced while the rows are filled stays
    // out of the counts.
    base::test::NotificationRecorder changes({ vmTrackingFieldViewItem::kValueChangedNotification });
    type(0, "EU");
    // Two typed characters make two announcements; the choice from the list below adds one more,
    // for a total of three.
    EXPECT_EQ(changes.count(), 2u);
    row(3)->comboBox()->chooseItemAtIndex(1);
    EXPECT_EQ(changes.count(), 3u);
    EXPECT_EQ(row(3)->currentTrackingFieldValue(), "Globex");
}

TEST_F(TrackingFieldsTest, AValueIsShownOnlyInTheRowWithItsIdentifier)
{
    useFiveFields();
    schedule();
    auto& controller = *schedule().trackingFieldsController();
    // No row has the id "f9", so the call changes nothing and must not fail.
    controller.updateMtValueByIdxToUI("f9", "C-300");
    controller.updateMtValueByIdxToUI("F2", "C-300"); // identifiers compare exactly
    EXPECT_EQ(row(1)->currentTrackingFieldValue(), "C-200");
    EXPECT_EQ(row(1)->trackingFieldContent()->mtValue(), "C-200");
    // A value outside the offered list is taken over as it is, both in the row's text and in the
    // content object behind it. The two are checked separately because they are stored separately.
    controller.updateMtValueByIdxToUI("f2", "Not offered");
    EXPECT_EQ(row(1)->currentTrackingFieldValue(), "Not offered");
    EXPECT_EQ(row(1)->trackingFieldContent()->mtValue(), "Not offered");
}

TEST_F(TrackingFieldsTest, ABlankFormTakesTheProfilesValuesAgain)
{
    useFiveFields();
    schedule();
    type(1, "C-300");
    // Closing is what discards the typed "C-300"; a second Schedule command on a shown window
    // would keep it.
    form().window->close();
    schedule();
    EXPECT_EQ(row(1)->currentTrackingFieldValue(), "C-200");
}

TEST_F(TrackingFieldsTest, AnAccountWithoutFieldsHasNoRowsAndNeverBlocksSaving)
{
    // No fields are set here, so the box is hidden, and with no required row there is nothing to
    // be missing.
    auto& window = schedule();
    EXPECT_EQ(window.trackingFieldsController()->trackingFieldItemCount(), 0u);
    EXPECT_TRUE(form().trackingFieldsBox->isHidden());
    EXPECT_TRUE(window.trackingFieldsAllowSaving());
}

} // namespace
} // namespace scheduling::test
