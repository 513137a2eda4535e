// The join-audio window in a meeting brought up for real: the Computer
// Audio tab's join button by audio type and edition, joining and leaving,
// the device warning with its link to the test, the button row, the title,
// automatic joining, the telephony provider's panel and the echo notice.
#include "AudioMeetingTestSupport.h"

#include "VCommonUI/VMProductBuildMgr.h"
#include "audio/joinaudio/VMAudioTabItem.h"
#include "audio/joinaudio/VMAudioTabView.h"
#include "base/NotificationCenter.h"
#include "base/test/NotificationRecorder.h"
#include "business/IQorConfContext.h"
#include "business/ITNMeetingItem.h"
#include "sim/SimConfContext.h"
#include "sim/SimMeetingItem.h"

namespace confui::test {
namespace {

// Opens the join-audio window over a simulated meeting and checks what it shows and which service
// calls its buttons make. The audio type, the device statuses and the meeting's answers are set on
// the simulation first; showing or updating the window then turns them into titles, colours,
// frames and warnings. Calls in the other direction are recorded, and the tests compare their
// counts, arguments and order. The tabs are addressed by tag, 124 for Computer Audio and 123 for
// Dial In. A derived fixture holds the meeting back from being ready, for the notice that must not
// refresh the window too early.
class AudioInfoWindowTest : public AudioMeetingTest {
protected:
    void showOnComputerAudioTab()
    {
        audio()->showAudioInfoWindow();
        controller().selecteAudioTabWithTag(124);
    }
    // Takes components from 0 to 255 and compares them as fractions, so 220 is checked as about
    // 0.863. The tolerance of 0.001 is less than one step of 1/255, about 0.004, so a colour one
    // step off fails. A null colour never matches.
    static bool sameColor(const ui::ColorRef& color, double r, double g, double b)
    {
        return color && std::abs(color->redComponent() - r / 255) < 1e-3 && std::abs(color->greenComponent() - g / 255) < 1e-3
            && std::abs(color->blueComponent() - b / 255) < 1e-3;
    }
    // The place of the latest recorded call whose line holds the text.
    long lastLineWith(const std::string& text)
    {
        const auto lines = calls().lines();
        // The index is unsigned, so the loop counts from the size down to 1 and reads i - 1;
        // counting down to 0 directly would wrap round and never end. If nothing matches, the
        // result is -1, which sorts before every real place.
        for (size_t i = lines.size(); i > 0; --i)
            if (lines[i - 1].find(text) != std::string::npos)
                return static_cast<long>(i - 1);
        return -1;
    }
    // Both statuses are set together, so neither keeps a value from an earlier case.
    void deviceStatus(int32_t speaker, int32_t mic)
    {
        confApp().audio().answers().set(&IQorAudioAPI::GetCurrentSpeakerStatus, speaker);
        confApp().audio().answers().set(&IQorAudioAPI::GetCurrentMicStatus, mic);
    }
    // Telephone-only participants make the "Already joined by phone" button possible.
    void telephoneUserPresent()
    {
        // Sets both things the shortcut is tested with: another participant on the telephone only,
        // and a number to call in by.
        user(kOtherId).setPureCallInUser(true);
        confApp().confContext().answers().set(&IQorConfContext::GetPhoneCallInNumber, IQorConfContext::QorString("+1 555 0100"));
    }
};

TEST_F(AudioInfoWindowTest, TheJoinButtonFollowsTheAudioTypeAndTheEdition)
{
    struct Case {
        const char* what;
        VMProductBuildMgr::Edition edition;
        int32_t type;
        const char* title;
        bool enabled;
        double r, g, b;
    };
    // The fractions are multiplied by 255 because sameColor divides by it; 0.87 * 255 therefore
    // compares as plain 0.87.
    const Case cases[] = {
        { "telephone", VMProductBuildMgr::Edition::VelaUs, 1, "Disconnected", false, 0.87 * 255, 0.87 * 255, 0.87 * 255 },
        { "computer audio", VMProductBuildMgr::Edition::VelaUs, 0, "Leave Computer Audio", true, 220, 0, 5 },
        { "none", VMProductBuildMgr::Edition::VelaUs, 2, "Join with Computer Audio", true, 0.324 * 255, 0.840 * 255, 0.410 * 255 },
        { "computer audio, KWM", VMProductBuildMgr::Edition::KWM, 0, "Leave Audio Conference", true, 220, 0, 5 },
        { "none, KWM", VMProductBuildMgr::Edition::KWM, 2, "Join Audio Conference via Mic & Speaker", true, 0.324 * 255, 0.840 * 255, 0.410 * 255 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The edition is set through a static function and is not part of the window, so every
        // case sets its own before the window is shown.
        VMProductBuildMgr::setEdition(c.edition);
        setAudio(c.type, false);
        showOnComputerAudioTab();
        const auto& join = *controller().computerAudioButton();
        EXPECT_EQ(join.title(), c.title);
        EXPECT_EQ(join.isEnabled(), c.enabled);
        EXPECT_TRUE(sameColor(join.backgroundColor(), c.r, c.g, c.b));
        EXPECT_EQ(join.borderWidth(), 1);
    }
}

TEST_F(AudioInfoWindowTest, TheJoinButtonJoinsOrLeavesOnlyOnTheComputerAudioTabAndNeverByTelephone)
{
    // An empty connect means that no call is expected. A value is the argument of the expected
    // call: true joins, false leaves.
    struct Case {
        const char* what;
        int32_t type;
        long tab;
        std::optional<bool> connect;
    };
    const Case cases[] = {
        { "not joined: joins", 2, 124, true },
        { "by computer: leaves", 0, 124, false },
        { "by telephone: nothing", 1, 124, std::nullopt },
        { "on the Dial In tab: nothing", 2, 123, std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setAudio(c.type, false);
        audio()->showAudioInfoWindow();
        controller().selecteAudioTabWithTag(c.tab);
        // Reset in each round, so that a click which joins or leaves finds the tip still open.
        confApp().answers().set(&IQorConfMgrAPI::IsConnectVOIPTipDone, false);
        // Recorded calls pile up over the cases, so the counts are taken before the click and only
        // the difference is checked.
        const size_t connects = calls().count(&IQorAudioAPI::ConnectComputerAudio);
        const size_t tipDone = calls().count(&IQorConfMgrAPI::SetConnectVOIPTipDone);

        controller().computerAudioButton()->performClick();

        // The condition asks whether connect holds a value, not what the value is, so leaving,
        // which holds false, also counts as one call.
        ASSERT_EQ(calls().count(&IQorAudioAPI::ConnectComputerAudio), connects + (c.connect ? 1 : 0));
        EXPECT_EQ(calls().count(&IQorConfMgrAPI::SetConnectVOIPTipDone), tipDone + (c.connect ? 1 : 0));
        if (c.connect) {
            EXPECT_EQ(calls().last(&IQorAudioAPI::ConnectComputerAudio).arguments, std::tuple(*c.connect));
            // Counts cannot show the order, so the places of the two latest matching records are
            // compared.
            EXPECT_LT(lastLineWith("ConnectComputerAudio"), lastLineWith("SetConnectVOIPTipDone"))
                << "joined first, then the join tip is done";
        }
    }
}

TEST_F(AudioInfoWindowTest, ADeviceProblemWhileNotJoinedWarnsWithALinkToTheTest)
{
    offerTestDevices();
    setAudio(2, false);
    // The speaker works and the microphone does not, so the warning must speak of the microphone
    // alone.
    deviceStatus(0, 1);
    showOnComputerAudioTab();

    const auto& warning = controller().warningTextField();
    EXPECT_FALSE(warning->isHidden());
    EXPECT_FALSE(controller().warningImageView()->isHidden());
    // The link's words are part of the field's text and follow the message, which is why the
    // string ends with the name of the test and a space.
    EXPECT_EQ(warning->stringValue(),
              "Failed to detect your microphone. Please make sure your microphone is properly connected. Test Microphone & Speaker ");
    ASSERT_EQ(warning->links().size(), 1u);
    EXPECT_EQ(warning->links()[0].name, "isResponseAction");
    // The link takes over from the separate test button, which is hidden and disabled while the
    // warning shows.
    EXPECT_TRUE(controller().testComputerAudioButton()->isHidden());
    EXPECT_FALSE(controller().testComputerAudioButton()->isEnabled());
    const auto& join = *controller().computerAudioButton();
    // With a device problem the join button turns from a filled button into a white one with a
    // grey border of 2 instead of 1.
    EXPECT_EQ(join.borderWidth(), 2);
    EXPECT_TRUE(sameColor(join.borderColor(), 211, 211, 214));
    EXPECT_TRUE(sameColor(join.backgroundColor(), 255, 255, 255));

    // Makes sure the test is not open yet, so that its showing afterwards is the work of the link.
    EXPECT_FALSE(wizardShows());
    warning->sendAction();
    EXPECT_TRUE(wizardShows()) << "the link opens the audio test";
    audio()->closeAudioWizard();

    // Fixed devices take the warning away.
    deviceStatus(0, 0);
    // The device statuses are read again when the window is shown, so the warning goes without a
    // new window being made.
    audio()->showAudioInfoWindow();
    EXPECT_TRUE(warning->isHidden());
    EXPECT_FALSE(controller().testComputerAudioButton()->isHidden());
}

TEST_F(AudioInfoWindowTest, TheWarningTellsWhichDeviceChangedOrIsMissing)
{
    struct Case {
        int32_t speaker, mic;
        bool warns;
        int32_t kind;
        const char* text;
    };
    // Status 3 means a changed device and yields kind 1, while the missing device yields kind 0.
    // When both have changed, the microphone's line comes first. Speaker status 7 warns but leaves
    // text and kind as the caller set them.
    const Case cases[] = {
        { 0, 0, false, 0, "" },
        { 0, 3, true, 1, "Your microphone has changed to Desk Mic and will now be used." },
        { 2, 0, true, 0, "Failed to detect your speaker. Please make sure your speaker is properly connected." },
        { 3, 3, true, 1, "Your microphone has changed to Desk Mic and will now be used.\nYour speaker has changed to Desk Speaker and will now be used." },
        { 7, 0, true, 5, "as set" },
    };
    // The messages about a change name the device in use, so each list gets one device with a
    // recognisable name.
    confApp().audio().setMics({ { IQorAudioAPI::QorString("m1"), IQorAudioAPI::QorString("Desk Mic"), 0, 1 } });
    confApp().audio().setSpeakers({ { IQorAudioAPI::QorString("s1"), IQorAudioAPI::QorString("Desk Speaker"), 0, 1 } });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        deviceStatus(c.speaker, c.mic);
        // These starting values are marks: if "as set" and 5 come back, the check did not write to
        // them.
        std::string text = "as set";
        std::string tip;
        int32_t kind = 5;
        EXPECT_EQ(audio()->checkAudioVoipDeviceError(text, tip, kind), c.warns);
        // The text and kind are compared only when there is a warning; without one the table makes
        // no claim about them.
        if (c.warns) {
            EXPECT_EQ(text, c.text);
            EXPECT_EQ(kind, c.kind);
        }
    }
}

// The main button keeps the height it was built with (44) and a width of at
// least 300, whatever its title, when the window first shows it and after
// each refresh.
TEST_F(AudioInfoWindowTest, TheJoinButtonKeepsItsBuiltHeightAfterEveryRefresh)
{
    setAudio(2, false);
    showOnComputerAudioTab();
    const auto& join = *controller().computerAudioButton();
    // The first round measures the button as first shown, the second after an update, which must
    // not change the size.
    for (int refresh = 0; refresh < 2; ++refresh) {
        SCOPED_TRACE(refresh);
        EXPECT_EQ(join.frame().size.height, 44);
        EXPECT_GE(join.frame().size.width, 300);
        // 300 is a lower bound, so a title that needs more room must still fit.
        EXPECT_GE(join.frame().size.width, join.fittingSize().width);
        audio()->update();
    }
}

TEST_F(AudioInfoWindowTest, TheButtonRowMakesRoomForAlreadyJoinedByPhone)
{
    setAudio(2, false);
    // Without a telephone-only participant the shortcut is not offered and the row has one main
    // button.
    telephoneUserPresent();
    showOnComputerAudioTab();
    const auto& join = *controller().computerAudioButton();
    const auto& phone = *controller().alreadyJoinedByPhoneButton();
    const double w = join.superview()->frame().size.width;
    // The left edge of the row, worked out for a width of 430 centred in the container; both
    // buttons are placed from it.
    const double x0 = (w - 430) / 2;
    ASSERT_FALSE(phone.isHidden());
    EXPECT_TRUE(controller().participantIDTextField()->isHidden());
    // The shortcut covers the first 200 points, so starting the join button at 230 leaves a gap of
    // 30 between them.
    EXPECT_EQ(join.frame().origin.x, x0 + 230);
    EXPECT_EQ(join.frame().size.width, 250);
    EXPECT_EQ(phone.frame().origin.x, x0);
    EXPECT_EQ(phone.frame().size.width, 200);
    const auto& test = *controller().testComputerAudioButton();
    // The test button is centred on the join button and not on the container, so it moves aside
    // along with it.
    EXPECT_EQ(test.frame().origin.x, join.frame().origin.x + (join.frame().size.width - test.frame().size.width) / 2);

    // Joined: the shortcut goes, the participant-ID line shows, the button is centred.
    setAudio(0, false);
    // The changed audio type shows once the window is updated.
    audio()->update();
    EXPECT_TRUE(phone.isHidden());
    EXPECT_FALSE(controller().participantIDTextField()->isHidden());
    EXPECT_GE(join.frame().size.width, 300);
    EXPECT_EQ(join.frame().origin.x, (w - join.frame().size.width) / 2);

    // The shortcut leads to the binding view, with Dial In selected in the strip.
    setAudio(2, false);
    audio()->update();
    controller().alreadyJoinedByPhoneButton()->performClick();
    EXPECT_EQ(controller().telBindView()->superview(), controller().viewContainer());
    EXPECT_EQ(controller().tabView()->getSelectedTabTag(), 123);
    // Selecting again settles on the tab marked in the strip, so the binding view gives way to the
    // real Dial In tab.
    controller().reSelecteAudioTabIfNeed();
    EXPECT_EQ(controller().getSelectedTab(), 123);
    EXPECT_EQ(controller().telBindView()->superview(), nullptr);
}

TEST_F(AudioInfoWindowTest, ExactlyOneWayToJoinTitlesTheWindowJoinAudio)
{
    struct Case {
        bool computer, dialIn, callMe, provider;
        const char* title;
    };
    // The title depends on how many ways are offered, not on which: one alone gives "Join Audio",
    // whether by computer or by telephone, and two or more ask for a choice.
    const Case cases[] = {
        { true, false, false, false, "Join Audio" },
        { false, true, false, false, "Join Audio" },
        { true, true, false, false, "Choose ONE of the audio conference options" },
        { true, false, true, true, "Choose ONE of the audio conference options" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        auto& context = confApp().confContext();
        // The meeting's answer is worded the other way round, as disabled, so the case's value is
        // negated.
        context.answers().set(&IQorConfContext::IsComputerAudioDisabled, !c.computer);
        // A toll-free number is what makes Dial In available here; an empty one takes it away.
        context.answers().set(&IQorConfContext::GetTollFreeNumber, IQorConfContext::QorString(c.dialIn ? "800" : ""));
        context.setHasMeetingItem(true);
        context.meetingItem()->setAnswer(&ITNMeetingItem::GetCallOutType, c.callMe ? 2 : 0);
        context.meetingItem()->setAnswer(&ITNMeetingItem::IsTspAudio, c.provider);
        // A window as the manager makes it, then the meeting is ready.
        auto fresh = VMAudioInfoWindowController::initWithMgr(audio());
        fresh->onConfReady();
        EXPECT_EQ(fresh->window()->title(), c.title);
        // This controller was made by the test and not by the manager, so it is ended here, before
        // the next one is made.
        fresh->cleanUp();
    }
}

// The meeting the conference has not made ready yet.
class AudioInfoWindowBeforeReadyTest : public AudioInfoWindowTest {
protected:
    // Asked by the base fixture during its setup, so the tests of this class start with the window
    // available but the meeting not ready.
    bool readyAtStart() const override { return false; }
};

TEST_F(AudioInfoWindowBeforeReadyTest, TickingAutoJoinStoresItAndTellsTheMeetingWhichRefreshesOnceReady)
{
    ASSERT_FALSE(ui->isConfReady());
    setAudio(2, false);
    showOnComputerAudioTab();
    // The recorder has to be listening before the click, since the notice is posted by it.
    base::test::NotificationRecorder posted({ "Noti_Auto_Join_Audio" });
    auto box = controller().autoJoinComputerAudioCheckBox();
    box->performClick();
    EXPECT_EQ(calls().last(&IQorAudioAPI::SetAutoJoinComputerAudio).arguments, std::tuple(true));
    ASSERT_EQ(posted.count(), 1u);
    EXPECT_EQ(posted.last()->userInfo(), (base::Dictionary { { "Noti_Conf_Param", true } }));

    // The window refreshes on the notice only once the meeting is ready.
    setAudio(0, false);
    // Type 0 would change the title to "Leave Computer Audio", so the unchanged title shows that
    // the notice did not refresh the window.
    base::NotificationCenter::defaultCenter()->post("Noti_Auto_Join_Audio");
    EXPECT_EQ(controller().computerAudioButton()->title(), "Join with Computer Audio");
    ASSERT_TRUE(makeMeetingReady(layer()));
    // Two types in turn, so each title must come from a fresh update and the first cannot pass for
    // the second.
    for (const auto& [type, title] : { std::pair(2, "Join with Computer Audio"), std::pair(0, "Leave Computer Audio") }) {
        setAudio(type, false);
        base::NotificationCenter::defaultCenter()->post("Noti_Auto_Join_Audio");
        EXPECT_EQ(controller().computerAudioButton()->title(), title);
    }
    // The refreshes rewrite the box from the stored choice, so it is still ticked because the
    // click was stored.
    EXPECT_EQ(box->state(), ui::ControlState::On) << "the stored choice is shown";
}

TEST_F(AudioInfoWindowTest, TheProviderPanelCoversTheTabsAndKeepsTheNoAudioWarningOff)
{
    audio()->showAudioInfoWindow();
    // Turned on beforehand, so the check below shows that opening the panel switches it off.
    controller().setShouldShowNoAudioWarning(true);
    controller().show3rdParyTeleView();
    EXPECT_TRUE(controller().is3rdPartyTeleViewShowing());
    EXPECT_FALSE(controller().shouldShowNoAudioWarning());
    // The panel fills the whole content view, so the tabs beneath it cannot be reached while it
    // shows.
    EXPECT_EQ(controller().thirdPartyTeleContainer()->frame(), window()->contentView()->bounds());
    // The empty text comes first, so the real one must also replace the placeholder.
    for (const std::string info : { "", "Dial 555 and enter 42#" }) {
        controller().update3rdPartyWithInfo(info);
        EXPECT_EQ(controller().thirdPartyTeleInfoView()->string(), info.empty() ? "No 3rd-party telephony info." : info);
    }

    // Offered audio while the panel shows: no warning on closing.
    ASSERT_TRUE(layer().raiseConfStatus(kConfStatusOfferAudio, 0));
    advance(0.0);
    // An offer of audio would be a reason to warn about closing without it; while the provider's
    // panel shows, the flag must stay off.
    EXPECT_FALSE(controller().shouldShowNoAudioWarning());
    controller().hide3rdPartyTeleView();
    EXPECT_FALSE(controller().is3rdPartyTeleViewShowing());
}

TEST_F(AudioInfoWindowTest, TheEchoNoticeShowsWhileAnEchoIsReported)
{
    audio()->showAudioInfoWindow();
    // Tested before any notice has been shown, so the view is hidden because nothing opened it and
    // not because something closed it.
    controller().showFeedbackErrorInfo("");
    EXPECT_TRUE(controller().echoDetectView()->isHidden()) << "an empty text shows nothing";
    controller().showFeedbackErrorInfo("Your computer audio is disconnected as we detected an echo.");
    EXPECT_FALSE(controller().echoDetectView()->isHidden());
    EXPECT_EQ(controller().echoDetectTextField()->stringValue(), "Your computer audio is disconnected as we detected an echo.");
    // Joining by computer ends it.
    setAudio(0, false);
    // The new type is set first and the change is then announced for the user's own id, as the
    // window looks up the current type when it is told.
    audio()->userAudioTypeChangedWithId(kMyId);
    EXPECT_TRUE(controller().echoDetectView()->isHidden());
}

} // namespace
} // namespace confui::test
