// The minimal panel's mini toolbar: the looks of its audio and video
// buttons, view-only users, the always-shown accessibility setting and where
// its clicks go.

#include "MinimalVideoTestSupport.h"
#include "VCommonUI/VMMouseDownCanMoveWindowButton.h"
#include "ui/Image.h"

namespace confui::test {
namespace {

class VMConfMiniVideoToolbarTest : public MeetingTest, public MainWindowScene, protected MinimalVideoScene {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        useRecordingAudioAndVideo(main(), *uiMgr, journal);
    }
    std::shared_ptr<VMMouseDownCanMoveWindowButton> button(long tag) { return strip()->buttonWithTag(tag); }
    std::string imageOf(long tag)
    {
        auto image = button(tag)->image();
        return image ? image->name() : std::string();
    }
};

TEST_F(VMConfMiniVideoToolbarTest, TheAudioButtonShowsTheUsersOwnAudio)
{
    struct Case {
        bool joined, byComputer, muted;
        const char* image;
        const char* toolTip;
        bool hidden;
    } cases[] = {
        { true, true, true, "icon_mininal_toolbar_unmute_audio_normal", "Unmute My Audio", false },
        { true, true, false, "icon_mininal_toolbar_mute_audio_normal", "Mute My Audio", false },
        { true, false, true, "icon_mininal_toolbar_unmute_phone_normal", "Unmute My Phone", false },
        { true, false, false, "icon_mininal_toolbar_mute_phone_normal", "Mute My Phone", false },
        { false, true, false, "icon_mininal_toolbar_start_audio_normal", "Join Audio", true },
    };
    for (const auto& c : cases) {
        uiMgr->audio->joined = c.joined;
        uiMgr->audio->byComputer = c.byComputer;
        uiMgr->audio->selfMuted = c.muted;
        panel().updateAudio();
        EXPECT_EQ(imageOf(VMConfMiniVideoToolbar::kAudioTag), c.image) << c.toolTip;
        EXPECT_EQ(button(VMConfMiniVideoToolbar::kAudioTag)->toolTip(), c.toolTip);
        EXPECT_EQ(buttonHidden(VMConfMiniVideoToolbar::kAudioTag), c.hidden) << c.toolTip;
    }
    panel().miniToolbar()->updateToolbarButtons();
    EXPECT_FALSE(buttonHidden(VMConfMiniVideoToolbar::kAudioTag)) << "shown again regardless";
}

TEST_F(VMConfMiniVideoToolbarTest, WithoutAnAudioManagerTheAudioButtonStaysAsItWas)
{
    uiMgr->audio = nullptr;
    panel().updateAudio();
    EXPECT_EQ(imageOf(VMConfMiniVideoToolbar::kAudioTag), "icon_mininal_toolbar_start_audio_normal");
    EXPECT_EQ(button(VMConfMiniVideoToolbar::kAudioTag)->toolTip(), "Mute My Audio");
}

TEST_F(VMConfMiniVideoToolbarTest, TheVideoButtonShowsTheUsersOwnVideo)
{
    uiMgr->video->myVideoOn = false;
    panel().updateVideo();
    EXPECT_EQ(imageOf(VMConfMiniVideoToolbar::kVideoTag), "icon_mininal_toolbar_unmute_video_normal");
    EXPECT_EQ(button(VMConfMiniVideoToolbar::kVideoTag)->toolTip(), "Start Video");
    uiMgr->video->myVideoOn = true;
    panel().updateVideo();
    EXPECT_EQ(imageOf(VMConfMiniVideoToolbar::kVideoTag), "icon_mininal_toolbar_mute_video_normal");
    EXPECT_EQ(button(VMConfMiniVideoToolbar::kVideoTag)->toolTip(), "Stop Video");
}

TEST_F(VMConfMiniVideoToolbarTest, AViewOnlyUserNeverSeesTheAudioAndVideoButtons)
{
    helper->viewOnly = true;
    panel().showMinimalVideo();
    strip()->showControlButtons(true);
    EXPECT_TRUE(buttonHidden(VMConfMiniVideoToolbar::kAudioTag));
    EXPECT_TRUE(buttonHidden(VMConfMiniVideoToolbar::kVideoTag));
    EXPECT_FALSE(buttonHidden(VMConfMiniVideoToolbar::kExitTag));
}

TEST_F(VMConfMiniVideoToolbarTest, WithTheAccessibilitySettingTheToolbarNeverHides)
{
    helper->accessibilityKeepsControls = true;
    EXPECT_FALSE(strip()->isHidden()) << "shown from the start";
    panel().showMinimalVideo();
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
    EXPECT_EQ(button(VMConfMiniVideoToolbar::kSwitchUITag)->buttonStyle(), 4);
    EXPECT_EQ(button(VMConfMiniVideoToolbar::kExitTag)->buttonStyle(), 3);
    EXPECT_FALSE(strip()->drawBackground());
    panel().expandVideoView();
    EXPECT_EQ(imageOf(VMConfMiniVideoToolbar::kSwitchUITag), "icon_mininal_toolbar_arraw_down_normal");
    EXPECT_EQ(button(VMConfMiniVideoToolbar::kSwitchUITag)->toolTip(), "Hide Video");
    EXPECT_EQ(button(VMConfMiniVideoToolbar::kExitTag)->buttonStyle(), 0);
    EXPECT_TRUE(strip()->drawBackground());
}

TEST_F(VMConfMiniVideoToolbarTest, ClicksReachTheirManagers)
{
    button(VMConfMiniVideoToolbar::kAudioTag)->performClick();
    button(VMConfMiniVideoToolbar::kVideoTag)->performClick();
    EXPECT_EQ(linesStartingWith("audio."), Journal { "audio.onAudio" });
    EXPECT_EQ(linesStartingWith("video."), Journal { "video.onMyVideo" });

    button(VMConfMiniVideoToolbar::kSwitchUITag)->performClick();
    EXPECT_TRUE(panel().isCompactMode());

    main().enterMinimalViewMode();
    button(VMConfMiniVideoToolbar::kExitTag)->performClick();
    EXPECT_FALSE(main().isMinimalVideoMode());
    EXPECT_FALSE(buttonHidden(VMConfMiniVideoToolbar::kExitTag));
}

} // namespace
} // namespace confui::test
