// The meeting's keyboard shortcuts: which system-wide keys exist when, what
// their handler takes, the commands' conditions, push-to-talk on the space
// bar and the raised hand.
#include <algorithm>

#include <gtest/gtest.h>

#include "ShortcutsTestSupport.h"
#include "business/IQorConfContext.h"
#include "core/VMNotificationCenter.h"
#include "video/VMConfWallViewController.h"
#include "ui/TextField.h"

namespace confui::test {
namespace {

constexpr ui::ModifierFlags kShortcutCommandShift = ui::Modifier::Command | ui::Modifier::Shift;
constexpr uint16_t kShortcutSpaceKey = 49;

using ShortcutKeyIds = std::vector<uint32_t>;
// The tests compare this list with registeredKeys() as a vector, so the order of registration
// counts as well as the set: 0 and 1 come after 12, and 16 comes last. It holds the 19 identifiers
// 0 to 18, once each.
const ShortcutKeyIds kMeetingKeysThenControls { 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 1, 13, 14, 15, 17, 18, 16 };

using VMShortcutsRegistrationTest = ShortcutsTest;

// Each row builds a meeting of its own, because a setting read at the start cannot be tried again
// on a running one.
TEST_F(VMShortcutsRegistrationTest, TheSettingAndTheMeetingDecideWhichSystemWideKeysExist)
{
    // settingAtStart is in force when the fixture is set up, and settingAtReady is written
    // afterwards but before the meeting is made ready. Leaving settingAtReady empty writes
    // nothing, which differs from writing false.
    struct Case {
        const char* what;
        std::optional<bool> settingAtStart;
        std::optional<bool> settingAtReady;
        bool ready;
        ShortcutKeyIds keys;
        bool globalSetPaused;
        bool localSetPaused;
    };
    // The third row stops before readiness: only key 16 is registered and both sets are paused.
    // The last row starts switched off, is turned on and then made ready, which gives all 19 keys
    // and leaves neither set paused.
    const Case cases[] = {
        { "no setting", std::nullopt, std::nullopt, true, {}, true, false },
        { "switched off", false, false, true, {}, true, false },
        { "on before the meeting is ready", true, true, false, { 16 }, true, true },
        { "turned on, then ready", false, true, true, kMeetingKeysThenControls, false, false },
    };
    for (const auto& c : cases) {
        // The test framework has already run SetUp once, so that meeting is taken down before the
        // row's own is built. The meeting of the last row is left for the framework's closing
        // TearDown.
        TearDown();
        globalShortcutsAtStart = c.settingAtStart;
        SetUp();
        if (c.settingAtReady)
            setGlobalShortcuts(*c.settingAtReady);
        if (c.ready)
            makeReady();

        EXPECT_EQ(registeredKeys(), c.keys) << c.what;
        // The argument picks the set: true asks about the system-wide keys, false about those
        // local to the application. With the setting off the first is paused while the second goes
        // on working.
        EXPECT_EQ(shortcuts().isPaused(true), c.globalSetPaused) << c.what;
        EXPECT_EQ(shortcuts().isPaused(false), c.localSetPaused) << c.what;
    }
}

// The same key press is made twice, with only the setting and the registration changed in between,
// so the different outcome comes from these alone.
TEST_F(VMShortcutsRegistrationTest, CommandShiftAIsTakenFromOtherApplicationsOnlyWhileTheKeysExist)
{
    makeReady();
    // The mark starts the list of audio requests afresh, so that whatever getting ready did to the
    // audio is not counted as the key's work.
    markMyAudio();
    // The 0 here is the code of the pressed key, not the identifier 0 in the list of registered
    // keys. Command-Shift-A carries identifier 4.
    pressElsewhere(0, kShortcutCommandShift);
    EXPECT_TRUE(myAudioRequests().empty()) << "without the setting the key stays the other application's";

    setGlobalShortcuts(true);
    // The meeting is already ready when the setting changes, so the registration is renewed by
    // hand. Other tests reach the same point through makeReady() or through the notification of
    // the pre-meeting settings.
    shortcuts().resetShortcutRegistration();
    pressElsewhere(0, kShortcutCommandShift);
    EXPECT_EQ(myAudioRequests(), std::vector<std::string> { "unmute" }) << "my audio, muted, is unmuted";
}

TEST_F(VMShortcutsRegistrationTest, SwitchingTheSettingOffInThePreMeetingSettingsReleasesEveryKey)
{
    readyMeeting();
    // Without this check the empty list at the end would prove nothing, since it would also be
    // empty if no key had ever been registered.
    ASSERT_EQ(registeredKeys().size(), 19u);

    setGlobalShortcuts(false);
    // Event 5 with subtype 7 is how a change made in the pre-meeting settings reaches the
    // shortcuts. The setting is written first, so that the new value is there to be read when the
    // event arrives.
    managers::notificationCenter()->eventChangedWithType(5, 7, {});

    EXPECT_TRUE(registeredKeys().empty());
    EXPECT_TRUE(shortcuts().isPaused(true)) << "raise hand and gain remote act in this application only";
}

// The state is checked first and then the behaviour: a system-wide press, a held space bar and a
// changed default must each find nobody listening.
TEST_F(VMShortcutsRegistrationTest, CleanUpLeavesNoKeyHandlerOrObserver)
{
    // The default is switched on before readiness so that the push-to-talk key exists and its
    // removal can be seen.
    setPushToTalk(true);
    readyMeeting();
    // The object is held here so that the same one can be questioned before and after its
    // clean-up.
    auto kept = managers::shortCutsMgr();
    ASSERT_TRUE(kept->hotKeyWithIdentifier(kVMHotkeyPushToTalkKey, false));

    kept->cleanUp();

    EXPECT_TRUE(registeredKeys().empty());
    EXPECT_FALSE(kept->isHandlerInstalled());
    EXPECT_FALSE(kept->isRegistObserver());
    EXPECT_TRUE(kept->registeredHotKeys(true).empty());
    EXPECT_TRUE(kept->registeredHotKeys(false).empty());
    // The event is built by hand because the registration is gone and a simulated press would no
    // longer produce one. Its signature and number match, so a handler left installed would accept
    // it and toggle the audio.
    const ui::HotKeyEvent press { ui::kEventClassKeyboard, ui::kEventHotKeyPressed,
                                  ui::HotKeyID { VMShortcuts::signatureOf(VMShortcuts::globalKeys()[4]), 4 } };
    markMyAudio();
    EXPECT_EQ(ui::HotKeyService::shared()->dispatch(&press), ui::kEventNotHandledErr);
    EXPECT_TRUE(myAudioRequests().empty()) << "my audio is not toggled";
    sendKey(ui::EventType::KeyDown, kShortcutSpaceKey);
    // Half a second is longer than the 0.3 s hold that starts push-to-talk in the tests below, so
    // a key still alive would have begun talking by now.
    advance(0.5);
    sendKey(ui::EventType::KeyUp, kShortcutSpaceKey);
    EXPECT_FALSE(audio().isUsingPushToTalk()) << "space no longer talks";
    setPushToTalk(false);
    // No new mark was made since the one above, so this covers the hand-made press and the held
    // space bar as well as the changed default.
    EXPECT_TRUE(myAudioRequests().empty()) << "the push-to-talk default is no longer observed";
}

using VMShortcutsHandlerTest = ShortcutsTest;

// The handler is called directly here, without the service, so that its exact answer to each event
// can be read.
TEST_F(VMShortcutsHandlerTest, OnlyThisObjectsKeysAreHandledAndMalformedEventsAreRefused)
{
    makeReady();
    markMyAudio();
    const uint32_t own4 = VMShortcuts::signatureOf(VMShortcuts::globalKeys()[4]);
    // The literal pins the signature itself. The rows below are built from own4 and would go on
    // passing if the value changed.
    EXPECT_EQ(own4, 0x6B657943u);
    struct Case {
        const char* what;
        ui::HotKeyEvent event;
        int32_t answer;
    };
    // Two refusals are told apart. A well-formed press that is not one of these keys gets
    // kEventNotHandledErr, while a wrong kind, a wrong class or a missing key gets
    // kNotAHotKeyPress. Signature and number must also fit together: key 4's signature with number
    // 5 is refused, and 19 is one past the highest identifier, 18.
    const Case cases[] = {
        { "number 19", { ui::kEventClassKeyboard, ui::kEventHotKeyPressed, ui::HotKeyID { own4, 19 } }, ui::kEventNotHandledErr },
        { "a foreign key numbered 4", { ui::kEventClassKeyboard, ui::kEventHotKeyPressed, ui::HotKeyID { ui::fourCharCode("mine"), 4 } },
          ui::kEventNotHandledErr },
        { "another key's signature", { ui::kEventClassKeyboard, ui::kEventHotKeyPressed, ui::HotKeyID { own4, 5 } },
          ui::kEventNotHandledErr },
        { "a release", { ui::kEventClassKeyboard, ui::kEventHotKeyReleased, ui::HotKeyID { own4, 4 } }, VMShortcuts::kNotAHotKeyPress },
        { "another class", { ui::fourCharCode("mous"), ui::kEventHotKeyPressed, ui::HotKeyID { own4, 4 } }, VMShortcuts::kNotAHotKeyPress },
        { "no key", { ui::kEventClassKeyboard, ui::kEventHotKeyPressed, std::nullopt }, VMShortcuts::kNotAHotKeyPress },
        { "my audio", { ui::kEventClassKeyboard, ui::kEventHotKeyPressed, ui::HotKeyID { own4, 4 } }, ui::kHotKeyNoErr },
    };
    for (const auto& c : cases)
        EXPECT_EQ(shortcuts().handleHotKeyEvent(&c.event), c.answer) << c.what;
    EXPECT_EQ(shortcuts().handleHotKeyEvent(nullptr), VMShortcuts::kNotAHotKeyPress);
    // Seven rows and the null event were handed in, and a single request came out. The refused
    // events therefore had no side effect, whatever they answered.
    EXPECT_EQ(myAudioRequests(), std::vector<std::string> { "unmute" }) << "only my own key 4 ran its command";
}

// Another owner of system-wide keys, whose handler was installed before the
// meeting's shortcuts were made: the shortcuts see its press before it does
// and must pass it on.
class ShortcutsAfterAnotherOwnerTest : public ShortcutsTest {
protected:
    // This hook runs while the shortcuts do not exist yet, which gives the order of handlers the
    // test needs. The base step goes first so that the usual preparation is kept.
    void beforeReady() override
    {
        ShortcutsTest::beforeReady();
        auto& service = *ui::HotKeyService::shared();
        // The number 4 is chosen on purpose: it is also the number of the my-audio key, so only
        // the signature tells the two apart.
        ASSERT_EQ(service.registerHotKey(1, ui::HotKeyModifier::Option, { ui::fourCharCode("mine"), 4 }, m_foreign), ui::kHotKeyNoErr);
        service.installHandler([this](const ui::HotKeyEvent* event) {
            ownerSaw.push_back(event->hotKeyID->id);
            return ui::kHotKeyNoErr;
        });
    }
    // Identifiers are added in the order of arrival, so a press delivered twice would show as two
    // entries.
    std::vector<uint32_t> ownerSaw;

private:
    ui::HotKeyService::HotKeyRef m_foreign = 0;
};

TEST_F(ShortcutsAfterAnotherOwnerTest, AnotherOwnersKeyWithASmallNumberStaysItsOwners)
{
    readyMeeting();
    markMyAudio();

    // The 1 is the key code registered above with Option. The identifier 4 travels with the
    // registration and is what both handlers see.
    pressElsewhere(1, ui::Modifier::Option);

    EXPECT_EQ(ownerSaw, std::vector<uint32_t> { 4 });
    EXPECT_TRUE(myAudioRequests().empty()) << "my audio is not toggled";
}

TEST_F(VMShortcutsHandlerTest, ARefusedCommandStillCountsAsHandled)
{
    readyMeeting();
    markMyAudio();
    confApp().confContext().answers().set(&IQorConfContext::IsInSilentMode, true);
    const ui::HotKeyEvent myAudio { ui::kEventClassKeyboard, ui::kEventHotKeyPressed,
                                    ui::HotKeyID { VMShortcuts::signatureOf(VMShortcuts::globalKeys()[4]), 4 } };

    // The answer says that the key belongs to the shortcuts, not that its command ran. Answering
    // otherwise would offer the press to another owner of keys.
    EXPECT_EQ(shortcuts().handleHotKeyEvent(&myAudio), ui::kHotKeyNoErr);
    pressElsewhere(0, kShortcutCommandShift);

    EXPECT_TRUE(myAudioRequests().empty()) << "my audio is left alone in the waiting room";
}

TEST_F(VMShortcutsHandlerTest, SwitchingCameraNeedsTwoCamerasAndMyVideo)
{
    readyMeeting();
    struct Case {
        const char* what;
        size_t cameras;
        bool videoOn;
        bool switched;
    };
    // The first two rows each break one condition and the last meets both, so neither the second
    // camera nor the running video is enough alone.
    const Case cases[] = {
        { "one camera", 1, true, false },
        { "video off", 2, false, false },
        { "two cameras, video on", 2, true, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        // The recorded calls add up over the whole test, so each row compares with the count
        // before its own key press.
        const size_t selectsBefore = calls().count(&IQorVideoAPI::SelectCamera);
        confApp().video().setCameras(std::vector<QorDeviceInfo_s>(c.cameras));
        confApp().user(kMe)->info().videoStatus.hasSource = 1;
        confApp().user(kMe)->info().videoStatus.isSending = c.videoOn ? 1 : 0;
        // The camera menu is open; its closing is noted.
        openMenu(&VPConfToolbarView::setVideoOptionMenu, "video");
        pressElsewhere(45, kShortcutCommandShift);
        EXPECT_EQ(journal, c.switched ? ActionJournal { "menu.close video" } : ActionJournal {});
        EXPECT_EQ(calls().count(&IQorVideoAPI::SelectCamera) - selectsBefore, c.switched ? 1u : 0u) << "the next camera is chosen";
        // In the rows where the key is refused the menu is still open. It is closed here so that
        // the next row starts from a closed one.
        toolbar->closeVideoOptionMenu();
    }
}

// The steps change one condition at a time: first a gallery with too few videos, then enough
// videos in the wrong view, then both in order.
TEST_F(VMShortcutsHandlerTest, GalleryPagesTurnOnlyInAGalleryOfSeveralPages)
{
    readyMeeting();
    auto nextPageKey = [] { pressElsewhere(45, ui::Modifier::Control); };
    auto gallery = [] { return managers::getWallViewController(); };

    // Three other videos fit on one page, so there is no next page to turn to.
    othersSendVideo(3);
    enterGallery();
    ASSERT_EQ(gallery()->getTotalPageCount(), 1u);
    nextPageKey();
    EXPECT_EQ(gallery()->getCurrentPageIndex(), 0u) << "one page";

    // With thirty videos the number of pages is no longer the obstacle, so a refusal in the next
    // step can only come from the view.
    othersSendVideo(30);
    managers::mainUIMgr()->toggleWallViewMode();
    // The switch of views is given a second to finish, and the check below confirms that the
    // gallery is really gone before the key is pressed.
    advance(1.0);
    ASSERT_FALSE(gallery()->isWallViewMode());
    nextPageKey();
    EXPECT_EQ(gallery()->getCurrentPageIndex(), 0u) << "speaker view";

    enterGallery();
    ASSERT_GE(gallery()->getTotalPageCount(), 2u);
    nextPageKey();
    EXPECT_EQ(gallery()->getCurrentPageIndex(), 1u) << "several pages";
}

TEST_F(VMShortcutsHandlerTest, MuteAllAsksForConfirmationOnlyForHostsAndBreakoutModerators)
{
    readyMeeting();
    struct Case {
        const char* what;
        bool host;
        bool coHost;
        bool moderatorInRoom;
        bool asked;
    };
    const Case cases[] = {
        { "attendee", false, false, false, false },
        { "host", true, false, false, true },
        { "co-host", false, true, false, true },
        { "breakout room moderator", false, false, true, true },
    };
    for (const auto& c : cases) {
        confApp().user(kMe)->info().host = c.host;
        confApp().user(kMe)->info().coHost = c.coHost;
        breakout().setInside(c.moderatorInRoom);
        breakout().setModerator(c.moderatorInRoom);
        pressElsewhere(46, ui::Modifier::Control | ui::Modifier::Command);
        EXPECT_EQ(muteAllAsked(), c.asked) << c.what;
        // An alert left open would make the next row look as if it had asked too.
        alerts->closeMuteAllAlert();
    }
}

TEST_F(VMShortcutsHandlerTest, InviteIsRefusedInAWebinar)
{
    readyMeeting();
    // The covered toolbar makes its tips show. They serve as a witness: a refused command leaves
    // them up, and an accepted one takes them down before the window opens.
    coverToolbar();
    confApp().confContext().flags().webinar = true;
    pressElsewhere(34, ui::Modifier::Command);
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::ShowInviteWindow), 0u);
    EXPECT_TRUE(tipsShow());

