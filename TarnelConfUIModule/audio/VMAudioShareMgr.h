#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "VCommonUI/VMAuthentication.h"
#include "base/Date.h"
#include "base/Object.h"
#include "base/Value.h"

// Installs the virtual audio device that sharing the computer's sound needs:
// the application carries it in its plug-ins folder (a kernel extension for
// the oldest systems, an audio-server plug-in for the others) and copies it
// into the system with the administrator's password, then restarts the
// system's audio service so that it loads. Owned by the audio manager, which
// is the only way in. Privileged work goes through VMAuthentication.
class VMAudioShareMgr : public base::Object, public VMAuthenticationDelegate {
public:
    // Results of installAudioDevice.
    static constexpr int32_t kInstallDone = 0;
    static constexpr int32_t kInstallSourceMissing = 1;
    static constexpr int32_t kInstallRefused = 2;
    static constexpr int32_t kInstallFailed = 4;
    // Keys of a process list entry.
    static constexpr const char* kProcessID = "kVMAudioShareProcessID";
    static constexpr const char* kProcessName = "kVMAudioShareProcessName";
    static constexpr const char* kProcessUserId = "kVMAudioShareProcessUserId";
    static constexpr const char* kProcessUserName = "kVMAudioShareProcessUserName";

    static std::shared_ptr<VMAudioShareMgr> create();
    virtual void cleanUp();

    std::string getAudioDeviceKextSourceFilePath() const;
    std::string getAudioDevicePluginSourceFilePath() const;
    static std::string getAudioDeviceKextFile();
    static std::string getAudioDevicePluginFile();

    virtual bool isAudioShareEnabled() const;
    virtual bool isAudioDeviceInstalled() const;
    // 0 installed, 1 nothing to install, 2 the password was refused, 4 failed.
    virtual int32_t installAudioDevice();

    // One dictionary per running process (the keys above).
    base::Array getProcessList() const;
    // The system's audio service runs (under its own user).
    virtual bool isCoreAudioRunning() const;
    // Its process id; nullopt when it does not run.
    virtual std::optional<int32_t> getCoreAudioProcessID() const;
    // The installer restarted the audio service within the last 3 s.
    virtual bool isCoreAudioJustKilled() const;

    std::string authenticationGetPromptText() override;

    // The system (the y of 10.y) takes the audio-server plug-in rather than
    // the kernel extension (above 9), installed by one administrator script
    // (above 14).
    static bool isSupportAudioSharePlugin();
    static bool isUseAppleScriptInstallPlugin();

protected:
    VMAudioShareMgr() = default;

private:
    int32_t installAudioDeviceKext();
    int32_t installAudioDevicePlugin();
    int32_t installAudioDevicePluginWithAppleScript();
    std::string appleScriptForPluginInstall();
    std::optional<base::Dictionary> coreAudioProcess() const;

    std::optional<base::Date> m_coreAudioKilledTime;
};
