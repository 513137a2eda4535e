// What a local recording captures: the record layout handed to the business
// layer on every change of the meeting windows.
#include <gtest/gtest.h>

#include "RecordMeetingTestSupport.h"
#include "business/IQorShareAPI.h"
#include "business/RecordLayout.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VPConfSendingSharingController.h"
#include "sim/SimShare.h"
#include "ui/Screen.h"
#include "video/VMConfWallViewController.h"
#include "video/VMPinVideoMgr.h"
#include "video/VPConfVideoThumbnailViewBarController.h"
#include "video/VPUserListVideosMgr.h"

namespace confui::test {
namespace {

// The neighbours that report where videos and shares are, answering what a test sets.
struct LayoutSendingShare final : VPConfSendingSharingController {
    bool desktop { false };
    ui::Rect windowFrame;
    bool isShareDesktop() const override { return desktop; }
    ui::Rect getSharedWindowFrame() const override { return windowFrame; }
    ui::Rect getSharedScreenFrame() const override { return ui::Rect(0, 0, 1440, 900); }
};

struct LayoutStrip final : VPUserListVideosMgr {
    std::vector<VMRecordBlockInfo> blocks;
    std::vector<VMRecordBlockInfo> getVideosArrayForRecording() const override { return blocks; }
};

struct LayoutGallery final : VMConfWallViewController {
    std::vector<VMRecordBlockInfo> blocks;
    std::vector<VMRecordBlockInfo> getVideoBlocksForRecording() const override { return blocks; }
};

class RecordLayoutTest : public RecordMeetingTest {
protected:
    void SetUp() override
    {
        RecordMeetingTest::SetUp();
        strip = std::make_shared<LayoutStrip>();
        ui->swap(&VPConfUIMgr::thumbnailController, VPConfVideoThumbnailViewBarController::create(strip));
        ui->swap(&VPConfUIMgr::sharingSendingController, std::shared_ptr<VPConfSendingSharingController>(sending));
        ui->swap(&VPConfUIMgr::getWallViewController, std::shared_ptr<VMConfWallViewController>(gallery));
    }
    // The layout of the update that follows a change of the windows.
    sim::SimRecordLayout update()
    {
        record()->setRecordContent(0);
        EXPECT_TRUE(recording().lastLayout().has_value());
        return recording().lastLayout().value_or(sim::SimRecordLayout {});
    }
    void sendShare() { confApp().share().setShareStatus(2); }

    std::shared_ptr<LayoutStrip> strip;
    std::shared_ptr<LayoutSendingShare> sending { std::make_shared<LayoutSendingShare>() };
    std::shared_ptr<LayoutGallery> gallery { std::make_shared<LayoutGallery>() };
};

TEST_F(RecordLayoutTest, AMeetingWithoutVideoIsOnePlaceholderEvenInGallery)
{
    confApp().answers().set(&IQorConfMgrAPI::IsNoVideoMeeting, 1);
    main->answer(&VMMainUIMgr::isWallViewMode, true);
    gallery->blocks = { { ui::Rect(0, 0, 320, 180), 5 } };
    const auto layout = update();
    EXPECT_EQ(layout.layoutType, 5);
    EXPECT_EQ(layout.count, 1);
    ASSERT_EQ(layout.blocks.size(), 1u);
    EXPECT_EQ(layout.blocks[0].userId, 0);
    EXPECT_EQ(layout.blocks[0].kind, 1);
}

TEST_F(RecordLayoutTest, ASharedWindowHasItsOwnTypeExceptInDualMonitorMode)
{
    struct Case {
        bool desktop;
        bool dual;
        int32_t layoutType;
    };
    const Case cases[] = { { true, false, 2 }, { false, false, 3 }, { false, true, 4 }, { true, true, 4 } };
    sendShare();
    sending->windowFrame = ui::Rect(10.9, 20.5, 300.99, -40.7);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.desktop ? "desktop" : "window") + (c.dual ? " dual" : ""));
        sending->desktop = c.desktop;
        ui->answer(&VPConfUIMgr::isDualMode, c.dual);
        const auto layout = update();
        EXPECT_EQ(layout.layoutType, c.layoutType);
        ASSERT_GE(layout.blocks.size(), 1u);
        EXPECT_EQ(layout.blocks[0].kind, 11);
        EXPECT_EQ(layout.blocks[0].userId, static_cast<int32_t>(kMyId));
        if (!c.desktop) {
            // Truncated toward zero, a negative value included.
            const int32_t expected[4] = { 10, 20, 300, -40 };
            EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), layout.blocks[0].viewRect));
        }
    }
}