    confApp().confContext().flags().webinar = false;
    pressElsewhere(34, ui::Modifier::Command);
    EXPECT_FALSE(tipsShow()) << "the toolbar's tips went first";
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::ShowInviteWindow), 1u) << "the invitation window opens";
    uncoverToolbar();
}

TEST_F(VMShortcutsHandlerTest, ControlBackslashFlipsAlwaysShowControlsAlsoBeforeTheMeetingIsReady)
{
    // The meeting built by the fixture has the wrong setting at its start, so it is replaced by
    // one that has system-wide keys from the beginning and is not ready yet.
    TearDown();
    globalShortcutsAtStart = true;
    SetUp();
    ASSERT_EQ(registeredKeys(), ShortcutKeyIds { 16 });

    // No meeting controls are up to change yet, so the press can only be seen in the stored
    // setting. makeReady() then has to pick it up.
    pressElsewhere(42, ui::Modifier::Control);
    EXPECT_TRUE(helper().getBoolSettingValueForKey(VMShortcuts::kNotAllowAutoHiddenKey));
    makeReady();
    auto& controls = *managers::toolbarController();
    // Ten seconds without activity give the automatic hiding its chance, so controls that are
    // still visible are being held up by the setting.
    advance(10);
    EXPECT_FALSE(controls.isToolbarHidden()) << "the meeting made ready keeps its controls up";

    pressElsewhere(42, ui::Modifier::Control);
    EXPECT_FALSE(helper().getBoolSettingValueForKey(VMShortcuts::kNotAllowAutoHiddenKey));
    EXPECT_TRUE(controls.isToolbarHidden()) << "the controls hide at once";
    pressElsewhere(42, ui::Modifier::Control);
    EXPECT_FALSE(controls.isToolbarHidden()) << "and come back to stay";
    advance(10);
    EXPECT_FALSE(controls.isToolbarHidden());

    // One event goes out for each of the three presses, including the one made before the meeting
    // was ready.
    EXPECT_EQ(bridge->events, (std::vector<std::pair<int32_t, int32_t>> { { 2, 1 }, { 2, 1 }, { 2, 1 } }));
}

