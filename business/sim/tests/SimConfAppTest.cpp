#include "sim/SimConfApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <string>
#include <vector>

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

// The video object's second table is reached by a static_cast, as callers do.
TEST_F(SimConfAppTest, BothVideoTablesAreWired)
{
    IQorVideoAPI* video = api().GetVideoObj();
    IQorVideoPreferenceAPI& preference = *static_cast<IQorVideoPreferenceAPI*>(video);
    static_cast<IQorVideoControlAPI*>(video)->VideoControlReserved_0();
    EXPECT_EQ(calls().count(&IQorVideoControlAPI::VideoControlReserved_0), 1u);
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

TEST_F(SimConfAppTest, CommandsAnswerWhatWasSetAndAreLoggedWithTheirArguments)
{
    confApp().setCommandResult(3);
    EXPECT_EQ(api().HandleUserCmd(4, 16778240), 3);
    EXPECT_EQ(api().HandleConfCmd(9), 3);
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleUserCmd).arguments, std::tuple(4, 16778240u));
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleConfCmd).text, "IQorConfMgrAPI#11 HandleConfCmd(9)");
}

} // namespace
} // namespace sim
