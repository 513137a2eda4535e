// The connection state of the main window's contacts-and-chats panel and its
// idle sign-out check.
#include "IMContentTestSupport.h"

#include "VCommonUI/VPAlert.h"
#include "base/test/NotificationRecorder.h"
#include "business/ITTNPTUserProfile.h"
#include "business/IVelaMessenger.h"
#include "core/VMPTAlertMgr.h"

namespace imcontent::test {
namespace {

using IMContentConnectionTest = IMContentTest;

TEST_F(IMContentConnectionTest, ADroppedConnectionResetsPresenceOnceFromOnline)
{
    panel().addGroupWithGroupID(std::string("Team"), "Team", { person("a@x", "Ann") }, false, false, -1);
    auto ann = IMContactsTree::friendOf(tree().getNodeByID("Team")->childAt(0));
    panel().connectReturn(0);
    ann->setPresence(3);
    panel().connectReturn(5);
    EXPECT_EQ(ann->presence(), 0);
    ann->setPresence(3);
    panel().connectReturn(5);
    EXPECT_EQ(ann->presence(), 3) << "already offline";
    EXPECT_FALSE(panel().isOnline());
}

TEST_F(IMContentConnectionTest, AForcedSignOutAndAStreamConflictSignOutAndSayWhy)
{
    struct Case {
        decltype(&IVelaMessenger::IsForceSignout) report;
        const char* call;
        int alertType;
        const char* text;
    };
    const Case cases[] = {
        { &IVelaMessenger::IsForceSignout, "main signout", 1, "Your session has ended. Please sign in again." },
        { &IVelaMessenger::IsStreamConflict, "main switchAccount", 2,
          "You have logged in from another device. Messenger is now inactive." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        messenger().setAnswer(&IVelaMessenger::IsForceSignout, false);
        messenger().setAnswer(&IVelaMessenger::IsStreamConflict, false);
        messenger().setAnswer(c.report, true);
        log->lines.clear();
        panel().connectReturn(0);
        EXPECT_EQ(log->count(c.call), 1u);
        VPAlert* alert = VMPTAlertMgr::sharedAlertMgr()->alert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->alertType(), c.alertType);
        EXPECT_TRUE(alert->alertTitle() == c.text || alert->alertContent() == c.text);
    }
}

TEST(IMContentIdleLimit, APolicyInSecondsBecomesWholeMinutesRoundedUp)
{
    const std::pair<int64_t, int64_t> cases[] = { { 900, 15 }, { 90, 2 }, { 60, 1 }, { 1, 1 }, { 0, 0 }, { -5, 0 } };
    for (const auto& [seconds, minutes] : cases)
        EXPECT_EQ(IMConnectionState::wholeMinutes(seconds), minutes) << seconds;
}

// An E2E limit of 15 minutes and an SSO policy of 600 s, set before sign-in.
class IMContentIdleTest : public IMContentTest {
protected:
    void beforeSignIn() override
    {
        messenger().setAnswer(&IVelaMessenger::GetE2EAutoSignoutMinutes, e2eMinutes);
        ptApp().userProfile().setAnswer(&ITTNPTUserProfile::GetSSOEnforceLogoutTimeInSeconds, ssoSeconds);
    }
    size_t idleAsked() { return calls().count(&IVelaMessenger::HasIdleInMinutes); }
    void setIdle(bool idle) { messenger().setAnswer(&IVelaMessenger::HasIdleInMinutes, idle); }

    int32_t e2eMinutes { 15 };
    int32_t ssoSeconds { 600 };
};

TEST_F(IMContentIdleTest, TheFirstCheckComesAtTheSmallerLimitThenEverySecond)
{
    setIdle(false);
    advance(599.9);
    EXPECT_EQ(idleAsked(), 0u);
    advance(0.1);
    const size_t first = idleAsked();
    EXPECT_EQ(first, 2u) << "both limits asked";
    advance(1.0);
    EXPECT_EQ(idleAsked(), 2 * first);
}

TEST_F(IMContentIdleTest, DuringACallOnlySSOSignsOutAndWithoutOneE2ESignsOutAndTheCheckStops)
{
    setIdle(true);
    ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCallStatus, 2u);
    base::test::NotificationRecorder posted({ "kNoti_PT_Logout_with_E2E", "kNoti_PT_Logout_with_SSO" });
    advance(600);
    EXPECT_EQ(posted.names(), (std::vector<std::string> { "kNoti_PT_Logout_with_SSO" }));
    const size_t asked = idleAsked();
    advance(10);
    EXPECT_EQ(idleAsked(), asked) << "checking stopped";
}

class IMContentE2EIdleTest : public IMContentIdleTest {
protected:
    void beforeSignIn() override
    {
        ssoSeconds = 0;
        IMContentIdleTest::beforeSignIn();
    }
};

TEST_F(IMContentE2EIdleTest, WithoutACallE2ESignsOutWithItsMinutesAndTheCheckStops)
{
    setIdle(true);
    base::test::NotificationRecorder posted({ "kNoti_PT_Logout_with_E2E", "kNoti_PT_Logout_with_SSO" });
    advance(15 * 60);
    ASSERT_EQ(posted.names(), (std::vector<std::string> { "kNoti_PT_Logout_with_E2E" }));
    EXPECT_TRUE(posted.last()->object().isNull());
    EXPECT_EQ((*posted.last()->userInfo())["minutes"].intValue(), 15);
    const size_t asked = idleAsked();
    advance(10);
    EXPECT_EQ(idleAsked(), asked);
}

class IMContentNoLimitTest : public IMContentIdleTest {
protected:
    void beforeSignIn() override
    {
        e2eMinutes = 0;
        ssoSeconds = 0;
        IMContentIdleTest::beforeSignIn();
    }
};

TEST_F(IMContentNoLimitTest, WithBothLimitsZeroNothingIsChecked)
{
    advance(3600);
    EXPECT_EQ(idleAsked(), 0u);
}

TEST_F(IMContentIdleTest, WithoutTheMessengerTheCheckWaitsForItInsteadOfStopping)
{
    setIdle(true);
    ptApp().setHelperAvailable(sim::PTAppHelper::Messenger, false);
    base::test::NotificationRecorder posted({ "kNoti_PT_Logout_with_E2E", "kNoti_PT_Logout_with_SSO" });
    advance(605);
    EXPECT_TRUE(posted.empty());
    ptApp().setHelperAvailable(sim::PTAppHelper::Messenger, true);
    advance(1);
    EXPECT_EQ(posted.count(), 1u) << "the check went on and signs out once the messenger is back";
}

} // namespace
} // namespace imcontent::test
