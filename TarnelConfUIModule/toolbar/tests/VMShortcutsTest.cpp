// The meeting's keyboard shortcuts: which system-wide keys exist when, what
// their handler takes, the commands' conditions, push-to-talk on the space
// bar and the raised hand.
#include <gtest/gtest.h>

#include "ShortcutsTestSupport.h"
#include "core/VMNotificationCenter.h"
#include "ui/TextField.h"

namespace confui::test {
namespace {

constexpr ui::ModifierFlags kShortcutCommandShift = ui::Modifier::Command | ui::Modifier::Shift;
constexpr uint16_t kShortcutSpaceKey = 49;

using ShortcutKeyIds = std::vector<uint32_t>;
const ShortcutKeyIds kMeetingKeysThenControls { 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 1, 13, 14, 15, 17, 18, 16 };

using VMShortcutsRegistrationTest = ShortcutsTest;

TEST_F(VMShortcutsRegistrationTest, TheSettingAndTheMeetingDecideWhichSystemWideKeysExist)
{
    struct Case {
        const char* what;
        std::optional<bool> settingAtStart;
        std::optional<bool> settingAtReady;
        bool ready;
        ShortcutKeyIds keys;
        bool globalSetPaused;
    };
    const Case cases[] = {
        { "no setting", std::nullopt, std::nullopt, true, {}, true },
        { "switched off", false, false, true, {}, true },
        { "on before the meeting is ready", true, true, false, { 16 }, true },
        { "turned on, then ready", false, true, true, kMeetingKeysThenControls, false },
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        if (c.settingAtStart)
            setGlobalShortcuts(*c.settingAtStart);
        makeShortcuts();
        if (c.settingAtReady)
            setGlobalShortcuts(*c.settingAtReady);
        ui->ready = c.ready;
        shortcuts().onConfReady();

        EXPECT_EQ(registeredKeys(), c.keys) << c.what;
        EXPECT_EQ(shortcuts().isPaused(true), c.globalSetPaused) << c.what;
        EXPECT_FALSE(shortcuts().isPaused(false)) << c.what;
    }
}

TEST_F(VMShortcutsRegistrationTest, CommandShiftAIsTakenFromOtherApplicationsOnlyWhileTheKeysExist)
{
    makeShortcuts();
    ui->ready = true;
    shortcuts().onConfReady();
    pressElsewhere(0, kShortcutCommandShift);
    EXPECT_TRUE(journal.empty()) << "without the setting the key stays the other application's";

    setGlobalShortcuts(true);
    shortcuts().resetShortcutRegistration();
    pressElsewhere(0, kShortcutCommandShift);
    EXPECT_EQ(journal, ActionJournal { "audio.onAudio" });
}

TEST_F(VMShortcutsRegistrationTest, SwitchingTheSettingOffInThePreMeetingSettingsReleasesEveryKey)
{
    readyMeeting();
    ASSERT_EQ(registeredKeys().size(), 19u);
    auto hub = VMNotificationCenter::create();

    setGlobalShortcuts(false);
    hub->eventChangedWithType(5, 7, {});

    EXPECT_TRUE(registeredKeys().empty());
    EXPECT_TRUE(shortcuts().isPaused(true)) << "raise hand and gain remote act in this application only";
    hub->cleanUp();
}

TEST_F(VMShortcutsRegistrationTest, CleanUpLeavesNoKeyHandlerOrObserver)
{
    setPushToTalk(true);
    readyMeeting();
    ASSERT_TRUE(shortcuts().hotKeyWithIdentifier(kVMHotkeyPushToTalkKey, false));

    shortcuts().cleanUp();

    EXPECT_TRUE(registeredKeys().empty());
    EXPECT_FALSE(shortcuts().isHandlerInstalled());
    EXPECT_FALSE(shortcuts().isRegistObserver());
    EXPECT_TRUE(shortcuts().registeredHotKeys(true).empty());
    EXPECT_TRUE(shortcuts().registeredHotKeys(false).empty());
    const ui::HotKeyEvent press { ui::kEventClassKeyboard, ui::kEventHotKeyPressed,
                                  ui::HotKeyID { VMShortcuts::signatureOf(VMShortcuts::globalKeys()[4]), 4 } };
    EXPECT_EQ(ui::HotKeyService::shared()->dispatch(&press), ui::kEventNotHandledErr);
    ui->audio->pushToTalk = true;
    setPushToTalk(false);
    EXPECT_TRUE(journal.empty()) << "the push-to-talk default is no longer observed";
}

using VMShortcutsHandlerTest = ShortcutsTest;

TEST_F(VMShortcutsHandlerTest, OnlyThisObjectsKeysAreHandledAndMalformedEventsAreRefused)
{
    makeShortcuts();
    const uint32_t own4 = VMShortcuts::signatureOf(VMShortcuts::globalKeys()[4]);
    EXPECT_EQ(own4, 0x6B657943u);
    struct Case {
        const char* what;
        ui::HotKeyEvent event;
        int32_t answer;
    };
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
    EXPECT_EQ(journal, ActionJournal { "audio.onAudio" }) << "only my own key 4 ran its command";
}

// The other owner's handler was installed first, so the shortcuts see its
// press before it does and must pass it on.
TEST_F(VMShortcutsHandlerTest, AnotherOwnersKeyWithASmallNumberStaysItsOwners)
{
    auto& service = *ui::HotKeyService::shared();
    ui::HotKeyService::HotKeyRef foreign = 0;
    ASSERT_EQ(service.registerHotKey(1, ui::HotKeyModifier::Option, { ui::fourCharCode("mine"), 4 }, foreign), ui::kHotKeyNoErr);
    std::vector<uint32_t> ownerSaw;
    service.installHandler([&](const ui::HotKeyEvent* event) {
        ownerSaw.push_back(event->hotKeyID->id);
        return ui::kHotKeyNoErr;
    });
    readyMeeting();

    pressElsewhere(1, ui::Modifier::Option);

    EXPECT_EQ(ownerSaw, std::vector<uint32_t> { 4 });
    EXPECT_TRUE(journal.empty()) << "my audio is not toggled";
}

TEST_F(VMShortcutsHandlerTest, ARefusedCommandStillCountsAsHandled)
{
    readyMeeting();
    confApp().confContext().answers().set(&IQorConfContext::IsInSilentMode, true);
    const ui::HotKeyEvent myAudio { ui::kEventClassKeyboard, ui::kEventHotKeyPressed,
                                    ui::HotKeyID { VMShortcuts::signatureOf(VMShortcuts::globalKeys()[4]), 4 } };

    EXPECT_EQ(shortcuts().handleHotKeyEvent(&myAudio), ui::kHotKeyNoErr);
    pressElsewhere(0, kShortcutCommandShift);

    EXPECT_TRUE(journal.empty()) << "no onAudio in the waiting room";
}

TEST_F(VMShortcutsHandlerTest, SwitchingCameraNeedsTwoCamerasAndMyVideo)
{
    readyMeeting();
    auto toolbar = VPConfToolbarView::create(ui->main->toolbar, ui::Rect(0, 0, 800, 40));
    ui->main->toolbar->setView(toolbar);
    struct Case {
        const char* what;
        size_t cameras;
        bool videoOn;
        ActionJournal expected;
    };
    const Case cases[] = {
        { "one camera", 1, true, {} },
        { "video off", 2, false, {} },
        { "two cameras, video on", 2, true, { "menu.close video", "camera.onRespondSwitchCamera" } },
    };
    for (const auto& c : cases) {
        journal.clear();
        confApp().video().setCameras(std::vector<QorDeviceInfo_s>(c.cameras));
        confApp().user(kMe)->info().videoStatus.hasSource = 1;
        confApp().user(kMe)->info().videoStatus.isSending = c.videoOn ? 1 : 0;
        // The camera menu is open; its closing is noted.
        auto menu = VMMenu::create();
        auto item = VMMenuItem::initWithTitle("video");
        item->addSubview(std::make_shared<MenuClosingWitness>(ActionNote { &journal, "menu" }, "close video"));
        menu->addItem(item);
        menu->popUpMenuAtLocation({ 700, 300 });
        toolbar->setVideoOptionMenu(menu);
        pressElsewhere(45, kShortcutCommandShift);
        EXPECT_EQ(journal, c.expected) << c.what;
        toolbar->closeVideoOptionMenu();
    }
    toolbar->cleanUp();
}

TEST_F(VMShortcutsHandlerTest, GalleryPagesTurnOnlyInAGalleryOfSeveralPages)
{
    readyMeeting();
    struct Case {
        const char* what;
        uint32_t pages;
        bool gallery;
        ActionJournal expected;
    };
    const Case cases[] = {
        { "one page", 1, true, {} },
        { "speaker view", 3, false, {} },
        { "three pages", 3, true, { "gallery.nextPage" } },
    };
    for (const auto& c : cases) {
        journal.clear();
        ui->gallery->pages = c.pages;
        ui->gallery->gallery = c.gallery;
        pressElsewhere(45, ui::Modifier::Control);
        EXPECT_EQ(journal, c.expected) << c.what;
    }
}

TEST_F(VMShortcutsHandlerTest, MuteAllAsksForConfirmationOnlyForHostsAndBreakoutModerators)
{
    readyMeeting();
    struct Case {
        const char* what;
        bool host;
        bool coHost;
        bool moderatorInRoom;
        ActionJournal expected;
    };
    const Case cases[] = {
        { "attendee", false, false, false, {} },
        { "host", true, false, false, { "audio.onMuteAllAudio" } },
        { "co-host", false, true, false, { "audio.onMuteAllAudio" } },
        { "breakout room moderator", false, false, true, { "audio.onMuteAllAudio" } },
    };
    for (const auto& c : cases) {
        journal.clear();
        confApp().user(kMe)->info().host = c.host;
        confApp().user(kMe)->info().coHost = c.coHost;
        ui->breakout->session = c.moderatorInRoom;
        ui->breakout->moderator = c.moderatorInRoom;
        pressElsewhere(46, ui::Modifier::Control | ui::Modifier::Command);
        EXPECT_EQ(journal, c.expected) << c.what;
    }
}

TEST_F(VMShortcutsHandlerTest, InviteIsRefusedInAWebinar)
{
    readyMeeting();
    confApp().confContext().flags().webinar = true;
    pressElsewhere(34, ui::Modifier::Command);
    EXPECT_TRUE(journal.empty());

    confApp().confContext().flags().webinar = false;
    pressElsewhere(34, ui::Modifier::Command);
    EXPECT_EQ(journal, (ActionJournal { "toolbar.hideAllTips", "toolbar.onShowInvite" }));
}

TEST_F(VMShortcutsHandlerTest, ControlBackslashFlipsAlwaysShowControlsAlsoBeforeTheMeetingIsReady)
{
    setGlobalShortcuts(true);
    makeShortcuts();
    ASSERT_EQ(registeredKeys(), ShortcutKeyIds { 16 });

    pressElsewhere(42, ui::Modifier::Control);
    EXPECT_TRUE(helper().getBoolSettingValueForKey(VMShortcuts::kNotAllowAutoHiddenKey));
    pressElsewhere(42, ui::Modifier::Control);
    EXPECT_FALSE(helper().getBoolSettingValueForKey(VMShortcuts::kNotAllowAutoHiddenKey));

    EXPECT_EQ(bridge->events, (std::vector<std::pair<int32_t, int32_t>> { { 2, 1 }, { 2, 1 } }));
    EXPECT_EQ(journal, (ActionJournal { "ui.relayoutUI", "ui.toggleMeetingControls", "ui.relayoutUI", "ui.toggleMeetingControls" }));
}

class VMShortcutsPushToTalkTest : public MeetingTest, public ShortcutsInMeeting {
protected:
    using ShortcutsInMeeting::sendKey;
    void SetUp() override
    {
        MeetingTest::SetUp();
        setPushToTalk(true);
        makeShortcuts();
        ui->ready = true;
        shortcuts().onConfReady();
        window = makeWindow();
        window->makeKeyAndOrderFront();
    }
    void TearDown() override
    {
        window->close();
        MeetingTest::TearDown();
    }
    bool started() const { return std::count(journal.begin(), journal.end(), "audio.onStartPushToTalk") > 0; }

