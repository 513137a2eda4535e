// The facade's settings side: the shared store's rules, the on-premises
// feature word and the policies the business layer answers.
#include "core/tests/UtilHelperTestSupport.h"
#include "ptui/test/PreMeetingTest.h"

#include "VCommonUI/VMProductBuildMgr.h"
#include "business/ITNPTAppAPI.h"
#include "business/ITNPTMeetingHelper.h"
#include "sim/test/BusinessTest.h"

namespace ptui::test {
namespace {

// Checks the facade's settings against the stores and the simulated business layer, in both
// directions. Tests write an item directly and read it through the facade, or call a facade setter
// and read the raw item back, which pins the key, the stored form and the fallback. Two stores are
// involved, context() and propData(), and an item must be looked up in the one it belongs to. The
// later tests cover policies answered by the business layer, and a second fixture runs the helper
// with no module bound.
class VPPTUtilHelperSettingsTest : public PreMeetingTest {
protected:
    void TearDown() override
    {
        // One test switches to the KWM edition and leaves it set, so it is put back here for
        // whichever test comes next.
        VMProductBuildMgr::setEdition(VMProductBuildMgr::Edition::Base);
        PreMeetingTest::TearDown();
    }

    // The defaulted comparison lets a test check all five answers at once. The field order must
    // match the order of the calls in featureFlags(), since the values are filled in by position.
    struct Flags {
        bool supportURL, autoUpdate, myProfile, feedback, advanced;
        bool operator==(const Flags&) const = default;
    };
    Flags featureFlags()
    {
        return { facade::helper().isSupportSupportURLOnPremort(), facade::helper().isSupportAutoUpdateOnPremort(),
                 facade::helper().isSupportMyProfileMenuItemOnPremort(), facade::helper().isSupportSettingFeendbackOnPremort(),
                 facade::helper().isSupportSettingAdvancedOnPremort() };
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
    // Set bits switch features off. "48" is 32 + 16 and removes feedback and the advanced page;
    // "14" is 8 + 4 + 2 and removes the support link, automatic update and the profile item. "abc"
    // holds no number and switches nothing off.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word ? c.word : "(missing)");
        if (c.word)
            facade::context().WriteRawItem("ON_PREM_FEATURE_VALUE_DB", c.word);
        EXPECT_EQ(featureFlags(), c.expected);
    }
}

TEST_F(VPPTUtilHelperSettingsTest, TheFeatureWordIsARawItemNotOneOfTheSection)
{
    // This is the word that switches feedback off in the table above. Written under the section
    // instead of as a raw item, it must have no effect.
    facade::context().WriteString("ON_PREM_FEATURE_VALUE_DB", "48", facade::pt());
    EXPECT_TRUE(facade::helper().isSupportSettingFeendbackOnPremort());
}

TEST_F(VPPTUtilHelperSettingsTest, WithoutAStoreEveryFeatureIsSupportedAndReadsFallBack)
{
    // 63 sets the six lowest bits, which cover all five features, so the yes answers below can
    // only come from the missing store. It has to be written while the store still works.
    facade::context().WriteRawItem("ON_PREM_FEATURE_VALUE_DB", "63");
    facade::makeStoreUnavailable(tempDir());

    EXPECT_EQ(featureFlags(), (Flags { true, true, true, true, true }));
    EXPECT_FALSE(facade::helper().getSettingsItemValueForKey("VelaStereo"));
    // Each kind of read has its own fallback: false for a flag, -1 for a number, 0 for the
    // reminder time and no value for a text.
    EXPECT_EQ(facade::helper().getSettingsItemIntValueForKey("VelaClosedCaptionFontSize"), -1);
    EXPECT_EQ(facade::helper().queryUpcomingMeetingReminderTime(), 0);
    EXPECT_EQ(facade::helper().getProductDomain(), std::nullopt);
    facade::helper().setEnableMuteOnEntry4MicAndSpeaker(true); // nothing to write to; must not crash
}

TEST_F(VPPTUtilHelperSettingsTest, GenericAccessorsFollowTheStoresRules)
{
    facade::context().WriteInt("VelaStereo", 2, facade::pt());
    EXPECT_FALSE(facade::helper().getSettingsItemValueForKey("VelaStereo")) << "only 1 reads as YES";

    facade::helper().setSettingsItemBoolValueForKey("VelaMirrorEffect", true);
    int32_t stored = 0;
    // Reading through the store itself, not the facade, shows the setter wrote a plain 1 under
    // exactly this key.
    ASSERT_TRUE(facade::context().ReadBool("VelaMirrorEffect", stored, facade::pt()));
    EXPECT_EQ(stored, 1);
    EXPECT_TRUE(facade::helper().getSettingsItemValueForKey("VelaMirrorEffect"));
    EXPECT_TRUE(facade::helper().existsSettingsItemValueForKey("VelaMirrorEffect"));

    EXPECT_EQ(facade::helper().getSettingsItemIntValueForKey("VelaClosedCaptionFontSize"), -1) << "never written";
    // A stored 0 must come back as 0, so that it stays distinct from the -1 of an item never
    // written.
    facade::helper().setSettingsItemIntValueForKey("VelaClosedCaptionFontSize", 0);
    EXPECT_EQ(facade::helper().getSettingsItemIntValueForKey("VelaClosedCaptionFontSize"), 0);

    // An empty key is ignored by both setters; the store is asked directly afterwards to confirm
    // that no nameless item was created.
    facade::helper().setSettingsItemBoolValueForKey("", true);
    facade::helper().setSettingsItemIntValueForKey("", 3);
    EXPECT_FALSE(facade::helper().existsSettingsItemValueForKey(""));
    EXPECT_EQ(facade::context().ItemExists("", facade::pt()), 0);
}

TEST_F(VPPTUtilHelperSettingsTest, NamedSettingsLandUnderTheKeysTheOtherModuleReads)
{
    // Pointers to the setters let one loop check every pair. The keys are shared with another
    // module, so changing one here without changing its reader breaks the link between them.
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
        // True goes first so that false has to overwrite it, which shows that switching off stores
        // a 0 and does not merely skip the write.
        for (const bool value : { true, false }) {
            (facade::helper().*c.setter)(value);
            // Starting at -1 keeps an output that was never filled from passing as a stored 0.
            int32_t stored = -1;
            ASSERT_TRUE(facade::context().ReadBool(c.key, stored, facade::pt()));
            EXPECT_EQ(stored, value ? 1 : 0);
        }
    }
    // The loop left both flags off. Only this one is switched back on, so the two checks below
    // also show that the getters read separate items.
    facade::helper().setEnableShowUserName(true);
    EXPECT_TRUE(facade::helper().isEnableShowUserName());
    EXPECT_FALSE(facade::helper().isEnableShareRecordFile());
}

TEST_F(VPPTUtilHelperSettingsTest, MuteOnEntryChangesOnlyItsBitOfTheGeneralWord)
{
    // 0x2000 is the mute bit and 0x0001 an unrelated neighbour. Clearing must leave 0x0001 and
    // setting must bring back 0x2001; a setter that wrote the whole word would lose the neighbour.
    facade::propData().WriteInt("com.vela.pt.settings.general", 0x2001, facade::pt(), 0);
    facade::helper().setEnableMuteOnEntry4MicAndSpeaker(false);

    int32_t word = 0;
    ASSERT_TRUE(facade::propData().ReadInt("com.vela.pt.settings.general", word, facade::pt(), 0));
    EXPECT_EQ(word, 0x0001);
    EXPECT_FALSE(facade::helper().getSettingsItemValueForKey("VMMicSpeakerMuteOnEntry"));
    // The separate flag item is written as false, not removed, so it still exists.
    EXPECT_TRUE(facade::helper().existsSettingsItemValueForKey("VMMicSpeakerMuteOnEntry"));

    facade::helper().setEnableMuteOnEntry4MicAndSpeaker(true);
    ASSERT_TRUE(facade::propData().ReadInt("com.vela.pt.settings.general", word, facade::pt(), 0));
    EXPECT_EQ(word, 0x2001);
    EXPECT_TRUE(facade::helper().getSettingsItemValueForKey("VMMicSpeakerMuteOnEntry"));
}

TEST_F(VPPTUtilHelperSettingsTest, TextItemsAreComparedAsTheirReadersExpect)
{
    struct Case {
        const char* value;
        bool onPrem;
        bool joinByWeb;
    };
    // "true" matches in any case, but "1" does not count as true. "join" has to match exactly, so
    // "Join" is refused.
    const Case cases[] = {
        { "true", true, false }, { "TRUE", true, false }, { "1", false, false },
        { "join", false, true }, { "Join", false, false }, { "", false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The same text goes into both items, each in its own store, so every row also checks that
        // one reader ignores the other's word.
        facade::context().WriteString("com.meeting.client.isonpremversion", c.value, facade::pt());
        facade::propData().WriteString("com.vela.client.launchAction", c.value, facade::pt(), 0);
        EXPECT_EQ(facade::helper().isOnPremVersion(), c.onPrem);
        EXPECT_EQ(facade::helper().isPTJoinByWeb(), c.joinByWeb);
    }
}

TEST_F(VPPTUtilHelperSettingsTest, OptionalTextsAndTheSystemNotificationFlag)
{
    EXPECT_EQ(facade::helper().getCustomFeedbackURL(), std::nullopt);
    // An address stored as empty must read like one never stored, so callers need only test for a
    // value.
    facade::context().WriteString("VelaSDKFeedbackURL", "", facade::pt());
    EXPECT_EQ(facade::helper().getCustomFeedbackURL(), std::nullopt);
    facade::context().WriteString("VelaSDKFeedbackURL", "https://feedback.example", facade::pt());
    EXPECT_EQ(facade::helper().getCustomFeedbackURL(), "https://feedback.example");

    EXPECT_FALSE(facade::helper().isUseSystemNotification());
    facade::context().WriteBool("VelaUseSystemNotification", 1, facade::pt());
    EXPECT_TRUE(facade::helper().isUseSystemNotification());
}

TEST_F(VPPTUtilHelperSettingsTest, ReminderLeadTimeIsKeptWhileTheReminderIsOff)
{
    EXPECT_FALSE(facade::helper().queryHasDefaultKeyValue());
    EXPECT_EQ(facade::helper().queryUpcomingMeetingReminderTime(), 0) << "no enable item yet";

    // The item's presence is what counts, not its value: even a stored 0 makes the lead time read
    // as the default 5 rather than 0.
    facade::propData().WriteBool("com.vela.conf.enable.remind.meeting.time", 0, facade::pt(), 0);
    EXPECT_TRUE(facade::helper().queryHasDefaultKeyValue());
    EXPECT_EQ(facade::helper().queryUpcomingMeetingReminderTime(), 5);
    EXPECT_FALSE(facade::helper().queryUpcomingMeetingAlertEnable());

    facade::helper().saveReminderMeetingTime(15, true);
    EXPECT_EQ(facade::helper().queryUpcomingMeetingReminderTime(), 15);
    EXPECT_TRUE(facade::helper().queryUpcomingMeetingAlertEnable());
    // Switching the reminder off still stores the new lead time, so 10 replaces 15 and is there
    // when the reminder is turned on again.
    facade::helper().saveReminderMeetingTime(10, false);
    EXPECT_EQ(facade::helper().queryUpcomingMeetingReminderTime(), 10);
    EXPECT_FALSE(facade::helper().queryUpcomingMeetingAlertEnable());
}

TEST_F(VPPTUtilHelperSettingsTest, TheAccountPageShowsItselfOnceOnlyInTheKWMEdition)
{
    // Outside the KWM edition the setter must write nothing, hence the direct look into the store.
    facade::helper().setSettingsAccountAutoAppeared();
    EXPECT_EQ(facade::propData().ItemExists("VMSettingsAccountAppeared", facade::pt(), 0), 0);
    EXPECT_FALSE(facade::helper().needsSettingsAccountAutoAppeare());

    VMProductBuildMgr::setEdition(VMProductBuildMgr::Edition::KWM);
    EXPECT_TRUE(facade::helper().needsSettingsAccountAutoAppeare());
    // Marking the page as shown ends the request for good, because the getter checks the stored
    // mark as well as the edition.
    facade::helper().setSettingsAccountAutoAppeared();
    EXPECT_FALSE(facade::helper().needsSettingsAccountAutoAppeare());
}

TEST_F(VPPTUtilHelperSettingsTest, PoliciesAreTheBusinessLayersAnswers)
{
    // The single false belongs to the record policy, so mixing it up with either neighbour would
    // show below.
    ptApp().setPolicies(true, false, true);
    // The H.323 and telephony answers come from the current meeting's item and are read only while
    // in a meeting.
    ptApp().setInMeeting(true);
    ptApp().currentMeetingItem()->setH323Enabled(true);
    ptApp().userProfile().setAlwaysUsePMIEnabledOnWeb(true);

    EXPECT_TRUE(facade::helper().isFeedbackOff());
    EXPECT_FALSE(facade::helper().isRecordOff());
    EXPECT_TRUE(facade::helper().isSupportCMR());
    EXPECT_TRUE(facade::helper().isH323Enabled());
    EXPECT_FALSE(facade::helper().isTelephonyOff());
    EXPECT_TRUE(facade::helper().isAlwaysUsePMIEnabledOnWeb());

    facade::helper().enableAlwaysUsePMI4Meeting(true);
    EXPECT_EQ(calls().last(&ITNPTMeetingHelper::SetAlwaysUsePMI).arg<0>(), true);
    EXPECT_TRUE(facade::helper().shouldAlwaysUsePMI4Meeting());

    facade::helper().retrieveAccountInfo();
    EXPECT_EQ(calls().count(&ITNPTAppPrimaryAPI::RetrieveAccountInfo), 1u);
}

TEST_F(VPPTUtilHelperSettingsTest, SchedulingOnPremisesNeedsTheAnswerOne)
{
    // The answer is compared with exactly 1, so 2 reads as no although it is nonzero.
    for (const auto& [answer, expected] : { std::pair { 1, true }, { 0, false }, { 2, false } }) {
        ptApp().setScheduleMeetingSupported(answer);
        EXPECT_EQ(facade::helper().isSupportScheduleMeeting4OnPremort(), expected) << answer;
    }
}

TEST_F(VPPTUtilHelperSettingsTest, MeetingPoliciesWithoutAMeetingAreNo)
{
    ptApp().setInMeeting(false);
    // The item says telephony is off, yet the answer must be no: without a meeting the item is not
    // consulted.
    ptApp().currentMeetingItem()->setTelephonyOff(true);
    EXPECT_FALSE(facade::helper().isTelephonyOff());
    EXPECT_FALSE(facade::helper().isH323Enabled());
}

// Without the module, no business interface is bound: every query falls back.
class VPPTUtilHelperUnboundTest : public sim::test::BusinessTest { };

TEST_F(VPPTUtilHelperUnboundTest, EveryBusinessQueryFallsBackWithoutTheModule)
{
    // Every policy is set to yes, so a false answer below shows that the layer was not asked.
    ptApp().setPolicies(true, true, true);
    // The helper is taken directly because this fixture does not start the module that binds the
    // interfaces.
    auto* helper = VPPTUtilHelper::sharedHelper();
    EXPECT_FALSE(helper->isFeedbackOff());
    EXPECT_FALSE(helper->isSupportScheduleMeeting4OnPremort());
    EXPECT_FALSE(helper->shouldAlwaysUsePMI4Meeting());
    // These two return nothing, so the test is that they do no harm; the empty call log at the end
    // shows that they reached no interface.
    helper->enableAlwaysUsePMI4Meeting(true);
    helper->retrieveAccountInfo();
    EXPECT_EQ(helper->getActiveMeeingNumber(), "");
    EXPECT_EQ(helper->getConfLastNetworkErrorCode(), -1);
    EXPECT_EQ(helper->getVelaLogDirectory(), std::nullopt);
    EXPECT_EQ(calls().size(), 0u);
}

} // namespace
} // namespace ptui::test
