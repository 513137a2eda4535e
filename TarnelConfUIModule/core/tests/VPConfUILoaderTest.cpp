// The UI loader: what it shows before the meeting, how a leave is asked for,
// a failed meeting, and the end of the meeting the pre-meeting side learns.
#include "confui/test/QueryHelperTestSupport.h"

#include <string>
#include <tuple>
#include <vector>

#include "PTSettingsStore.h"
#include "base/test/NotificationRecorder.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "core/VPConfUILoader.h"

namespace confui::test {
namespace {

class WatchedLoader final : public VPConfUILoader {
public:
    static std::shared_ptr<WatchedLoader> install()
    {
        std::shared_ptr<WatchedLoader> loader(new WatchedLoader());
        VPConfUILoader::setSharedInstance(loader);
        loader->init();
        return loader;
    }

    void showJoinMeetingLoadingWindow() override { steps.push_back("loading"); }
    void closeJoinMeetingWindow() override { steps.push_back("close join"); }
    void closeJBHWindow() override { steps.push_back("close waiting for host"); }
    void leaveConfWithoutConfirm() override { steps.push_back("leave"); }
    std::vector<std::string> steps;

protected:
    void showLeaveConfirm() override { steps.push_back("ask"); }
    void leaveWithoutAsking() override { steps.push_back("leave directly"); }
};

class VPConfUILoaderTest : public MeetingTest, public QueryHelpers {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        loader = WatchedLoader::install();
    }
    void TearDown() override
    {
        loader.reset();
        VPConfUILoader::setSharedInstance(nullptr);
        MeetingTest::TearDown();
    }
    void launchedAs(int32_t type) { confApp().confContext().setLaunchReason(type); }
    int32_t reasonSentToPT()
    {
        base::test::NotificationRecorder recorder({ "Noti_ConfLeavingReasonForPT" });
        loader->notifyPTConfLeavingReason();
        EXPECT_EQ(recorder.count(), 1u);
        return recorder.last() ? (*recorder.last()->userInfo())["keyVelausMeetingLeaveReason"].intValue() : -1;
    }
    static void post(const std::string& name, std::optional<base::Dictionary> info = std::nullopt)
    {
        base::NotificationCenter::defaultCenter()->post(name, base::Value(), std::move(info));
    }

    std::shared_ptr<WatchedLoader> loader;
};

TEST_F(VPConfUILoaderTest, BeforeTheMeetingSomeLaunchTypesShowNoLoadingWindow)
{
    struct Case {
        int32_t launchType;
        bool loading;
    };
    for (const Case& c : { Case { 8, false }, Case { 7, false }, Case { 11, false }, Case { 3, true }, Case { 4, true } }) {
        SCOPED_TRACE(c.launchType);
        loader->steps.clear();
        launchedAs(c.launchType);
        loader->showWaitingUIBeforeMeeting();
        std::vector<std::string> expected { "close join", "close waiting for host" };
        if (c.loading)
            expected.push_back("loading");
        EXPECT_EQ(loader->steps, expected);
    }
}

TEST_F(VPConfUILoaderTest, OnlyMeetingNumbersOfSixCharactersOrMoreAreKept)
{
    struct Case {
        const char* number;
        int32_t launchType;
        std::optional<std::string> kept;
    };
    const Case cases[] = { { "12345", 3, std::nullopt }, { "123456", 3, "123456" }, { "123456", 1, std::nullopt } };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " " << c.launchType);
        loader->setMeetingId(std::nullopt);
        launchedAs(c.launchType);
        confApp().confContext().answers().set(&IQorConfContext::GetMeetingNumber, QorString(c.number));
        post("Noti_Conf_showWaitingUIBeforeMeeting");
        EXPECT_EQ(loader->meetingId(), c.kept);
    }
}

TEST_F(VPConfUILoaderTest, TheLeaveReasonForThePreMeetingSide)
{
    struct Case {
        bool forced, manual, masked;
        int32_t meetingReason;
        int32_t sent;
    };
    const Case cases[] = {
        { false, true, true, 4, 2 },   { false, true, true, 8, 10 },  { false, true, false, 4, 6 },
        { true, false, false, 0, 1 },  { true, true, true, 32, 3 },   { false, false, false, 256, 256 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.forced << c.manual << c.masked << " " << c.meetingReason);
        loader->setLeaveManuallyFlag(c.manual);
        loader->setIsForcedLeaveByPT(c.forced);
        confApp().confContext().answers().set(&IQorConfContext::IsLeaveReasonMasked, c.masked);
        loader->setMeetingLeaveReason(c.meetingReason);
        EXPECT_EQ(reasonSentToPT(), c.sent);
    }
}

TEST_F(VPConfUILoaderTest, AForcedLeaveThenNotManuallyReportsNeither)
{
    post("Noti_PTAskConfToLeaveBeforeTerm");
    EXPECT_TRUE(loader->isForcedLeaveByPT());
    EXPECT_EQ(loader->steps, std::vector<std::string> { "leave" }) << "no confirmation asked for";
    loader->setLeaveManuallyFlag(false);
    EXPECT_EQ(reasonSentToPT() & 3, 0);
}

