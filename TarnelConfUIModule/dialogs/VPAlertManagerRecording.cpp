// The alert catalogue: local and cloud recording.
#include "dialogs/VPAlertManager.h"

#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "dialogs/alerts/AlertMessageBuilder.h"
#include "dialogs/alerts/VMAlert.h"
#include "ui/Color.h"
#include "ui/Window.h"

namespace {

constexpr const char* kRecordMonitorCategory = "RecordUI";
// Local and cloud recording have separate types for the stop question, and closeStopRecordingAlert
// has to list both.
constexpr int kStopLocalRecordingType = 45;
constexpr int kStopCloudRecordingType = 46;

// What the recording alert says for an audio status code.
struct RecordAudioProblem {
    // The same problem has one type for local and one for cloud recording. In each entry below the
    // cloud type is the local type plus 6, for example 16 and 22.
    int32_t localType;
    int32_t cloudType;
    const char* firstPart;
    // Null only for the no-audio problem, whose second part recordAudioSecondPart builds itself.
    const char* secondPart;
    const char* ok;
    const char* cancel;
    const char* monitorLine; // null: nothing logged
};

// The leading line breaks make the gap below the first part. They belong to the string given to
// alertText, so changing them changes what is looked up as well as the spacing.
const char* const kSpeakerSecondPart = "\n\nYour voice can still be recorded, but the voice of other participants cannot.";
const char* const kNoAudioSecondPart = "\n\nNo audio will be recorded.";

// Maps a status code to its entry, or to null for a code without an alert. The entries are static,
// so the returned pointer stays valid and the caller does not own it.
const RecordAudioProblem* recordAudioProblem(int32_t code)
{
    static const RecordAudioProblem speaker { 16, 22, "Your speaker is not working properly.", kSpeakerSecondPart,
                                              "Check My Speaker", "Continue Recording", "Your speaker is not working properly." };
    // Shows the same words as the speaker entry. Only the types and the logged line differ, so the
    // log can tell the two apart while the user sees no difference.
    static const RecordAudioProblem telephone { 17, 23, "Your speaker is not working properly.", kSpeakerSecondPart,
                                                "Check My Speaker", "Continue Recording",
                                                "Your telephone speaker is not working properly." };
    static const RecordAudioProblem microphone { 18, 24, "Your microphone is not working properly.",
                                                 "\n\nThe voice of other participants can still be recorded, but your voice cannot.",
                                                 "Check My Microphone", "Continue Recording",
                                                 "Your microphone is not working properly." };
    static const RecordAudioProblem both { 19, 25, "Your microphone and speaker are not working properly.", kNoAudioSecondPart,
                                           "Check My Audio Devices", "Record Without Audio",
                                           "Your microphone and speaker are not working properly." };
    static const RecordAudioProblem noAudio { 15, 21, "LN_Record_No_Audio_Alert_Title_28459", nullptr, "Join Audio",
                                              "Continue Without Audio", "You are not connected to audio." };
    static const RecordAudioProblem muted { 20, 26, "You are muted.", kNoAudioSecondPart, "Unmute Myself",
                                            "Record Without Audio", nullptr };
    // Several codes may share an entry: 1 and 2 both give the speaker problem, 4 and 8 the
    // microphone problem.
    switch (code) {
    case 1: case 2: return &speaker;
    case 3: return &telephone;
    case 4: case 8: return &microphone;
    case 5: return &both;
    case 6: return &noAudio;
    case 7: return &muted;
    default: return nullptr;
    }
}

// The second part: its text, or for the no-audio problem its own message between line breaks.
std::string recordAudioSecondPart(const RecordAudioProblem& problem)
{
    if (problem.secondPart)
        return alertText(problem.secondPart);
    // Here the line breaks are added outside alertText, so the looked-up message holds only the
    // words.
    return "\n\n" + alertText("LN_Record_No_Audio_Alert_Message_28459") + "\n";
}

void writeRecordMonitorLog(const char* line)
{
    // Without the helper the line is dropped and the alert goes ahead regardless.
    if (auto* helper = VPConfHelper::sharedConfHelper())
        helper->writeMonitorLog(kRecordMonitorCategory, line);
}

// Picks the explanation in order of precedence. Being the original host comes first, and only then
// does canUpgrade matter; canLocalRecord counts only for someone who is not. With originalHost
// false, canLocalRecord false and canUpgrade true, the last text is returned.
const char* cloudFullBody(bool originalHost, bool canLocalRecord, bool canUpgrade)
{
    if (originalHost && canUpgrade)
        return "Your account has used up all of the cloud storage space currently available. To record to the cloud, delete "
               "some older recordings or upgrade your cloud recording plan.";
    if (originalHost)
        return "Your account has used up all of the cloud storage space currently available. To record to the cloud, delete "
               "some older recordings.";
    if (canLocalRecord)
        return "Host has used the maximum storage space available. To record to the cloud, ask the meeting organizer to delete "
               "some older recordings or upgrade the cloud recording plan.";
    return "Coud storage does not have enough space. Please contact host to upgrade plan or remove some old recording files.";
}

} // namespace