class VMShortcutsPushToTalkTest : public ShortcutsTest {
protected:
    void SetUp() override
    {
        ShortcutsTest::SetUp();
        // A fatal failure in the base class only ends the base function, so it has to be checked
        // here before going on with a half-built meeting.
        if (HasFatalFailure())
            return;
        // The default comes before readiness so that the space key is registered when the meeting
        // becomes ready. The mark comes last, so each test begins with an empty list of requests.
        setPushToTalk(true);
        makeReady();
        markMyAudio();
    }
    bool started() { return std::ranges::count(myAudioRequests(), std::string("unmute")) > 0; }
};

TEST_F(VMShortcutsPushToTalkTest, HoldingSpaceUnmutesUntilItIsReleased)
{
    sendKey(ui::EventType::KeyDown, kShortcutSpaceKey);
    // The limit between a press and a hold lies somewhere between this 0.2 s and the 0.3 s used
    // below.
    advance(0.2);
    EXPECT_FALSE(started()) << "0.2 s is a press, not a hold";
    sendKey(ui::EventType::KeyUp, kShortcutSpaceKey);

    markMyAudio();
    sendKey(ui::EventType::KeyDown, kShortcutSpaceKey);
    advance(0.3);
    EXPECT_TRUE(audio().isUsingPushToTalk());
    // The last argument marks the event as a repeat of a key that is still down, as the system
    // sends while a key is held.
    sendKey(ui::EventType::KeyDown, kShortcutSpaceKey, 0, true);
    sendKey(ui::EventType::KeyDown, kShortcutSpaceKey, 0, true);
    EXPECT_EQ(myAudioRequests(), std::vector<std::string> { "unmute" }) << "held keys repeat without unmuting again";
    // The conference unmutes the user.
    me().info().audioStatus.isMuted = false;
    sendKey(ui::EventType::KeyUp, kShortcutSpaceKey);

    // The order matters: the unmute belongs to the hold and the mute to the release. A second
    // unmute from the repeats would show up here as a third entry.
    EXPECT_EQ(myAudioRequests(), (std::vector<std::string> { "unmute", "mute" }));
    EXPECT_FALSE(audio().isUsingPushToTalk());
}

