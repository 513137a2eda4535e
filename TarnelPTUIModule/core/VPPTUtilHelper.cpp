/*
 * Answers questions about settings, policies and the account by going straight to PTSettingsStore
 * or the business interfaces on each call, so it keeps no copy that could go stale. Settings take
 * two routes in the store: the plain read and write calls, and the property calls for items such
 * as the reminder and the general settings word. On-premises feature checks test one bit of a
 * stored word, while policy and account checks start from getPTAppApi() and go on to the meeting
 * item, meeting helper or profile. Each pointer on that way is tested first, so a missing one
 * gives NO or makes a setter do nothing.
 */
#include "core/VPPTUtilHelper.h"

#include "VCommonUI/VMProductBuildMgr.h"
#include "base/Singleton.h"
#include "business/ITNPTAppAPI.h"
#include "business/ITNMeetingItem.h"
#include "business/ITNPTMeetingHelper.h"
#include "business/ITTNPTUserProfile.h"
#include "PTSettingsKeys.h"
#include "PTSettingsStore.h"
#include "qorlib/QorStringConvert.h"

namespace {

// Set bits of the on-premises feature word switch features off.
constexpr int64_t kOnPremSupportURL = 0x02;
constexpr int64_t kOnPremAutoUpdate = 0x04;
constexpr int64_t kOnPremMyProfileMenuItem = 0x08;
constexpr int64_t kOnPremSettingFeedback = 0x10;
constexpr int64_t kOnPremSettingAdvanced = 0x20;

// One bit inside the general settings word, so it has to be changed without touching the others.
constexpr int32_t kMuteOnEntryBit = 0x2000;
constexpr int32_t kDefaultReminderMinutes = 5;

base::Singleton<VPPTUtilHelper>& helperSingleton()
{
    static base::Singleton<VPPTUtilHelper> instance([] {
        // The constructor of VPPTUtilHelper is protected, so std::make_shared cannot build one
        // directly; this local subclass can reach it and adds nothing.
        struct Made : VPPTUtilHelper { };
        return std::make_shared<Made>();
    });
    return instance;
}

} // namespace

// The singleton keeps ownership; callers borrow the pointer and must not delete it.
VPPTUtilHelper* VPPTUtilHelper::sharedHelper() { return helperSingleton().get(); }

// ---- Settings store ----

bool VPPTUtilHelper::getSettingsItemValueForKey(std::string_view key) { return PTSettingsStore::readBool(key); }

// Tells a stored NO from an item that was never written, which the plain bool read does not show.
bool VPPTUtilHelper::existsSettingsItemValueForKey(std::string_view key) { return PTSettingsStore::exists(key); }

void VPPTUtilHelper::setSettingsItemBoolValueForKey(std::string_view key, bool value)
{
    PTSettingsStore::writeBool(key, value);
}

int VPPTUtilHelper::getSettingsItemIntValueForKey(std::string_view key)
{
    // A stored -1 looks the same as a missing item; use existsSettingsItemValueForKey where that
    // matters.
    return PTSettingsStore::readInt(key).value_or(-1);
}

void VPPTUtilHelper::setSettingsItemIntValueForKey(std::string_view key, int value)
{
    PTSettingsStore::writeInt(key, value);
}

void VPPTUtilHelper::savePTLoginStatus(bool loggedIn) { PTSettingsStore::writeBool(kPTLoginStatusKey, loggedIn); }

void VPPTUtilHelper::setEnableDualMonitorMode(bool enable)
{
    PTSettingsStore::writeBool(kEnableDualMonitorKey, enable);
}

void VPPTUtilHelper::setEnableMuteOnEntry4MicAndSpeaker(bool enable)
{
    // The setting lives in two places, an item of its own and a bit of the general settings word.
    // Nothing is written unless both stores are there, so that one is not changed without the
    // other.
    if (!PTSettingsStore::hasBothStores())
        return;
    PTSettingsStore::writeBool(kMicSpeakerMuteOnEntryKey, enable);
    // Read, change one bit, write back: a word of 0x0001 becomes 0x2001 when enabled and 0x0001
    // again when disabled. A missing word starts as 0, and other bits keep their values.
    int32_t word = PTSettingsStore::readPropertyInt(kGeneralSettingsKey).value_or(0);
    word = enable ? (word | kMuteOnEntryBit) : (word & ~kMuteOnEntryBit);
    PTSettingsStore::writePropertyInt(kGeneralSettingsKey, word);
}

