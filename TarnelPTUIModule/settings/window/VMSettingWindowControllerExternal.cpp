/*
 * Passes outside requests along without loading the Settings window. The refresh calls go straight
 * to the General tab and are dropped while that tab does not exist. The setters change no device,
 * pane or preference here: each hands its own name and the value as text to m_externalRequests.
 * That object takes text only, so flags are turned into words first.
 */
#include "settings/VMSettingWindowController.h"

#include "settings/general/SettingsGeneralTab.h"

// What another application asks of the Settings window: the General tab's
// check boxes shown again after their settings changed, and the partner
// softphone's setters, which are only noted.

namespace {

// Gives flags the same text form as the string setters' values, so one note call serves both: true
// is noted as "YES" and false as "NO".
const char* yesOrNo(bool value) { return value ? "YES" : "NO"; }

} // namespace

// Reads m_generalTab directly and does not call window(), so a request that arrives before the tab
// exists has no effect and is not kept for later.
void VMSettingWindowController::updateAutoEnterFullscreenWhenViewShareCheckBox()
{
    if (m_generalTab)
        m_generalTab->updateAutoEnterFullscreenWhenViewShareCheckBox();
}

void VMSettingWindowController::updateAutoEnterFullscreenWhenStartVideoCheckBox()
{
    if (m_generalTab)
        m_generalTab->updateAutoEnterFullscreenWhenStartVideoCheckBox();
}

void VMSettingWindowController::updateAutoEnterMaxWindowWhenViewShareCheckBox()
{
    if (m_generalTab)
        m_generalTab->updateAutoEnterMaxWindowWhenViewShareCheckBox();
}

void VMSettingWindowController::updateAutoEnterFullOrMaxWndWhenViewShareCheckBoxStatus()
{
    if (m_generalTab)
        m_generalTab->updateAutoEnterFullOrMaxWndWhenViewShareCheckBoxStatus();
}

// The name is a literal that repeats the method's own name. When a setter is renamed or copied,
// the literal has to be changed by hand, or the note carries the wrong name.
void VMSettingWindowController::externalSetAudioSpeaker(const std::string& value) { m_externalRequests.note("externalSetAudioSpeaker", value); }
void VMSettingWindowController::externalSetSpeakerVolume(const std::string& value) { m_externalRequests.note("externalSetSpeakerVolume", value); }
void VMSettingWindowController::externalSetAudioMic(const std::string& value) { m_externalRequests.note("externalSetAudioMic", value); }
void VMSettingWindowController::externalSetMicVolume(const std::string& value) { m_externalRequests.note("externalSetMicVolume", value); }
void VMSettingWindowController::externalSetVideoDevice(const std::string& value) { m_externalRequests.note("externalSetVideoDevice", value); }
void VMSettingWindowController::externalSetRecordPath(const std::string& value) { m_externalRequests.note("externalSetRecordPath", value); }
void VMSettingWindowController::externalSetEnableAGC(bool value) { m_externalRequests.note("externalSetEnableAGC", yesOrNo(value)); }

// The flag goes through yesOrNo like the other boolean setters, so a note for true reads as this
// name with "YES".
void VMSettingWindowController::externalSetAlwaysUseVoIPWhenJoinMeeting(bool value)
{
    m_externalRequests.note("externalSetAlwaysUseVoIPWhenJoinMeeting", yesOrNo(value));
}

void VMSettingWindowController::externalSetAlwaysMuteMicWhenJoinVoIP(bool value)
{
    m_externalRequests.note("externalSetAlwaysMuteMicWhenJoinVoIP", yesOrNo(value));
}

void VMSettingWindowController::externalSetMirrorEffect(bool value) { m_externalRequests.note("externalSetMirrorEffect", yesOrNo(value)); }

void VMSettingWindowController::externalSetShowUserNameOnVideo(bool value)
{
    m_externalRequests.note("externalSetShowUserNameOnVideo", yesOrNo(value));
}

void VMSettingWindowController::externalSetNeverStartVideoWhenJoinMeeting(bool value)
{
    m_externalRequests.note("externalSetNeverStartVideoWhenJoinMeeting", yesOrNo(value));
}

void VMSettingWindowController::externalSetDefaultTo720p(bool value) { m_externalRequests.note("externalSetDefaultTo720p", yesOrNo(value)); }
