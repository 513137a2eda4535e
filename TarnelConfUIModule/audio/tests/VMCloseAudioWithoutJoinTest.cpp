// Closing the join-audio window without joining after the meeting offered
// audio: asked once on a sheet, never for the host; and the meeting's
// bring-up makes the audio manager with its window.
#include "AudioMeetingTestSupport.h"

#include "audio/VMCloseAudioWithoutJoinWindowController.h"
#include "business/IQorConfStatus.h"
#include "core/MeetingManagers.h"
#include "sim/SimConfStatus.h"

namespace confui::test {
namespace {

// Fixture for the join-audio window and the sheet that questions closing it. offerAudio opens the
// window the way a meeting does, through a status event; opening it by hand does not count as an
// offer and leads to no question.
class CloseWithoutAudioTest : public AudioMeetingTest {
protected:
    void offerAudio()
    {
        ASSERT_TRUE(layer().raiseConfStatus(kConfStatusOfferAudio, 0));
        // Advancing by zero gives work that is already due a chance to run without moving the
        // clock.
        advance(0.0);
        ASSERT_TRUE(audio()->isAudioInfoWindowVisible());
    }
    std::shared_ptr<VMCloseAudioWithoutJoinWindowController> sheet() const { return alerts->closeAudioWithoutJoinAlert(); }
    bool sheetShown() const
    {
        // The dialog object may exist without being on screen, so it must also be the sheet
        // attached to the join-audio window.
        auto dialog = sheet();
        return dialog && window()->attachedSheet() == dialog->window();
    }
};

TEST_F(CloseWithoutAudioTest, AParticipantOfferedAudioIsAskedOnceBeforeClosingUnjoined)
{
    struct Case {
        const char* what;
        bool continueWithoutAudio;
        bool windowStays;
    };
    // Both cases run in the same meeting. The question is asked once per offer, so the second
    // offer has to bring it back after the first was answered with Continue.
    const Case cases[] = {
        { "Continue: sheet and window close", true, false },
        { "Join Audio: only the sheet closes", false, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        offerAudio();
        EXPECT_TRUE(controller().shouldShowNoAudioWarning());
        // The first close attempt is turned into the question: the window stays and the sheet
        // appears on it.
        window()->performClose();
        EXPECT_TRUE(audio()->isAudioInfoWindowVisible()) << "the close is refused while the user is asked";

        ASSERT_TRUE(sheetShown());
        // The shared pointer keeps the dialog alive past the click, so its window can still be
        // checked afterwards.
        auto dialog = sheet();
        EXPECT_EQ(dialog->window()->title(), "No Audio");
        EXPECT_EQ(dialog->okButton()->title(), "Join Audio");
        EXPECT_EQ(dialog->cancelButton()->title(), "Continue");
        EXPECT_EQ(dialog->contentTextField()->stringValue(),
                  "You won't be able to hear other participants in the meeting, nor will they hear you.");
        EXPECT_EQ(dialog->informTextField()->stringValue(), "Do you want to continue without audio?");

        (c.continueWithoutAudio ? dialog->cancelButton() : dialog->okButton())->performClick();
        EXPECT_FALSE(sheetShown());
        EXPECT_FALSE(dialog->window()->isVisible());
        EXPECT_EQ(audio()->isAudioInfoWindowVisible(), c.windowStays);

        // The next close goes through at once.
        if (c.windowStays) {
            // Join Audio left the window open with its question used up, so this close succeeds
            // without a second sheet.
            window()->performClose();
            EXPECT_FALSE(audio()->isAudioInfoWindowVisible());
            EXPECT_FALSE(sheetShown());
        }
    }
    // Covers both answers: even the sheet's Join Audio button merely returns to the window, and
    // connecting remains the user's next step there.
    EXPECT_EQ(calls().count(&IQorAudioAPI::ConnectComputerAudio), 0u) << "closing joins nothing";
}

TEST_F(CloseWithoutAudioTest, TheHostAndAnOfferNotMadeCloseAtOnce)
{
    struct Case {
        const char* what;
        bool host;
        bool offered;
    };
    // Each case lacks one of the two conditions for asking: the first has no offer, the second is
    // the host. Together with the test above they show that both an offer and a non-host are
    // needed.
    const Case cases[] = { { "a participant, window opened by hand", false, false }, { "the host, offered audio", true, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The host role is set both in the user record and in the conference status answer, so the
        // two sources agree whichever one is read.
        user(kMyId).info().host = c.host;
        confApp().confStatus().answers().set(&IQorConfStatus::IsMyselfHost, c.host);
        if (c.offered)
            offerAudio();
        else
            audio()->showAudioInfoWindow();
        window()->performClose();
        EXPECT_FALSE(audio()->isAudioInfoWindowVisible());
        EXPECT_FALSE(sheetShown());
    }
}

TEST_F(CloseWithoutAudioTest, JoiningAfterTheOfferClearsTheQuestion)
{
    // The offer arms the question first; without it the close below would pass unasked and prove
    // nothing about joining.
    offerAudio();
    confApp().audio().answers().set(&IQorAudioAPI::GetCurrentMicStatus, 1);
    setAudio(0, false);
    audio()->userAudioTypeChangedWithId(kMyId);
    // The window must survive the join, or there would be nothing left to close and the missing
    // sheet would mean nothing.
    ASSERT_TRUE(audio()->isAudioInfoWindowVisible()) << "the device problem keeps it open";
    window()->performClose();
    EXPECT_FALSE(sheetShown());
    EXPECT_FALSE(audio()->isAudioInfoWindowVisible());
}

TEST_F(CloseWithoutAudioTest, WithoutAParentBothButtonsOnlyCloseTheDialog)
{
    audio()->showAudioInfoWindow();
    for (bool ok : { true, false }) {
        SCOPED_TRACE(ok ? "Join Audio" : "Continue");
        alerts->showCLoseAudioWithoutJoinAlert();
        auto dialog = sheet();
        ASSERT_TRUE(dialog);
        // With no parent the dialog opens as a window of its own instead of a sheet. Continue then
        // has nothing else to close, so the join-audio window stays open for either button, unlike
        // in the attached case.
        dialog->setParentWindow(nullptr);
        dialog->showWindowWithParentWindow(nullptr);
        EXPECT_TRUE(dialog->window()->isVisible());
        (ok ? dialog->okButton() : dialog->cancelButton())->performClick();
        EXPECT_FALSE(dialog->window()->isVisible());
        EXPECT_TRUE(audio()->isAudioInfoWindowVisible());
    }
}

// The module brought up as the host does makes the audio manager with its
// join-audio window, reached through the doorway.
class AudioBringUpTest : public MeetingTest { };

TEST_F(AudioBringUpTest, TheMeetingsUIHasTheAudioManagerWithItsJoinAudioWindow)
{
    constexpr uint32_t kBringUpUserId = 16778240;
    constexpr uint32_t kConfReady = 8;
    constexpr uint32_t kConfLeave = 1;
    // The user joins the roster before the conference is reported ready, so the meeting's
    // interface comes up with a user already in it.
    ASSERT_TRUE(sim::SimMeetingRoster::joinMeeting(layer(), kBringUpUserId, 2));
    ASSERT_TRUE(layer().raiseConfStatus(kConfReady, 0));
    advance(1.0);
    auto audio = managers::audioMgr();
    ASSERT_NE(audio, nullptr);
    ASSERT_NE(audio->audioInfoWindowController(), nullptr);
    // The window controller must point back to the very manager that owns it, not to another
    // instance.
    EXPECT_EQ(audio->audioInfoWindowController()->audioMgr(), audio);
    EXPECT_FALSE(audio->isAudioInfoWindowVisible());
    EXPECT_EQ(audio->audioWizardWindowController(), nullptr) << "made on the first audio test";
    // Weak pointers watch both objects without keeping them alive, so they can tell after the
    // shutdown whether anything still holds on to them.
    std::weak_ptr<VMAudioInfoWindowController> window = audio->audioInfoWindowController();
    std::weak_ptr<VMAudioMgr> manager = audio;
    // Drops the test's own strong reference; while it lived, the manager could not expire and the
    // final checks would fail whatever the module did.
    audio = nullptr;
    ASSERT_TRUE(layer().raiseConfStatus(kConfLeave, 0));
    advance(1.0);
    bringUp().shutDown();
    EXPECT_TRUE(manager.expired());
    EXPECT_TRUE(window.expired()) << "nothing of the audio manager outlives the module";
}

} // namespace
} // namespace confui::test
