// The facade's settings side: the shared store's rules, the on-premises
// feature word and the policies the business layer answers.
#include "core/tests/UtilHelperTestSupport.h"

#include "VCommonUI/VMProductBuildMgr.h"
#include "business/ITNPTAppAPI.h"
#include "business/ITNPTMeetingHelper.h"
#include "sim/test/BusinessTest.h"

namespace ptui::test {
namespace {

class VPPTUtilHelperSettingsTest : public UtilHelperTest {
protected:
    void TearDown() override
    {
        VMProductBuildMgr::setEdition(VMProductBuildMgr::Edition::Base);
        UtilHelperTest::TearDown();
    }

    struct Flags {
        bool supportURL, autoUpdate, myProfile, feedback, advanced;
        bool operator==(const Flags&) const = default;
    };
    Flags featureFlags()
    {
        return { helper().isSupportSupportURLOnPremort(), helper().isSupportAutoUpdateOnPremort(),
                 helper().isSupportMyProfileMenuItemOnPremort(), helper().isSupportSettingFeendbackOnPremort(),
                 helper().isSupportSettingAdvancedOnPremort() };
    }
};

TEST_F(VPPTUtilHelperSettingsTest, TheFeatureWordSwitchesOffOnlyItsSetBits)
{
    struct Case {
        const char* word; // null: no item
        Flags expected;
    };
    // The missing item comes first: later cases overwrite the one item.
    const Case cases[] = {
        { nullptr, { true, true, true, true, true } },
        { "48", { true, true, true, false, false } },
        { "14", { false, false, false, true, true } },
        { "abc", { true, true, true, true, true } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word ? c.word : "(missing)");
        if (c.word)
            context().WriteRawItem("ON_PREM_FEATURE_VALUE_DB", c.word);
        EXPECT_EQ(featureFlags(), c.expected);
    }
}

TEST_F(VPPTUtilHelperSettingsTest, TheFeatureWordIsARawItemNotOneOfTheSection)
{
    context().WriteString("ON_PREM_FEATURE_VALUE_DB", "48", pt());
    EXPECT_TRUE(helper().isSupportSettingFeendbackOnPremort());
}

TEST_F(VPPTUtilHelperSettingsTest, WithoutAStoreEveryFeatureIsSupportedAndReadsFallBack)
{
    context().WriteRawItem("ON_PREM_FEATURE_VALUE_DB", "63");
    makeStoreUnavailable();

    EXPECT_EQ(featureFlags(), (Flags { true, true, true, true, true }));
    EXPECT_FALSE(helper().getSettingsItemValueForKey("VelaStereo"));
    EXPECT_EQ(helper().getSettingsItemIntValueForKey("VelaClosedCaptionFontSize"), -1);
    EXPECT_EQ(helper().queryUpcomingMeetingReminderTime(), 0);
    EXPECT_EQ(helper().getProductDomain(), std::nullopt);
    helper().setEnableMuteOnEntry4MicAndSpeaker(true); // nothing to write to; must not crash
}

TEST_F(VPPTUtilHelperSettingsTest, GenericAccessorsFollowTheStoresRules)
{
    context().WriteInt("VelaStereo", 2, pt());
    EXPECT_FALSE(helper().getSettingsItemValueForKey("VelaStereo")) << "only 1 reads as YES";

    helper().setSettingsItemBoolValueForKey("VelaMirrorEffect", true);
    int32_t stored = 0;
    ASSERT_TRUE(context().ReadBool("VelaMirrorEffect", stored, pt()));
    EXPECT_EQ(stored, 1);
    EXPECT_TRUE(helper().getSettingsItemValueForKey("VelaMirrorEffect"));
    EXPECT_TRUE(helper().existsSettingsItemValueForKey("VelaMirrorEffect"));

    EXPECT_EQ(helper().getSettingsItemIntValueForKey("VelaClosedCaptionFontSize"), -1) << "never written";
    helper().setSettingsItemIntValueForKey("VelaClosedCaptionFontSize", 0);
    EXPECT_EQ(helper().getSettingsItemIntValueForKey("VelaClosedCaptionFontSize"), 0);

    helper().setSettingsItemBoolValueForKey("", true);
    helper().setSettingsItemIntValueForKey("", 3);
    EXPECT_FALSE(helper().existsSettingsItemValueForKey(""));
    EXPECT_EQ(context().ItemExists("", pt()), 0);
}

TEST_F(VPPTUtilHelperSettingsTest, NamedSettingsLandUnderTheKeysTheOtherModuleReads)
{
    struct Case {
        void (VPPTUtilHelper::*setter)(bool);
        const char* key;
    };
    const Case cases[] = {
        { &VPPTUtilHelper::savePTLoginStatus, "pt_login_status" },
        { &VPPTUtilHelper::setEnableDualMonitorMode, "VMEnableDualMonitor" },
        { &VPPTUtilHelper::setFitWindow4ViewingSharing, "AutoFitWindow4ViewingSharing" },
        { &VPPTUtilHelper::setAutoFullscreenWhenStartingConferenceVideo, "AutoFullscreenWhenStartingVideo" },
        { &VPPTUtilHelper::setEnableAutoCopyInviteURL, "AutoCopyInvitationURL" },
        { &VPPTUtilHelper::setEnableShareRecordFile, "VMEnableShareRecordFile" },
        { &VPPTUtilHelper::setEnableShowUserName, "VMEnableShowUserName" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        for (const bool value : { true, false }) {
            (helper().*c.setter)(value);
            int32_t stored = -1;
            ASSERT_TRUE(context().ReadBool(c.key, stored, pt()));
            EXPECT_EQ(stored, value ? 1 : 0);
        }
    }
    helper().setEnableShowUserName(true);
    EXPECT_TRUE(helper().isEnableShowUserName());
    EXPECT_FALSE(helper().isEnableShareRecordFile());
}

TEST_F(VPPTUtilHelperSettingsTest, MuteOnEntryChangesOnlyItsBitOfTheGeneralWord)
{
    propData().WriteInt("com.vela.pt.settings.general", 0x2001, pt(), 0);
    helper().setEnableMuteOnEntry4MicAndSpeaker(false);

    int32_t word = 0;
    ASSERT_TRUE(propData().ReadInt("com.vela.pt.settings.general", word, pt(), 0));
    EXPECT_EQ(word, 0x0001);
    EXPECT_FALSE(helper().getSettingsItemValueForKey("VMMicSpeakerMuteOnEntry"));
    EXPECT_TRUE(helper().existsSettingsItemValueForKey("VMMicSpeakerMuteOnEntry"));

    helper().setEnableMuteOnEntry4MicAndSpeaker(true);
    ASSERT_TRUE(propData().ReadInt("com.vela.pt.settings.general", word, pt(), 0));
    EXPECT_EQ(word, 0x2001);
    EXPECT_TRUE(helper().getSettingsItemValueForKey("VMMicSpeakerMuteOnEntry"));
}

TEST_F(VPPTUtilHelperSettingsTest, TextItemsAreComparedAsTheirReadersExpect)
{
    struct Case {
        const char* value;
        bool onPrem;
        bool joinByWeb;
    };
    const Case cases[] = {
        { "true", true, false }, { "TRUE", true, false }, { "1", false, false },
        { "join", false, true }, { "Join", false, false }, { "", false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        context().WriteString("com.meeting.client.isonpremversion", c.value, pt());
        propData().WriteString("com.vela.client.launchAction", c.value, pt(), 0);
        EXPECT_EQ(helper().isOnPremVersion(), c.onPrem);
        EXPECT_EQ(helper().isPTJoinByWeb(), c.joinByWeb);
    }
}

TEST_F(VPPTUtilHelperSettingsTest, OptionalTextsAndTheSystemNotificationFlag)
{
    EXPECT_EQ(helper().getCustomFeedbackURL(), std::nullopt);
    context().WriteString("VelaSDKFeedbackURL", "", pt());
    EXPECT_EQ(helper().getCustomFeedbackURL(), std::nullopt);
    context().WriteString("VelaSDKFeedbackURL", "https://feedback.example", pt());
    EXPECT_EQ(helper().getCustomFeedbackURL(), "https://feedback.example");

    EXPECT_FALSE(helper().isUseSystemNotification());
    context().WriteBool("VelaUseSystemNotification", 1, pt());
    EXPECT_TRUE(helper().isUseSystemNotification());
}

TEST_F(VPPTUtilHelperSettingsTest, ReminderLeadTimeIsKeptWhileTheReminderIsOff)
{
    EXPECT_FALSE(helper().queryHasDefaultKeyValue());
    EXPECT_EQ(helper().queryUpcomingMeetingReminderTime(), 0) << "no enable item yet";

    propData().WriteBool("com.vela.conf.enable.remind.meeting.time", 0, pt(), 0);
    EXPECT_TRUE(helper().queryHasDefaultKeyValue());
    EXPECT_EQ(helper().queryUpcomingMeetingReminderTime(), 5);
    EXPECT_FALSE(helper().queryUpcomingMeetingAlertEnable());

    helper().saveReminderMeetingTime(15, true);
    EXPECT_EQ(helper().queryUpcomingMeetingReminderTime(), 15);
    EXPECT_TRUE(helper().queryUpcomingMeetingAlertEnable());
    helper().saveReminderMeetingTime(10, false);
    EXPECT_EQ(helper().queryUpcomingMeetingReminderTime(), 10);
    EXPECT_FALSE(helper().queryUpcomingMeetingAlertEnable());
}

TEST_F(VPPTUtilHelperSettingsTest, TheAccountPageShowsItselfOnceOnlyInTheKWMEdition)
{
    helper().setSettingsAccountAutoAppeared();
    EXPECT_EQ(propData().ItemExists("VMSettingsAccountAppeared", pt(), 0), 0);
    EXPECT_FALSE(helper().needsSettingsAccountAutoAppeare());

    VMProductBuildMgr::setEdition(VMProductBuildMgr::Edition::KWM);
    EXPECT_TRUE(helper().needsSettingsAccountAutoAppeare());
    helper().setSettingsAccountAutoAppeared();
    EXPECT_FALSE(helper().needsSettingsAccountAutoAppeare());
}

TEST_F(VPPTUtilHelperSettingsTest, PoliciesAreTheBusinessLayersAnswers)
{
    ptApp().setPolicies(true, false, true);
    ptApp().setInMeeting(true);
    ptApp().currentMeetingItem()->setH323Enabled(true);
    ptApp().userProfile().setAlwaysUsePMIEnabledOnWeb(true);

    EXPECT_TRUE(helper().isFeedbackOff());
    EXPECT_FALSE(helper().isRecordOff());
    EXPECT_TRUE(helper().isSupportCMR());
    EXPECT_TRUE(helper().isH323Enabled());
    EXPECT_FALSE(helper().isTelephonyOff());
    EXPECT_TRUE(helper().isAlwaysUsePMIEnabledOnWeb());

    helper().enableAlwaysUsePMI4Meeting(true);
    EXPECT_EQ(calls().last(&ITNPTMeetingHelper::SetAlwaysUsePMI).arg<0>(), true);
    EXPECT_TRUE(helper().shouldAlwaysUsePMI4Meeting());

    helper().retrieveAccountInfo();
    EXPECT_EQ(calls().count(&ITNPTAppPrimaryAPI::RetrieveAccountInfo), 1u);
}

TEST_F(VPPTUtilHelperSettingsTest, SchedulingOnPremisesNeedsTheAnswerOne)
{
    for (const auto& [answer, expected] : { std::pair { 1, true }, { 0, false }, { 2, false } }) {
        ptApp().setScheduleMeetingSupported(answer);
        EXPECT_EQ(helper().isSupportScheduleMeeting4OnPremort(), expected) << answer;
    }
}

TEST_F(VPPTUtilHelperSettingsTest, MeetingPoliciesWithoutAMeetingAreNo)
{
    ptApp().setInMeeting(false);
    ptApp().currentMeetingItem()->setTelephonyOff(true);
    EXPECT_FALSE(helper().isTelephonyOff());
    EXPECT_FALSE(helper().isH323Enabled());
}

// Without the module, no business interface is bound: every query falls back.
class VPPTUtilHelperUnboundTest : public sim::test::BusinessTest { };

TEST_F(VPPTUtilHelperUnboundTest, EveryBusinessQueryFallsBackWithoutTheModule)
{
    ptApp().setPolicies(true, true, true);
    auto* helper = VPPTUtilHelper::sharedHelper();
    EXPECT_FALSE(helper->isFeedbackOff());
    EXPECT_FALSE(helper->isSupportScheduleMeeting4OnPremort());
    EXPECT_FALSE(helper->shouldAlwaysUsePMI4Meeting());
    helper->enableAlwaysUsePMI4Meeting(true);
    helper->retrieveAccountInfo();
    EXPECT_EQ(helper->getActiveMeeingNumber(), "");
    EXPECT_EQ(helper->getConfLastNetworkErrorCode(), -1);
    EXPECT_EQ(helper->getVelaLogDirectory(), std::nullopt);
    EXPECT_EQ(calls().size(), 0u);
}

} // namespace
} // namespace ptui::test
