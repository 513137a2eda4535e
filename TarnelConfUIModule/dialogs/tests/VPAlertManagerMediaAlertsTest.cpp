// The alert catalogue's audio, video, caption and recording alerts: their
// words, types and the recording alerts' rules for showing again.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AlertCatalogueTestSupport.h"
#include "business/IQorConfContext.h"

namespace confui::test {
namespace {

using Field = VPAlertManager::AlertField;

// Sets up the users, flags and sharing state an alert depends on, shows it, and compares its type,
// wording and buttons, often from a table of cases. The recording tests also read the RecordUI
// monitor lines and the StopRecord calls, so they cover what is reported as well as what is seen.
// These records pile up during a test, which is why calls().clear() comes before a check that has
// to start from nothing.
class VPAlertManagerMediaAlertsTest : public AlertCatalogueTest {
protected:
    std::vector<std::string> recordMonitorLines() { return monitorLines("RecordUI"); }
};

TEST_F(VPAlertManagerMediaAlertsTest, AVideoRequestNamesTheHostOnlyWhenTheHostAsks)
{
    addUser(5, "Hal");
    addUser(6, "Cora", true);
    struct Case {
        uint32_t requester;
        const char* text;
    };
    // The co-host wording is what a requester gets who is not found to be the host: Cora, and also
    // 99, who is not in the meeting at all.
    for (const Case& c : { Case { 5, "The host has asked you to start your video." },
                           Case { 6, "The co-host has asked you to start your video." },
                           Case { 99, "The co-host has asked you to start your video." } }) {
        alerts->showRequestUnmuteVideoAlertWithHostId(c.requester);
        VMAlert* request = shown(Field::RequestUnmuteVideo);
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(message(*request), c.text) << c.requester;
        EXPECT_EQ(request->type(), 11);
        EXPECT_EQ(request->okButton()->title(), "Start My Video");
        EXPECT_EQ(request->cancelButton()->title(), "Later");
    }
}

TEST_F(VPAlertManagerMediaAlertsTest, MissingTextsAndNamesShowNothing)
{
    alerts->showAudioDeviceErrorAlert("");
    EXPECT_EQ(alerts->commonAlert(), nullptr);
    // A missing name means no alert, not a sentence with a gap. The present editor's name is left
    // out first, then the new one's.
    alerts->showChangeCCEditorAlertWithNewEditorId(7, "Ann", std::nullopt);
    alerts->showChangeCCEditorAlertWithNewEditorId(7, std::nullopt, "Bob");
    EXPECT_EQ(alerts->alert(Field::ChangeClosedCaptionEditor), nullptr);

    alerts->showChangeCCEditorAlertWithNewEditorId(7, "Ann", "Bob");
    VMAlert* editor = shown(Field::ChangeClosedCaptionEditor);
    ASSERT_NE(editor, nullptr);
    // The first name passed is the one to be assigned and the second the present typist, though
    // the sentence gives them the other way round.
    EXPECT_EQ(message(*editor), "Bob is currently assigned to type Closed Caption, do you want to assign Ann to type instead?");
    EXPECT_EQ(editor->userId(), 7);
    EXPECT_EQ(editor->type(), 14);
}

TEST_F(VPAlertManagerMediaAlertsTest, SuggestingTheTelephoneFallsBackToTheNotHeardText)
{
    alerts->showSuggestTeleAlertWithString(std::nullopt);
    VMAlert* suggest = shown(Field::SuggestTele);
    ASSERT_NE(suggest, nullptr);
    EXPECT_EQ(suggest->type(), 48);
    EXPECT_EQ(suggest->window()->title(), "Audio");
    const std::string fallback = text("LN_Participants_Not_Hear_You_37969");
    // Compares only the end of the message, so other text may stand before the fallback. With a
    // message of 50 characters and a fallback of 20, the comparison starts at 30.
    EXPECT_EQ(message(*suggest).substr(message(*suggest).size() - fallback.size()), fallback);
    alerts->showSuggestTeleAlertWithString("You cannot hear others.");
    // A text that is given takes the place of the fallback and does not join it.
    EXPECT_EQ(message(*suggest).find(fallback), std::string::npos);
    EXPECT_NE(message(*suggest).find("You cannot hear others."), std::string::npos);
}

TEST_F(VPAlertManagerMediaAlertsTest, RecordingAudioProblemsShowOnceAndLogEachCheck)
{
    struct Case {
        int32_t code;
        bool cloud;
        int32_t type;
        std::vector<std::string> lines;
        const char* ok;
    };
    using Lines = std::vector<std::string>;
    // The type follows from the code and from where the recording goes: in these rows the cloud
    // type is the local one plus 6, 17 and 23 for code 3, 20 and 26 for code 7. Code 7 writes no
    // monitor line, so its list is empty.
    const Case cases[] = {
        { 3, false, 17, Lines { "Your telephone speaker is not working properly." }, "Check My Speaker" },
        { 3, true, 23, Lines { "Your telephone speaker is not working properly." }, "Check My Speaker" },
        { 7, false, 20, Lines {}, "Unmute Myself" },
        { 7, true, 26, Lines {}, "Unmute Myself" },
        { 5, false, 19, Lines { "Your microphone and speaker are not working properly." }, "Check My Audio Devices" },
    };
    for (const Case& c : cases) {
        // Closed first because a problem already on screen is not written again; clearing the
        // calls then keeps each case's monitor lines apart.
        alerts->closeAudioRecordAlert();
        calls().clear();
        alerts->showAudioRecordAlertForError(c.code, c.cloud);
        VMAlert* problem = shown(Field::AudioErrorForRecord);
        ASSERT_NE(problem, nullptr);
        EXPECT_EQ(problem->type(), c.type) << c.code << c.cloud;
        EXPECT_EQ(problem->window()->title(), "Recording Alert");
        EXPECT_EQ(problem->okButton()->title(), c.ok);
        EXPECT_EQ(recordMonitorLines(), c.lines);
    }

    alerts->showAudioRecordAlertForError(3, false);
    const std::string first = message(*shown(Field::AudioErrorForRecord));
    // A mark put in by hand: if the next call filled in the alert again, the mark would be
    // overwritten.
    shown(Field::AudioErrorForRecord)->contentTextField()->setStringValue("unchanged");
    // Cleared so that the single line counted below can only come from the second call.
    calls().clear();
    alerts->showAudioRecordAlertForError(3, false);
    EXPECT_EQ(message(*shown(Field::AudioErrorForRecord)), "unchanged") << "the same problem is already on screen";
    EXPECT_EQ(recordMonitorLines().size(), 1u) << "each check is logged";
    // Another code replaces the problem on screen without a close in between: 3 was up, and 4
    // brings type 18 and its own text over the mark.
    alerts->showAudioRecordAlertForError(4, false);
    EXPECT_EQ(shown(Field::AudioErrorForRecord)->type(), 18);
    EXPECT_EQ(message(*shown(Field::AudioErrorForRecord)),
              "Your microphone is not working properly.\n\nThe voice of other participants can still be recorded, but your voice cannot.");
    // Makes sure that the real message was not the word used as the mark, or the comparison above
    // would prove nothing.
    EXPECT_NE(first, "unchanged");
}

TEST_F(VPAlertManagerMediaAlertsTest, FullCloudStorageOffersWhatTheUserMayDo)
{
    struct Case {
        bool originalHost, canLocalRecord, canUpgrade;
        int type;
        const char* ok;
        const char* cancel; // empty: no second button
        const char* body;
    };
    // In these rows the original host gets type 33 and the others 34. The last two rows differ
    // only in whether the user may record locally, which brings in the second button and also
    // changes the body.
    const Case cases[] = {
        { true, false, true, 33, "Manage cloud storage", "",
          "Your account has used up all of the cloud storage space currently available. To record to the cloud, delete some older "
          "recordings or upgrade your cloud recording plan." },
        { false, false, false, 34, "OK", "",
          "Coud storage does not have enough space. Please contact host to upgrade plan or remove some old recording files." },
        { false, true, false, 34, "OK", "Record on this computer",
          "Host has used the maximum storage space available. To record to the cloud, ask the meeting organizer to delete some "
          "older recordings or upgrade the cloud recording plan." },
    };
    for (const Case& c : cases) {
        alerts->showCMRVolumeFullAlert(c.originalHost, c.canLocalRecord, c.canUpgrade);
        // The cases reuse one alert without closing it, so the second button, hidden by the first
        // two, has to come back for the third.
        VMAlert& full = *alerts->commonAlert();
        EXPECT_EQ(full.type(), c.type);
        EXPECT_EQ(message(full), std::string("Cloud recording not started.\n") + c.body);
        EXPECT_EQ(full.okButton()->title(), c.ok);
        EXPECT_EQ(full.cancelButton()->isHidden(), std::string(c.cancel).empty());
        if (!full.cancelButton()->isHidden()) {
            EXPECT_EQ(full.cancelButton()->title(), c.cancel);
        }
    }
}

TEST_F(VPAlertManagerMediaAlertsTest, StoppingARecordingAsksWithSwappedButtons)
{
    setRecording();
    // The argument tells a cloud recording from a local one and comes out again on the click:
    // false gives type 45 and StopRecord(false), true gives type 46 and StopRecord(true).
    alerts->showStopRecordingAlert(false);
    VMAlert& stop = *alerts->commonAlert();
    EXPECT_EQ(stop.type(), 45);
    EXPECT_EQ(message(stop), "Do you want to stop this local recording?");
    // The button in the OK place reads Cancel and the one in the cancel place reads Yes, so a
    // click on cancelButton() is what stops the recording.
    EXPECT_EQ(stop.okButton()->title(), "Cancel");
    EXPECT_EQ(stop.cancelButton()->title(), "Yes");
    clickView(stop.cancelButton());
    EXPECT_EQ(callsOf({ "StopRecord" }), std::vector<std::string> { "StopRecord(false)" });

    alerts->showStopRecordingAlert(true);
    EXPECT_EQ(stop.type(), 46);
    EXPECT_EQ(message(stop), text("LN_Stop_CMR_Warning_25471")) << "no e-mail note for who is not the original host";
    clickView(stop.cancelButton());
    // The calls are not cleared in between, so the first stop is still in the list and back()
    // picks the latest.
    EXPECT_EQ(callsOf({ "StopRecord" }).back(), "StopRecord(true)");

    // The original host gets the same warning with the e-mail note added after a blank line.
    confApp().confContext().flags().originalHost = true;
    alerts->showStopRecordingAlert(true);
    EXPECT_EQ(message(stop), text("LN_Stop_CMR_Warning_25471") + "\n\n" + text("LN_Stop_CMR_Email_Warning_25471"));
    alerts->closeStopRecordingAlert();
    EXPECT_FALSE(stop.window()->isVisible());
}

TEST_F(VPAlertManagerMediaAlertsTest, TheStopShareButtonStandsOnlyWhileAShareIsSent)
{
    // Set before the alert is shown, because each show decides anew whether the button stands.
    setSendingShare(true);
    alerts->showRecordShareUnavailableAlert();
    VMAlert* unavailable = shown(Field::RecordShareUnavailable);
    ASSERT_NE(unavailable, nullptr);
    ASSERT_NE(unavailable->thirdButton(), nullptr);
    EXPECT_EQ(unavailable->thirdButton()->tag(), 678);
    EXPECT_EQ(unavailable->thirdButton()->title(), "Stop Share");
    EXPECT_FALSE(unavailable->thirdButton()->isHidden());
    EXPECT_EQ(unavailable->type(), 29);

    // The second show updates the alert the first one made, so the third button is still there but
    // hidden.
    setSendingShare(false);
    alerts->showRecordShareUnavailableAlert();
    EXPECT_TRUE(unavailable->thirdButton()->isHidden()) << "nothing is shared any more";
    EXPECT_EQ(message(*unavailable),
              "The shared screen cannot be recorded properly. Please check your network and restart recording.");
    // One line for each of the two shows, holding only the first sentence of the message, without
    // its full stop.
    EXPECT_EQ(recordMonitorLines(), (std::vector<std::string> { "The shared screen cannot be recorded properly",
                                                                "The shared screen cannot be recorded properly" }));
}

} // namespace
} // namespace confui::test
