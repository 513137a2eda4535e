// The audio manager's commands in a meeting brought up for real: whose audio
// button mutes whom, when unmuting is refused, unmuting everyone, who may
// mute everyone, and the host's audio options.
#include "AudioMeetingTestSupport.h"

#include "TNConfUI/CTNConfUI.h"
#include "participants/VPMuteAllWindowController.h"

#include "ui/Application.h"
#include "ui/TextField.h"

namespace confui::test {
namespace {

// Adds a way to look for a message on screen by its text to the shared meeting fixture. The search
// runs through the application's visible windows and down their view trees, so a test needs no
// handle to the window that shows the message.
class AudioCommandsTest : public AudioMeetingTest {
protected:
    // The visible window that shows the text, closed once found; false when none shows it.
    bool closeWindowSaying(const std::string& text)
    {
        // Returning right after the close means that one matching window is closed per call and
        // the walk over the windows does not go on once one of them has been closed.
        for (const ui::WindowRef& shown : app().windows()) {
            if (shown->isVisible() && says(*shown->contentView(), text)) {
                shown->close();
                return true;
            }
        }
        return false;
    }
    // A depth-first search that needs the whole text to be equal, so part of a sentence does not
    // match. The view itself is tested before its children, and a view that is not a text field is
    // still searched below.
    static bool says(const ui::View& view, const std::string& text)
    {
        const auto* field = dynamic_cast<const ui::TextField*>(&view);
        if (field && field->stringValue() == text)
            return true;
        for (const ui::ViewRef& child : view.subviews())
            if (says(*child, text))
                return true;
        return false;
    }
};

// The button works on the user's current state: an unmuted user is muted and a muted one is
// unmuted. For another user this is a conference command with the user's id, for the own user a
// direct call to the audio interface. Type 2, no audio, stops both ways.
TEST_F(AudioCommandsTest, AParticipantsAudioButtonMutesOthersByCommandAndTheUserLocally)
{
    struct Case {
        const char* what;
        uint32_t userId;
        int32_t type;
        bool muted;
        // An empty optional means that no such call may be made. A value is the argument expected
        // in the call, so false in muteMyAudio means an unmute call and not the absence of one.
        std::optional<int32_t> command;
        std::optional<bool> muteMyAudio;
        bool windowShown;
    };
    const Case cases[] = {
        { "another user, unmuted: muted by command 46", kOtherId, 0, false, 46, std::nullopt, false },
        { "another user, muted: asked to unmute by command 47", kOtherId, 0, true, 47, std::nullopt, false },
        { "another user by telephone, muted", kOtherId, 1, true, 47, std::nullopt, false },
        { "another user without audio: nothing", kOtherId, 2, false, std::nullopt, std::nullopt, false },
        { "the own user without audio: nothing", kMyId, 2, false, std::nullopt, std::nullopt, false },
        { "the own user unmuted: muted locally, never by 46", kMyId, 0, false, std::nullopt, true, false },
        { "the own user muted: unmuted locally", kMyId, 0, true, std::nullopt, false, false },
        { "an unknown user: nothing", 999, 0, false, std::nullopt, std::nullopt, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // User 999 is not in the meeting and has no state to set, but the button is still pressed
        // for that id below.
        if (confApp().user(c.userId)) {
            setUserAudio(c.userId, c.type, c.muted);
            // The own audio type is kept in two places here, the user's entry and the audio
            // interface, and both are set so that they agree whichever one is read.
            if (c.userId == kMyId)
                confApp().audio().setAudioType(c.type);
        }
        // The call log runs on through all the cases, so each case compares with the counts taken
        // just before its press.
        const size_t commands = calls().count(&IQorConfMgrAPI::HandleUserCmd);
        const size_t mutes = calls().count(&IQorAudioAPI::MuteMyAudio);

        audio()->onUserAudioById(c.userId);

        // An assertion and not an expectation, because the last call is read next and would
        // otherwise be one from an earlier case.
        ASSERT_EQ(calls().count(&IQorConfMgrAPI::HandleUserCmd), commands + (c.command ? 1 : 0));
        if (c.command) {
            EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleUserCmd).arguments, std::tuple(*c.command, c.userId));
        }
        ASSERT_EQ(calls().count(&IQorAudioAPI::MuteMyAudio), mutes + (c.muteMyAudio ? 1 : 0));
        if (c.muteMyAudio) {
            EXPECT_EQ(calls().last(&IQorAudioAPI::MuteMyAudio).arguments, std::tuple(*c.muteMyAudio));
        }
        // Even the own user without audio opens no window through this path, unlike onAudio in the
        // next test.
        EXPECT_FALSE(audio()->isAudioInfoWindowVisible());
    }
}

TEST_F(AudioCommandsTest, TheOwnAudioButtonWhileNotJoinedOpensTheJoinAudioWindow)
{
    setAudio(2, false);
    audio()->onAudio();
    EXPECT_TRUE(audio()->isAudioInfoWindowVisible());
    EXPECT_EQ(calls().count(&IQorAudioAPI::MuteMyAudio), 0u);

    // The window is closed by hand first, so that the check after the second press shows that
    // onAudio did not open it again.
    audio()->closeAudioInfoWindow();
    setAudio(0, false);
    audio()->onAudio();
    EXPECT_FALSE(audio()->isAudioInfoWindowVisible());
    EXPECT_EQ(calls().last(&IQorAudioAPI::MuteMyAudio).arguments, std::tuple(true));
}

// Two answers decide the outcome. CanUnmuteSelf at 0 refuses the unmute and shows the message,
// whatever the second answer is; the third case has an unmute result of 1 and still keeps the
// host's question open. When unmuting is allowed, a result of 1 also closes that question, while 0
// leaves it.
TEST_F(AudioCommandsTest, UnmutingIsRefusedWhileTheHostKeepsTheUserMuted)
{
    struct Case {
        const char* what;
        int32_t canUnmute;
        int32_t unmuteResult;
        bool unmuted;
        bool refusalShown;
        bool askClosed;
    };
    const Case cases[] = {
        { "allowed", 1, 0, true, false, false },
        { "allowed, answering the host's question", 1, 1, true, false, true },
        { "refused: the host muted the user", 0, 1, false, true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setAudio(0, true);
        confApp().answers().set(&IQorConfMgrAPI::CanUnmuteSelf, c.canUnmute);
        confApp().audio().answers().set(&IQorAudioAPI::GetSelfUnmuteResult, c.unmuteResult);
        // Each case starts with a newly shown question, so one left open or closed by the case
        // before cannot affect the result.
        dismissAlertsOnScreen();
        alerts->showHostAskUnmuteAlert();
        const size_t mutes = calls().count(&IQorAudioAPI::MuteMyAudio);

        audio()->onAudio();

        EXPECT_EQ(calls().count(&IQorAudioAPI::MuteMyAudio), mutes + (c.unmuted ? 1 : 0));
        // The search also closes the message it finds, so a refusal is not left on screen for a
        // later case.
        EXPECT_EQ(closeWindowSaying("You cannot unmute yourself because the host muted you."), c.refusalShown);
        EXPECT_EQ(!alertShows(kHostAskUnmuteAlert), c.askClosed) << "the host's question";
    }
}

// The mute side of the same rule: a GetSelfMuteResult of 1 makes a successful mute close the
// host's question as well.
TEST_F(AudioCommandsTest, MutingAnswerOneClosesTheHostsQuestion)
{
    setAudio(0, false);
    confApp().audio().answers().set(&IQorAudioAPI::GetSelfMuteResult, 1);
    alerts->showHostAskUnmuteAlert();
    ASSERT_TRUE(alertShows(kHostAskUnmuteAlert));
    audio()->onMuteAudio();
    EXPECT_EQ(calls().last(&IQorAudioAPI::MuteMyAudio).arguments, std::tuple(true));
    EXPECT_FALSE(alertShows(kHostAskUnmuteAlert));
}

TEST_F(AudioCommandsTest, UnmutingEveryoneSendsCommand49ForAllUsersAndAnswersItsResult)
{
    // This sets what the simulated conference returns for a command; 1 is passed on as true and 0
    // as false.
    confApp().setCommandResult(1);
    EXPECT_TRUE(audio()->onUnmuteAllAudio());
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleUserCmd).arguments, std::tuple(49, 0xFFFFFFFFu));
    confApp().setCommandResult(0);
    EXPECT_FALSE(audio()->onUnmuteAllAudio());