TEST_F(VMShortcutsPushToTalkTest, SpaceIsLeftAloneWhileTypingUnmutedOrOutOfAudio)
{
    auto field = ui::TextField::create(ui::Rect(0, 0, 100, 20));
    window->contentView()->addSubview(field);
    struct Case {
        const char* what;
        bool typing;
        bool muted;
        int32_t audioType;
    };
    // Each row breaks just one of the conditions for talking and keeps the other two, so a row
    // that fails points to the check that is missing. Audio type 0 is computer audio and 2 is
    // none.
    const Case cases[] = {
        { "typing in a text field", true, true, 0 },
        { "already unmuted", false, false, 0 },
        { "no audio", false, true, 2 },
    };
    for (const auto& c : cases) {
        markMyAudio();
        window->makeFirstResponder(c.typing ? ui::ResponderRef(field) : ui::ResponderRef(window->contentView()));
        setMyAudio(c.audioType, c.muted);
        sendKey(ui::EventType::KeyDown, kShortcutSpaceKey);
        // The hold is well past the limit, so a missing unmute comes from the condition in the row
        // and not from too short a press.
        advance(0.5);
        sendKey(ui::EventType::KeyUp, kShortcutSpaceKey);
        EXPECT_FALSE(started()) << c.what;
    }
    field->removeFromSuperview();
}