void VPPTUtilHelper::setFitWindow4ViewingSharing(bool enable)
{
    PTSettingsStore::writeBool(kAutoFitWindowViewingSharingKey, enable);
}

void VPPTUtilHelper::setAutoFullscreenWhenStartingConferenceVideo(bool enable)
{
    PTSettingsStore::writeBool(kAutoFullscreenStartingVideoKey, enable);
}

void VPPTUtilHelper::setEnableAutoCopyInviteURL(bool enable)
{
    PTSettingsStore::writeBool(kAutoCopyInvitationURLKey, enable);
}

void VPPTUtilHelper::setEnableShareRecordFile(bool enable)
{
    PTSettingsStore::writeBool(kEnableShareRecordFileKey, enable);
}

bool VPPTUtilHelper::isEnableShareRecordFile() { return PTSettingsStore::readBool(kEnableShareRecordFileKey); }

void VPPTUtilHelper::setEnableShowUserName(bool enable) { PTSettingsStore::writeBool(kEnableShowUserNameKey, enable); }

bool VPPTUtilHelper::isEnableShowUserName() { return PTSettingsStore::readBool(kEnableShowUserNameKey); }

bool VPPTUtilHelper::isUseSystemNotification()
{
    // Existence is asked first, so an item that was never written means NO whatever the bool read
    // would give for it.
    return PTSettingsStore::exists(kUseSystemNotificationKey) && PTSettingsStore::readBool(kUseSystemNotificationKey);
}

std::optional<std::string> VPPTUtilHelper::getCustomFeedbackURL()
{
    return PTSettingsStore::readNonEmptyString(kSDKFeedbackURLKey);
}

bool VPPTUtilHelper::isOnPremVersion()
{
    const auto value = PTSettingsStore::readNonEmptyString(kIsOnPremVersionKey);
    // The flag is stored as text and compared without regard to case, so "True" counts; a missing
    // item or another text such as "1" means NO.
    return value && Qor::CStringT<char>(*value).CompareNoCase("true") == 0;
}

bool VPPTUtilHelper::isPTJoinByWeb()
{
    // An exact, case-sensitive match; a missing launch action is an empty optional and never
    // equals "join".
    return PTSettingsStore::readPropertyString(kLaunchActionKey) == std::optional<std::string>("join");
}

void VPPTUtilHelper::setSettingsAccountAutoAppeared()
{
    if (VMProductBuildMgr::isBuildForKWM())
        PTSettingsStore::writePropertyBool(kSettingsAccountAppearedKey, true);
}

bool VPPTUtilHelper::needsSettingsAccountAutoAppeare()
{
    if (!VMProductBuildMgr::isBuildForKWM())
        return false;
    // Anything but a stored 1 means the account settings still have to appear, including an item
    // not yet written. Once setSettingsAccountAutoAppeared has stored its flag, this answers NO.
    // Other builds neither write nor read the item.
    return PTSettingsStore::readPropertyBoolValue(kSettingsAccountAppearedKey) != std::optional<int32_t>(1);
}

bool VPPTUtilHelper::queryHasDefaultKeyValue()
{
    // Asks only whether the reminder switch can be read; a stored NO also gives YES here.
    return PTSettingsStore::readPropertyBoolValue(kEnableRemindMeetingTimeKey).has_value();
}

bool VPPTUtilHelper::queryUpcomingMeetingAlertEnable()
{
    return PTSettingsStore::readPropertyBoolValue(kEnableRemindMeetingTimeKey) == std::optional<int32_t>(1);
}

long VPPTUtilHelper::queryUpcomingMeetingReminderTime()
{
    // Only whether the enable item can be read counts, not its value: a
    // reminder switched off still has its lead time.
    if (!PTSettingsStore::readPropertyBoolValue(kEnableRemindMeetingTimeKey))
        return 0;
    return PTSettingsStore::readPropertyInt(kRemindMeetingThresholdKey).value_or(kDefaultReminderMinutes);
}

void VPPTUtilHelper::saveReminderMeetingTime(int minutes, bool enableState)
{
    // Writing the switch also makes the lead time readable, since queryUpcomingMeetingReminderTime
    // gives 0 without it. After saving 10 minutes with the reminder off, the alert query answers
    // NO and the time query still answers 10.
    PTSettingsStore::writePropertyBool(kEnableRemindMeetingTimeKey, enableState);
    PTSettingsStore::writePropertyInt(kRemindMeetingThresholdKey, minutes);
}

