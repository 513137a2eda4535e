#include "sim/SimConfApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LoggedSlots.h"
#include "sim/test/BusinessTest.h"

namespace sim {
namespace {

using QorString = Qor::CStringT<char>;

class SimConfAppTest : public test::BusinessTest {
protected:
    // The interface as a module finds it: by module and class name on the service.
    IQorConfMgrAPI& api()
    {
        auto* module = QorMQ_GetService()->GetModule("com.velaus.module.ConfApp");
        return *static_cast<IQorConfMgrAPI*>(module->QueryInterface("velaus.class.IQorConfMgrAPI"));
    }
};

TEST_F(SimConfAppTest, EveryOperationIsLoggedAtItsSlot)
{
    IQorConfMgrAPI& a = api();
    using I = IQorConfMgrAPI;
    test::expectLogged(calls(), "IQorConfMgrAPI", {
        SIM_LOGGED(I, HandleUserCmd, [&] { a.HandleUserCmd(1, 16778240); }),
        SIM_LOGGED(I, HandleConfCmd, [&] { a.HandleConfCmd(2); }),
        SIM_LOGGED(I, RegisterDeviceUISink, [&] { a.RegisterDeviceUISink(nullptr); }),
        SIM_LOGGED(I, GetUserById, [&] { a.GetUserById(7); }),
        SIM_LOGGED(I, GetConfStatusObj, [&] { a.GetConfStatusObj(); }),
        SIM_LOGGED(I, GetAudioObj, [&] { a.GetAudioObj(); }),
        SIM_LOGGED(I, GetVideoObj, [&] { a.GetVideoObj(); }),
        SIM_LOGGED(I, GetShareObj, [&] { a.GetShareObj(); }),
        SIM_LOGGED(I, GetAnnotationObj, [&] { a.GetAnnotationObj(0); }),
        SIM_LOGGED(I, GetRecordObj, [&] { a.GetRecordObj(); }),
        SIM_LOGGED(I, GetQAComponent, [&] { a.GetQAComponent(); }),
        SIM_LOGGED(I, GetRaiseHandInWebinar, [&] { a.GetRaiseHandInWebinar(); }),
        SIM_LOGGED(I, GetChatInWebinar, [&] { a.GetChatInWebinar(); }),
        SIM_LOGGED(I, GetChatComponent, [&] { a.GetChatComponent(); }),
        SIM_LOGGED(I, GetAttentionTrackMgr, [&] { a.GetAttentionTrackMgr(); }),
        SIM_LOGGED(I, GetFeedbackMgr, [&] { a.GetFeedbackMgr(); }),
        SIM_LOGGED(I, GetPollObj, [&] { a.GetPollObj(); }),
        SIM_LOGGED(I, GetBOMgr, [&] { a.GetBOMgr(); }),
        SIM_LOGGED(I, GetUserList, [&] { a.GetUserList(); }),
        SIM_LOGGED(I, GetRemoteControlUserList, [&] { a.GetRemoteControlUserList(); }),
        SIM_LOGGED(I, GetConfContext, [&] { a.GetConfContext(); }),
        SIM_LOGGED(I, ReportConfResultCode, [&] { a.ReportConfResultCode("10", 0, 0); }),
    });
}

TEST_F(SimConfAppTest, SubInterfaceOperationsAreLoggedAtTheirSlots)
{
    IQorConfStatus& status = *api().GetConfStatusObj();
    test::expectLogged(calls(), "IQorConfStatus", {
        SIM_LOGGED(IQorConfStatus, IsMyself, [&] { status.IsMyself(1); }),
        SIM_LOGGED(IQorConfStatus, IsSameUser, [&] { status.IsSameUser(1, 2); }),
    });
    IQorConfContext& context = *api().GetConfContext();
    test::expectLogged(calls(), "IQorConfContext", {
        SIM_LOGGED(IQorConfContext, GetLaunchReason, [&] { context.GetLaunchReason(); }),
        SIM_LOGGED(IQorConfContext, GetMeetingItem, [&] { context.GetMeetingItem(); }),
        SIM_LOGGED(IQorConfContext, NeedAudioWizardOnJoin, [&] { context.NeedAudioWizardOnJoin(); }),
        SIM_LOGGED(IQorConfContext, IsMeetingUIHiddenOnStart, [&] { context.IsMeetingUIHiddenOnStart(); }),
        SIM_LOGGED(IQorConfContext, IsDirectShareMeeting, [&] { context.IsDirectShareMeeting(); }),
        SIM_LOGGED(IQorConfContext, IsAutoShareDefaultMonitor, [&] { context.IsAutoShareDefaultMonitor(); }),
    });
    confApp().addUser(7);
    IQorUser& user = *api().GetUserById(7);
    test::expectLogged(calls(), "IQorUser", {
        SIM_LOGGED(IQorUser, GetBigPicturePath, [&] { user.GetBigPicturePath(); }),
        SIM_LOGGED(IQorUser, GetPicturePath, [&] { user.GetPicturePath(); }),
        SIM_LOGGED(IQorUser, IsPictureDownloaded, [&] { user.IsPictureDownloaded(); }),
        SIM_LOGGED(IQorUser, IsPureCallInUser, [&] { user.IsPureCallInUser(); }),
        SIM_LOGGED(IQorUser, IsH323User, [&] { user.IsH323User(); }),
    });
    EXPECT_EQ(calls().entries().back().object, "user 7");
    IQorShareAPI& share = *api().GetShareObj();
    test::expectLogged(calls(), "IQorShareAPI", {
        SIM_LOGGED(IQorShareAPI, GetShareStatus, [&] { share.GetShareStatus(); }),
        SIM_LOGGED(IQorShareAPI, GetShareSourceByUserId, [&] { share.GetShareSourceByUserId(7); }),
    });
    IQorBOMgrAPI& bo = *api().GetBOMgr();
    test::expectLogged(calls(), "IQorBOMgrAPI", {
        SIM_LOGGED(IQorBOMgrAPI, IsInBOSession, [&] { bo.IsInBOSession(); }),
    });
}

// The video object's second table is reached by a static_cast, as callers do.
TEST_F(SimConfAppTest, BothVideoTablesAreWired)
{
    IQorVideoAPI* video = api().GetVideoObj();
    IQorVideoPreferenceAPI& preference = *static_cast<IQorVideoPreferenceAPI*>(video);
    test::expectLogged(calls(), "IQorVideoPreferenceAPI", {
        SIM_LOGGED(IQorVideoPreferenceAPI, IsHideNoVideoUsers, [&] { preference.IsHideNoVideoUsers(); }),
        SIM_LOGGED(IQorVideoPreferenceAPI, IsHideSelfView, [&] { preference.IsHideSelfView(); }),
        SIM_LOGGED(IQorVideoPreferenceAPI, IsMyVideoSpotlighted, [&] { preference.IsMyVideoSpotlighted(); }),
    });
    test::expectLogged(calls(), "IQorVideoAPI", {
        SIM_LOGGED(IQorVideoControlAPI, VideoControlReserved_0, [&] { static_cast<IQorVideoControlAPI*>(video)->VideoControlReserved_0(); }),
    });
    confApp().video().setHideSelfView(true);
    EXPECT_TRUE(preference.IsHideSelfView());
    EXPECT_FALSE(preference.IsHideNoVideoUsers());
}

TEST_F(SimConfAppTest, WithoutARunningMeetingEverySubInterfaceAndUserIsNull)
{
    confApp().addUser(7);
    confApp().setMeetingRunning(false);
    IQorConfMgrAPI& a = api();
    const std::vector<std::pair<const char*, std::function<const void*()>>> getters = {
        { "status", [&] { return a.GetConfStatusObj(); } },
        { "audio", [&] { return a.GetAudioObj(); } },
        { "video", [&] { return a.GetVideoObj(); } },
        { "share", [&] { return a.GetShareObj(); } },
        { "annotation", [&] { return a.GetAnnotationObj(0); } },
        { "record", [&] { return a.GetRecordObj(); } },
        { "qa", [&] { return a.GetQAComponent(); } },
        { "raise hand", [&] { return a.GetRaiseHandInWebinar(); } },
        { "webinar chat", [&] { return a.GetChatInWebinar(); } },
        { "chat", [&] { return a.GetChatComponent(); } },
        { "attention", [&] { return a.GetAttentionTrackMgr(); } },
        { "feedback", [&] { return a.GetFeedbackMgr(); } },
        { "poll", [&] { return a.GetPollObj(); } },
        { "breakout", [&] { return a.GetBOMgr(); } },
        { "users", [&] { return a.GetUserList(); } },
        { "remote control users", [&] { return a.GetRemoteControlUserList(); } },
        { "context", [&] { return a.GetConfContext(); } },
        { "user 7", [&] { return a.GetUserById(7); } },
    };
    for (const auto& [name, get] : getters)
        EXPECT_EQ(get(), nullptr) << name;

    confApp().setMeetingRunning(true);
    for (const auto& [name, get] : getters)
        EXPECT_NE(get(), nullptr) << name;
}

TEST_F(SimConfAppTest, APartMadeAbsentIsNullWhileTheOthersStay)
{
    confApp().setPartAvailable(ConfPart::ConfStatus, false);
    EXPECT_EQ(api().GetConfStatusObj(), nullptr);
    EXPECT_NE(api().GetConfContext(), nullptr);
    confApp().setPartAvailable(ConfPart::ConfStatus, true);
    EXPECT_EQ(api().GetConfStatusObj(), &confApp().confStatus());
}

TEST_F(SimConfAppTest, UsersCompareAsTheSameOnlyWhenEqualOrLinked)
{
    confApp().confStatus().setMyUserId(16778240);
    confApp().confStatus().linkSameUser(16778240, 16779264);
    IQorConfStatus& status = *api().GetConfStatusObj();
    struct Case {
        uint32_t a, b;
        bool same;
    };
    const Case cases[] = {
        { 5, 5, true }, { 5, 6, false }, { 16778240, 16779264, true }, { 16779264, 16778240, true }, { 0, 16778240, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(status.IsSameUser(c.a, c.b), c.same) << c.a << " " << c.b;
    EXPECT_TRUE(status.IsMyself(16778240));
    EXPECT_TRUE(status.IsMyself(16779264)) << "the same user under the id it rejoined with";
    EXPECT_FALSE(status.IsMyself(5));
}

TEST_F(SimConfAppTest, UsersAreFoundByIdUntilRemoved)
{
    SimUser& user = confApp().addUser(7);
    user.setPicturePaths("/pics/7.png", "/pics/7-big.png");
    EXPECT_EQ(&confApp().addUser(7), &user) << "adding an id again answers the existing user";

    IQorUser* found = api().GetUserById(7);
    ASSERT_EQ(found, &user);
    EXPECT_EQ(found->GetPicturePath(), QorString("/pics/7.png"));
    EXPECT_TRUE(found->IsPictureDownloaded());
    EXPECT_EQ(api().GetUserById(8), nullptr);

    confApp().removeUser(7);
    EXPECT_EQ(api().GetUserById(7), nullptr);
}

TEST_F(SimConfAppTest, AnnotationObjectsAreOnePerShareViewIndex)
{
    IQorAnnotationAPI* first = api().GetAnnotationObj(0);
    EXPECT_EQ(api().GetAnnotationObj(0), first);
    EXPECT_NE(api().GetAnnotationObj(1), first);
    EXPECT_EQ(api().GetAnnotationObj(-1), nullptr);
}

TEST_F(SimConfAppTest, ShareSourcesExistForSharingUsersOnly)
{
    confApp().share().setSharing(7, true);
    IQorShareSource* source = api().GetShareObj()->GetShareSourceByUserId(7);
    EXPECT_NE(source, nullptr);
    confApp().share().setSharing(7, true);
    EXPECT_EQ(api().GetShareObj()->GetShareSourceByUserId(7), source) << "still the same share";
    EXPECT_EQ(api().GetShareObj()->GetShareSourceByUserId(8), nullptr);
    confApp().share().setSharing(7, false);
    EXPECT_EQ(api().GetShareObj()->GetShareSourceByUserId(7), nullptr);
}

TEST_F(SimConfAppTest, CommandsAndTheirArgumentsAreLoggedReadably)
{
    confApp().setCommandResult(3);
    EXPECT_EQ(api().HandleUserCmd(4, 16778240), 3);
    api().ReportConfResultCode("1000", 1, 2);
    EXPECT_EQ(calls().lines(), (std::vector<std::string> {
                                   "IQorConfMgrAPI#10 HandleUserCmd(4, 16778240)",
                                   "IQorConfMgrAPI#109 ReportConfResultCode(\"1000\", 1, 2)",
                               }));
}

} // namespace
} // namespace sim
