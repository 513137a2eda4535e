/*
 * Gives out the process's one helper and answers two kinds of question: where a conference
 * interface is, and what a stored setting says. Interface getters start from
 * VMConfHelper::getConfApi on each call and pass a missing interface on as null, so callers test
 * the result. Settings come from PTSettingsStore, partly through the keyed getters that test for
 * existence first, partly straight from the store. Several named settings join the stored choice
 * with a condition of the machine or the meeting, and both must hold. Saved objects and
 * push-to-talk live in user defaults instead.
 */
#include "core/VPConfHelper.h"

#include "PTSettingsStore.h"
#include "VCommonUI/VMAXHelper.h"
#include "VCommonUI/VMHotkeyCenter.h"
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "base/Singleton.h"
#include "base/UserDefaults.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "core/util/ConfSettingsKeys.h"
#include "core/VMConfHelper.h"
#include "qorlib/QorStringConvert.h"

namespace {

// The static sits inside the function, so it is built on the first call whatever the order in
// which other globals start up, and the language makes that first call thread-safe. The lambda is
// the recipe the slot uses when it needs a helper.
base::Singleton<VPConfHelper>& sharedConfHelperSlot()
{
    static base::Singleton<VPConfHelper> helper([] { return VPConfHelper::create(); });
    return helper;
}

// Bridge event to the pre-meeting module: the split-view sharing setting changed.
constexpr int32_t kBridgeSettingsChanged = 3;
constexpr int32_t kBridgeSplitViewChanged = 15;
// Bit of the on-premises feature word that switches scheduling off.
constexpr int64_t kOnPremNoScheduling = 0x01;

} // namespace

// The pointer is borrowed: the slot owns the helper, so callers must not delete it.
VPConfHelper* VPConfHelper::sharedConfHelper() { return sharedConfHelperSlot().get(); }

void VPConfHelper::setSharedInstance(std::shared_ptr<VPConfHelper> helper)
{
    sharedConfHelperSlot().setForTesting(std::move(helper));
}

std::shared_ptr<VPConfHelper> VPConfHelper::create()
{
    // The constructor is protected, which std::make_shared could not reach; a plain new inside a
    // member can.
    return std::shared_ptr<VPConfHelper>(new VPConfHelper());
}

// ---- The conference interface ----

IQorConfMgrAPI* VPConfHelper::getConfAppAPI() const { return VMConfHelper::getConfApi(); }

IQorConfContext* VPConfHelper::getConfContext() const
{
    auto* api = getConfAppAPI();
    return api ? api->GetConfContext() : nullptr;
}

IQorVideoAPI* VPConfHelper::getVideoApi() const
{
    auto* api = getConfAppAPI();
    return api ? api->GetVideoObj() : nullptr;
}

IQorShareAPI* VPConfHelper::getSharingAPI() const
{
    auto* api = getConfAppAPI();
    return api ? api->GetShareObj() : nullptr;
}

IQorAnnotationAPI* VPConfHelper::getAnnotationAPI() const
{
    auto* api = getConfAppAPI();
    return api ? api->GetAnnotationObj(0) : nullptr;
}

IQorRecordAPI* VPConfHelper::getRecordingAPI() const
{
    auto* api = getConfAppAPI();
    return api ? api->GetRecordObj() : nullptr;
}

IQorUserList* VPConfHelper::getUserList() const
{
    auto* api = getConfAppAPI();
    return api ? api->GetUserList() : nullptr;
}

IQorUser* VPConfHelper::getUserByID(uint32_t userId) const
{
    auto* api = getConfAppAPI();
    // No lookup is made while the participant list is missing, even though the lookup itself goes
    // through the conference interface.
    if (!api || !api->GetUserList())
        return nullptr;
    return api->GetUserById(userId);
}

// ---- Settings store, any key ----
// Every read asks whether the item exists first, so that a missing item
// gives the caller's default, never the store's idea of one.

bool VPConfHelper::isSettingValueExistForKey(std::string_view key) const { return PTSettingsStore::exists(key); }