TEST_F(RecordLayoutTest, FiftyThumbnailsFillTheTableAfterTheShareBlock)
{
    sendShare();
    for (int32_t i = 0; i < 50; ++i)
        strip->blocks.push_back({ ui::Rect(i * 10.0, 0, 160.6, 90.2), 100 + i });
    const auto layout = update();
    EXPECT_EQ(layout.count, 49);
    ASSERT_EQ(layout.blocks.size(), 49u);
    EXPECT_EQ(layout.blocks[1].userId, 100);
    EXPECT_EQ(layout.blocks[48].userId, 147);
    EXPECT_EQ(layout.blocks[48].viewRect[2], 160);
    EXPECT_EQ(layout.blocks[48].kind, 3);
}

TEST_F(RecordLayoutTest, AnEmptyStripLeavesOnlyTheShareBlock)
{
    sendShare();
    EXPECT_EQ(update().count, 1);
}

TEST_F(RecordLayoutTest, AGalleryTileWithoutAUserTakesNoIndex)
{
    main->answer(&VMMainUIMgr::isWallViewMode, true);
    gallery->blocks = { { ui::Rect(0, 0, 320, 180), 0 }, { ui::Rect(320.7, 0, 320, 180), 5 }, { ui::Rect(0, 180, 320, 180), 6 } };
    const auto layout = update();
    EXPECT_EQ(layout.layoutType, 1);
    ASSERT_EQ(layout.count, 2);
    EXPECT_EQ(layout.blocks[0].userId, 5);
    EXPECT_EQ(layout.blocks[0].viewRect[0], 320);
    EXPECT_EQ(layout.blocks[1].userId, 6);
}

TEST_F(RecordLayoutTest, TheSpeakerViewFollowsTheActiveSpeakerBetweenTwoUsersWithoutAPin)
{
    confApp().removeUser(kMyId + 2);
    confApp().removeUser(kMyId + 3);
    const auto layout = update();
    EXPECT_EQ(layout.layoutType, 0);
    ASSERT_EQ(layout.count, 1);
    EXPECT_EQ(layout.blocks[0].kind, 3);
    EXPECT_EQ(layout.blocks[0].userId, 1);
}

TEST_F(RecordLayoutTest, TheStartRequestCarriesTheSameLayoutWithTheFolder)
{
    confApp().answers().set(&IQorConfMgrAPI::IsNoVideoMeeting, 1);
    recordAnswers(&IQorRecordAPI::GetRecordPath, Qor::CStringT<char>("rec"));
    setFreeMegabytes(2048);
    record()->startLocalRecording();
    ASSERT_EQ(calls().count(&IQorRecordAPI::StartRecord), 1u);
    ASSERT_TRUE(recording().lastLayout().has_value());
    EXPECT_EQ(recording().lastLayout()->layoutType, 5);
}

TEST_F(RecordLayoutTest, TheLargestScreenGoesToTheRecording)
{
    ui::ScreenDescription first;
    first.frame = ui::Rect(0, 0, 1920, 1080);
    ui::ScreenDescription second;
    second.frame = ui::Rect(1920, 0, 1280, 1440);
    ui::Screen::setScreens({ first, second });
    record()->setScreenResolution();
    ASSERT_EQ(calls().count(&IQorRecordAPI::SetScreenResolution), 1u);
    EXPECT_EQ(std::get<0>(calls().last(&IQorRecordAPI::SetScreenResolution).arguments), 1280u | (1440u << 16));
}

} // namespace
} // namespace confui::test