void VPAlertManager::showAudioRecordAlertForError(int32_t code, bool isCMR)
{
    VMAlert& shown = *alertInField(AlertField::AudioErrorForRecord);
    const RecordAudioProblem* problem = recordAudioProblem(code);
    // An unknown code ends the call with nothing logged and any alert on screen left as it is.
    if (!problem)
        return;
    // For example, code 7 gives type 26 for a cloud recording and 20 for a local one.
    const int32_t type = isCMR ? problem->cloudType : problem->localType;
    // Logged before the check for an alert already showing, so repeated reports still reach the
    // log when the screen does not change.
    if (problem->monitorLine)
        writeRecordMonitorLog(problem->monitorLine);
    // Avoids redoing an alert the user is already looking at. Code 1 followed by 2 during a local
    // recording gives type 16 twice and changes nothing; 1 followed by 3 goes from 16 to 17 and
    // prepares the alert again.
    if (isFieldShowing(AlertField::AudioErrorForRecord) && shown.type() == type)
        return;
    // The second part is smaller and grey, which sets the consequence apart from the problem named
    // above it.
    ui::TextAttributes second = AlertMessageBuilder::systemFont(12);
    second.foregroundColor = ui::Color::darkGrayColor();
    AlertMessageBuilder message;
    message.append(alertText(problem->firstPart), AlertMessageBuilder::systemFont(14)).append(recordAudioSecondPart(*problem), second);
    prepareFieldAlert(AlertField::AudioErrorForRecord, type, message.message(), problem->ok, problem->cancel);
    shown.window()->setTitle(alertText("Recording Alert"));
    placeAndShow(shown, Placement::Centred, false);
}

void VPAlertManager::closeAudioRecordAlert() { closeField(AlertField::AudioErrorForRecord); }

// Common path of the three "unavailable" alerts. The message must arrive ready to show, while the
// cancel title is still a key. The OK button continues the recording in all three; the cancel
// button carries the remedy, such as opening settings.
void VPAlertManager::showRecordUnavailableAlert(AlertField field, int type, const char* logText, const std::string& message,
                                                const char* cancelKey)
{
    writeRecordMonitorLog(logText);
    placeAndShow(prepareFieldAlert(field, type, message, "Continue Recording", cancelKey), Placement::Centred, false);
}

void VPAlertManager::showRecordAudioUnavailableAlert()
{
    // The log gets the fixed English line, while the user's text goes through alertText.
    showRecordUnavailableAlert(AlertField::RecordAudioUnavailable, 27, "The audio cannot be recorded properly",
                               alertText("The audio cannot be recorded properly. Please check audio settings and restart recording."),
                               "Audio Settings");
}

void VPAlertManager::showRecordVideoUnavailableAlert()
{
    showRecordUnavailableAlert(AlertField::RecordVideoUnavailable, 28, "The video cannot be recorded properly",
                               alertText("The video cannot be recorded properly. Please check your video settings and restart recording."),
                               "Video Settings");
}