bool VPConfHelper::getBoolSettingValueForKey(std::string_view key) const
{
    // A missing item and a stored NO look the same to the caller. Code that must tell them apart
    // asks isSettingValueExistForKey first, as isAccessibilityNotAllowAutoHidden does.
    return isSettingValueExistForKey(key) && PTSettingsStore::readBool(key);
}

void VPConfHelper::setSettingBoolValueForKey(std::string_view key, bool value) const
{
    PTSettingsStore::writeBool(key, value);
}

bool VPConfHelper::getIntSettingValueForKey(std::string_view key, int32_t* value) const
{
    if (!value || !isSettingValueExistForKey(key))
        return false;
    // An item can exist and still give no number, hence the second test; *value is written only
    // after both have passed.
    const auto read = PTSettingsStore::readInt(key);
    if (!read)
        return false;
    *value = *read;
    return true;
}

void VPConfHelper::setSettingIntValueForKey(std::string_view key, int32_t value) const
{
    PTSettingsStore::writeInt(key, value);
}

bool VPConfHelper::getStringSettingValueForKey(std::string_view key, std::optional<std::string>* value) const
{
    if (!value || !isSettingValueExistForKey(key))
        return false;
    // The optional is moved over whole, so after a YES the caller's *value is sure to hold a text.
    auto read = PTSettingsStore::readNonEmptyString(key);
    if (!read)
        return false;
    *value = std::move(read);
    return true;
}

void VPConfHelper::setSettingStringValueForKey(std::string_view key, std::string_view value) const
{
    if (!value.empty())
        PTSettingsStore::writeString(key, value);
}

// ---- Named settings ----

bool VPConfHelper::isEnabledDualMonitorMode() const
{
    // The stored choice counts only on a machine that passes the performance test. A stored YES is
    // not changed by a failed test, it just has no effect.
    return hasEnoughPerformanceForDualMonitor() && getBoolSettingValueForKey(kDualMonitorKey);
}

bool VPConfHelper::isAutoFullscreenWhenStartingConferenceVideo() const
{
    return getBoolSettingValueForKey(kEnterFullscreenWhenStartMeetingKey);
}

// There is no existence test here, so what a missing item reads as is settled by the store and the
// key, not by this class. Going through getBoolSettingValueForKey would turn a missing item into
// NO.
bool VPConfHelper::isAutoFullscreenWhenViewShare() const { return PTSettingsStore::readBool(kEnterFullscreenWhenViewShare); }

bool VPConfHelper::isAutoMaxWindowWhenViewShare() const { return PTSettingsStore::readBool(kEnterMaxWndWhenViewShare); }

bool VPConfHelper::isAutoFit2Window4ViewingSharing() const { return getBoolSettingValueForKey(kFitToWindowViewShareKey); }

// Three sources in falling order of weight: a running VoiceOver, the user's stored choice, the
// meeting's own flag.
bool VPConfHelper::isAccessibilityNotAllowAutoHidden() const
{
    if (VMAXHelper::isVoiceOverOn())
        return true;
    // Existence decides here, not the value: a stored NO ends the search, even if the meeting's
    // flag says YES.
    if (isSettingValueExistForKey(kAccessibilityNotAllowAutoHiddenKey))
        return getBoolSettingValueForKey(kAccessibilityNotAllowAutoHiddenKey);
    auto* context = getConfContext();
    return context && context->IsAccessibilityNotAllowAutoHidden();
}

// Unset reads YES, as on the pre-meeting side: the two modules share one store.
bool VPConfHelper::shouldShowSharingWithSplitView() const { return PTSettingsStore::readBool(kShouldShowSharingWithSplitView); }

void VPConfHelper::setShouldSharingWithSplitView(bool value) const
{
    // The write comes before the event because the event carries an empty value; a receiver that
    // reads the store on hearing it must find the new choice there.
    setSettingBoolValueForKey(kShouldShowSharingWithSplitViewKey, value);
    if (auto* bridge = VMUIInterfaceBridge::sharedBridge())
        bridge->vmPTData().eventChangedWithType(kBridgeSettingsChanged, kBridgeSplitViewChanged, base::Value());
}

