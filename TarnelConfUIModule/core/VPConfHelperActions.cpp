// The operations of the query helper that change something: commands to the
// conference interface, records for its logs, and notices to the pre-meeting
// module. None waits for an answer; results come back as sink events.
#include "core/VPConfHelper.h"

#include "base/NotificationCenter.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorVideoAPI.h"
#include "core/ConfText.h"
#include "core/ConfTipNotifications.h"
#include "core/VMConfHelper.h"

namespace {

// User command codes: into the waiting room or on hold, and out of it.
constexpr int32_t kUserCmdPutInSilentMode = 41;
constexpr int32_t kUserCmdReleaseFromSilentMode = 42;

constexpr const char* kParamConfPoppingUpTipName = "Param_ConfPoppingUpTipName";
constexpr const char* kParamConfPoppingUpTipFBID = "Param_ConfPoppingUpTipFBID";
constexpr const char* kNotiConfNotifyPTOpenSetting = "Noti_ConfNotifyPTOpenSetting";
constexpr const char* kParamConfNotifyPTOpenSetting = "Param_ConfNotifyPTOpenSetting";
constexpr const char* kNotiConfStartLoginWindow = "Noti_ConfStartLoginWindow";
constexpr const char* kNotiConfRequestPTForceQuitting = "Noti_ConfRequestPTForceQuitting";

void addTipEntry(base::Dictionary& info, const char* key, const std::optional<std::string>& value)
{
    // An absent text leaves its key out, while a present but empty text is still entered.
    // Observers of the tip notice must therefore expect missing keys.
    if (value)
        info.set(key, *value);
}

} // namespace

// ---- Commands ----

void VPConfHelper::switchSilentMode4User(uint32_t userId, bool put) const
{
    // YES sends 41 and NO sends 42. Without the interface the command is dropped and the caller
    // gets no sign of it.
    if (auto* api = getConfAppAPI())
        api->HandleUserCmd(put ? kUserCmdPutInSilentMode : kUserCmdReleaseFromSilentMode, userId);
}

void VPConfHelper::spotlightUserById(uint32_t userId, bool shouldSpotlight) const
{
    // The flag goes first, as 1 or 0, and the user id second; both are plain integers, so swapping
    // them would still compile.
    if (auto* video = getVideoApi())
        video->SpotlightVideo(shouldSpotlight ? 1 : 0, userId);
}

void VPConfHelper::enableDualMonitor() const
{
    // This only ever switches the mode on; it takes no argument for switching it off.
    if (auto* video = getVideoApi())
        video->EnableDualMonitor(1);
}

void VPConfHelper::setConnectVOIPTIPDone() const
{
    auto* api = VMConfHelper::getConfApi();
    // The flag is set only while it still reads as not done, so repeated calls cause no further
    // writes.
    if (api && !api->IsConnectVOIPTipDone())
        api->SetConnectVOIPTipDone(1);
}

void VPConfHelper::setSelectAuduioDeviceDone() const
{
    auto* api = VMConfHelper::getConfApi();
    // Same guard as for the VoIP tip: once the flag reads done, the call does nothing.
    if (api && !api->IsSelectAudioDeviceDone())
        api->SetSelectAudioDeviceDone(1);
}

void VPConfHelper::logClientAction(const std::optional<std::string>& object, const std::optional<std::string>& action,
                                   const std::optional<std::string>& param) const
{
    // An absent part does not stop the record: all three texts go through confTextOf and the
    // action is logged anyway.
    if (auto* api = getConfAppAPI())
        api->LogClientAction(confTextOf(object), confTextOf(action), confTextOf(param));
}

void VPConfHelper::writeMonitorLog(const std::string& category, const std::string& content)
{
    auto* api = VMConfHelper::getConfApi();
    // The two converted texts are temporaries that last only until the call returns, so they must
    // not be kept by address.
    if (!category.empty() && api)
        api->WriteMonitorLog(Qor::CStringT<char>(category), Qor::CStringT<char>(content));
}

// ---- Notices ----

void VPConfHelper::postMessage(const std::string& name, const std::optional<base::Dictionary>& userInfo) const
{
    // The other notices here all pass through this call. The second argument stays empty, so the
    // name and userInfo carry everything an observer learns.
    base::NotificationCenter::defaultCenter()->post(name, base::Value(), userInfo);
}

void VPConfHelper::poppingUpConfTipName(const std::optional<std::string>& name, const std::optional<std::string>& message,
                                        int32_t type, const std::optional<std::string>& fbid) const
{
    base::Dictionary info;
    addTipEntry(info, kParamConfPoppingUpTipName, name);
    addTipEntry(info, kParamConfPoppingUpTipMessage, message);
    addTipEntry(info, kParamConfPoppingUpTipFBID, fbid);
    // The type is entered without a condition, unlike the texts. With a name but no message and no
    // fbid, the dictionary holds two entries: name and type.
    info.set(kParamConfPoppingUpTipType, type);
    postMessage(kNotiConfPoppingUpTipRequest, info);
}

void VPConfHelper::requestPoppingUpConfTipName(const std::optional<std::string>& name,
                                               const std::optional<std::string>& message, int32_t type,
                                               const std::optional<std::string>& fbid) const
{
    // A tip asked for during a share is dropped, not kept for later. Code that must show one
    // regardless calls poppingUpConfTipName directly.
    if (!isSendingSharing())
        poppingUpConfTipName(name, message, type, fbid);
}

void VPConfHelper::notifyPTOpenMediaSetting(int32_t tab) const
{
    // The tab number is passed on unchecked, as the single entry of the dictionary.
    postMessage(kNotiConfNotifyPTOpenSetting, base::Dictionary { { kParamConfNotifyPTOpenSetting, tab } });
}

// No dictionary goes along at all, not even an empty one; the name is the whole message.
void VPConfHelper::notifyPTStartLoginWindow() const { postMessage(kNotiConfStartLoginWindow, std::nullopt); }

// Nothing is quit here: the method only posts the request, and ending the processes is left to
// whoever observes it.
void VPConfHelper::forceQuittingPTAndConference() const { postMessage(kNotiConfRequestPTForceQuitting, std::nullopt); }