// The third button offers to stop the share only on a showing while a share
// is sent: a later showing without one hides it again, so that it never
// stands on an alert where it could not do what it says.
void VPAlertManager::showRecordShareUnavailableAlert()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // Read once, so that the wording and the third button cannot disagree if sharing stops in
    // between.
    const bool sending = helper && helper->isSendingSharing();
    const char* text = sending ? "The shared screen cannot be recorded properly. Please try to stop and restart sharing to solve this issue."
                               : "The shared screen cannot be recorded properly. Please check your network and restart recording.";
    VMAlert& shown = *alertInField(AlertField::RecordShareUnavailable);
    if (sending)
        shown.addThirdButtonWithTitle(alertText("Stop Share"));
    // Also brings the button back after an earlier showing without a share had hidden it. When no
    // share has been sent yet there may be no third button, hence the check.
    if (auto third = shown.thirdButton())
        third->setHidden(!sending);
    // The button is settled before this call, because this is where the alert is shown.
    showRecordUnavailableAlert(AlertField::RecordShareUnavailable, 29, "The shared screen cannot be recorded properly", alertText(text),
                               "Stop Recording");
}

void VPAlertManager::showRequestRecordPrivilegeAlert()
{
    showOneBtnAlertWithContextText(alertText("Please request record permission from the meeting host."), {});
}

void VPAlertManager::showDiskOverWriteAlert()
{
    showOneBtnAlertWithContextText(alertText("Your recording has stopped. The disk space is insufficient."), {});
}

// originalHost decides the type and the OK title, canLocalRecord decides whether a local recording
// is offered, and canUpgrade affects only the wording.
void VPAlertManager::showCMRVolumeFullAlert(bool originalHost, bool canLocalRecord, bool canUpgrade)
{
    AlertMessageBuilder message;
    message.append(alertText("Cloud recording not started.\n"), AlertMessageBuilder::titleStyle())
        .append(alertText(cloudFullBody(originalHost, canLocalRecord, canUpgrade)), AlertMessageBuilder::bodyStyle());
    // With originalHost false and canLocalRecord true, the result is type 34 with "OK" and "Record
    // on this computer". When local recording is not possible, the cancel title is empty.
    showCommonAlertWithUserId(0, originalHost ? 33 : 34, {}, message.message(), nullptr,
                              alertText(originalHost ? "Manage cloud storage" : "OK"),
                              canLocalRecord ? alertText("Record on this computer") : std::string());
}

// Its OK button reads "Cancel" and only closes; its Cancel button reads "Yes" and stops.
void VPAlertManager::showStopRecordingAlert(bool cloud)
{
    AlertMessageBuilder message;
    if (!cloud) {
        message.append(alertText("Do you want to stop this local recording?"), AlertMessageBuilder::regular13());
    } else {
        message.append(alertText("LN_Stop_CMR_Warning_25471"), AlertMessageBuilder::titleStyle());
        auto* users = VMUserHelper::sharedHelper();
        // The note about e-mail is added for the original host only, and left out when the user
        // helper is missing.
        if (users && users->amIOriginalHost())
            message.append("\n\n", AlertMessageBuilder::titleStyle())
                .append(alertText("LN_Stop_CMR_Email_Warning_25471"), AlertMessageBuilder::bodyStyle());
    }
    // The two kinds differ in type and message but share the buttons, so the handling of the
    // answer has to use the type to know which recording is meant.
    showCommonAlertWithUserId(0, cloud ? kStopCloudRecordingType : kStopLocalRecordingType, {}, message.message(), nullptr,
                              alertText("Cancel"), alertText("Yes"));
}

// Both types are passed, so the caller need not know which kind of recording the question was
// about.
void VPAlertManager::closeStopRecordingAlert() { closeCommonAlertWithTypes({ kStopLocalRecordingType, kStopCloudRecordingType }); }