// ---- On-premises features ----

bool VPPTUtilHelper::isOnPremFeatureSupported(int64_t featureBit)
{
    const auto word = PTSettingsStore::readRawItem(kOnPremFeatureValueKey);
    // Without a feature word nothing is switched off, so every feature tested through this method
    // counts as supported.
    if (!word)
        return true;
    // A set bit means unsupported. A word of 20 (0x14) has 0x04 and 0x10 set, so auto update and
    // feedback are off while the other three stay supported.
    return (Qor::StringToInt64(*word) & featureBit) == 0;
}

bool VPPTUtilHelper::isSupportSupportURLOnPremort() { return isOnPremFeatureSupported(kOnPremSupportURL); }
bool VPPTUtilHelper::isSupportAutoUpdateOnPremort() { return isOnPremFeatureSupported(kOnPremAutoUpdate); }
bool VPPTUtilHelper::isSupportMyProfileMenuItemOnPremort() { return isOnPremFeatureSupported(kOnPremMyProfileMenuItem); }
bool VPPTUtilHelper::isSupportSettingFeendbackOnPremort() { return isOnPremFeatureSupported(kOnPremSettingFeedback); }
bool VPPTUtilHelper::isSupportSettingAdvancedOnPremort() { return isOnPremFeatureSupported(kOnPremSettingAdvanced); }

bool VPPTUtilHelper::isSupportScheduleMeeting4OnPremort()
{
    // Scheduling is asked of the business layer, not the feature word, and only an answer of
    // exactly 1 counts. A missing interface means NO here, whereas a missing feature word means
    // YES for the checks above.
    auto* api = getPTAppApi();
    return api && api->schedulingOperations()->IsScheduleMeetingSupported() == 1;
}

// ---- Policies and account ----

bool VPPTUtilHelper::isFeedbackOff()
{
    // NO also covers a missing interface, so callers then treat feedback as available. isRecordOff
    // works the same way.
    auto* api = getPTAppApi();
    return api && api->IsFeedbackOff();
}

bool VPPTUtilHelper::isRecordOff()
{
    auto* api = getPTAppApi();
    return api && api->IsRecordOff();
}

bool VPPTUtilHelper::isSupportCMR()
{
    auto* api = getPTAppApi();
    return api && api->IsSupportCMR();
}

bool VPPTUtilHelper::isH323Enabled()
{
    // Needs a current meeting item; without one H.323 counts as disabled.
    auto* api = getPTAppApi();
    auto* meeting = api ? api->GetCurrentMeetingItem() : nullptr;
    return meeting && meeting->IsH323Enabled();
}

bool VPPTUtilHelper::isTelephonyOff()
{
    // The question is put the other way round from isH323Enabled: without a meeting item the NO
    // means telephony is not off.
    auto* api = getPTAppApi();
    auto* meeting = api ? api->GetCurrentMeetingItem() : nullptr;
    return meeting && meeting->IsTelephonyOff();
}

bool VPPTUtilHelper::shouldAlwaysUsePMI4Meeting()
{
    auto* api = getPTAppApi();
    auto* helper = api ? api->GetMeetingHelper() : nullptr;
    return helper && helper->IsAlwaysUsePMI();
}

void VPPTUtilHelper::enableAlwaysUsePMI4Meeting(bool enable)
{
    auto* api = getPTAppApi();
    // Without a meeting helper the change is dropped and the caller is not told;
    // shouldAlwaysUsePMI4Meeting then answers NO.
    if (auto* helper = api ? api->GetMeetingHelper() : nullptr)
        helper->SetAlwaysUsePMI(enable);
}

bool VPPTUtilHelper::isAlwaysUsePMIEnabledOnWeb()
{
    auto* api = getPTAppApi();
    auto* profile = api ? api->GetUserProfile() : nullptr;
    return profile && profile->IsAlwaysUsePMIEnabledOnWeb();
}

void VPPTUtilHelper::retrieveAccountInfo()
{
    // Only starts the request; nothing is returned, so a caller cannot tell from here whether it
    // was sent.
    if (auto* api = getPTAppApi())
        api->RetrieveAccountInfo();
}
