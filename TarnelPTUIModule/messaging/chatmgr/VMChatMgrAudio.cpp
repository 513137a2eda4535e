#include "core/PTManagers.h"
#include "messaging/VMChatMgr.h"

#include "business/IQorAudioAPI.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatWindowController.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VMPTHelper.h"
#include "core/VPLoader.h"

namespace {

constexpr int32_t kVoiceMessageType = 2;
// The audio interface plays files and built-in sounds through one call; a
// file plays as kind 0.
constexpr int32_t kAudioFileSound = 0;

} // namespace

// Plays a voice message, stopping the one that plays.
void VMChatMgr::playAudioWithMessageID(const std::string& messageID, const std::string& sessionID)
{
    IQorAudioAPI* audio = VMPTHelper::getAudioApi();
    auto session = audio ? getChatSessionByID(sessionID) : nullptr;
    auto message = session ? session->getMessageByID(messageID) : nullptr;
    if (!message || message->m_msgType != kVoiceMessageType)
        return;
    if (m_audioHandle != kNoSoundHandle)
        stopAudio();
    uint32_t handle = static_cast<uint32_t>(m_audioHandle);
    audio->PlaySound(IQorAudioAPI::QorString(message->m_localFilePath.value_or(std::string())), handle, kAudioFileSound);
    m_audioHandle = handle;
    m_audioMessageID = messageID;
    m_audioSessionID = sessionID;
}

void VMChatMgr::stopAudio()
{
    IQorAudioAPI* audio = VMPTHelper::getAudioApi();
    if (!audio || m_audioHandle == kNoSoundHandle)
        return;
    // The interface's stop reports nothing: the sound counts as stopped.
    audio->StopSound(static_cast<uint32_t>(m_audioHandle));
    m_audioHandle = kNoSoundHandle;
}

void VMChatMgr::stopCurrentAudioAnimation()
{
    if (auto controller = singleChatViewController(m_audioSessionID))
        controller->stopAnimation();
    else if (m_chatWindowController)
        m_chatWindowController->stopAnimationWithID(m_audioSessionID);
}

// The prompt's end is reported with handle 0.
bool VMChatMgr::audioVoiceEndWithHandle(uint64_t handle)
{
    if (handle == m_audioHandle) {
        stopCurrentAudioAnimation();
        m_audioHandle = kNoSoundHandle;
        return true;
    }
    if (handle == 0) {
        m_promptHandle = kNoSoundHandle;
        return true;
    }
    return false;
}

bool VMChatMgr::hasVoiceSpeaking() const { return m_audioHandle != kNoSoundHandle || m_promptHandle != kNoSoundHandle; }

// The settings window keeps the device while it shows (its audio page tests it).
void VMChatMgr::cleanUpAudioDevice()
{
    IQorAudioAPI* audio = VMPTHelper::getAudioApi();
    auto root = ptmanagers::loader();
    if (audio && !(root && root->isSettingWindowShow()))
        audio->ReleaseSelectedAudioDevice();
}
