// The captions of the schedule window, each looked up in the string table.
#include "scheduling/schedule/ScheduleWindowTexts.h"

#include <utility>

#include "VCommonUI/VPBundleHelper.h"
#include "scheduling/schedule/ScheduleWindowOutlets.h"

namespace {

// A null button is passed over, so the callers need no check of their own. The key is looked up on
// each call, and for most captions it is the English text itself, so rewording a key here also
// means changing the string table.
void scheduleTextsSetTitle(const ui::ButtonRef& button, const char* key)
{
    if (button)
        button->setTitle(VPBundleHelper::localizedString(key));
}

// The twin for text fields: a label's caption is its string value, not a title.
void scheduleTextsSetText(const ui::TextFieldRef& field, const char* key)
{
    if (field)
        field->setStringValue(VPBundleHelper::localizedString(key));
}

} // namespace

// Expects a complete layout. The two helpers above skip null controls, but the boxes, the matrices
// and the two join-restriction buttons are used directly. `editionTexts` must hold a function,
// since calling an empty std::function throws.
void setScheduleWindowTexts(const ScheduleWindowOutlets& o, const std::function<void()>& editionTexts)
{
    scheduleTextsSetText(o.mainTopic, "Topic:");
    o.whenBox->setTitle(VPBundleHelper::localizedString("When"));
    scheduleTextsSetText(o.mainWhenStart, "Start:");
    scheduleTextsSetText(o.mainWhenDuration, "Duration:");
    scheduleTextsSetText(o.mainWhenHr, "Hr");
    scheduleTextsSetText(o.mainWhenMin, "Min");
    scheduleTextsSetText(o.mainTimeZone, "Time Zone:");
    // The key ends with a space that belongs to it; trimming it gives a different key for the
    // lookup.
    scheduleTextsSetText(o.recurringTipTextField,
                         "Please remember to check recurrence or repeat in your calendar invitation to your attendees. ");
    scheduleTextsSetTitle(o.recurringButton, "Recurring meeting");
    o.videoOptionBox->setTitle(VPBundleHelper::localizedString("Video (when joining a meeting)"));
    scheduleTextsSetText(o.mainVideoHost, "Host:");
    scheduleTextsSetText(o.mainVideoParticipant, "Participant:");
    // Column 0 is the "On" cell, which the controller relies on when it selects (0, 0) as the
    // default for both matrices.
    for (const auto& matrix : { o.hostVideoOptionMatrix, o.attendeeVideoOptionMatrix }) {
        scheduleTextsSetTitle(matrix->cellAtRow(0, 0), "On");
        scheduleTextsSetTitle(matrix->cellAtRow(0, 1), "Off");
    }
    o.audioOptionBox->setTitle(VPBundleHelper::localizedString("Audio Options"));
    scheduleTextsSetTitle(o.telephonyButton, "Telephone Only");
    scheduleTextsSetTitle(o.voipButton, "VoIP Only");
    scheduleTextsSetTitle(o.bothButton, "Both");
    scheduleTextsSetTitle(o.thirdPartyButton, "3rd Party Audio");
    o.meetingOptionBox->setTitle(VPBundleHelper::localizedString("Meeting Options"));
    scheduleTextsSetTitle(o.needPasswordButton, "Require meeting password");
    scheduleTextsSetTitle(o.enableJoinBeforeHost, "Enable join before host");
    // The personal meeting ID is added to this title once it is known.
    scheduleTextsSetTitle(o.userPMIButton, "Use Personal Meeting ID");
    o.meetingCalendarBox->setTitle(VPBundleHelper::localizedString("Calendar"));
    scheduleTextsSetTitle(o.optionICal, "iCal");
    scheduleTextsSetTitle(o.optionGoogle, "Google Calendar");
    scheduleTextsSetTitle(o.optionUrl, "Other Calendars");
    scheduleTextsSetTitle(o.optionOutlook, "Outlook");
    scheduleTextsSetText(o.meetingScheduleForEditingLabel, "Schedule For:");
    scheduleTextsSetTitle(o.meetingScheduleForButton, "Schedule For:");
    scheduleTextsSetText(o.loadingScheduling, "Scheduling...");
    scheduleTextsSetTitle(o.errorOKButton, "OK");
    scheduleTextsSetText(o.copyPromptInfo, "Click the button below to copy the invitation to clipboard.");
    scheduleTextsSetTitle(o.copyToClipboardButton, "Copy to Clipboard");
    scheduleTextsSetTitle(o.copyCloseButton, "Close");
    scheduleTextsSetTitle(o.enableCNMeeting, "Host meeting in China");
    // Each pair ties a button to one key that serves twice, as the title and as the tooltip, so
    // the two texts cannot drift apart.
    for (const auto& [button, key] : { std::pair { o.onlySignedInUserJoin, "Only signed-in users can join this meeting" },
                                       std::pair { o.onlySpecifiedDomainsJoin,
                                                   "Only signed-in users with specified domains can join this meeting" } }) {
        scheduleTextsSetTitle(button, key);
        button->setToolTip(VPBundleHelper::localizedString(key));
    }
    // Captions set above can still be replaced by the edition, while those set below overwrite
    // whatever it gave the same controls.
    editionTexts();
    scheduleTextsSetTitle(o.advanceOptionsButton, "Advanced Options");
    scheduleTextsSetTitle(o.autoRecordingButton, "Record the meeting automatically");
    scheduleTextsSetTitle(o.autoRecordingOptionMatrix->cellAtRow(0, 0), "Locally");
    scheduleTextsSetTitle(o.autoRecordingOptionMatrix->cellAtRow(0, 1), "In the cloud");
    // This key and the others that begin with LN_ are identifiers and not English text, so their
    // wording stands in the string table alone.
    scheduleTextsSetText(o.alternateHostLabel, "LN_Schedule_Alternative_Hosts_Label_18144");
    scheduleTextsSetTitle(o.muteParticipantsUponEntry, "LN_Schedule_Mute_Participants_On_Entry_15154");
    scheduleTextsSetTitle(o.editCountriesButton, "Edit");
    scheduleTextsSetTitle(o.openICSFileButton, "LN_Schedule_OpenICSFile_ForOtherCal_37779");
    scheduleTextsSetTitle(o.scheduleButton, "Schedule");
    // The same title that the controller sets again each time it resets the form.
    if (auto shown = o.window)
        shown->setTitle(VPBundleHelper::localizedString("Schedule a new meeting"));
}