    audio()->onMuteAllAudio();
    // The two commands counted are the two unmute requests above, so opening the dialog has sent
    // nothing yet.
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::HandleUserCmd), 2u) << "the Mute All dialog asks first";
    auto dialog = alerts->muteAllAlert();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->window()->isVisible());
    EXPECT_EQ(dialog->window()->title(), "Mute All");
    EXPECT_EQ(dialog->okButton()->title(), "Continue");
    confApp().setCommandResult(1);
    dialog->okButton()->performClick();
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleUserCmd).arguments, std::tuple(48, 0xFFFFFFFFu)) << "Continue mutes everyone";
    EXPECT_FALSE(dialog->window()->isVisible());
}

TEST_F(AudioCommandsTest, HostAudioOptionsBecomeConferenceCommandsAndAudioSettings)
{
    // Allowing and forbidding are two separate commands, 83 and 84, and not one command with a
    // flag.
    audio()->setAllowParticipantUnmuteSelf(true);
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleConfCmd).arguments, std::tuple(83));
    audio()->setAllowParticipantUnmuteSelf(false);
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleConfCmd).arguments, std::tuple(84));

    // The conference answers the opposite question, so 1 for disallowed has to come back as false
    // for allowed.
    confApp().answers().set(&IQorConfMgrAPI::IsUnmuteSelfDisallowed, 1);
    EXPECT_FALSE(audio()->isAllowParticipantUnmuteSelf());

    // Mute on entry: off asks through the dialog, on turns it off at once.
    audio()->onMuteOnEntry();
    auto dialog = alerts->muteAllAlert();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->window()->isVisible()) << "the Mute On Entry form of the dialog asks";
    EXPECT_EQ(dialog->warningType(), VPMuteAllWindowController::kMuteOnEntryWarning);
    EXPECT_EQ(calls().count(&IQorAudioAPI::SetMuteOnEntry), 0u);
    // The dialog is closed here so that the visibility check after the second call can tell
    // whether it was opened again.
    dialog->window()->close();
    confApp().audio().setMuteOnEntryState(true);
    audio()->onMuteOnEntry();
    EXPECT_EQ(calls().last(&IQorAudioAPI::SetMuteOnEntry).arguments, std::tuple(false));
    EXPECT_FALSE(audio()->isMuteOnEntry());
    EXPECT_FALSE(dialog->window()->isVisible()) << "turning it off asks nothing";

    audio()->setPlayChime(true);
    EXPECT_TRUE(audio()->isPlayChimeOn());
}

