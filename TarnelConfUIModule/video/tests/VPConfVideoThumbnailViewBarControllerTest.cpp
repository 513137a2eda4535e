// The thumbnail strip's controller: the floating-window rule, embedding and
// what it passes on to the strip's videos manager.
#include <gtest/gtest.h>

#include "ThumbnailStandIns.h"
#include "sim/SimConfApp.h"
#include "video/floating/VMFloatingVideoMgr.h"
#include "video/VPConfVideoThumbnailViewBarController.h"
#include "video/VPUserListVideosMgr.h"

namespace confui::test {
namespace {

struct StandInFloatingVideoMgr final : VMFloatingVideoMgr {
    int32_t type { 0 };
    int32_t displayingVideoType() const override { return type; }
};

struct StandInStripVideosMgr final : VPUserListVideosMgr {
    std::shared_ptr<StandInFloatingVideoMgr> floating = make<StandInFloatingVideoMgr>();
    std::shared_ptr<VPFloatVideoPanel> strip;
    std::vector<std::string> heard;
    std::shared_ptr<VPFloatVideoPanel> userList() const override { return strip; }
    std::shared_ptr<VMFloatingVideoMgr> floatingVideoMgr() const override { return floating; }
    void createVideos() override { heard.push_back("createVideos"); }
    void updateVideoUsers() override { heard.push_back("updateVideoUsers"); }
    void onSwitch2WallView(bool wallView) override { heard.push_back(wallView ? "wall:YES" : "wall:NO"); }
    void setActiveSpeakerName() override { heard.push_back("setActiveSpeakerName"); }
    void cleanUp() override { heard.push_back("cleanUp"); }
};

class VPConfVideoThumbnailViewBarControllerTest : public MeetingTest, protected ThumbnailScene {
protected:
    void meetingOf(uint32_t count)
    {
        for (uint32_t id = 1; id <= count; ++id)
            confApp().addUser(id);
    }

    std::shared_ptr<StandInStripVideosMgr> videos = make<StandInStripVideosMgr>();
};

TEST_F(VPConfVideoThumbnailViewBarControllerTest, FloatingWindowRule)
{
    struct Case {
        const char* name;
        uint32_t users;
        bool sending, dual, fullScreen, projector;
        int32_t type;
        bool shows;
    };
    const Case cases[] = {
        { "sharing alone, one monitor", 1, true, false, false, false, 0, true },
        { "sharing with two, list shown", 2, true, false, false, false, 4, true },
        { "sharing with two, small speaker", 2, true, false, false, false, 2, true },
        { "sharing with two, minimal", 2, true, false, false, false, 1, false },
        { "sharing with two, talking strip", 2, true, false, false, false, 5, false },
        { "sharing, dual, two", 2, true, true, false, false, 4, false },
        { "sharing, dual, three", 3, true, true, false, false, 0, true },
        { "sharing on a projector", 1, true, false, false, true, 4, false },
        { "not sharing, windowed", 3, false, false, false, false, 4, false },
        { "not sharing, full screen speaker", 3, false, false, true, false, 0, true },
        { "not sharing, full screen speaker, dual, two", 2, false, true, true, false, 0, false },
    };
    auto controller = VPConfVideoThumbnailViewBarController::create(videos);
    uint32_t joined = 0;
    for (const auto& c : cases) {
        for (; joined < c.users; ++joined)
            confApp().addUser(joined + 1);
        for (; joined > c.users; --joined)
            confApp().removeUser(joined);
        userShares(c.sending);
        uiMgr->dualMode = c.dual;
        confApp().options().projectorMode = c.projector ? 1 : 0;
        main().fullScreen = c.fullScreen;
        main().mgr->setWindowContentType(VMMainUIMgr::ActiveVideo);
        videos->floating->type = c.type;
        EXPECT_EQ(controller->isFloatVideoShouldShow(), c.shows) << c.name;
    }
}

TEST_F(VPConfVideoThumbnailViewBarControllerTest, WaitingRoomAndMeetingsWithoutVideoNeverFloat)
{
    meetingOf(1);
    userShares(true);
    auto controller = VPConfVideoThumbnailViewBarController::create(videos);
    EXPECT_TRUE(controller->isFloatVideoShouldShow());
    uiMgr->silentMode = true;
    EXPECT_FALSE(controller->isFloatVideoShouldShow());
    uiMgr->silentMode = false;
    noVideoMeeting();
    EXPECT_FALSE(controller->isFloatVideoShouldShow());
}

TEST_F(VPConfVideoThumbnailViewBarControllerTest, StripWithoutAFrameIsNotEmbedded)
{
    auto window = makeWindow(ui::Rect(0, 40, 1000, 700));
    main().window = window;
    videos->strip = VPFloatVideoPanel::create(ui::Rect(0, 0, 880, 110), nullptr);
    window->contentView()->addSubview(videos->strip);
    auto controller = VPConfVideoThumbnailViewBarController::create(videos);
    EXPECT_TRUE(controller->isEmbed2MainWnd());
    EXPECT_TRUE(controller->isListLayout());
    videos->strip->setFrame(ui::Rect());
    EXPECT_FALSE(controller->isEmbed2MainWnd());
    EXPECT_FALSE(controller->isEmbed2AuxWnd());
}

TEST_F(VPConfVideoThumbnailViewBarControllerTest, PassesCallsOnAndTearsTheStripDown)
{
    auto parent = ui::View::create(ui::Rect(0, 0, 1000, 700));
    videos->strip = VPFloatVideoPanel::create(ui::Rect(0, 0, 880, 110), nullptr);
    parent->addSubview(videos->strip);
    auto controller = VPConfVideoThumbnailViewBarController::create(videos);
    controller->onSwitch2WallView(false);
    controller->onSwitch2WallView(true);
    controller->updateFloatingSpeakerName();
    controller->cleanUp();
    EXPECT_EQ(videos->heard, (std::vector<std::string> { "createVideos", "updateVideoUsers", "wall:NO", "wall:YES",
                                                         "setActiveSpeakerName", "cleanUp" }));
    EXPECT_EQ(videos->strip->superview(), nullptr);
    EXPECT_EQ(controller->videosMgr(), nullptr);
}

} // namespace
} // namespace confui::test
