/*
 * Drives the audio pane of the Settings window against a simulated audio device layer and meeting
 * context. A test sets up devices, volumes or options, opens the pane, and then acts through its
 * controls, through device events or through posted notifications. The outcome is read from two
 * sides: what the controls show, and which calls or events were recorded. Simulated state must be
 * set before the pane opens, or be followed by something that makes the pane read it again, such
 * as a rebuild of the menu, a device event or the one-second timer.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "VCommonUI/VMHotkeyCenter.h"
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/RunLoop.h"
#include "base/test/NotificationRecorder.h"
#include "business/IQorAudioAPI.h"
#include "business/IQorConfContext.h"
#include "business/ITNPTAppMeetingAPI.h"
#include "settings/audio/SettingsAudioTab.h"
#include "settings/audio/VMSettingsSpeakerIndicator.h"
#include "settings/tests/SettingWindowTestSupport.h"
#include "sim/SimConfApp.h"
#include "sim/SimPTApp.h"
#include "ui/BitmapImageRep.h"
#include "ui/Image.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/WindowRenderer.h"

namespace ptui::test {
namespace {

using AudioTabQor = IQorAudioAPI::QorString;

class SettingsAudioTabTest : public SettingWindowTest {
protected:
    void SetUp() override
    {
        SettingWindowTest::SetUp();
        bridge = std::make_shared<RecordingBridgeTarget>();
        // The bridge is shared by the whole process. A new recorder for each test keeps events of
        // an earlier test out of the counts.
        VMUIInterfaceBridge::sharedBridge()->setVmpMTData(bridge);
    }
    sim::SimAudio& audio() { return confApp().audio(); }
    SettingsAudioTab& tab() { return *settings().audioTab(); }
    const AudioTabOutlets& o() { return tab().outlets(); }
    void openAudioTab() { open(1); }
    // Picks the item as the user does: selects it, then its action goes.
    static void pick(ui::PopUpButton& menu, long index)
    {
        // Selecting comes first, so the item is already the menu's current one when its action
        // runs.
        menu.selectItemAtIndex(index);
        menu.menu()->performActionForItemAtIndex(index);
    }

    std::shared_ptr<RecordingBridgeTarget> bridge;
};

TEST_F(SettingsAudioTabTest, TheMicrophoneMenuListsNamedDevicesAfterSameAsSystem)
{
    struct Case {
        const char* name;
        std::vector<QorDeviceInfo_s> mics;
        bool followsSystem;
        std::vector<std::string> items;
        std::string selected;
    };
    // An empty list leaves the menu without even the system entry. Following the system wins over
    // the device in use. A nameless device is left out, so "B", second in the device list, moves
    // up to menu position 1: menu positions are not device positions.
    const Case cases[] = {
        { "empty", {}, false, {}, "" },
        { "one in use", { settingsAudioDevice("a", "A", true), settingsAudioDevice("b", "B") }, false, { "Same as System", "A", "B" }, "A" },
        { "following the system", { settingsAudioDevice("a", "A", true), settingsAudioDevice("b", "B") }, true,
          { "Same as System", "A", "B" }, "Same as System" },
        { "a nameless device", { settingsAudioDevice("n", ""), settingsAudioDevice("b", "B", true) }, false,
          { "Same as System", "B" }, "B" },
    };
    openAudioTab();
    for (const Case& c : cases) {
        audio().setMics(c.mics);
        audio().setMicFollowSystem(c.followsSystem);
        // Setting the simulated devices does not touch the menu; this call rebuilds it from them.
        tab().initMicrophones();
        // Holds for the empty list too: a menu without items is not disabled.
        EXPECT_TRUE(o().microphoneDevices->isEnabled()) << c.name;
        EXPECT_EQ(o().microphoneDevices->itemTitles(), c.items) << c.name;
        EXPECT_EQ(o().microphoneDevices->titleOfSelectedItem(), c.selected) << c.name;
    }
}

TEST_F(SettingsAudioTabTest, PickingADeviceSelectsItByTheFirstMatchingNameAndSameAsSystemByEmptyStrings)
{
    // Two devices with the same name but different ids, to show which of them a choice by name
    // reaches.
    audio().setMics({ settingsAudioDevice("x1", "X", true), settingsAudioDevice("x2", "X") });
    audio().setSpeakers({ settingsAudioDevice("s1", "S", true) });
    openAudioTab();
    ui::PopUpButton& mics = *o().microphoneDevices;
    ASSERT_EQ(mics.itemTitles(), (std::vector<std::string> { "Same as System", "X", "X" }));
    // Position 2 belongs to device "x2", but the choice is looked up by its title, and the first
    // device called "X" is "x1". Both positions therefore select "x1".
    for (long index : { 1L, 2L }) {
        pick(mics, index);
        EXPECT_EQ(calls().last(&IQorAudioAPI::SelectMic).arguments, std::tuple(AudioTabQor("x1"), AudioTabQor("X"), 1))
            << index;
    }
    pick(mics, 0);
    // An empty id and an empty name stand for the system's own choice; no real device is passed.
    EXPECT_EQ(calls().last(&IQorAudioAPI::SelectMic).arguments, std::tuple(AudioTabQor(""), AudioTabQor(""), 1));
    EXPECT_EQ(mics.titleOfSelectedItem(), "Same as System");
    // Position 0 is the system entry here as well, so the only speaker is at 1.
    pick(*o().speakerDevices, 1);
    EXPECT_EQ(calls().last(&IQorAudioAPI::SelectSpeaker).arguments, std::tuple(AudioTabQor("s1"), AudioTabQor("S"), 1));
}

TEST_F(SettingsAudioTabTest, ASelectAnswerOfZeroChangesNothingButTheMenuStillShowsTheName)
{
    audio().setMics({ settingsAudioDevice("a", "A", true), settingsAudioDevice("b", "B") });
    openAudioTab();
    struct Case {
        int32_t answer;
        bool capturesB;
    };
    for (const Case& c : { Case { 0, true }, Case { 1, true }, Case { 2, true } }) {
        audio().answers().set(&IQorAudioAPI::SelectMic, c.answer);
        // Puts the menu back on "A" in every round. Otherwise the "B" left by the round before
        // would satisfy the check below without any change.
        pick(*o().microphoneDevices, 1);
        tab().onChangeMicByDeviceId(std::string("b"), std::string("B"));
        // The title follows the requested device for each of the three answers, so the menu does
        // not depend on what SelectMic returned.
        EXPECT_EQ(o().microphoneDevices->titleOfSelectedItem(), "B") << c.answer;
        // With the tab shown, the level capture follows the new microphone.
        EXPECT_EQ(calls().last(&IQorAudioAPI::StartMicTestRecording).arguments, std::tuple(AudioTabQor("b"), 1))
            << c.answer;
    }
}

TEST_F(SettingsAudioTabTest, TheMeetingToolbarsDeviceChoiceReachesTheTabAndOneWithoutInfoIsIgnored)
{
    audio().setMics({ settingsAudioDevice("a", "A", true), settingsAudioDevice("b", "B") });
    openAudioTab();
    // Counted after opening, so that a selection made while the pane opens is not taken for an
    // effect of the notification.
    const size_t before = calls().count(&IQorAudioAPI::SelectMic);
    // Posted without an info dictionary there is no device to read, and the pane must leave the
    // selection as it is.
    base::NotificationCenter::defaultCenter()->post("Noti_Conf_Change_Mic");
    EXPECT_EQ(calls().count(&IQorAudioAPI::SelectMic), before);
    base::Dictionary info;
    // The id and the name travel separately: the id and name go to the audio layer, and the name
    // decides which menu item is shown.
    info.set("Param_Device_Id", base::Value("b"));
    info.set("Param_Device_Name", base::Value("B"));
    base::NotificationCenter::defaultCenter()->post("Noti_Conf_Change_Mic", base::Value(), info);
    EXPECT_EQ(calls().last(&IQorAudioAPI::SelectMic).arguments, std::tuple(AudioTabQor("b"), AudioTabQor("B"), 1));
    EXPECT_EQ(o().microphoneDevices->titleOfSelectedItem(), "B");
}

TEST_F(SettingsAudioTabTest, VolumesShowAsPercentAndTheSlidersWriteTimesTwoPointFiveFive)
{
    // The device scale ends at 255 and the sliders show percent: 255 / 2.55 = 100 for the speaker
    // and 51 / 2.55 = 20 for the microphone.
    audio().setVolumes(255, 51);
    openAudioTab();
    EXPECT_DOUBLE_EQ(o().speakerVolumeSlider->doubleValue(), 100);
    EXPECT_DOUBLE_EQ(o().microphoneVolumeSlider->doubleValue(), 20);
    EXPECT_EQ(o().speakerVolumeSlider->numberOfTickMarks(), 10);
    o().speakerVolumeSlider->setDoubleValue(50);
    // Setting the slider's value from code does not count as a user's move, so the action is sent
    // separately.
    o().speakerVolumeSlider->sendAction();
    // The way back multiplies: 50 * 2.55 = 127.5. The fraction is kept and not rounded to a whole
    // step.
    EXPECT_EQ(calls().last(&IQorAudioAPI::SetSpeakerVolume).arguments, std::tuple(127.5f));
    o().microphoneVolumeSlider->setDoubleValue(50);
    o().microphoneVolumeSlider->sendAction();
    EXPECT_EQ(calls().last(&IQorAudioAPI::SetMicVolume).arguments, std::tuple(127.5f));

    // The refresh timer reads the volumes again every second.
    audio().setVolumes(25.5f, 51);
    advance(1);
    // The volume of 25.5 set on the device gives 25.5 / 2.55 = 10, replacing the 50 that the
    // slider was moved to.
    EXPECT_DOUBLE_EQ(o().speakerVolumeSlider->doubleValue(), 10);
    EXPECT_EQ(calls().last(&IQorAudioAPI::GetSpeakerVolume).arguments, std::tuple(0));

    // A failed read leaves the slider alone.
    audio().setDeviceReadsFail(true);
    advance(1);
    // The last good value stays; a failed read must not show up as a volume of zero.
    EXPECT_DOUBLE_EQ(o().speakerVolumeSlider->doubleValue(), 10);
}

TEST_F(SettingsAudioTabTest, AutomaticGainOnDisablesTheMicrophoneSlider)
{
    // The first value turns automatic gain on, as the box's state below confirms. It is set before
    // opening because the pane reads it then.
    audio().setMicOptions(1, 0);
    openAudioTab();
    EXPECT_EQ(o().enableAGC->state(), ui::ControlState::On);
    EXPECT_FALSE(o().microphoneVolumeSlider->isEnabled());
    // The click turns the box off, and its handler has to free the slider itself: nothing in
    // between makes the pane refresh.
    o().enableAGC->performClick();
    EXPECT_EQ(calls().last(&IQorAudioAPI::SetMicAGCOption).arguments, std::tuple(false, 1));
    EXPECT_TRUE(o().microphoneVolumeSlider->isEnabled());
    o().enableAGC->performClick();
    EXPECT_EQ(calls().last(&IQorAudioAPI::SetMicAGCOption).arguments, std::tuple(true, 1));
    EXPECT_FALSE(o().microphoneVolumeSlider->isEnabled());
}

TEST_F(SettingsAudioTabTest, TheEchoEventReachesTheMeetingWhicheverTabIsSelected)
{
    // Opens a different pane on purpose. The event goes to the window, which passes it on although
    // the audio pane is not the selected one.
    open(0);
    settings().onDeviceStatusChanged(1, 10, 7);
    // An ASSERT, because front() on an empty vector is undefined.
    ASSERT_EQ(bridge->deviceStatuses.size(), 1u);
    EXPECT_EQ(bridge->deviceStatuses.front(), (RecordingBridgeTarget::DeviceStatus { 1, 10, 7 }));
    // The same event with 3 instead of 10 as its second value is not passed on, so the count stays
    // at one.
    settings().onDeviceStatusChanged(1, 3, 7);
    EXPECT_EQ(bridge->deviceStatuses.size(), 1u);
}

TEST_F(SettingsAudioTabTest, TheNoCallbackEventWarnsOnlyDuringACall)
{
    struct Case {
        uint32_t callStatus;
        size_t posted;
    };
    openAudioTab();
    for (const Case& c : { Case { 0, 0 }, Case { 2, 1 } }) {
        ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCallStatus, c.callStatus);
        // Created anew in each round, so its count starts at zero for each call status.
        base::test::NotificationRecorder recorder({ "Noti_Audio_Error_No_Callback" });
        // The same event is sent both times; only the call status decides whether the warning is
        // posted: none at status 0, one at status 2.
        settings().onDeviceStatusChanged(4, 0, 0);
        EXPECT_EQ(recorder.count(), c.posted) << c.callStatus;
    }
}

TEST_F(SettingsAudioTabTest, ADeviceListEventFromAWorkerThreadRebuildsTheMenuOnceOnTheMainLoop)
{
    audio().setMics({ settingsAudioDevice("a", "A", true) });
    openAudioTab();
    // The device list changes behind the open menu, which goes on showing the old one until an
    // event is handled.
    audio().setMics({ settingsAudioDevice("a", "A", true), settingsAudioDevice("b", "B") });
    const size_t lists = calls().count(&IQorAudioAPI::GetMicList);
    std::thread worker([this] { settings().onDeviceStatusChanged(1, 0, 0); });
    // Joining first guarantees that the event has been delivered, and that the checks below do not
    // run alongside the worker.
    worker.join();
    // Still the system entry and "A". Controls belong to the main thread, so the worker may only
    // queue the rebuild.
    EXPECT_EQ(o().microphoneDevices->numberOfItems(), 2);
    EXPECT_EQ(calls().count(&IQorAudioAPI::GetMicList), lists) << "nothing ran on the worker";
    // Runs the queued work without letting time pass, so the one-second refresh timer cannot be
    // what rebuilds the menu.
    advance(0);
    EXPECT_EQ(o().microphoneDevices->numberOfItems(), 3);
    const size_t handled = calls().count(&IQorAudioAPI::GetMicList);
    // Only more than before is asked for, since one rebuild may read the list several times.
    EXPECT_GT(handled, lists);
    // A second turn of the loop finds nothing left to do; an event queued twice or left in the
    // queue would raise the count here.
    advance(0);
    EXPECT_EQ(calls().count(&IQorAudioAPI::GetMicList), handled) << "handled once";
}

TEST_F(SettingsAudioTabTest, TheOptionBoxesStackFromTheBottomAndSetTheTabsHeight)
{
    openAudioTab();
    // By default the meeting context offers none of the three options.
    EXPECT_TRUE(o().notShowAudioDialogCheckBox->isHidden());
    EXPECT_TRUE(o().enableStereoCheckBox->isHidden());
    EXPECT_TRUE(o().preserveOriginalSoundCheckBox->isHidden());
    for (const ui::ButtonRef& box : { o().joinAudioButton, o().muteAudio, o().enablePushToTalkButton })
        box->setHidden(true);
    // With no box shown, what remains is 370 for the fixed part and 20 for the bottom margin. The
    // height is worked out from the boxes' hidden state at the time of the call, without a new
    // layout.
    EXPECT_DOUBLE_EQ(tab().getNeededAudioTabHeight(), 390);

    for (const ui::ButtonRef& box : { o().joinAudioButton, o().muteAudio, o().enablePushToTalkButton })
        box->setHidden(false);
    confApp().confContext().answers().set(&IQorConfContext::IsStereoAllowed, true);
    // Allowing stereo shows a fourth box, but only once the pane reads the meeting context again
    // and stacks its boxes anew.
    tab().updateAudioTab();
    const double h = o().joinAudioButton->frame().size.height;
    // Four boxes make three steps of a height plus a gap of 5, then the last height and the margin
    // of 20. With h = 18 this is 370 + 69 + 18 + 20 = 477.
    EXPECT_DOUBLE_EQ(tab().getNeededAudioTabHeight(), 370 + 3 * (h + 5) + h + 20);
    // The stack grows upwards from y = 20. With h = 18, push to talk is at 20, stereo at 43 and
    // the automatic join at 89. The boxes that stay hidden take up no slot.
    EXPECT_DOUBLE_EQ(o().enablePushToTalkButton->frame().origin.y, 20);
    EXPECT_DOUBLE_EQ(o().enableStereoCheckBox->frame().origin.y, 20 + h + 5);
    EXPECT_DOUBLE_EQ(o().joinAudioButton->frame().origin.y, 20 + 3 * (h + 5));
    // The view that holds the pane must be resized along with it, or boxes would be cut off or
    // leave a gap.
    EXPECT_DOUBLE_EQ(settings().getSettingViewWithIdentifier("audio")->frame().size.height,
                     tab().getNeededAudioTabHeight());
}

TEST_F(SettingsAudioTabTest, TheMeetingOptionBoxesWriteTheirChoices)
{
    // All three permissions are given before opening, because the boxes they control are hidden by
    // default and could not be clicked sensibly.
    confApp().confContext().answers().set(&IQorConfContext::IsStereoAllowed, true);
    confApp().confContext().answers().set(&IQorConfContext::IsOriginalSoundAllowed, true);
    confApp().confContext().answers().set(&IQorConfContext::IsNotShowAudioDialogOptionOn, true);
    openAudioTab();
    // Starts recording only after the pane is open, so that the single notification expected below
    // comes from the click.
    base::test::NotificationRecorder recorder({ "Noti_Auto_Join_Audio" });
    o().joinAudioButton->performClick();
    EXPECT_TRUE(audio().autoJoinComputerAudio());
    ASSERT_EQ(recorder.count(), 1u);
    // The notification carries the new state of the box, so a listener need not ask the audio
    // layer.
    EXPECT_TRUE(recorder.last()->userInfo()->find("Noti_Conf_Param")->boolValue());
    o().muteAudio->performClick();
    EXPECT_EQ(calls().last(&IQorAudioAPI::SetMuteOnEntry).arguments, std::tuple(true));
    o().notShowAudioDialogCheckBox->performClick();
    EXPECT_TRUE(audio().IsNotShowAudioDialogFor3rdAudio());
    o().enableStereoCheckBox->performClick();
    // The optional tells a stored true from a key that was never written. This stored value is
    // what signing in again relies on further down.
    EXPECT_EQ(stored("VelaStereo"), std::optional<bool>(true));
    o().preserveOriginalSoundCheckBox->performClick();
    EXPECT_EQ(audio().GetOriginalSoundOption(), 1);
    // Guards back(), which is undefined on an empty vector. The last event is the one to look at,
    // as it follows the click just made.
    ASSERT_FALSE(bridge->events.empty());
    EXPECT_EQ(bridge->events.back().type, 2);
    EXPECT_EQ(bridge->events.back().subType, 6);

    // Sign-out turns stereo off; sign-in brings back the stored choice.
    settings().disableStereo();
    // Only the active option goes to 0. The stored choice has to survive the sign-out, or
    // restoreStereo would have nothing to bring back.
    EXPECT_EQ(audio().GetStereoOption(), 0);
    EXPECT_EQ(calls().last(&IQorAudioAPI::SetStereoOptionOnLogout).arguments, std::tuple(false));
    settings().restoreStereo();
    EXPECT_EQ(audio().GetStereoOption(), 1);
    EXPECT_EQ(o().enableStereoCheckBox->state(), ui::ControlState::On);
}

TEST_F(SettingsAudioTabTest, PushToTalkFollowsTheSharedHotKeyDefault)
{
    openAudioTab();
    // These are the defaults the hot key centre uses, so the box and the hot keys share one
    // setting.
    base::UserDefaults* defaults = VMHotkeyCenter::hotkeyUserDefaults();
    EXPECT_EQ(o().enablePushToTalkButton->state(), ui::ControlState::Off);
    o().enablePushToTalkButton->performClick();
    EXPECT_TRUE(defaults->boolForKey(kVMHotkeyEnalbePushToTalkKey));
    EXPECT_EQ(calls().last(&IQorAudioAPI::SetPushToTalk).arguments, std::tuple(true));
    // Written directly, without telling the pane. That the box changes at once shows that it
    // watches the default and does not merely read it on opening.
    defaults->setBool(false, kVMHotkeyEnalbePushToTalkKey);
    EXPECT_EQ(o().enablePushToTalkButton->state(), ui::ControlState::Off);
    // Once the window is cleaned up the box no longer follows the default.
    settings().cleanUp();
    // The box was Off before the cleanup, so writing true is the change that would show if it were
    // still watching.
    defaults->setBool(true, kVMHotkeyEnalbePushToTalkKey);
    EXPECT_EQ(o().enablePushToTalkButton->state(), ui::ControlState::Off);
}

TEST_F(SettingsAudioTabTest, TestButtonsAreNeverNarrowerThanAHundredAndLabelsStandLeftOfTheirControls)
{
    openAudioTab();
    // 100 is a lower limit; a longer title may make the button wider. The microphone's button
    // takes the same width, so that both rows line up.
    EXPECT_GE(o().speakerTest->frame().size.width, 100);
    EXPECT_DOUBLE_EQ(o().microphoneTest->frame().size.width, o().speakerTest->frame().size.width);
    // The device menu starts 17 to the right of the button. A button at x = 20 and 100 wide puts
    // it at 137, and a wider button moves the whole column.
    EXPECT_DOUBLE_EQ(o().speakerDevices->frame().origin.x,
                     o().speakerTest->frame().origin.x + o().speakerTest->frame().size.width + 17);
    EXPECT_DOUBLE_EQ(o().microphoneDevices->frame().origin.x, o().speakerDevices->frame().origin.x);
    EXPECT_DOUBLE_EQ(o().speakerVolumeSlider->frame().origin.x, o().speakerDevices->frame().origin.x - 2);
    const ui::Rect label = o().outputLevel->frame();
    // The label ends 12 before the indicator, so it is placed from its right edge and a longer
    // text grows to the left.
    EXPECT_DOUBLE_EQ(label.origin.x + label.size.width + 12, o().speakerIndeicator->frame().origin.x);
    const ui::Rect agc = o().enableAGC->frame();
    const ui::Rect slider = o().microphoneVolumeSlider->frame();
    // The gain box and the slider end at the same right edge, whatever the width of the box's
    // title.
    EXPECT_DOUBLE_EQ(agc.origin.x + agc.size.width, slider.origin.x + slider.size.width);
}

TEST_F(SettingsAudioTabTest, EveryTextHasWordsAndBothSectionIconsHaveArtwork)
{
    openAudioTab();
    // A key without a translation would show up as its own name, beginning with "LN_", so that
    // prefix reveals a missing text.
    for (const ui::ButtonRef& box : { o().enableAGC, o().joinAudioButton, o().muteAudio, o().enableStereoCheckBox,
                                      o().preserveOriginalSoundCheckBox, o().notShowAudioDialogCheckBox,
                                      o().enablePushToTalkButton, o().speakerTest, o().microphoneTest })
        EXPECT_FALSE(box->title().starts_with("LN_")) << box->title();
    EXPECT_EQ(o().enablePushToTalkButton->title(), VPBundleHelper::localizedString("LN_Enable_Push_To_Talk_542"));
    // The comparison above would also hold if both sides fell back to the bare key; this one rules
    // that out.
    EXPECT_NE(o().enablePushToTalkButton->title(), "LN_Enable_Push_To_Talk_542");
    for (const ui::ImageViewRef& icon : { o().microphoneSettingIcon, o().speakerSettingIcon }) {
        // Stops before the pointer is used when an icon has no image.
        ASSERT_TRUE(icon->image());
        EXPECT_TRUE(icon->image()->isValid());
        EXPECT_EQ(icon->imageScaling(), ui::ImageScaling::AxesIndependently);
    }
}

// The picture of the shown tab, written where the test's temporary files go.
TEST_F(SettingsAudioTabTest, TheShownTabDrawsIntoAPicture)
{
    audio().setMics({ settingsAudioDevice("a", "Built-in Microphone", true) });
    audio().setSpeakers({ settingsAudioDevice("s", "Built-in Output", true) });
    audio().setVolumes(180, 120);
    openAudioTab();
    const ui::BitmapImageRepRef picture = ui::WindowRenderer::renderWindow(*window());
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->pixelsWide(), 0);
    // This is the test framework's temporary folder, not the fixture's own. The name is fixed, so
    // each run writes over the picture of the one before.
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "settings-audio-tab.png";
    EXPECT_TRUE(ui::WindowRenderer::writePNG(*picture, file));
    // file_size throws when the file does not exist, so a failed write is reported here as well as
    // by the check above.
    EXPECT_GT(std::filesystem::file_size(file), 0u);
}

} // namespace
} // namespace ptui::test