    ui::WindowRef window;
};

TEST_F(VMShortcutsPushToTalkTest, HoldingSpaceUnmutesUntilItIsReleased)
{
    sendKey(ui::EventType::KeyDown, kShortcutSpaceKey);
    advance(0.2);
    EXPECT_FALSE(started()) << "0.2 s is a press, not a hold";
    sendKey(ui::EventType::KeyUp, kShortcutSpaceKey);

    journal.clear();
    sendKey(ui::EventType::KeyDown, kShortcutSpaceKey);
    advance(0.3);
    sendKey(ui::EventType::KeyDown, kShortcutSpaceKey, 0, true);
    sendKey(ui::EventType::KeyDown, kShortcutSpaceKey, 0, true);
    sendKey(ui::EventType::KeyUp, kShortcutSpaceKey);

    EXPECT_EQ(journal, (ActionJournal { "audio.onStartPushToTalk", "audio.onCancelPushToTalk" }));
}

TEST_F(VMShortcutsPushToTalkTest, SpaceIsLeftAloneWhileTypingUnmutedOrOutOfAudio)
{
    auto field = ui::TextField::create(ui::Rect(0, 0, 100, 20));
    window->contentView()->addSubview(field);
    struct Case {
        const char* what;
        bool typing;
        bool muted;
        bool joined;
    };
    const Case cases[] = {
        { "typing in a text field", true, true, true },
        { "already unmuted", false, false, true },
        { "no audio", false, true, false },
    };
    for (const auto& c : cases) {
        journal.clear();
        window->makeFirstResponder(c.typing ? ui::ResponderRef(field) : ui::ResponderRef(window->contentView()));
        ui->audio->muted = c.muted;
        ui->audio->joined = c.joined;
        sendKey(ui::EventType::KeyDown, kShortcutSpaceKey);
        advance(0.5);
        sendKey(ui::EventType::KeyUp, kShortcutSpaceKey);
        EXPECT_FALSE(started()) << c.what;
    }
}

TEST_F(VMShortcutsPushToTalkTest, TurningTheDefaultOffWhileSpaceIsHeldEndsPushToTalkAndReleasesTheKey)
{
    sendKey(ui::EventType::KeyDown, kShortcutSpaceKey);
    advance(0.3);
    ASSERT_TRUE(ui->audio->pushToTalk);

    setPushToTalk(false);

    EXPECT_FALSE(ui->audio->pushToTalk);
    EXPECT_EQ(journal, (ActionJournal { "audio.onStartPushToTalk", "audio.onCancelPushToTalk" }));
    EXPECT_EQ(shortcuts().hotKeyWithIdentifier(kVMHotkeyPushToTalkKey, false), nullptr);
}

using VMShortcutsHandTest = ShortcutsTest;

TEST_F(VMShortcutsHandTest, OptionYRaisesOrLowersAnAttendeesHand)
{
    struct Case {
        const char* what;
        bool host;
        bool handRaised;
        std::optional<int32_t> command;
    };
    const Case cases[] = {
        { "attendee, hand down", false, false, 35 },
        { "attendee, hand up", false, true, 36 },
        { "host", true, false, std::nullopt },
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        confApp().user(kMe)->info().host = c.host;
        confApp().user(kMe)->info().handRaised = c.handRaised;
        makeShortcuts();
        ui->ready = true;
        shortcuts().onConfReady();

        sendKey(ui::EventType::KeyDown, 16, ui::Modifier::Option);
        sendKey(ui::EventType::KeyUp, 16, ui::Modifier::Option);

        if (!c.command) {
            EXPECT_EQ(calls().count(&IQorConfMgrAPI::HandleUserCmd), 0u) << c.what;
            continue;
        }
        ASSERT_EQ(calls().count(&IQorConfMgrAPI::HandleUserCmd), 1u) << c.what;
        EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleUserCmd).arguments, std::tuple(*c.command, 0u)) << c.what;
    }
}

} // namespace
} // namespace confui::test