// Muting needs the user to be outside the waiting room and to be host, co-host or a breakout
// moderator inside a breakout session. The moderator role alone is not enough, and waiting
// overrides even the host role. Muting and unmuting everyone follow the same rule.
TEST_F(AudioCommandsTest, WhoMayMuteEveryone)
{
    struct Case {
        const char* what;
        bool host;
        bool coHost;
        bool boSession;
        bool boModerator;
        bool waiting;
        bool canMute;
    };
    const Case cases[] = {
        { "host", true, false, false, false, false, true },
        { "host in the waiting room", true, false, false, false, true, false },
        { "co-host", false, true, false, false, false, true },
        { "breakout moderator in a breakout session", false, false, true, true, false, true },
        { "breakout moderator outside a session", false, false, false, true, false, false },
        { "plain participant", false, false, false, false, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All five conditions are written in each case, false ones included, because the meeting
        // is shared and a role left over from the case before would change the answer.
        user(kMyId).info().host = c.host;
        user(kMyId).info().coHost = c.coHost;
        breakout().setInside(c.boSession);
        breakout().setModerator(c.boModerator);
        confApp().confContext().answers().set(&IQorConfContext::IsInSilentMode, c.waiting);
        EXPECT_EQ(audio()->canMuteAll(), c.canMute);
        EXPECT_EQ(audio()->canUnmuteAll(), c.canMute);
    }
}

TEST_F(AudioCommandsTest, WithoutTheConferenceNothingIsSentAndTheDefaultsAnswer)
{
    setAudio(0, false);
    // The own user is set up as joined and unmuted before the interface is taken away, so the
    // calls below stay silent because the conference is gone and not because the user has no
    // audio.
    g_pConfUI->SetConfMgrAPI(nullptr);
    audio()->onMuteUserById(kOtherId);
    audio()->onUnmuteUserById(kOtherId);
    audio()->onMuteAudio();
    audio()->onJoinVoip();
    audio()->setAllowParticipantUnmuteSelf(true);
    EXPECT_FALSE(audio()->onUnmuteAllAudio());
    // Without a conference to ask, the answers are fixed: unmuting oneself counts as allowed,
    // audio as not joined, and both recording states as 6.
    EXPECT_TRUE(audio()->isAllowParticipantUnmuteSelf());
    EXPECT_FALSE(audio()->isJoinAudio());
    EXPECT_EQ(audio()->getAudioStatusForLocalRecording(), 6);
    EXPECT_EQ(audio()->getAudioStatusForCloudRecording(), 6);
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::HandleUserCmd), 0u);
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::HandleConfCmd), 0u);
    EXPECT_EQ(calls().count(&IQorAudioAPI::MuteMyAudio), 0u);
    EXPECT_EQ(calls().count(&IQorAudioAPI::ConnectComputerAudio), 0u);
}

} // namespace
} // namespace confui::test
