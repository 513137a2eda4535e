// The audio manager's way in to the virtual audio device: which variant the
// system takes, and the share manager's answers, with the defaults when
// there is none.
#include "audio/VMAudioMgr.h"

#include "audio/VMAudioShareMgr.h"

bool VMAudioMgr::isSupportAudioSharePlugin() const { return VMAudioShareMgr::isSupportAudioSharePlugin(); }

bool VMAudioMgr::isUseAppleScriptInstallPlugin() const { return VMAudioShareMgr::isUseAppleScriptInstallPlugin(); }

bool VMAudioMgr::isAudioDeviceInstalled() const { return m_audioShareMgr && m_audioShareMgr->isAudioDeviceInstalled(); }

bool VMAudioMgr::installAudioDevice()
{
    return m_audioShareMgr && m_audioShareMgr->installAudioDevice() == VMAudioShareMgr::kInstallDone;
}

bool VMAudioMgr::isAudioShareEnabled() const { return m_audioShareMgr && m_audioShareMgr->isAudioShareEnabled(); }

bool VMAudioMgr::isCoreAudioRunning() const { return !m_audioShareMgr || m_audioShareMgr->isCoreAudioRunning(); }

bool VMAudioMgr::isCoreAudioJustKilled() const { return !m_audioShareMgr || m_audioShareMgr->isCoreAudioJustKilled(); }

std::optional<int32_t> VMAudioMgr::getCoreAudioProcessID() const
{
    return m_audioShareMgr ? m_audioShareMgr->getCoreAudioProcessID() : std::nullopt;
}
