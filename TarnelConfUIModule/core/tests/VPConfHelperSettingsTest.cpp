// The query helper's settings: the store's rules, the defaults both modules
// share, and the settings that depend on the meeting or the machine.
#include "confui/test/QueryHelperTestSupport.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PTSettingsStore.h"
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VMUIInterfaceBridgeDataProtocol.h"
#include "business/IQorConfContext.h"
#include "ui/SystemInfo.h"

namespace confui::test {
namespace {

using VPConfHelperSettingsTest = QueryHelperTest;

// Keeps each event in order of arrival, so a test can check both what was sent and that it was
// sent once. It takes the pre-meeting side's place on the shared bridge.
class SplitViewBridgeTarget : public VMUIInterfaceBridgeDataProtocol {
public:
    struct Event {
        int32_t type;
        int32_t subType;
        base::Value param;
    };
    void eventChangedWithType(int32_t type, int32_t subType, const base::Value& param) override
    {
        events.push_back({ type, subType, param });
    }
    std::vector<Event> events;
};

TEST_F(VPConfHelperSettingsTest, OnlyAStoredOneReadsAsYes)
{
    // The numbers are written directly, past the helper's own yes/no setter, to get 2 and -1 into
    // the store. Neither reads as yes, so a test for "not zero" would be wrong here.
    for (int32_t stored : { 0, 1, 2, -1 }) {
        SCOPED_TRACE(stored);
        context().WriteInt("VelaEnterFullscreenWhenViewShare", stored, pt());
        context().WriteInt("VelaStereo", stored, pt());
        EXPECT_EQ(helper().isAutoFullscreenWhenViewShare(), stored == 1);
        EXPECT_EQ(helper().getBoolSettingValueForKey("VelaStereo"), stored == 1);
    }
    // An empty key answers no and does not fail.
    EXPECT_FALSE(helper().getBoolSettingValueForKey(""));
}

TEST_F(VPConfHelperSettingsTest, AFreshStoreGivesTheDefaultsBothModulesShare)
{
    // With nothing stored a setting does not simply read as no: some default to yes. These
    // defaults must agree with what the pre-meeting side assumes, or one setting would look
    // different in the two places.
    EXPECT_TRUE(helper().isAutoFullscreenWhenViewShare());
    EXPECT_FALSE(helper().isAutoMaxWindowWhenViewShare());
    EXPECT_TRUE(helper().shouldShowSharingWithSplitView()) << "as the pre-meeting settings read it";
    EXPECT_TRUE(PTSettingsStore::readBool(kRemindMeWhenLeaveMeeting)) << "a participant is asked before leaving";
    EXPECT_FALSE(helper().isAutoFit2Window4ViewingSharing());
    EXPECT_FALSE(helper().isVelaRemoteControlAlwaysShowToolbar());

    // Each value is the opposite of its default, so a read that ignored the store would fail on
    // both.
    helper().setSettingBoolValueForKey("VelaEnterFullscreenWhenViewShare", false);
    helper().setSettingBoolValueForKey("VelaEnterMaxWndWhenViewShare", true);
    EXPECT_FALSE(helper().isAutoFullscreenWhenViewShare());
    EXPECT_TRUE(helper().isAutoMaxWindowWhenViewShare());
}

// The pre-meeting facade writes through the same store functions; what it
// writes is what the meeting reads.
TEST_F(VPConfHelperSettingsTest, WhatThePreMeetingSideWritesIsReadHere)
{
    // False is used because this setting is on by default. The two settings after it are written
    // as true, so both values pass from one side to the other.
    PTSettingsStore::writeBool(kShouldShowSharingWithSplitViewKey, false);
    PTSettingsStore::writeBool(kEnableShowUserNameKey, true);
    PTSettingsStore::writeBool(kPTLoginStatusKey, true);
    EXPECT_FALSE(helper().shouldShowSharingWithSplitView());
    EXPECT_TRUE(helper().isAlwaysShowUserName());
    EXPECT_TRUE(helper().retrievePTLoginStatus());
}

TEST_F(VPConfHelperSettingsTest, VoiceOverKeepsTheControlsShownElseTheStoreElseTheMeeting)
{
    struct Case {
        bool voiceOver;
        std::optional<bool> stored;
        bool meetingDefault;
        bool expected;
    };
    // The order is screen reader, stored value, meeting's answer, result. In the first case the
    // screen reader wins over a stored no, in the third a stored no wins over the meeting's yes,
    // and in the last two nothing is stored, so the meeting decides.
    const Case cases[] = {
        { true, false, false, true },  { false, true, false, true }, { false, false, true, false },
        { false, std::nullopt, true, true }, { false, std::nullopt, false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.voiceOver << " " << (c.stored ? int(*c.stored) : -1) << " " << c.meetingDefault);
        ui::SystemInfo::shared()->setScreenReaderEnabled(c.voiceOver);
        // Removes what the previous case stored. Without this, the fourth case would still find
        // the third case's no and would never reach the meeting's yes.
        context().RemoveItem("VelaAccessibilityNotAllowAutoHidden", pt());
        if (c.stored)
            helper().setSettingBoolValueForKey("VelaAccessibilityNotAllowAutoHidden", *c.stored);
        confApp().confContext().answers().set(&IQorConfContext::IsAccessibilityNotAllowAutoHidden, c.meetingDefault);
        EXPECT_EQ(helper().isAccessibilityNotAllowAutoHidden(), c.expected);
        // The remote control toolbar has no stored value of its own in this test, so its answer
        // comes entirely from the setting above it.
        EXPECT_EQ(helper().isVelaRemoteControlAlwaysShowToolbar(), c.expected) << "follows it when YES";
    }
}

TEST_F(VPConfHelperSettingsTest, MachineLimitsOverruleTheStoredChoice)
{
    struct Case {
        std::optional<int32_t> dualMonitorRating; // nothing: the check does not run
        bool stored;
        bool expected;
    };
    // The machine can only refuse: a rating of 0 or no rating beats a stored yes, but a rating of
    // 1 does not turn a stored no into a yes.
    const Case cases[] = { { 1, true, true }, { 0, true, false }, { std::nullopt, true, false }, { 1, false, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dualMonitorRating.value_or(-1) << " " << c.stored);
        if (c.dualMonitorRating)
            confApp().video().setPerformance(sim::SimVideo::Performance { 0, *c.dualMonitorRating, 0 });
        else
            confApp().video().setPerformance(std::nullopt);
        helper().setSettingBoolValueForKey("VelaDualMonitor", c.stored);
        EXPECT_EQ(helper().isEnabledDualMonitorMode(), c.expected);
    }

    helper().setSettingBoolValueForKey("VelaEnableShow49WallViewKey", true);
    // Only the machine's ability changes between the two checks. The stored yes outlasts the
    // refusal and takes effect again without being saved a second time.
    confApp().video().setCanShow49WallView(false);
    EXPECT_FALSE(helper().isEnable49WallView());
    confApp().video().setCanShow49WallView(true);
    EXPECT_TRUE(helper().isEnable49WallView());
}

TEST_F(VPConfHelperSettingsTest, OnPremisesItemsAreRawTexts)
{
    struct Case {
        const char* word; // null: no item
        bool scheduling;
    };
    // The missing item has to come first, since nothing removes an item once it is written. 1 and
    // 3 switch scheduling off while 2 does not, so the number is no simple threshold, and text
    // that is not a number leaves scheduling on.
    const Case schedule[] = { { nullptr, true }, { "3", false }, { "2", true }, { "1", false }, { "abc", true } };
    for (const auto& c : schedule) {
        SCOPED_TRACE(c.word ? c.word : "(missing)");
        if (c.word)
            context().WriteRawItem("ON_PREM_FEATURE_VALUE_DB", c.word);
        EXPECT_EQ(helper().isSupportScheduleMeeting4OnPrem(), c.scheduling);
    }

    struct VersionCase {
        const char* text;
        bool onPrem;
    };
    // Only the word "true" counts, in upper or lower case; "1" and "yes" do not. This differs from
    // the yes/no settings, where a stored 1 is the yes.
    const VersionCase versions[] = { { "True", true }, { "TRUE", true }, { "1", false }, { "yes", false }, { "", false } };
    EXPECT_FALSE(helper().isOnPremVersion()) << "missing";
    for (const auto& c : versions) {
        SCOPED_TRACE(c.text);
        context().WriteRawItem("com.meeting.client.isonpremversion", c.text);
        EXPECT_EQ(helper().isOnPremVersion(), c.onPrem);
    }
}

TEST_F(VPConfHelperSettingsTest, GenericReadsLeaveTheCallersValueAloneWhenNothingIsThere)
{
    // Both variables start with recognisable values, so a failed read that cleared or replaced
    // them would show.
    std::optional<std::string> text = "before";
    int32_t number = 42;
    EXPECT_FALSE(helper().getStringSettingValueForKey("VelaCallMeCountryIdKey", &text)) << "missing";
    // A stored empty text is treated as no value: the read fails just as it does for a missing
    // one, and the caller keeps "before".
    context().WriteString("VelaCallMeCountryIdKey", "", pt());
    EXPECT_FALSE(helper().getStringSettingValueForKey("VelaCallMeCountryIdKey", &text)) << "empty";
    EXPECT_EQ(text, "before");
    EXPECT_FALSE(helper().getIntSettingValueForKey("VelaClosedCaptionFontSize", &number));
    EXPECT_EQ(number, 42);

    helper().setSettingStringValueForKey("VelaCallMeCountryIdKey", "US");
    // The empty write is ignored, so "US" stays. The setter therefore cannot be used to clear a
    // text.
    helper().setSettingStringValueForKey("VelaCallMeCountryIdKey", "");
    EXPECT_TRUE(helper().getStringSettingValueForKey("VelaCallMeCountryIdKey", &text));
    EXPECT_EQ(text, "US") << "an empty value never clears a stored text";
    helper().setSettingIntValueForKey("VelaClosedCaptionFontSize", 18);
    EXPECT_TRUE(helper().getIntSettingValueForKey("VelaClosedCaptionFontSize", &number));
    EXPECT_EQ(number, 18);
    // The number 18 is stored by now, so the refusal is due to the null output pointer alone.
    EXPECT_FALSE(helper().getIntSettingValueForKey("VelaClosedCaptionFontSize", nullptr));
}

TEST_F(VPConfHelperSettingsTest, TheSplitViewChoiceIsStoredAndToldToThePreMeetingSide)
{
    auto target = std::make_shared<SplitViewBridgeTarget>();
    // The target has to be on the bridge before the setting changes, since the event is sent from
    // within the setter.
    VMUIInterfaceBridge::sharedBridge()->setVmPTData(target);

    helper().setShouldSharingWithSplitView(false);

    EXPECT_FALSE(helper().shouldShowSharingWithSplitView());
    ASSERT_EQ(target->events.size(), 1u);
    EXPECT_EQ(target->events[0].type, 3);
    EXPECT_EQ(target->events[0].subType, 15);
    // The event carries no value, so a receiver has to read the new choice from the store.
    EXPECT_TRUE(target->events[0].param.isNull());
    // The bridge is shared by the whole process, so the target is taken off it again before the
    // next test uses it.
    VMUIInterfaceBridge::sharedBridge()->setVmPTData(nullptr);
}

TEST_F(VPConfHelperSettingsTest, MeetingGatedSettingsNeedTheirRoleOrPermission)
{
    // Both settings are stored as yes first, so the two refusals that follow can come only from
    // the meeting and not from the store.
    helper().setSettingBoolValueForKey("VelaAutoCopyInvitationURL", true);
    helper().setSettingBoolValueForKey("VelaEnableShareVelaWindows", true);
    EXPECT_FALSE(helper().shouldAutoCopyInvitationURL()) << "neither original nor alternative host";
    EXPECT_FALSE(helper().isEnabledShareVelaWindows()) << "the meeting does not allow it";

    // Being alternative host is enough for copying the invitation; the original host role is not
    // given here. The permission for window sharing is a separate answer.
    confApp().confContext().answers().set(&IQorConfContext::IsAltHost, true);
    confApp().confContext().answers().set(&IQorConfContext::IsShareVelaWindowsAllowed, true);
    EXPECT_TRUE(helper().shouldAutoCopyInvitationURL());
    EXPECT_TRUE(helper().isEnabledShareVelaWindows());
}

TEST_F(VPConfHelperSettingsTest, TheProductDomainFallsBackToTheLaunchSite)
{
    // Nothing is stored yet, so the built-in domain is returned. A stored server replaces it
    // whole, while the custom invite URL below has no such fallback and stays empty.
    EXPECT_EQ(helper().getProductDomain(), std::string(kBuiltInProductDomain));
    context().WriteString("conf.webserver", "https://example.vela.us", pt());
    EXPECT_EQ(helper().getProductDomain(), "https://example.vela.us");
    EXPECT_EQ(helper().getCustomInviteURL(), std::nullopt);
}

TEST_F(VPConfHelperSettingsTest, UserDefaultsKeepWhatIsSavedAndDropNulls)
{
    helper().savedValue(base::Value("kept"), "VMLastTab");
    // Saving a null value changes nothing, so "kept" is still there afterwards. This call cannot
    // be used to remove a saved value, and a key never saved reads as null.
    helper().savedValue(base::Value(), "VMLastTab");
    EXPECT_EQ(helper().getSavedValueForKey("VMLastTab"), base::Value("kept"));
    EXPECT_TRUE(helper().getSavedValueForKey("VMMissing").isNull());
    EXPECT_FALSE(helper().isEnablePushToTalk());
}

} // namespace
} // namespace confui::test