// The space bar is never released in this test. The mute must therefore come from the changed
// default alone, or the user would be left unmuted with no key to end it.
TEST_F(VMShortcutsPushToTalkTest, TurningTheDefaultOffWhileSpaceIsHeldEndsPushToTalkAndReleasesTheKey)
{
    sendKey(ui::EventType::KeyDown, kShortcutSpaceKey);
    advance(0.3);
    ASSERT_TRUE(audio().isUsingPushToTalk());
    me().info().audioStatus.isMuted = false;

    setPushToTalk(false);

    EXPECT_FALSE(audio().isUsingPushToTalk());
    EXPECT_EQ(myAudioRequests(), (std::vector<std::string> { "unmute", "mute" }));
    EXPECT_EQ(shortcuts().hotKeyWithIdentifier(kVMHotkeyPushToTalkKey, false), nullptr);
}

using VMShortcutsHandTest = ShortcutsTest;

TEST_F(VMShortcutsHandTest, OptionYRaisesOrLowersAnAttendeesHand)
{
    struct Case {
        const char* what;
        bool host;
        bool handRaised;
        // Empty means that no command at all may be sent, as for the host.
        std::optional<int32_t> command;
    };
    const Case cases[] = {
        { "attendee, hand down", false, false, 35 },
        { "attendee, hand up", false, true, 36 },
        { "host", true, false, std::nullopt },
    };
    for (const auto& c : cases) {
        // The role and the hand must be in place before the meeting is made ready, so each row
        // gets a new meeting.
        TearDown();
        SetUp();
        confApp().user(kMe)->info().host = c.host;
        confApp().user(kMe)->info().handRaised = c.handRaised;
        makeReady();
        const size_t commandsBefore = calls().count(&IQorConfMgrAPI::HandleUserCmd);

        // Here 16 is the key code of Y and has nothing to do with the registered key numbered 16.
        // The key is sent to the application itself, not pressed in another one.
        sendKey(ui::EventType::KeyDown, 16, ui::Modifier::Option);
        sendKey(ui::EventType::KeyUp, 16, ui::Modifier::Option);

        if (!c.command) {
            EXPECT_EQ(calls().count(&IQorConfMgrAPI::HandleUserCmd), commandsBefore) << c.what;
            continue;
        }
        // The count is fatal because the next line reads the last call, which would otherwise
        // belong to something else or not exist.
        ASSERT_EQ(calls().count(&IQorConfMgrAPI::HandleUserCmd), commandsBefore + 1) << c.what;
        EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleUserCmd).arguments, std::tuple(*c.command, 0u)) << c.what;
    }
}

} // namespace
} // namespace confui::test
