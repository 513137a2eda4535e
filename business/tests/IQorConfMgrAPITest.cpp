#include <gtest/gtest.h>

#include "SlotTestSupport.h"
#include "business/IQorBOMgrAPI.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "business/IQorRecordAPI.h"
#include "business/IQorShareAPI.h"
#include "business/IQorUser.h"
#include "business/IQorUserList.h"
#include "business/IQorVideoAPI.h"

using business::test::expectSlots;

namespace {

TEST(IQorConfMgrAPITest, CommandAndSubInterfaceSlots)
{
    expectSlots({
        BUSINESS_SLOT(IQorConfMgrAPI, Reserved_0, 0),
        BUSINESS_SLOT(IQorConfMgrAPI, Reserved_9, 9),
        BUSINESS_SLOT(IQorConfMgrAPI, HandleUserCmd, 10),
        BUSINESS_SLOT(IQorConfMgrAPI, HandleConfCmd, 11),
        BUSINESS_SLOT(IQorConfMgrAPI, RegisterDeviceUISink, 14),
        BUSINESS_SLOT(IQorConfMgrAPI, WriteMonitorLog, 31),
        BUSINESS_SLOT(IQorConfMgrAPI, GetUserById, 58),
        BUSINESS_SLOT(IQorConfMgrAPI, GetConfStatusObj, 67),
        BUSINESS_SLOT(IQorConfMgrAPI, GetAudioObj, 68),
        BUSINESS_SLOT(IQorConfMgrAPI, GetVideoObj, 69),
        BUSINESS_SLOT(IQorConfMgrAPI, GetShareObj, 70),
        BUSINESS_SLOT(IQorConfMgrAPI, GetAnnotationObj, 71),
        BUSINESS_SLOT(IQorConfMgrAPI, GetRecordObj, 72),
        BUSINESS_SLOT(IQorConfMgrAPI, GetQAComponent, 73),
        BUSINESS_SLOT(IQorConfMgrAPI, GetRaiseHandInWebinar, 74),
        BUSINESS_SLOT(IQorConfMgrAPI, GetChatInWebinar, 75),
        BUSINESS_SLOT(IQorConfMgrAPI, GetChatComponent, 76),
        BUSINESS_SLOT(IQorConfMgrAPI, GetAttentionTrackMgr, 77),
        BUSINESS_SLOT(IQorConfMgrAPI, GetFeedbackMgr, 78),
        BUSINESS_SLOT(IQorConfMgrAPI, GetPollObj, 79),
        BUSINESS_SLOT(IQorConfMgrAPI, GetBOMgr, 80),
        BUSINESS_SLOT(IQorConfMgrAPI, GetUserList, 90),
        BUSINESS_SLOT(IQorConfMgrAPI, GetRemoteControlUserList, 91),
        BUSINESS_SLOT(IQorConfMgrAPI, GetConfContext, 92),
        BUSINESS_SLOT(IQorConfMgrAPI, IsCurrentCorpUser, 95),
        BUSINESS_SLOT(IQorConfMgrAPI, ReportConfResultCode, 109),
        BUSINESS_SLOT(IQorConfMgrAPI, GetLastNetworkErrorCode, 111),
    });
}

TEST(IQorConfMgrAPITest, SubInterfaceSlots)
{
    expectSlots({
        BUSINESS_SLOT(IQorConfStatus, IsMyself, 9),
        BUSINESS_SLOT(IQorConfStatus, IsSameUser, 13),
        BUSINESS_SLOT(IQorConfContext, GetLaunchReason, 11),
        BUSINESS_SLOT(IQorConfContext, GetMeetingItem, 24),
        BUSINESS_SLOT(IQorConfContext, NeedAudioWizardOnJoin, 45),
        BUSINESS_SLOT(IQorConfContext, IsInviteUserByDefaultEmailOnly, 109),
        BUSINESS_SLOT(IQorConfContext, IsMeetingUIHiddenOnStart, 121),
        BUSINESS_SLOT(IQorConfContext, IsDirectShareMeeting, 130),
        BUSINESS_SLOT(IQorConfContext, IsAutoShareDefaultMonitor, 131),
        BUSINESS_SLOT(IQorUser, GetAudioStatus, 16),
        BUSINESS_SLOT(IQorUser, GetBigPicturePath, 24),
        BUSINESS_SLOT(IQorUserList, GetMySelf, 5),
        BUSINESS_SLOT(IQorRecordAPI, IsTranscodeOk, 22),
        BUSINESS_SLOT(IQorUser, GetPicturePath, 25),
        BUSINESS_SLOT(IQorUser, IsPictureDownloaded, 26),
        BUSINESS_SLOT(IQorUser, IsPureCallInUser, 29),
        BUSINESS_SLOT(IQorUser, IsH323User, 30),
        BUSINESS_SLOT(IQorShareAPI, GetShareStatus, 5),
        BUSINESS_SLOT(IQorShareAPI, GetShareSourceByUserId, 22),
        BUSINESS_SLOT(IQorBOMgrAPI, IsInBOSession, 8),
        BUSINESS_SLOT(IQorVideoControlAPI, VideoControlReserved_0, 0),
        BUSINESS_SLOT(IQorVideoControlAPI, CheckVideoPerformance, 22),
        BUSINESS_SLOT(IQorVideoControlAPI, CanShow49WallView, 26),
        BUSINESS_SLOT(IQorVideoPreferenceAPI, IsHideNoVideoUsers, 4),
        BUSINESS_SLOT(IQorVideoPreferenceAPI, IsHideSelfView, 6),
        BUSINESS_SLOT(IQorVideoPreferenceAPI, IsMyVideoSpotlighted, 12),
    });
}

class TestVideoAPI : public IQorVideoAPI {
public:
    int CheckVideoPerformance(int32_t*, int32_t*, int32_t*) override { return 0; }
    bool CanShow49WallView(bool) override { return false; }
    bool IsHideNoVideoUsers() override { return true; }
    bool IsHideSelfView() override { return false; }
    bool IsMyVideoSpotlighted() override { return true; }
};

// The video preferences are called on the video object's second part.
TEST(IQorConfMgrAPITest, VideoPreferencesAreTheSecondPartOfTheVideoObject)
{
    TestVideoAPI object;
    IQorVideoAPI* video = &object;
    IQorVideoPreferenceAPI* preferences = video;
    EXPECT_EQ(reinterpret_cast<const char*>(static_cast<IQorVideoControlAPI*>(video)),
              reinterpret_cast<const char*>(video));
    EXPECT_EQ(reinterpret_cast<const char*>(preferences), reinterpret_cast<const char*>(video) + sizeof(void*));
    EXPECT_TRUE(preferences->IsHideNoVideoUsers());
    EXPECT_FALSE(preferences->IsHideSelfView());
    EXPECT_TRUE(preferences->IsMyVideoSpotlighted());
    EXPECT_EQ(video->VideoControlReserved_0(), 0);
}

} // namespace