TEST_F(VPConfUILoaderTest, AfterTheApplicationReopensNoLeaveDialogAndTheUserLeft)
{
    post("VelaWillReopenTheApplication");
    EXPECT_TRUE(loader->reopenNotShowTheWindow());
    loader->steps.clear();
    loader->showLeaveConfConfirmWindow();
    EXPECT_TRUE(loader->steps.empty());
    EXPECT_EQ(reasonSentToPT() & 2, 2);
}

TEST_F(VPConfUILoaderTest, TheReminderDecidesWhetherAParticipantIsAsked)
{
    confApp().setMyUserId(5);
    struct Case {
        std::optional<bool> remind; // nothing: unset
        bool host;
        const char* step;
    };
    const Case cases[] = { { std::nullopt, false, "ask" }, { true, false, "ask" }, { false, false, "leave directly" },
                           { false, true, "ask" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.remind ? int(*c.remind) : -1) << " " << c.host);
        context().RemoveItem("VelaRemindMeWhenLeaveMeeting", pt());
        if (c.remind)
            PTSettingsStore::writeBool(kRemindMeWhenLeaveMeetingKey, *c.remind);
        confApp().user(5)->info().host = c.host;
        loader->steps.clear();
        calls().clear();
        loader->showLeaveConfConfirmWindow();
        EXPECT_EQ(loader->steps, std::vector<std::string> { c.step });
        if (std::string(c.step) == "leave directly") {
            EXPECT_EQ(calls().last(&IQorConfMgrAPI::WriteMonitorLog).arguments,
                      std::tuple(QorString("MacClient"), QorString("leave meeting directly")));
        }
    }
}

TEST_F(VPConfUILoaderTest, AFailedMeetingReportsTheWebClientLinkAndLeavesUnlessItIs23)
{
    context().WriteString("conf.webserver", "https://example.vela.us", pt());
    confApp().setLastNetworkErrorCode(104);
    loader->setMeetingId("123456789");
    base::test::NotificationRecorder recorder({ "Noti_Conf_Fail" });

    loader->confFailedWithError(23);
    ASSERT_EQ(recorder.count(), 1u);
    EXPECT_EQ(recorder.last()->userInfo(),
              (base::Dictionary { { "Noti_Conf_Param", 23 }, { "Param_MaxParticipantCount", 0 }, { "Noti_Conf_ErrorNumber", 104 },
                                  { "Param_Meeting_URL", "https://example.vela.us/wc/join/123456789" } }));
    EXPECT_EQ(loader->steps, std::vector<std::string> { "close join" }) << "23 does not leave";

    confApp().confContext().flags().webinar = true;
    loader->confFailedWithError(5);
    EXPECT_FALSE((*recorder.last()->userInfo())["Param_Meeting_URL"].isString()) << "no web-client link for a webinar";
    EXPECT_EQ(loader->steps.back(), "leave");

    unbind();
    recorder.clear();
    loader->confFailedWithError(5);
    EXPECT_EQ(recorder.count(), 0u) << "nothing without the conference interface";
}

// The whole leave, from the conference module's status event to the end
// the pre-meeting side sees, on the loader the module made.
using VPConfUILoaderLeaveTest = QueryHelperTest;

TEST_F(VPConfUILoaderLeaveTest, TheLeaveSequenceTearsDownOnceAndInOrder)
{
    ASSERT_NE(VPConfUILoader::sharedInstance(), nullptr) << "made on notifyAfterInit";
    base::test::NotificationRecorder recorder(
        { "Noti_ConfWindowHandleChanged", "Noti_ConfLeavingReasonForPT", "Noti_ConferenceEndedEvent" });

    ASSERT_TRUE(layer().raiseConfStatus(1, 3));
    EXPECT_TRUE(layer().raiseConfStatus(1, 3)) << "raised, but dropped by the leaving sink";
    EXPECT_EQ(recorder.count(), 0u);
    advance(0.1);
    runLoop().runPending();

    const auto posted = recorder.notifications();
    ASSERT_EQ(posted.size(), 3u);
    EXPECT_EQ(posted[0].name(), "Noti_ConfWindowHandleChanged");
    EXPECT_EQ(posted[0].userInfo(), (base::Dictionary { { "Param_ConfWindowHandleChanged", base::Value(base::NullObject {}) } }));
    EXPECT_EQ(posted[1].name(), "Noti_ConfLeavingReasonForPT");
    EXPECT_EQ(posted[1].userInfo(), (base::Dictionary { { "keyVelausMeetingLeaveReason", 16 } }));
    EXPECT_EQ(posted[2].name(), "Noti_ConferenceEndedEvent");
    EXPECT_EQ(VPConfUILoader::sharedInstance(), nullptr);

    advance(1);
    runLoop().runPending();
    EXPECT_EQ(recorder.count(), 3u) << "once";
}

} // namespace
} // namespace confui::test
