// The virtual audio device installer: which variant the system takes, the
// paths, and the state queries; the install steps are in VMAudioShareMgrInstall.cpp.
#include "audio/VMAudioShareMgr.h"

#include <algorithm>
#include <cctype>

#include "VCommonUI/VPBundleHelper.h"
#include "base/CodeBundle.h"
#include "base/ProcessTable.h"
#include "business/IQorAudioAPI.h"
#include "business/IQorShareAPI.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"

namespace {

// The leading slash matters, as both names are appended directly to a folder path.
constexpr const char* kKextName = "/VelaAudioDevice.kext";
constexpr const char* kPluginName = "/VelaAudioDevice.driver";
// Both names must stay in lower case, because they are compared with text that has been
// lowercased.
constexpr const char* kCoreAudioServiceName = "coreaudiod";
constexpr const char* kCoreAudioUserName = "_coreaudiod";
// How long after a restart the audio service counts as just restarted.
constexpr double kCoreAudioJustKilledSeconds = 3.0;
// The system versions (the y of 10.y) from which the plug-in, and its
// install by one administrator script, are used.
constexpr int kLastKextSystemVersion = 9;
// Both limits are the last version of the older way, compared with >: up to 9 takes the kernel
// extension, 10 to 14 the plug-in by separate tools, 15 and up the script.
constexpr int kLastPluginToolSystemVersion = 14;

std::string audioDevicePlugInsFolder()
{
    const auto bundle = base::CodeBundle::mainBundlePath();
    return base::CodeBundle::builtInPlugInsPath(bundle).string();
}

std::string lowercasedProcessText(std::string text)
{
    // The unsigned char parameter keeps bytes above 127 from reaching tolower as negative values,
    // for which its behaviour is undefined.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

int audioShareSystemVersion()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // A missing helper gives version 0, which selects the kernel extension.
    return helper ? helper->getSystemVersion() : 0;
}

} // namespace

std::shared_ptr<VMAudioShareMgr> VMAudioShareMgr::create() { return std::shared_ptr<VMAudioShareMgr>(new VMAudioShareMgr()); }

// Forgetting the time makes isCoreAudioJustKilled answer false until an install sets it again.
void VMAudioShareMgr::cleanUp() { m_coreAudioKilledTime.reset(); }

std::string VMAudioShareMgr::getAudioDeviceKextSourceFilePath() const
{
    const std::string folder = audioDevicePlugInsFolder();
    // An unknown folder must give an empty path, not a bare name at the root of the disk; the
    // install steps treat empty as a missing source.
    return folder.empty() ? std::string() : folder + kKextName;
}

std::string VMAudioShareMgr::getAudioDevicePluginSourceFilePath() const
{
    const std::string folder = audioDevicePlugInsFolder();
    return folder.empty() ? std::string() : folder + kPluginName;
}

std::string VMAudioShareMgr::getAudioDeviceKextFile() { return "/System/Library/Extensions/VelaAudioDevice.kext"; }

std::string VMAudioShareMgr::getAudioDevicePluginFile() { return "/Library/Audio/Plug-Ins/HAL/VelaAudioDevice.driver"; }

bool VMAudioShareMgr::isAudioShareEnabled() const
{
    IQorShareAPI* share = VMConfHelper::getShareApi();
    return share && share->IsComputerAudioShareEnabled();
}

bool VMAudioShareMgr::isAudioDeviceInstalled() const
{
    IQorAudioAPI* audio = VMConfHelper::getAudioApi();
    return audio && audio->IsAudioShareDeviceInstalled();
}

bool VMAudioShareMgr::isSupportAudioSharePlugin() { return audioShareSystemVersion() > kLastKextSystemVersion; }

bool VMAudioShareMgr::isUseAppleScriptInstallPlugin() { return audioShareSystemVersion() > kLastPluginToolSystemVersion; }

int32_t VMAudioShareMgr::installAudioDevice()
{
    // The script is tested first because its versions also support the plug-in and would otherwise
    // match the next case.
    if (isSupportAudioSharePlugin() && isUseAppleScriptInstallPlugin())
        return installAudioDevicePluginWithAppleScript();
    if (isSupportAudioSharePlugin())
        return installAudioDevicePlugin();
    return installAudioDeviceKext();
}

// The script install also shows this text, as the prompt of its password request.
std::string VMAudioShareMgr::authenticationGetPromptText()
{
    if (isSupportAudioSharePlugin())
        return VPBundleHelper::localizedString("LN_Audio_Plugin_Restart_Audio_App");
    return VPBundleHelper::localizedString("To share your computer audio, please install the Vela audio device.\n\n");
}

base::Array VMAudioShareMgr::getProcessList() const
{
    base::Array list;
    auto* table = base::ProcessTable::shared();
    if (!table)
        return list;
    for (const base::ProcessEntry& process : table->processes()) {
        base::Dictionary entry { { kProcessID, base::Value(process.processId) }, { kProcessName, base::Value(process.commandName) } };
        // The two user keys are left out together when the process has no user name.
        if (process.userName) {
            entry.set(kProcessUserId, base::Value(process.effectiveUserId));
            entry.set(kProcessUserName, base::Value(*process.userName));
        }
        list.emplace_back(std::move(entry));
    }
    return list;
}

// A process of that name under another user (a user's own program that took
// the name) is not the audio service.
std::optional<base::Dictionary> VMAudioShareMgr::coreAudioProcess() const
{
    for (const base::Value& value : getProcessList()) {
        const base::Dictionary* entry = value.dictionary();
        if (!entry)
            continue;
        // Name and user must both match in any letter case: "CoreAudioD" run by "_coreaudiod" is
        // accepted, "coreaudiod" run by another user is passed over.
        if (lowercasedProcessText((*entry)[kProcessName].stringValue()) == kCoreAudioServiceName
            && lowercasedProcessText((*entry)[kProcessUserName].stringValue()) == kCoreAudioUserName)
            return *entry;
    }
    return std::nullopt;
}

bool VMAudioShareMgr::isCoreAudioRunning() const { return coreAudioProcess().has_value(); }

std::optional<int32_t> VMAudioShareMgr::getCoreAudioProcessID() const
{
    // The process table is read anew on each call, so the id is a snapshot and may be out of date
    // after the service restarts.
    std::optional<base::Dictionary> entry = coreAudioProcess();
    if (!entry)
        return std::nullopt;
    return (*entry)[kProcessID].intValue();
}

bool VMAudioShareMgr::isCoreAudioJustKilled() const
{
    // The interval to a past time is negative, hence the minus sign: a restart 2 seconds ago gives
    // 2 and counts, 5 seconds ago does not, and exactly 3 still does. Without a recorded time the
    // answer is false.
    return m_coreAudioKilledTime && -m_coreAudioKilledTime->timeIntervalSinceNow() <= kCoreAudioJustKilledSeconds;
}
