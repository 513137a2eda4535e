// A listed meeting opened in the schedule window for editing, the form
// written into a meeting item, and the schedule button's two evaluations.
#include <gtest/gtest.h>

#include "business/DialinCountry.h"
#include "business/ITNMeetingItem.h"
#include "business/ITNPTAppPrimaryAPI.h"
#include "business/ITNPTMeetingHelper.h"
#include "business/ITTNPTUserProfile.h"
#include "business/TrackingField.h"
#include "core/VMAvailableDialinCountryContent.h"
#include "core/VPMeetingHelperAdapter.h"
#include "core/VPMeetingItemAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "scheduling/VMEditCountriesWindowController.h"
#include "scheduling/tests/ScheduleWindowTestSupport.h"
#include "scheduling/vmTrackingFieldContent.h"
#include "scheduling/vmTrackingFieldViewItem.h"
#include "scheduling/vmTrackingFieldsController.h"
#include "sim/SimMeetingHelper.h"
#include "sim/SimMeetingItem.h"
#include "sim/SimUserProfile.h"
#include "ui/Beep.h"
#include "ui/ComboBox.h"

namespace scheduling::test {
namespace {

using Item = ITNMeetingItem;
using Profile = ITTNPTUserProfile;

// Opens listed meetings in the schedule window and checks the form in both directions. For
// loading, a test gives a simulated meeting item its answers, calls edit() with the meeting's
// number and reads the controls. For writing, it sets the controls of a new form and hands an item
// from createdItem() to updateMeetingItem(), then reads the item's getters. Profile, host and
// meeting answers are set before the window opens, since the form is filled at that moment. The
// last tests stay in the form and watch the Schedule button and the length limit of the
// third-party audio text.
class ScheduleMeetingEditTest : public ScheduleWindowTest {
protected:
    // The number is what edit() later takes to find the meeting, and it also makes the item's ID,
    // so 555 becomes "m555". The returned reference is to the item in the simulated helper, so
    // answers a test sets on it afterwards are the ones the window reads.
    sim::SimMeetingItem& listedMeeting(int64_t number, const char* topic)
    {
        auto& item = ptApp().meetingHelper().addMeeting(number, QorString(("m" + std::to_string(number)).c_str()));
        item.setAnswer(&Item::GetMeetingTopic, QorString(topic));
        return item;
    }
    static bool on(const ui::ButtonRef& button) { return button->state() == ui::ControlState::On; }
    // Takes a new item straight from the shared meeting helper, so a test can look at what
    // updateMeetingItem() writes without sending a schedule request.
    static std::shared_ptr<VPMeetingItemAdapter> createdItem()
    {
        return VPPTAppInterfaceAdapter::sharedMeetingHelperInstance()->createMeetingItem();
    }
    // The ID serves as the field's name too. mtValue is the current value: a field built with "B"
    // shows "B" in the form, and an empty one that is required keeps Schedule disabled.
    static TrackingField_s editTrackingField(const char* id, const char* value, bool required)
    {
        TrackingField_s record;
        record.id = QorString(id);
        record.trackingField = QorString(id);
        record.trackingValue = QorString("A^^^B");
        record.mtValue = QorString(value);
        record.required = required;
        return record;
    }
};

TEST_F(ScheduleMeetingEditTest, TheMeetingListsEditActionLoadsTheMeetingForSaving)
{
    setNow(utc(2026, 3, 14, 10, 37, 20));
    useTimeZonesFile("UTC;local\nAsia/Kolkata;(GMT+05:30) Chennai, Kolkata\n");
    auto& meeting = listedMeeting(555, "Budget review");
    // The start is an absolute time in seconds. The picker is expected to hold the same instant
    // although the meeting's zone is five and a half hours ahead of UTC; the zone changes how it
    // is displayed, not the value.
    meeting.setAnswer(&Item::GetStartTime, int64_t(utc(2026, 3, 20, 15, 0, 0)));
    // 95 minutes are 1 hour and 35 minutes. The pop-ups are expected to show 1 and 30, so the odd
    // 5 minutes do not appear in the form.
    meeting.setAnswer(&Item::GetDurationInMinutes, uint32_t { 95 });
    meeting.setAnswer(&Item::GetTimeZone, QorString("Asia/Kolkata"));
    // Type 3 is the recurring meeting: it turns the recurring button on here, and a form with that
    // button on writes 3 back.
    meeting.setAnswer(&Item::GetScheduleType, int32_t { 3 });
    meeting.setAnswer(&Item::CanJoinBeforeHost, true);
    // A sharing-only meeting selects row 0 of the start options. Host video off selects column 1
    // of its matrix, while attendee video, which gets no answer here, stays at column 0.
    meeting.setAnswer(&Item::IsSharingOnlyMeeting, true);
    meeting.setAnswer(&Item::IsHostVideoOff, true);
    // With telephony and third-party audio both off and VoIP not switched off, VoIP is the one
    // choice left. The dial-in countries button is hidden for it.
    meeting.setAnswer(&Item::IsSelfTelephonyOff, true);
    meeting.setAnswer(&Item::IsTelephonyOff, true);
    meeting.setAnswer(&Item::HasPassword, true);
    meeting.setAnswer(&Item::GetMeetingPassword, QorString("Pa55"));

    auto& window = edit(555);
    EXPECT_TRUE(form().window->isVisible());
    EXPECT_EQ(form().window->title(), "Edit a Meeting");
    EXPECT_EQ(form().scheduleButton->title(), "Save");
    EXPECT_EQ(window.meetingNumberforEdit(), 555);
    EXPECT_EQ(form().subjectField->stringValue(), "Budget review");
    EXPECT_EQ(form().startDatePicker->dateValue().timeIntervalSince1970(), utc(2026, 3, 20, 15, 0, 0));
    EXPECT_EQ(form().meetingDurationHours->titleOfSelectedItem(), "1");
    EXPECT_EQ(form().meetingDurationMinutes->titleOfSelectedItem(), "30");
    EXPECT_EQ(form().meetingTimeZone->titleOfSelectedItem(), "(GMT+05:30) Chennai, Kolkata");
    EXPECT_TRUE(on(form().recurringButton));
    EXPECT_TRUE(on(form().enableJoinBeforeHost));
    EXPECT_EQ(form().startOptionMatrix->selectedRow(), 0);
    EXPECT_EQ(form().hostVideoOptionMatrix->selectedColumn(), 1);
    EXPECT_EQ(form().attendeeVideoOptionMatrix->selectedColumn(), 0);
    EXPECT_EQ(window.chosenAudioType(), VPScheduleWindowController::kAudioVoip);
    EXPECT_TRUE(form().editCountriesButton->isHidden());
    EXPECT_TRUE(on(form().needPasswordButton));
    EXPECT_EQ(form().passwordField->stringValue(), "Pa55");
    // The meeting is the user's own: no schedule-for name.
    EXPECT_TRUE(form().meetingScheduleForBox->isHidden());
    EXPECT_TRUE(form().scheduleButton->isEnabled());
    // The Save button stands at the bottom right, at least 80 wide.
    const ui::Rect button = form().scheduleButton->frame();
    EXPECT_GE(button.size.width, 80);
    EXPECT_EQ(button.maxX(), form().scheduleButton->superview()->frame().size.width - 25);

    // A new schedule afterwards is blank again.
    form().window->close();
    schedule();
    EXPECT_EQ(window.meetingNumberforEdit(), 0);
    EXPECT_EQ(form().window->title(), "Schedule a new meeting");
    EXPECT_EQ(form().scheduleButton->title(), "Schedule");
}

TEST_F(ScheduleMeetingEditTest, EditingAMeetingWithoutPasswordKeepsThePrefilledOne)
{
    // The profile's random password is prefilled in the form. The meeting gets no password
    // answers, and loading it must neither clear that text nor turn the password button off.
    ptApp().userProfile().setAnswer(&Profile::AlwaysPreFillRandomPassWord, true);
    ptApp().userProfile().setRandomPassWord(QorString("k9Tz2p"));
    listedMeeting(556, "No password");
    edit(556);
    EXPECT_TRUE(on(form().needPasswordButton));
    EXPECT_EQ(form().passwordField->stringValue(), "k9Tz2p");
}

TEST_F(ScheduleMeetingEditTest, AMeetingForAnotherHostShowsItsNameInTheEditingForm)
{
    // The host is found by ID: the meeting's "h1" differs from the user's "me" and matches this
    // record. The record supplies the label "Chris Lee" and the personal number, which the button
    // groups as 987-654-3210.
    ptApp().setBosses({ hostRecord("h1", "Chris", "Lee", "", 9876543210) });
    ptApp().userProfile().setAnswer(&Profile::GetUserID, QorString("me"));
    listedMeeting(88, "For Chris").SetMeetingHostID(QorString("h1"));
    edit(88);
    EXPECT_FALSE(form().meetingScheduleForBox->isHidden());
    EXPECT_EQ(form().meetingScheduleForBox->frame().size.height, VPScheduleWindowController::kScheduleForEditingHeight);
    // While editing, a fixed label takes the place of the host pop-up, and the button is on but
    // disabled, so the host can be seen but not changed.
    EXPECT_TRUE(form().meetingScheduleForSchedulePopUp->isHidden());
    EXPECT_FALSE(form().meetingScheduleForEditingLabel->isHidden());
    EXPECT_EQ(form().meetingScheduleForEditingLabel->stringValue(), "Chris Lee");
    EXPECT_TRUE(on(form().meetingScheduleForButton));
    EXPECT_FALSE(form().meetingScheduleForButton->isEnabled());
    EXPECT_EQ(form().userPMIButton->title(), "Use Personal Meeting ID   987-654-3210");
}

TEST_F(ScheduleMeetingEditTest, APersonalMeetingOrAnUnknownNumberLeavesTheFormAlone)
{
    // The two numbers fail for different reasons: 1234567890 is in the list but is the personal
    // meeting itself, and 4242 is not in the list at all. In both cases edit() still returns the
    // window, but it keeps number 0 and is not shown.
    ptApp().meetingHelper().addMeeting(1234567890, QorString("pmi")).setAnswer(&Item::IsPersonalMeetingID, true);
    for (int64_t number : { int64_t { 1234567890 }, int64_t { 4242 } }) {
        auto& window = edit(number);
        EXPECT_EQ(window.meetingNumberforEdit(), 0) << number;
        EXPECT_EQ(form().window->title(), "Schedule a new meeting") << number;
        EXPECT_FALSE(form().window->isVisible()) << number;
    }
}

TEST_F(ScheduleMeetingEditTest, AMeetingOnThePersonalIdShowsThePersonalMeetingsOptions)
{
    // This number is the same as that of the personal item added next, which ties the helper's
    // personal ID to the item holding the options.
    ptApp().meetingHelper().setAnswer(&ITNPTMeetingHelper::GetPMIMeetingNumber, int64_t { 1234567890 });
    auto& personal = ptApp().meetingHelper().addMeeting(1234567890, QorString("pmi"));
    personal.setAnswer(&Item::IsPersonalMeetingID, true);
    personal.setAnswer(&Item::CanJoinBeforeHost, true);
    personal.setAnswer(&Item::IsAttendeeVideoOff, true);
    personal.setAnswer(&Item::IsEnableMuteOnEntry, true);
    // Meeting 700 has its own topic and duration but no answers for joining early, attendee video
    // or muting. Those three can therefore come from nowhere but the personal item, which shows
    // that the form combines two items.
    auto& meeting = listedMeeting(700, "Weekly");
    meeting.setAnswer(&Item::IsUsePMIAsMeetingID, true);
    meeting.setAnswer(&Item::GetDurationInMinutes, uint32_t { 45 });
    edit(700);
    EXPECT_EQ(form().subjectField->stringValue(), "Weekly");
    EXPECT_EQ(form().meetingDurationHours->titleOfSelectedItem(), "0");
    EXPECT_EQ(form().meetingDurationMinutes->titleOfSelectedItem(), "45");
    EXPECT_TRUE(on(form().userPMIButton));
    EXPECT_TRUE(on(form().enableJoinBeforeHost));
    EXPECT_EQ(form().attendeeVideoOptionMatrix->selectedColumn(), 1);
    EXPECT_TRUE(on(form().muteParticipantsUponEntry));
}

TEST_F(ScheduleMeetingEditTest, EditingLoadsTrackingValuesAndDialInCountries)
{
    // The account defines t1 and t2, both without a value. The meeting below brings a value for t1
    // and one for "zz", which the account does not have, so the "B" at index 0 must come from
    // matching t1.
    ptApp().userProfile().setTrackingFields({ editTrackingField("t1", "", true), editTrackingField("t2", "", false) });
    DialinCountry_s account;
    for (const char* code : { "US", "DE", "FR" })
        account.allCountries.push_back(QorString(code));
    account.selectedCountries.push_back(QorString("US"));
    ptApp().userProfile().setAnswer(&Profile::GetAvailableDialinCountry, account);
    auto& meeting = listedMeeting(800, "Tracked");
    meeting.setAnswer(&Item::GetTrackingFields, std::vector<TrackingField_s> { editTrackingField("t1", "B", true),
                                                                               editTrackingField("zz", "A", false) });
    DialinCountry_s chosen;
    // The meeting's own choice replaces the account's "US", and it keeps its order: FR before DE,
    // although the account lists DE first.
    chosen.selectedCountries = { QorString("FR"), QorString("DE") };
    meeting.setAnswer(&Item::GetAvailableDialinCountries, chosen);
    auto& window = edit(800);
    EXPECT_EQ(window.trackingFieldsController()->trackingFieldItemList().at(0)->currentTrackingFieldValue(), "B");
    EXPECT_EQ(*window.editCountriesWindowController()->countryContent()->selectedCountries(),
              (std::vector<std::string> { "FR", "DE" }));
    EXPECT_FALSE(form().editCountriesButton->isHidden()); // Both
}

TEST_F(ScheduleMeetingEditTest, TheAudioChoiceIsWrittenAsTheItemsFlags)
{
    ptApp().userProfile().setAnswer(&Profile::Has3rdPartyTele, true);
    // The type is also the index into the button array in the loop, so the order of the cases and
    // that of the buttons must stay the same. Telephony, VoIP and third-party each leave one flag
    // false; Both leaves two false, telephony and VoIP.
    struct Case {
        int type;
        bool telephonyOff, voipOff, selfTelephonyOff;
    };
    auto& window = schedule();
    for (const Case& c : { Case { 0, false, true, true }, Case { 1, true, false, true }, Case { 2, false, false, true },
                           Case { 3, true, true, false } }) {
        const ui::ButtonRef buttons[] = { form().telephonyButton, form().voipButton, form().bothButton, form().thirdPartyButton };
        buttons[c.type]->performClick();
        // The text is set in each pass, but it reaches the item just for type 3. For the other
        // types getOtherTeleConfInfo() must have no value at all, not an empty string.
        form().thirdPartyAudioTextView->setString("Dial 555");
        // Each pass fills a new item, so a flag left over from the previous audio choice cannot
        // make a check succeed.
        auto item = window.updateMeetingItem(createdItem());
        EXPECT_EQ(item->isTelephonyOff(), c.telephonyOff) << c.type;
        EXPECT_EQ(item->isVoipOff(), c.voipOff) << c.type;
        EXPECT_EQ(item->isSelfTelephonyOff(), c.selfTelephonyOff) << c.type;
        EXPECT_EQ(item->getOtherTeleConfInfo(), c.type == 3 ? std::optional<std::string>("Dial 555") : std::nullopt) << c.type;
    }
}

TEST_F(ScheduleMeetingEditTest, TheFormIsWrittenIntoTheItem)
{
    // Cloud recording is allowed and automatic recording is the default. Together they make the
    // untouched form write cloud recording as on and local recording as off.
    ptApp().userProfile().setAnswer(&Profile::IsEnableCloudRecording, true);
    ptApp().userProfile().setAnswer(&Profile::EnableAutoRecordingByDefault, true);
    ptApp().userProfile().setTrackingFields({ editTrackingField("t1", "A", true) });
    auto& window = schedule();
    form().subjectField->setStringValue("Plan");
    form().needPasswordButton->setState(ui::ControlState::On);
    form().passwordField->setStringValue("xyz");
    form().recurringButton->performClick();
    form().muteParticipantsUponEntry->setState(ui::ControlState::On);
    auto item = window.updateMeetingItem(createdItem());
    EXPECT_EQ(item->getMeetingTopic(), "Plan");
    EXPECT_TRUE(item->hasPassword());
    EXPECT_EQ(item->getMeetingPassword(), "xyz");
    EXPECT_EQ(item->getScheduleType(), 3);
    // The test does not touch the duration, so this is the hour that a new form proposes.
    EXPECT_EQ(item->getDurationInMinutes(), 60u);
    EXPECT_FALSE(item->isSharingOnlyMeeting());
    EXPECT_TRUE(item->isEnableCloudRecording());
    EXPECT_FALSE(item->isEnableLocalRecording());
    EXPECT_TRUE(item->isEnableMuteOnEntry());
    auto fields = item->GetTrackingFields();
    // The assertions come first because the code below dereferences the list and takes its front
    // element; a missing or empty list ends the test here.
    ASSERT_TRUE(fields);
    ASSERT_EQ(fields->size(), 1u);
    EXPECT_EQ(fields->front()->mtValue(), "A");
}

TEST_F(ScheduleMeetingEditTest, EachRuleOfTheOptionsDisablesScheduleUntilItHolds)
{
    ptApp().setAnswer(&ITNPTAppPrimaryAPI::IsSpecifiedDomainsMeetingOn, true);
    ptApp().userProfile().setAnswer(&Profile::Has3rdPartyTele, true);
    ptApp().userProfile().setTrackingFields({ editTrackingField("t1", "", true) });
    auto& window = schedule();
    EXPECT_FALSE(form().scheduleButton->isEnabled()); // the required field is empty
    // Setting the value through the controller is followed by an explicit evaluation, since this
    // test does not go through a control that would start one.
    window.trackingFieldsController()->updateMtValueByIdxToUI("t1", "A");
    window.checkScheduleButtonStatus();
    EXPECT_TRUE(form().scheduleButton->isEnabled());

    // Domains are separated by semicolons and one bad entry fails the whole text. An empty entry,
    // as between the two semicolons further down, is accepted.
    form().domainsTextView->insertText("example.com;not a domain");
    EXPECT_FALSE(form().scheduleButton->isEnabled());
    form().domainsTextView->setString("");
    form().domainsTextView->insertText("example.com;;example.org");
    EXPECT_TRUE(form().scheduleButton->isEnabled());

    form().thirdPartyButton->performClick();
    form().thirdPartyAudioTextView->setString("");
    // A single space does not count as audio information. The next insertion makes the text " Dial
    // 555", which does.
    form().thirdPartyAudioTextView->insertText(" ");
    EXPECT_FALSE(form().scheduleButton->isEnabled());
    form().thirdPartyAudioTextView->insertText("Dial 555");
    EXPECT_TRUE(form().scheduleButton->isEnabled());

    // The topic counts only for the other evaluation, with the calendar buttons.
    form().subjectField->setStringValue("  ");
    window.fieldTextChange();
    EXPECT_FALSE(form().scheduleButton->isEnabled());
    EXPECT_FALSE(form().addToCalButton->isEnabled());
    // Inserting into the audio text runs the evaluation without the topic, so Schedule is enabled
    // again while the topic is still two spaces.
    form().thirdPartyAudioTextView->insertText("!");
    EXPECT_TRUE(form().scheduleButton->isEnabled());
}

TEST_F(ScheduleMeetingEditTest, AnEditPastTheLimitBeeps)
{
    ptApp().userProfile().setAnswer(&Profile::Has3rdPartyTele, true);
    schedule();
    form().thirdPartyButton->performClick();
    const auto& view = form().thirdPartyAudioTextView;
    // Fills the view exactly to its limit, so that one more character is the first to be refused.
    view->setString(std::string(VPScheduleWindowController::k3rdPartyTextMaxLength, 'a'));
    // The beep counter is shared and may already have moved, so the test compares it with the
    // value taken just before the insertion.
    const uint64_t before = ui::beepCount();
    view->insertText("b");
    EXPECT_EQ(view->string().size(), VPScheduleWindowController::k3rdPartyTextMaxLength);
    EXPECT_EQ(ui::beepCount(), before + 1);
}

} // namespace
} // namespace scheduling::test
