#pragma once

#include <string>

#include <cstdint>
#include <memory>

#include "base/Object.h"
#include "base/Value.h"
#include "ui/Geometry.h"

class VMAudioWizardWindowController;

// The meeting's audio manager, held by the central UI manager: the own
// audio button (join, mute, unmute) and the audio state the controls show,
// read from the business layer each time.
//
// Built so far: the audio state queries, muting and unmuting oneself and the
// own audio status reaching the controls. The rest is declared, doing nothing
// and answering NO, until the join-audio window, the wizard, the tips and
// push-to-talk are built.
class VMAudioMgr : public base::Object {
public:
    static std::shared_ptr<VMAudioMgr> create();

    virtual bool isJoinAudioByTelephone() const;
    // The local user has joined computer audio.
    virtual bool isJoinAudioByVoip() const;
    // The meeting's audio is an outside telephone conference.
    virtual bool isJoin3rdPartyTele() const { return false; }
    // 1 or 2 while the microphone (speaker) was not detected.
    virtual int32_t getCurrentMicStatus() const { return 0; }
    virtual int32_t getCurrentSpeakerStatus() const { return 0; }
    virtual bool isSelfMuted() const;
    virtual bool isUsingPushToTalk() const { return false; }
    virtual bool isJoinAudio() const;
    virtual bool canMuteAll() const { return false; }
    virtual bool canUnmuteAll() const { return false; }
    // The audio button's action: join, mute or unmute.
    virtual void onAudio();
    virtual void onMuteAllAudio() { }
    virtual void onUnmuteAllAudio() { }
    virtual void onCancelPushToTalk() { }
    virtual void showHostAskUnmuteAlert() { }
    virtual void onPTSIPStatusChanged() { }
    virtual void lowSpeakerVolumeDetected() { }
    virtual void startAudioWizard() { }
    virtual void onJoinVoip() { }
    virtual void onUnmuteAudio();
    virtual void checkAudioDeviceState() { }
    // The join-audio window.
    virtual void showAudioInfoWindow() { }
    // The join-audio window on its dial-in tab.
    virtual void showCallinWindow() { }
    // Refreshes the audio state the manager shows.
    virtual void update() { }
    // An audio event from the pre-meeting module.
    virtual void eventChangedWithSubType(int32_t /*subType*/, const base::Value& /*param*/) { }
    virtual bool isAudioDeviceInstalled() const { return true; }
    virtual void installAudioDevice() { }
    virtual void userAudioTypeChangedWithId(uint32_t /*userId*/) { }
    virtual void userAudioStatusChangedWithId(uint32_t userId);
    virtual bool isAudioInfoWindowVisible() const { return false; }
    virtual bool isNeedShowAudioErrAlertAndTip() const { return false; }
    virtual void onMuteAudio();
    // The system audio service was just restarted.
    virtual bool isCoreAudioJustKilled() const { return false; }
    virtual void deviceStatusChangedWithCmd(uint32_t /*cmd*/, uint32_t /*param*/, uint32_t /*handle*/) { }

    // Ends what the manager shows and watches; the UI manager calls it at teardown.
    virtual void cleanUp() { }
    // Mutes or unmutes that participant (VMConfBaseVideoView).
    virtual void onUserAudioById(uint32_t /*userId*/) { }
    // For the toolbar's tips manager: the audio window's join-by-computer
    // button in screen coordinates (zero without the window).
    virtual ui::Rect joinComputerButtonFrame() const { return {}; }
    // Asked by the indicator strip's original-sound control (VPConfButtonContainer).
    virtual bool shouldShowOriginalSoundControl() const { return false; }
    virtual bool doesMicAlwaysUseOriginalSoundWithDeviceId(const std::string& /*deviceId*/) const { return false; }

    // Asked by the toolbar's audio menu.
    virtual bool isSupportVoip() const { return false; }
    virtual bool isSupportCallMe() const { return false; }
    virtual bool isSupportDialIn() const { return false; }
    // The join-audio window on a tab: 123 dial in, 124 computer audio, 125 call me.
    virtual void showAudioInfoWithTag(int32_t /*tag*/) { }
    virtual void onLeaveVoip() { }
    // Null while the speaker and microphone test is not open.
    virtual std::shared_ptr<VMAudioWizardWindowController> audioWizardWindowController() const { return nullptr; }

    // Asked by the keyboard shortcuts (VMShortcuts): the space bar held down starts push-to-talk.
    virtual void onStartPushToTalk() { }
    // Asked by the toolbar controller's notices: the join-audio tip is due,
    // and the join-audio window closes on entering the waiting room.
    virtual bool needShowJoinAudioTip() const { return false; }
    virtual void closeAudioInfoWindow() { }
    // Told by the UI manager when the meeting is ready (the join-audio
    // window's own readiness steps come with it; until then nothing).
    virtual void onConfReady() { }

protected:
    VMAudioMgr() = default;
};