bool VPConfHelper::isVelaRemoteControlAlwaysShowToolbar() const
{
    // Accessibility overrides the stored choice, so after
    // setVelaRemoteControlAlwaysShowToolbar(false) the answer is still YES while that rule holds.
    return isAccessibilityNotAllowAutoHidden() || getBoolSettingValueForKey(kConfRemoteControlAlwaysShowToolbarKey);
}

void VPConfHelper::setVelaRemoteControlAlwaysShowToolbar(bool value) const
{
    setSettingBoolValueForKey(kConfRemoteControlAlwaysShowToolbarKey, value);
}

bool VPConfHelper::shouldAutoCopyInvitationURL() const
{
    auto* context = getConfContext();
    // Only the original host or an alternative host gets the stored choice; for other users, or
    // without a context, the answer is NO whatever is stored.
    if (!context || (!context->IsOriginalHost() && !context->IsAltHost()))
        return false;
    return getBoolSettingValueForKey(kVelaAutoCopyInvitationURLKey);
}

bool VPConfHelper::isAlwaysShowUserName() const { return PTSettingsStore::readBool(kEnableShowUserNameKey); }

bool VPConfHelper::isEnabledShareVelaWindows() const
{
    auto* context = getConfContext();
    // The meeting's permission is asked before the user's choice, so a stored YES cannot share
    // these windows in a meeting that forbids it.
    return context && context->IsShareVelaWindowsAllowed() && getBoolSettingValueForKey(kEnableShareVelaWindowsKey);
}

bool VPConfHelper::isEnable49WallView() const
{
    return hasEnoughPerformanceFor49WallView() && getBoolSettingValueForKey(kEnableShow49WallViewKey);
}

bool VPConfHelper::retrievePTLoginStatus() const { return PTSettingsStore::readBool(kPTLoginStatusKey); }

std::optional<std::string> VPConfHelper::getProductDomain() const
{
    // Nullopt means that the application context is missing, not that no domain is stored: in that
    // case the built-in domain is returned.
    if (!Qor::GetAppContext())
        return std::nullopt;
    return PTSettingsStore::readNonEmptyString(kProductDomainKey).value_or(kBuiltInProductDomain);
}

std::optional<std::string> VPConfHelper::getCustomInviteURL() const
{
    return PTSettingsStore::readNonEmptyString(kConfSDKAutoCopyInvitationURLKey);
}

bool VPConfHelper::isOnPremVersion() const
{
    const auto value = PTSettingsStore::readRawItem(kIsOnPremVersionKey);
    // Only the word itself counts, in upper or lower case: "TRUE" gives YES, while "1", an empty
    // text or a missing item gives NO.
    return value && !value->empty() && Qor::CStringT<char>(*value).CompareNoCase("true") == 0;
}

bool VPConfHelper::isSupportScheduleMeeting4OnPrem() const
{
    const auto word = PTSettingsStore::readRawItem(kOnPremFeatureValueKey);
    // A missing word leaves scheduling on. Otherwise the lowest bit decides: "5" has it set and
    // gives NO, "4" has it clear and gives YES. Whether this is an on-premises version at all is
    // not asked here.
    return !word || (Qor::StringToInt64(*word) & kOnPremNoScheduling) == 0;
}

// ---- User defaults ----

base::Value VPConfHelper::getSavedValueForKey(std::string_view key) const
{
    auto* defaults = base::UserDefaults::standardUserDefaults();
    return defaults && !key.empty() ? defaults->objectForKey(key) : base::Value();
}

void VPConfHelper::savedValue(const base::Value& value, std::string_view key) const
{
    auto* defaults = base::UserDefaults::standardUserDefaults();
    // A null value does not remove what was saved under the key; the earlier object stays.
    if (!defaults || value.isNull() || key.empty())
        return;
    defaults->setObject(value, key);
    defaults->synchronize();
}

bool VPConfHelper::isEnablePushToTalk() const
{
    // These defaults come from the hotkey center, not from standardUserDefaults as in the two
    // methods above.
    auto* defaults = VMHotkeyCenter::hotkeyUserDefaults();
    return defaults && defaults->boolForKey(kVMHotkeyEnalbePushToTalkKey);
}
