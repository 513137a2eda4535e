// The minimal panel's mini toolbar: the looks of its audio and video
// buttons, view-only users, the always-shown accessibility setting and where
// its clicks go.

#include "MinimalVideoTestSupport.h"
#include "VCommonUI/VMMouseDownCanMoveWindowButton.h"
#include "business/IQorAudioAPI.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorVideoAPI.h"
#include "sim/SimAudio.h"
#include "sim/SimMeetingRoster.h"
#include "ui/Image.h"

namespace confui::test {
namespace {

// The mini toolbar of the ready meeting's own panel; the audio and video it
// shows are the local user's, as the conference reports them.
class VMConfMiniVideoToolbarTest : public LiveMinimalVideoTest {
protected:
    // Audio types the conference reports.
    static constexpr int32_t kComputerAudio = 0;
    static constexpr int32_t kTelephoneAudio = 1;
    static constexpr int32_t kNoAudio = 2;

    static std::shared_ptr<VMMouseDownCanMoveWindowButton> button(long tag) { return strip()->buttonWithTag(tag); }
    // A button without a picture gives an empty name, so a comparison fails cleanly. The button
    // itself must exist.
    static std::string imageOf(long tag)
    {
        auto image = button(tag)->image();
        return image ? image->name() : std::string();
    }
    // The conference reports the local user's audio.
    void myAudio(int32_t type, bool muted)
    {
        // Type and mute state are two separate reports, and a second passes afterwards so that the
        // module has handled both. A failed assertion leaves only this helper; the calling test
        // runs on.
        ASSERT_TRUE(sim::SimMeetingRoster::participantAudioType(layer(), kMe, type));
        ASSERT_TRUE(sim::SimMeetingRoster::participantAudio(layer(), kMe, muted));
        advance(1.0);
    }
    // The conference reports the local user's video.
    void myVideo(bool on)
    {
        // The source is set whether the video goes on or off, so the two cases differ only in what
        // is reported.
        confApp().user(kMe)->info().videoStatus.hasSource = 1;
        ASSERT_TRUE(sim::SimMeetingRoster::participantVideo(layer(), kMe, on));
        advance(1.0);
    }
};

// The same with the setting that keeps controls shown.
class VMConfMiniVideoToolbarControlsAlwaysShownTest : public LiveMinimalVideoControlsAlwaysShownTest { };

TEST_F(VMConfMiniVideoToolbarTest, TheAudioButtonShowsTheUsersOwnAudio)
{
    // Picture and tool tip name what a click will do, so a muted user sees the unmute picture. The
    // row without audio comes last because the check after the loop relies on it.
    struct Case {
        int32_t audioType;
        bool muted;
        const char* image;
        const char* toolTip;
        bool hidden;
    } cases[] = {
        { kComputerAudio, true, "icon_mininal_toolbar_unmute_audio_normal", "Unmute My Audio", false },
        { kComputerAudio, false, "icon_mininal_toolbar_mute_audio_normal", "Mute My Audio", false },
        { kTelephoneAudio, true, "icon_mininal_toolbar_unmute_phone_normal", "Unmute My Phone", false },
        { kTelephoneAudio, false, "icon_mininal_toolbar_mute_phone_normal", "Mute My Phone", false },
        { kNoAudio, false, "icon_mininal_toolbar_start_audio_normal", "Join Audio", true },
    };
    for (const auto& c : cases) {
        myAudio(c.audioType, c.muted);
        // The panel is told to read the audio again, so the looks below are those of the state
        // just reported.
        panel().updateAudio();
        EXPECT_EQ(imageOf(VMConfMiniVideoToolbar::kAudioTag), c.image) << c.toolTip;
        EXPECT_EQ(button(VMConfMiniVideoToolbar::kAudioTag)->toolTip(), c.toolTip);
        EXPECT_EQ(buttonHidden(VMConfMiniVideoToolbar::kAudioTag), c.hidden) << c.toolTip;
    }
    // The user still has no audio here, and updateAudio has just hidden the button; this broader
    // update shows it again all the same.
    panel().miniToolbar()->updateToolbarButtons();
    EXPECT_FALSE(buttonHidden(VMConfMiniVideoToolbar::kAudioTag)) << "shown again regardless";
}

TEST_F(VMConfMiniVideoToolbarTest, TheVideoButtonShowsTheUsersOwnVideo)
{
    // The video button also shows the action and not the state: with the video off it offers to
    // start it.
    myVideo(false);
    panel().updateVideo();
    EXPECT_EQ(imageOf(VMConfMiniVideoToolbar::kVideoTag), "icon_mininal_toolbar_unmute_video_normal");
    EXPECT_EQ(button(VMConfMiniVideoToolbar::kVideoTag)->toolTip(), "Start Video");
    myVideo(true);
    panel().updateVideo();
    EXPECT_EQ(imageOf(VMConfMiniVideoToolbar::kVideoTag), "icon_mininal_toolbar_mute_video_normal");
    EXPECT_EQ(button(VMConfMiniVideoToolbar::kVideoTag)->toolTip(), "Stop Video");
}

TEST_F(VMConfMiniVideoToolbarTest, AViewOnlyUserNeverSeesTheAudioAndVideoButtons)
{
    confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true);
    panel().showMinimalVideo();
    // This asks outright for the controls. The exit button showing proves the request took effect,
    // so the other two are held back by the view-only state.
    strip()->showControlButtons(true);
    EXPECT_TRUE(buttonHidden(VMConfMiniVideoToolbar::kAudioTag));
    EXPECT_TRUE(buttonHidden(VMConfMiniVideoToolbar::kVideoTag));
    EXPECT_FALSE(buttonHidden(VMConfMiniVideoToolbar::kExitTag));
}

TEST_F(VMConfMiniVideoToolbarControlsAlwaysShownTest, TheToolbarNeverHides)
{
    EXPECT_FALSE(strip()->isHidden()) << "shown from the start";
    panel().showMinimalVideo();
    // Two ways of hiding are tried, the direct call and the pointer leaving the video, and the two
    // seconds also let the delayed second hide come due.
    panel().hideMinibar();
    panel().videoView()->setHovered(false);
    advance(2.0);
    EXPECT_FALSE(strip()->isHidden());
}

TEST_F(VMConfMiniVideoToolbarTest, CompactModeTurnsTheSwitchButtonIntoShowVideo)
{
    panel().collapseVideoView();
    EXPECT_EQ(imageOf(VMConfMiniVideoToolbar::kSwitchUITag), "icon_mininal_toolbar_arraw_up_normal");
    EXPECT_EQ(button(VMConfMiniVideoToolbar::kSwitchUITag)->toolTip(), "Show Video");
    // Compact mode gives the two buttons different styles, 4 for the switch and 3 for the exit,
    // and stops drawing the strip's background.
    EXPECT_EQ(button(VMConfMiniVideoToolbar::kSwitchUITag)->buttonStyle(), 4);
    EXPECT_EQ(button(VMConfMiniVideoToolbar::kExitTag)->buttonStyle(), 3);
    EXPECT_FALSE(strip()->drawBackground());
    // Expanding has to undo the compact look: the switch button's picture and tool tip, the exit
    // button's style, back to 0, and the background.
    panel().expandVideoView();
    EXPECT_EQ(imageOf(VMConfMiniVideoToolbar::kSwitchUITag), "icon_mininal_toolbar_arraw_down_normal");
    EXPECT_EQ(button(VMConfMiniVideoToolbar::kSwitchUITag)->toolTip(), "Hide Video");
    EXPECT_EQ(button(VMConfMiniVideoToolbar::kExitTag)->buttonStyle(), 0);
    EXPECT_TRUE(strip()->drawBackground());
}

TEST_F(VMConfMiniVideoToolbarTest, ClicksReachTheirManagers)
{
    // The clicks toggle, so the starting state decides what they send: unmuted audio gives a mute,
    // and stopped video gives a start.
    myAudio(kComputerAudio, false);
    myVideo(false);
    // Calls recorded while the state was set up are dropped, so the last call read below comes
    // from a click.
    layer().calls().clear();
    button(VMConfMiniVideoToolbar::kAudioTag)->performClick();
    button(VMConfMiniVideoToolbar::kVideoTag)->performClick();
    EXPECT_EQ(calls().last(&IQorAudioAPI::MuteMyAudio).arguments, std::tuple(true)) << "the audio manager mutes the user";
    EXPECT_EQ(calls().last(&IQorVideoControlAPI::StartMyVideo).arguments, std::tuple(0)) << "the video manager starts the video";

    // The panel starts expanded, so one click on the switch button makes it compact.
    button(VMConfMiniVideoToolbar::kSwitchUITag)->performClick();
    EXPECT_TRUE(panel().isCompactMode());

    // The panel is still compact from the click before, so the exit button is tried in that state.
    // It has to remain visible after the mode is left.
    main().enterMinimalViewMode();
    button(VMConfMiniVideoToolbar::kExitTag)->performClick();
    EXPECT_FALSE(main().isMinimalVideoMode());
    EXPECT_FALSE(buttonHidden(VMConfMiniVideoToolbar::kExitTag));
}

} // namespace
} // namespace confui::test
