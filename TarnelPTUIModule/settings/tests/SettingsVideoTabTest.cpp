/*
 * Drives the video tab of the Settings window against a simulated conference and checks three
 * things: the calls the tab makes, the state it stores and what its controls show. Tests put the
 * simulated state in place, open the tab, often clear the call log so that opening leaves no trace
 * in it, and then click a control, post a notification or call a refresh method. The order of
 * calls matters as much as their presence, since changing the camera or HD has to stop the preview
 * first and start it again afterwards. The call log, the stored settings and the notification
 * centre are shared by the window and the test, so a loop over several cases resets what the
 * previous case left behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "VCommonUI/VMUIInterfaceBridge.h"
#include "base/NotificationCenter.h"
#include "base/test/NotificationRecorder.h"
#include "business/IQorShareAPI.h"
#include "business/IQorVideoAPI.h"
#include "settings/SettingsNotifications.h"
#include "settings/tests/SettingWindowTestSupport.h"
#include "settings/video/SettingsVideoTab.h"
#include "settings/video/VPSettingVideoPreview.h"
#include "sim/SimConfApp.h"
#include "ui/Menu.h"

namespace ptui::test {
namespace {

using VideoQor = IQorVideoAPI::QorString;

QorDeviceInfo_s camera(const char* id, const char* name, bool inUse = false)
{
    return settingsAudioDevice(id, name, inUse);
}

// The accessors and the two recorders are public because the check functions in
// EachOptionBoxActsWhereItsOptionLives reach them through a SettingsVideoTabTest reference, which
// protected access from a derived test class does not allow.
class SettingsVideoTabTest : public SettingWindowTest {
public:
    sim::SimVideo& video() { return confApp().video(); }
    sim::SimShare& share() { return confApp().share(); }

    std::shared_ptr<RecordingBridgeTarget> bridge;
    // Filled only by the test that needs it, and renewed there for each option.
    std::unique_ptr<base::test::NotificationRecorder> recorder;

protected:
    void SetUp() override
    {
        SettingWindowTest::SetUp();
        bridge = std::make_shared<RecordingBridgeTarget>();
        VMUIInterfaceBridge::sharedBridge()->setVmpMTData(bridge);
        // cam-1 is the camera in use, so tests that leave the list alone start with "Built-in
        // Camera" selected at index 0 and can change to cam-2.
        video().setCameras({ camera("cam-1", "Built-in Camera", true), camera("cam-2", "USB Camera") });
    }
    SettingsVideoTab& tab() { return *settings().videoTab(); }
    const VideoTabOutlets& o() { return tab().outlets(); }
    // The handle identifies the preview view in the recorded calls; previewCalls() shows it as
    // "object".
    void* preview() { return tab().previewHandle(); }
    void openVideoTab() { open(2); }
    // The item is selected before its action runs, so a handler that reads the menu's selection
    // finds the new choice.
    static void pick(ui::PopUpButton& menu, long index)
    {
        menu.selectItemAtIndex(index);
        menu.menu()->performActionForItemAtIndex(index);
    }
    static void postCameraChange(std::optional<std::string> id, std::optional<std::string> name)
    {
        // A missing value leaves its key out of the dictionary, while an empty string is stored
        // under the key. These are different inputs, and the tab has to turn both away.
        base::Dictionary info;
        if (id)
            info.set(kParamDeviceId, base::Value(*id));
        if (name)
            info.set(kParamDeviceName, base::Value(*name));
        base::NotificationCenter::defaultCenter()->post(kNotiConfChangeCamera, {}, std::move(info));
    }
    // The operations of the preview and the camera choice, in the order called.
    std::vector<std::string> previewCalls()
    {
        // Other operations, such as GetCurrentCameraID, are left out, so an empty result means
        // that neither preview nor camera was touched, not that nothing was called. An entry reads
        // like "StopPreview(object, 0)".
        std::vector<std::string> names;
        for (const auto& entry : calls().entries())
            if (entry.operation == "StartPreview" || entry.operation == "StopPreview"
                || entry.operation == "SelectCameraDevice" || entry.operation == "SetHDVideo"
                || entry.operation == "SetCaptureOriginalRatio" || entry.operation == "NotifyRenderSizeChanged")
                names.push_back(entry.operation + "(" + entry.arguments + ")");
        return names;
    }
    static bool on(const ui::ButtonRef& box) { return box->state() == ui::ControlState::On; }
};

TEST_F(SettingsVideoTabTest, TheCameraMenuListsNamedCamerasAndSelectsTheOneInUse)
{
    // The nameless camera case puts the selection on the second device of the list but the first
    // item of the menu, so it also shows that device positions and menu positions can differ.
    struct Case {
        const char* name;
        std::vector<QorDeviceInfo_s> cameras;
        std::vector<std::string> titles;
        std::string selected;
    };
    const Case cases[] = {
        { "two cameras, the first in use",
          { camera("a", "Built-in Camera", true), camera("b", "USB Camera") },
          { "Built-in Camera", "USB Camera" },
          "Built-in Camera" },
        { "a nameless camera adds nothing",
          { camera("a", ""), camera("b", "USB Camera", true), camera("c", "Desk Camera") },
          { "USB Camera", "Desk Camera" },
          "USB Camera" },
        { "no camera", {}, {}, "" },
    };
    for (const Case& c : cases) {
        video().setCameras(c.cameras);
        openVideoTab();
        // The tab may still be open from the previous case, so the menu is rebuilt explicitly from
        // the new list instead of relying on the opening to do it.
        tab().resetVideoDevices();
        EXPECT_EQ(o().cameraDevices->itemTitles(), c.titles) << c.name;
        EXPECT_EQ(o().cameraDevices->titleOfSelectedItem(), c.selected) << c.name;
        EXPECT_TRUE(o().cameraDevices->isEnabled()) << c.name;
    }
}

TEST_F(SettingsVideoTabTest, SelectingTheVideoTabStartsThePreviewOfTheChosenCamera)
{
    openVideoTab();
    EXPECT_TRUE(tab().isPreviewing());
    EXPECT_EQ(calls().last(&IQorVideoControlAPI::StartPreview).arguments,
              std::tuple(preview(), VideoQor("cam-1"), 1, 0));
    // The call log shows what the tab asked for; the view state shows what the simulated video
    // made of it.
    ASSERT_TRUE(video().viewState(preview()));
    EXPECT_TRUE(video().viewState(preview())->previewing);
    // Another tab stops it and lets the view's render go.
    open(0);
    // Leaving the tab must both stop the preview and destroy its render; checking the stop alone
    // would miss a render that stays attached to the view.
    EXPECT_FALSE(tab().isPreviewing());
    EXPECT_EQ(calls().last(&IQorVideoControlAPI::StopPreview).arguments, std::tuple(preview(), 0));
    EXPECT_EQ(calls().last(&IQorVideoControlAPI::DestroyRender).arguments, std::tuple(preview()));
}

TEST_F(SettingsVideoTabTest, APreviewThatDoesNotStartIsStoppedAndReportedOff)
{
    // With no camera the start fails. The tab still has to follow it with a stop, and it makes
    // only one attempt.
    video().setCameras({});
    openVideoTab();
    EXPECT_FALSE(tab().isPreviewing());
    ASSERT_EQ(calls().count(&IQorVideoControlAPI::StartPreview), 1u);
    EXPECT_EQ(calls().last(&IQorVideoControlAPI::StopPreview).arguments, std::tuple(preview(), 0));
    EXPECT_FALSE(video().viewState(preview())->previewing);
}

TEST_F(SettingsVideoTabTest, ChoosingTheCameraInUseCallsNothing)
{
    openVideoTab();
    calls().clear();
    // Index 0 is cam-1, which is already in use. The single read of the current id shows that the
    // choice did reach the tab and was dropped after the comparison, without stopping the preview.
    pick(*o().cameraDevices, 0);
    EXPECT_TRUE(previewCalls().empty());
    EXPECT_EQ(calls().count(&IQorVideoControlAPI::GetCurrentCameraID), 1u);
}

TEST_F(SettingsVideoTabTest, AToolbarCameraChangeWithoutAnIdOrANameIsIgnored)
{
    openVideoTab();
    calls().clear();
    // Five incomplete messages: no id, no name, an empty id, an empty name, and no user info at
    // all. One valid part is not enough, even though cam-2 and "USB Camera" both exist.
    postCameraChange(std::nullopt, "USB Camera");
    postCameraChange("cam-2", std::nullopt);
    postCameraChange("", "USB Camera");
    postCameraChange("cam-2", "");
    base::NotificationCenter::defaultCenter()->post(kNotiConfChangeCamera);
    EXPECT_TRUE(previewCalls().empty());
    EXPECT_EQ(o().cameraDevices->titleOfSelectedItem(), "Built-in Camera");
}

// The video pane showing in a visible window: the preview is restarted
// around the choice; anywhere else the camera is only chosen.
TEST_F(SettingsVideoTabTest, ACameraChangeRestartsThePreviewOnlyWhileTheVideoPaneShows)
{
    openVideoTab();
    calls().clear();
    // The notification must also move the menu's selection, since nobody picked an item there.
    postCameraChange("cam-2", "USB Camera");
    EXPECT_EQ(previewCalls(), (std::vector<std::string> {
                                  "StopPreview(object, 0)",
                                  "SelectCameraDevice(\"cam-2\", 1, \"USB Camera\", \"\", 1)",
                                  "StartPreview(object, \"cam-2\", 1, 0)",
                              }));
    EXPECT_EQ(o().cameraDevices->titleOfSelectedItem(), "USB Camera");
    EXPECT_EQ(video().currentCameraId(), "cam-2");

    open(0);
    // Leaving the tab stops the preview, so the log is cleared afterwards to keep that stop out of
    // the expected calls.
    calls().clear();
    // cam-2 is current by now, so index 0 is a real change back to cam-1 and not the ignored
    // choice of the camera in use.
    pick(*o().cameraDevices, 0);
    EXPECT_EQ(previewCalls(),
              (std::vector<std::string> { "SelectCameraDevice(\"cam-1\", 1, \"Built-in Camera\", \"\", 1)" }));
}

TEST_F(SettingsVideoTabTest, HDSwitchedOnAlsoEndsTheOriginalRatioAndRestartsThePreview)
{
    // hd is the state before the click. Switching on adds SetCaptureOriginalRatio(false) between
    // the HD call and the restart; switching off leaves the ratio alone. In both cases the size
    // notification comes after the new start.
    struct Case {
        bool hd;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        { false,
          { "StopPreview(object, 0)", "SetHDVideo(true)", "SetCaptureOriginalRatio(false)",
            "StartPreview(object, \"cam-1\", 1, 0)", "NotifyRenderSizeChanged(object, 2, 0, 0, 0)" } },
        { true,
          { "StopPreview(object, 0)", "SetHDVideo(false)", "StartPreview(object, \"cam-1\", 1, 0)",
            "NotifyRenderSizeChanged(object, 2, 0, 0, 0)" } },
    };
    for (const Case& c : cases) {
        // The first case ends with HD on, which is also where the second one begins, so the box
        // already agrees with the option when the tab is opened again.
        video().setHDVideo(c.hd);
        video().setCaptureOriginalRatio(true);
        openVideoTab();
        calls().clear();
        clickView(o().videoCaptureProportionCheckBox);
        EXPECT_EQ(previewCalls(), c.expected) << "HD was " << c.hd;
        EXPECT_EQ(video().hdVideo(), !c.hd);
        EXPECT_EQ(on(o().videoCaptureProportionCheckBox), !c.hd);
        // The ratio starts as true. HD going from off to on clears it, so it equals the old hd
        // value false; HD going from on to off keeps it, so it equals the old value true.
        EXPECT_EQ(video().captureOriginalRatio(), c.hd) << "HD was " << c.hd;
        EXPECT_TRUE(tab().isPreviewing());
    }
}

// The preview keeps the captured picture's proportions inside its container.
TEST_F(SettingsVideoTabTest, TheOriginalRatioFitsThePreviewIntoItsContainer)
{
    struct Case {
        const char* name;
        bool original;
        std::optional<float> ratio;
        ui::Rect frame;
        long tag;
    };
    // A frame that no computed result matches, so a case that must leave the frame alone can be
    // told from one that happens to set it.
    const ui::Rect untouched(5, 5, 50, 50);
    // In a 400 by 300 container, 16:9 takes the full width: the height is 400 / (16 / 9) = 225 and
    // the bar below is (300 - 225) / 2 = 37.5. 3:4 takes the full height: the width is 0.75 * 300
    // = 225 and the left edge (400 - 225) / 2 = 87.5, expected as 88. The horizontal offset is
    // thus rounded while the vertical one is not. The last case keeps 0.75 as its ratio to show
    // that it is ignored when the original ratio is off.
    const Case cases[] = {
        { "16:9 in 4:3: full width, bars above and below", true, 16.0f / 9.0f, ui::Rect(0, 37.5, 400, 225), 3 },
        { "3:4: full height, centred", true, 0.75f, ui::Rect(88, 0, 225, 300), 3 },
        { "a failed read leaves the frame", true, std::nullopt, untouched, 3 },
        { "a zero ratio: the full width", true, 0.0f, ui::Rect(0, 0, 400, 300), 3 },
        { "16:9 capture fills the container", false, 0.75f, ui::Rect(0, 0, 400, 300), 2 },
    };
    openVideoTab();
    // The size is fixed after the tab is opened so that the layout done on opening cannot replace
    // it.
    o().videoPreviewContainer->setFrameSize(ui::Size(400, 300));
    for (const Case& c : cases) {
        // Every case starts from the same frame; otherwise the failed read would be compared with
        // the result of the case before it.
        o().previewVideo->setFrame(untouched);
        video().setCaptureOriginalRatio(c.original);
        video().setCaptureRatio(c.ratio);
        tab().updateVideoCaptureOriginalSizeCheckBox();
        EXPECT_EQ(o().previewVideo->frame(), c.frame) << c.name;
        EXPECT_EQ(o().videoCaptureModeView->selectedTag(), c.tag) << c.name;
    }
}

TEST_F(SettingsVideoTabTest, ChoosingTheRatioInTheMatrixStoresItAndAdjustsThePreview)
{
    video().setCaptureRatio(0.75f);
    openVideoTab();
    calls().clear();
    // Tag 3 is the original ratio and tag 2 the 16:9 capture, as in the fitting test above.
    clickView(o().videoCaptureModeView->cellWithTag(3));
    EXPECT_TRUE(video().captureOriginalRatio());
    EXPECT_EQ(calls().last(&IQorVideoControlAPI::NotifyRenderSizeChanged).arguments, std::tuple(preview(), 2, 0, 0, 0));
    // The container has its real layout size here, so the expected frame is worked out from it.
    // The width is rounded down: a height of 301 would give 225.75 and so 225.
    const ui::Size container = o().videoPreviewContainer->bounds().size;
    EXPECT_EQ(o().previewVideo->frame().size.height, container.height);
    EXPECT_EQ(o().previewVideo->frame().size.width, std::floor(0.75 * container.height));
    clickView(o().videoCaptureModeView->cellWithTag(2));
    EXPECT_FALSE(video().captureOriginalRatio());
    EXPECT_EQ(o().previewVideo->frame(), o().videoPreviewContainer->bounds());
}

TEST_F(SettingsVideoTabTest, TheGalleryBoxIsOfferedOnlyOnAFitMachine)
{
    struct Case {
        bool fit;
        bool wanted;
        bool enabled;
        bool on;
        bool helpShown;
    };
    // An unfit machine wins over the stored wish: the box is then off and disabled even when the
    // setting is true, and the help button appears. On a fit machine the box follows the setting
    // and the help is hidden.
    const Case cases[] = {
        { false, true, false, false, true },
        { false, false, false, false, true },
        { true, true, true, true, false },
        { true, false, true, false, false },
    };
    for (const Case& c : cases) {
        video().setCanShow49WallView(c.fit);
        util().setSettingsItemBoolValueForKey("VelaEnableShow49WallViewKey", c.wanted);
        openVideoTab();
        // The tab stays open between cases, so the box is refreshed explicitly after the machine
        // and the setting have changed.
        tab().update49WallViewCheckBox();
        EXPECT_EQ(o().enable49WallView->isEnabled(), c.enabled) << c.fit << c.wanted;
        EXPECT_EQ(on(o().enable49WallView), c.on) << c.fit << c.wanted;
        EXPECT_EQ(!o().wallViewHelpButton->isHidden(), c.helpShown) << c.fit << c.wanted;
    }
}

TEST_F(SettingsVideoTabTest, TheGalleryHelpOpensAndClosesItsExplanation)
{
    video().setCanShow49WallView(false);
    openVideoTab();
    // The help button shows only when the machine is unfit, hence the setting at the start. The
    // same button opens and closes the popover, which still exists after closing.
    clickView(o().wallViewHelpButton);
    ASSERT_TRUE(o().wallViewHelpPopover);
    EXPECT_TRUE(o().wallViewHelpPopover->isShown());
    EXPECT_EQ(o().wallViewHelpPopover->positioningView(), o().wallViewHelpButton);
    clickView(o().wallViewHelpButton);
    EXPECT_FALSE(o().wallViewHelpPopover->isShown());
}

// The help button sits 10 points right of the box, which is narrowed when
// the button would leave the options.
TEST_F(SettingsVideoTabTest, TheGalleryHelpButtonFollowsTheBox)
{
    video().setCanShow49WallView(false);
    openVideoTab();
    const ui::Rect box = o().enable49WallView->frame();
    const ui::Rect help = o().wallViewHelpButton->frame();
    // The distance is measured from the right edge of the box to the centre of the button, not to
    // its left edge: a box ending at x = 200 puts the centre at 210. As y grows upwards in this
    // layout, midY - 1 lies one point below the middle of the box.
    EXPECT_DOUBLE_EQ(help.midX(), box.maxX() + 10);
    EXPECT_DOUBLE_EQ(help.midY(), box.midY() - 1);
    EXPECT_LE(help.maxX(), o().videoSettingContainer->bounds().maxX());
}

TEST_F(SettingsVideoTabTest, WithTheWindowCreatedTheMirrorKeyReadsYes)
{
    // Nothing here writes the key, so the value found comes from making the window and opening the
    // tab.
    openVideoTab();
    EXPECT_EQ(stored("VelaMirrorEffect"), std::optional<bool>(true));
    EXPECT_TRUE(on(o().mirrorEffectButton));
}

TEST_F(SettingsVideoTabTest, TheMirrorBoxStoresItsStateAndMirrorsThePreview)
{
    struct Case {
        bool stored;
        int32_t mode;
    };
    // A missing key cannot be met here: the window writes YES when it is made.
    const Case cases[] = { { true, 0 }, { false, 3 }, { true, 0 } };
    openVideoTab();
    for (const Case& c : cases) {
        util().setSettingsItemBoolValueForKey("VelaMirrorEffect", c.stored);
        // resetMirrorEffect passes the stored value to the preview and updateMirrorCheckBox to the
        // box. They are separate steps, so each is called and checked by itself.
        tab().resetMirrorEffect();
        EXPECT_EQ(calls().last(&IQorVideoControlAPI::SetMirrorMode).arguments, std::tuple(preview(), c.mode));
        tab().updateMirrorCheckBox();
        EXPECT_EQ(on(o().mirrorEffectButton), c.mode == 0);
    }
    clickView(o().mirrorEffectButton);
    EXPECT_EQ(stored("VelaMirrorEffect"), std::optional<bool>(false));
    // The click has to reach the running preview as well as the stored setting.
    EXPECT_EQ(video().viewState(preview())->mirrorMode, 3);
}

// Each box acts on what keeps its option, and only there.
TEST_F(SettingsVideoTabTest, EachOptionBoxActsWhereItsOptionLives)
{
    // Each row pairs a way to find the box with a check of the place its option is kept: the video
    // options, the sharing options, the stored settings, a notification or the bridge. The check
    // gets the state the box should have after the click.
    struct Case {
        const char* name;
        std::function<ui::ButtonRef(const VideoTabOutlets&)> box;
        std::function<void(SettingsVideoTabTest&, bool on)> check;
    };
    const Case cases[] = {
        { "touch-up", [](const auto& o) { return o.faceBeautyButton; },
          [](auto& t, bool on) { EXPECT_EQ(t.video().faceBeauty(), on); } },
        { "video off on joining", [](const auto& o) { return o.muteVideo; },
          [](auto& t, bool on) { EXPECT_EQ(t.video().turnOffVideoWhenJoin(), on); } },
        { "self-spotlight", [](const auto& o) { return o.spolightMyVideoForP2PCheckBox; },
          [](auto& t, bool on) { EXPECT_EQ(t.video().myVideoSpotlighted(), on); } },
        { "cropping", [](const auto& o) { return o.videoScaleButton; },
          [](auto& t, bool on) { EXPECT_EQ(t.video().videoScale(), on ? 3 : 2); } },
        { "retina sharing", [](const auto& o) { return o.retinaShareCheckBox; },
          [](auto& t, bool on) {
              EXPECT_EQ(t.share().retinaShare(), on);
              EXPECT_EQ(stored("VelaRetinaShare"), std::optional<bool>(on));
          } },
        { "names on videos", [](const auto& o) { return o.showNameOnVideoButton; },
          [](auto& t, bool on) {
              EXPECT_EQ(VPPTUtilHelper::sharedHelper()->isEnableShowUserName(), on);
              auto posted = t.recorder->last("Noti_Alway_Show_User_Name");
              ASSERT_TRUE(posted);
              // The new state travels with the notification, so a listener need not read the
              // setting back.
              EXPECT_EQ(posted->userInfo()->find("Noti_Conf_Param")->boolValue(), on);
          } },
        { "49-video gallery", [](const auto& o) { return o.enable49WallView; },
          [](auto& t, bool on) {
              EXPECT_EQ(stored("VelaEnableShow49WallViewKey"), std::optional<bool>(on));
              ASSERT_FALSE(t.bridge->events.empty());
              // The event tells that the gallery option changed but carries no value; the setting
              // checked above holds it. Events pile up over the clicks, so the last one is the one
              // to look at.
              EXPECT_EQ(t.bridge->events.back().type, 3);
              EXPECT_EQ(t.bridge->events.back().subType, 19);
              EXPECT_TRUE(t.bridge->events.back().param.isNull());
          } },
    };
    // The gallery box is disabled on an unfit machine, and its row could not be clicked without
    // this.
    video().setCanShow49WallView(true);
    openVideoTab();
    for (const Case& c : cases) {
        // A new recorder for each option keeps last() from finding a notification that an earlier
        // option posted.
        recorder = std::make_unique<base::test::NotificationRecorder>();
        const ui::ButtonRef box = c.box(o());
        for (bool wanted : { true, false }) {
            // The box is first put in the opposite state, so one click always leads to the wanted
            // one, whatever the option held before. This changes only the box; the option itself
            // changes through the click.
            box->setState(wanted ? ui::ControlState::Off : ui::ControlState::On);
            clickView(box);
            // If the click did not switch the box, the check would compare the option with a state
            // that was never asked for, so the test stops here.
            ASSERT_EQ(on(box), wanted) << c.name;
            SCOPED_TRACE(c.name);
            c.check(*this, wanted);
        }
    }
    recorder.reset();
}

// Outside a meeting nothing listens: the box's click only tells the meeting.
TEST_F(SettingsVideoTabTest, HidingParticipantsWithoutVideoOnlyPostsToTheMeeting)
{
    openVideoTab();
    // Created after the tab is opened, so only what the click posts is counted.
    base::test::NotificationRecorder posted;
    calls().clear();
    clickView(o().hideNoVideoUserCheckBox);
    ASSERT_EQ(posted.count("Noti_HideNoVideoUser"), 1u);
    // The message carries no state, and the option is not set from here either. The box alone has
    // changed, which is why the refresh below takes it back to off.
    EXPECT_FALSE(posted.last("Noti_HideNoVideoUser")->userInfo());
    EXPECT_EQ(calls().count(&IQorVideoPreferenceAPI::SetHideNoVideoUsers), 0u);
    // The next refresh shows the video options' value again.
    tab().updateHideNoVideoCheckBox();
    EXPECT_FALSE(on(o().hideNoVideoUserCheckBox));
}

TEST_F(SettingsVideoTabTest, TheSpotlightBoxAlsoTellsTheMeeting)
{
    openVideoTab();
    base::test::NotificationRecorder posted;
    // The previous test of this box checks the stored option; the notification is a second effect
    // of the same click.
    clickView(o().spolightMyVideoForP2PCheckBox);
    EXPECT_EQ(posted.count("Noti_SpotlightSelf"), 1u);
}

TEST_F(SettingsVideoTabTest, TheBoxesShowTheStoredOptions)
{
    // The options are set before the tab is opened, because opening is what brings the boxes up to
    // date. Scale 3 is the value that shows the cropping box as on.
    video().setHDVideo(true);
    video().setTurnOffVideoWhenJoin(true);
    video().setMyVideoSpotlighted(true);
    video().setHideNoVideoUsers(true);
    video().SetVideoScale(3);
    util().setSettingsItemBoolValueForKey("VelaRetinaShare", true);
    openVideoTab();
    for (const ui::ButtonRef& box : { o().videoCaptureProportionCheckBox, o().muteVideo,
                                      o().spolightMyVideoForP2PCheckBox, o().hideNoVideoUserCheckBox,
                                      o().videoScaleButton, o().retinaShareCheckBox })
        EXPECT_TRUE(on(box)) << box->title();
    // These two options were not set, so they guard against a refresh that simply switches every
    // box on.
    EXPECT_FALSE(on(o().faceBeautyButton));
    EXPECT_FALSE(on(o().showNameOnVideoButton));
}

// No conference or video interface: no menu, no preview, the boxes keep
// what they show.
TEST_F(SettingsVideoTabTest, WithoutAVideoInterfaceNothingIsRebuiltOrStarted)
{
    // Must come before the tab is opened, so that the first filling of the menu and the first
    // preview already meet the missing interface.
    confApp().setPartAvailable(sim::ConfPart::Video, false);
    openVideoTab();
    EXPECT_EQ(o().cameraDevices->numberOfItems(), 0);
    EXPECT_FALSE(tab().previewVideo(true));
    // Set by hand so that a refresh falling back to off would be noticed; the box has to keep this
    // state when the option cannot be read.
    o().muteVideo->setState(ui::ControlState::On);
    tab().updateTurnOffVideoWhenJoinMeetingCheckBox();
    EXPECT_TRUE(on(o().muteVideo));
    clickView(o().videoCaptureProportionCheckBox);
    EXPECT_EQ(calls().count(&IQorVideoPreferenceAPI::SetHDVideo), 0u);
}

TEST_F(SettingsVideoTabTest, ACameraListChangeRebuildsTheMenuAndRestartsThePreview)
{
    openVideoTab();
    video().setCameras({ camera("cam-3", "Desk Camera", true) });
    // Changing the simulated list does not notify the window by itself in this test; the status
    // call below does. Clearing here leaves only its effects in the log.
    calls().clear();
    settings().onDeviceStatusChanged(3, 1, 0);
    EXPECT_EQ(calls().count(&IQorVideoControlAPI::RecheckDefaultCamera), 1u);
    EXPECT_EQ(o().cameraDevices->itemTitles(), (std::vector<std::string> { "Desk Camera" }));
    // The restart uses the camera now in use, cam-3, and the exact list also shows that no
    // SelectCameraDevice is sent.
    EXPECT_EQ(previewCalls(), (std::vector<std::string> { "StopPreview(object, 0)", "StartPreview(object, \"cam-3\", 1, 0)" }));
}

// The pane is as high as the preview and what shows under it; its top stays.
TEST_F(SettingsVideoTabTest, ThePaneIsAsHighAsThePreviewAndTheOptions)
{
    openVideoTab();
    const ui::Rect pane = o().videoView->frame();
    // Together with the edge check below, this shows that there is no gap or overlap: with y
    // growing upwards, the top edge of the options is the bottom edge of the preview, and the two
    // heights fill the pane.
    EXPECT_DOUBLE_EQ(pane.size.height,
                     o().videoPreviewContainer->frame().size.height + o().videoSettingContainer->frame().size.height);
    EXPECT_EQ(o().videoSettingContainer->superview(), o().videoView);
    EXPECT_DOUBLE_EQ(o().videoSettingContainer->frame().maxY(), o().videoPreviewContainer->frame().origin.y);
    EXPECT_DOUBLE_EQ(pane.size.width, window()->contentView()->frame().size.width);
}

} // namespace
} // namespace ptui::test
