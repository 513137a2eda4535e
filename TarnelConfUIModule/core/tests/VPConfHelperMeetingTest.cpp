// The query helpers on the meeting: what they answer before the conference
// interface is bound, the local user's identity, and the commands and
// notices they send.
#include "confui/test/QueryHelperTestSupport.h"

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "VCommonUI/VMProductBuildMgr.h"
#include "base/test/NotificationRecorder.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "business/IQorVideoAPI.h"
#include "business/ITNMeetingItem.h"
#include "core/VMConfHelper.h"

namespace confui::test {
namespace {

// Has no SetUp of its own: each test scripts the simulated conference it needs, asks the helper,
// and checks either the answer or the calls recorded on the conference side.
class VPConfHelperMeetingTest : public MeetingTest, public QueryHelpers {
protected:
    void TearDown() override
    {
        // The edition is static and outlives the test. One test switches it to Fenwix, so it is
        // put back here for the tests that expect the base edition.
        VMProductBuildMgr::setEdition(VMProductBuildMgr::Edition::Base);
        MeetingTest::TearDown();
    }
};

TEST_F(VPConfHelperMeetingTest, UnboundEveryQueryFallsBackWithoutACall)
{
    unbind();
    // Cleared after unbinding, so that calls made while setting up or letting go are not counted.
    // The check for zero calls at the end then covers exactly the queries and commands in between.
    calls().clear();

    // The getters return pointers to different interfaces. Converting each to const void* lets one
    // table and one loop check them all against null.
    const std::vector<std::function<const void*()>> getters = {
        [] { return VMConfHelper::getConfApi(); },          [] { return VMConfHelper::getConfContext(); },
        [] { return VMConfHelper::getConfStatusObject(); }, [] { return VMConfHelper::getAudioApi(); },
        [] { return VMConfHelper::getVideoApi(); },         [] { return VMConfHelper::getShareApi(); },
        [] { return VMConfHelper::getRecordApi(); },        [] { return VMConfHelper::getQAComponent(); },
        [] { return VMConfHelper::getWebinarHandApi(); },   [] { return VMConfHelper::getWebinarChatComponent(); },
        [] { return VMConfHelper::getChatAPIObj(); },       [] { return VMConfHelper::getAttentionTrackApi(); },
        [] { return VMConfHelper::getFeedbackApi(); },      [] { return VMConfHelper::getPollApi(); },
        [] { return VMConfHelper::getBOMgrApi(); },         [] { return VMConfHelper::getMeetingItem(); },
        [] { return VMConfHelper::getShareSourceById(7); },
    };
    for (size_t i = 0; i < getters.size(); ++i)
        EXPECT_EQ(getters[i](), nullptr) << "getter " << i;
    EXPECT_EQ(VMConfHelper::getShareStatus(), 0);

    EXPECT_EQ(helper().getUserCount(), 0);
    EXPECT_EQ(helper().getMeetingTopic(), std::nullopt);
    EXPECT_EQ(helper().getWebinarRegisterURL(), std::nullopt);
    EXPECT_EQ(helper().getMyUserID(), 0u);
    EXPECT_FALSE(helper().isInSilentMode());
    // The answer for "no user" is not the same everywhere: getMyUserID gives 0, while
    // getFirstWaitingUserId gives -1. A caller has to test for the value of the query it uses.
    EXPECT_EQ(users().getFirstWaitingUserId(), -1);
    // All four arguments may be null here, and the count is still 0.
    EXPECT_EQ(users().getAllUserCount(nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(users().getWaitingUsersArray(), std::nullopt);
    EXPECT_TRUE(helper().isConnectVOIPTIPDone()) << "nothing to ask: taken as done";
    EXPECT_TRUE(helper().isSelectAuduioDeviceDone());
    // These commands return nothing, so the empty call record below is the only sign that they did
    // nothing.
    helper().switchSilentMode4User(7, true);
    helper().setConnectVOIPTIPDone();

    EXPECT_EQ(calls().size(), 0u);
}

TEST_F(VPConfHelperMeetingTest, ASwitchedOffSubInterfaceIsNilThroughItsAccessor)
{
    using sim::ConfPart;
    struct Case {
        ConfPart part;
        std::function<const void*()> get;
    };
    // Here the conference interface stays bound and a single part of it is missing, unlike the
    // unbound test above, where there is nothing to ask at all.
    const Case cases[] = {
        { ConfPart::ConfStatus, [] { return VMConfHelper::getConfStatusObject(); } },
        { ConfPart::ConfContext, [] { return VMConfHelper::getConfContext(); } },
        { ConfPart::Audio, [] { return VMConfHelper::getAudioApi(); } },
        { ConfPart::Video, [] { return VMConfHelper::getVideoApi(); } },
        { ConfPart::Record, [] { return VMConfHelper::getRecordApi(); } },
        { ConfPart::QAComponent, [] { return VMConfHelper::getQAComponent(); } },
        { ConfPart::RaiseHandInWebinar, [] { return VMConfHelper::getWebinarHandApi(); } },
    };
    // Each part is switched back on before the next one goes off, so one is missing at a time. The
    // second check also shows that an accessor asks afresh: a null answer is not kept once the
    // part returns.
    for (const Case& c : cases) {
        confApp().setPartAvailable(c.part, false);
        EXPECT_EQ(c.get(), nullptr) << static_cast<int>(c.part);
        confApp().setPartAvailable(c.part, true);
        EXPECT_NE(c.get(), nullptr) << static_cast<int>(c.part);
    }
}

TEST_F(VPConfHelperMeetingTest, ViewOnlyUsersAreNeverInSilentModeAndFenwixHasNoFeedback)
{
    confApp().confContext().answers().set(&IQorConfContext::IsInSilentMode, true);
    EXPECT_TRUE(helper().isInSilentMode());
    // The context still answers that the user is in silent mode, so the false below can come only
    // from the view-only check, which has to run first.
    confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true);
    calls().clear();
    EXPECT_FALSE(helper().isInSilentMode());
    EXPECT_EQ(calls().count(&IQorConfContext::IsInSilentMode), 0u) << "the context is not asked";

    EXPECT_FALSE(helper().isFeedbackOff());
    VMProductBuildMgr::setEdition(VMProductBuildMgr::Edition::Fenwix);
    // Cleared so that the count covers only the call made under the Fenwix edition; the base
    // edition's query above does go to the context.
    calls().clear();
    EXPECT_TRUE(helper().isFeedbackOff());
    EXPECT_EQ(calls().count(&IQorConfContext::IsFeedbackOff), 0u);
}

TEST_F(VPConfHelperMeetingTest, SignedInNeedsANameAndALoginTypeOtherThan99)
{
    struct Case {
        const char* name;
        int32_t loginType;
        bool signedIn;
    };
    // Each of the first two cases fails one condition only: an empty name with login type 5, then
    // a name with type 99. The third meets both.
    for (const Case& c : { Case { "", 5, false }, Case { "x", 99, false }, Case { "x", 5, true } }) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.loginType);
        // The two middle fields stay empty in every case, so neither of them is needed to count as
        // signed in.
        confApp().setPTLoginInfo({ QorString(c.name), {}, {}, c.loginType });
        EXPECT_EQ(helper().isPTLogin(), c.signedIn);
    }
}

TEST_F(VPConfHelperMeetingTest, TheLocalUserIsFoundThroughTheConferenceStatus)
{
    constexpr uint32_t kMe = 16778240;
    constexpr uint32_t kMeRejoined = 16779264;
    // The id is given to both the conference and its status object, because identity questions are
    // settled by the status while the id itself can be asked of either.
    confApp().setMyUserId(kMe);
    confApp().confStatus().setMyUserId(kMe);
    // Makes the second id an alias of the first. The two numbers differ, so a plain comparison of
    // ids would not recognise the local user after a rejoin; user 5 gets no such link and serves
    // as the counterexample.
    confApp().confStatus().linkSameUser(kMe, kMeRejoined);
    participant(5);

    EXPECT_EQ(helper().getMyUserID(), kMe);
    EXPECT_TRUE(helper().isMyUserID(kMeRejoined)) << "an id the status maps to the local user";
    EXPECT_TRUE(users().isMySelfForUserId(kMeRejoined));
    EXPECT_FALSE(helper().isMyUserID(5));
    // Shows that the match was made by asking the status, and not by comparing numbers in the
    // helper.
    EXPECT_GT(calls().count(&IQorConfStatus::IsSameUser), 0u);
}

TEST_F(VPConfHelperMeetingTest, MeetingTextsComeBackNilWhenEmpty)
{
    auto& item = *confApp().confContext().meetingItem();
    confApp().confContext().answers().set(&IQorConfContext::GetMeetingNumber, QorString("1234567890"));
    // Ten digits are grouped as three, three and four. An empty number gives no text at all at the
    // end of this test, not a row of dashes.
    EXPECT_EQ(helper().getFormattedMeetingNumber(), "123-456-7890");
    EXPECT_EQ(helper().getMeetingTopic(), std::nullopt);
    EXPECT_EQ(helper().getWebinarRegisterURL(), std::nullopt) << "no link, no URL";

    item.answers().set(&ITNMeetingItem::GetMeetingTopic, QorString("Weekly"));
    item.answers().set(&ITNMeetingItem::GetWebinarRegisterURL, QorString("https://vela.us/webinar/register/1"));
    EXPECT_EQ(helper().getMeetingTopic(), "Weekly");
    EXPECT_EQ(helper().getWebinarRegisterURL(), "https://vela.us/webinar/register/1");
    // Being non-empty is not enough for the register link: text that does not form a URL is
    // dropped like a missing one.
    item.answers().set(&ITNMeetingItem::GetWebinarRegisterURL, QorString("not a url"));
    EXPECT_EQ(helper().getWebinarRegisterURL(), std::nullopt);

    confApp().confContext().answers().set(&IQorConfContext::GetMeetingNumber, QorString());
    EXPECT_EQ(helper().getFormattedMeetingNumber(), std::nullopt);
}

TEST_F(VPConfHelperMeetingTest, TipRequestsWaitWhileSharingButDirectTipsDoNot)
{
    base::test::NotificationRecorder recorder({ "Noti_ConfPoppingUpTipRequest" });
    // Status 2 means that the local user is sending. It is set before the first request, which
    // must then post nothing, while the direct call right after it posts at once.
    confApp().share().setShareStatus(2);

    helper().requestPoppingUpConfTipName("tip", "message", 4, "fb");
    EXPECT_EQ(recorder.count(), 0u) << "the local user is sending a share";
    helper().poppingUpConfTipName("tip", std::nullopt, 4, std::nullopt);
    ASSERT_EQ(recorder.count(), 1u);
    // The whole dictionary is compared, so an empty entry for the missing message or id would fail
    // too. A receiver has to look for the key and not for an empty text.
    EXPECT_EQ(recorder.last()->userInfo(),
              (base::Dictionary { { "Param_ConfPoppingUpTipName", "tip" }, { "Param_ConfPoppingUpTipType", 4 } }))
        << "a nil message and id leave their entries out";

    confApp().share().setShareStatus(1);
    helper().requestPoppingUpConfTipName("tip", "message", 4, "fb");
    // The count goes from 1 to 2, so only the new request was posted. The one made while sending
    // was not kept and sent later.
    ASSERT_EQ(recorder.count(), 2u) << "status 1 is not sending";
    EXPECT_EQ(recorder.last()->userInfo()->size(), 4u);
}

TEST_F(VPConfHelperMeetingTest, CommandsReachTheConferenceInterfaceOnce)
{
    helper().setConnectVOIPTIPDone();
    // Called again to show that it is safe to repeat: the helper first asks whether the tip is
    // already done and sends the command only if it is not.
    helper().setConnectVOIPTIPDone();
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::SetConnectVOIPTipDone), 1u) << "the second call finds it marked";
    // The two tips are tracked apart, so finishing the first leaves this one open. With the
    // interface bound the real state is returned, and not the "done" that an unbound helper gives.
    EXPECT_FALSE(helper().isSelectAuduioDeviceDone());

    // The flag picks the command number, 42 for off and 41 for on, and the user id goes along
    // unchanged. Swapping the two numbers would reverse the action without any error.
    helper().switchSilentMode4User(7, false);
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleUserCmd).arguments, std::tuple(42, 7u));
    helper().switchSilentMode4User(7, true);
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleUserCmd).arguments, std::tuple(41, 7u));
    helper().spotlightUserById(9, true);
    EXPECT_EQ(calls().last(&IQorVideoControlAPI::SpotlightVideo).arguments, std::tuple(1, 9u));

    // A missing text reaches the interface as an empty string, since the interface has no way to
    // say "none".
    helper().logClientAction("toolbar", std::nullopt, "x");
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::LogClientAction).arguments, std::tuple(QorString("toolbar"), QorString(), QorString("x")));
    // The two calls differ in which text is empty. Without a category the record is dropped, while
    // an empty message under a valid category is still written, so one call remains.
    helper().writeMonitorLog("", "dropped");
    helper().writeMonitorLog("MacClient", "");
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::WriteMonitorLog).arguments, std::tuple(QorString("MacClient"), QorString()));
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::WriteMonitorLog), 1u) << "no category, no record";
}

TEST_F(VPConfHelperMeetingTest, NoticesToThePreMeetingSide)
{
    // Only these three names are recorded, so other notifications posted meanwhile cannot disturb
    // the count or the order.
    base::test::NotificationRecorder recorder(
        { "Noti_ConfNotifyPTOpenSetting", "Noti_ConfStartLoginWindow", "Noti_ConfRequestPTForceQuitting" });
    helper().notifyPTOpenMediaSetting(3);
    helper().notifyPTStartLoginWindow();
    helper().forceQuittingPTAndConference();
    // Fatal, because the lines below index the first three entries and would read past the end if
    // one were missing.
    ASSERT_EQ(recorder.count(), 3u);
    EXPECT_EQ(recorder.notifications()[0].userInfo(), (base::Dictionary { { "Param_ConfNotifyPTOpenSetting", 3 } }));
    EXPECT_EQ(recorder.notifications()[1].name(), "Noti_ConfStartLoginWindow");
    EXPECT_EQ(recorder.notifications()[2].name(), "Noti_ConfRequestPTForceQuitting");
}

} // namespace
} // namespace confui::test
