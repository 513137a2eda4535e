#pragma once

#include "base/Object.h"

// The meeting's audio manager, held by the central UI manager.
//
// Not built yet: only what the in-meeting sink asks is declared, doing nothing
// and answering NO; the UI manager holds none, so the calls reach nothing.
class VMAudioMgr : public base::Object {
public:
    virtual bool isJoinAudioByTelephone() const { return false; }
    virtual bool isJoinAudioByVoip() const { return false; }
    // 1 or 2 while the microphone (speaker) was not detected.
    virtual int32_t getCurrentMicStatus() const { return 0; }
    virtual int32_t getCurrentSpeakerStatus() const { return 0; }
    virtual bool isSelfMuted() const { return false; }
    virtual bool isUsingPushToTalk() const { return false; }
    virtual bool isJoinAudio() const { return false; }
    virtual void onCancelPushToTalk() { }
    virtual void showHostAskUnmuteAlert() { }
    virtual void onPTSIPStatusChanged() { }
    virtual void lowSpeakerVolumeDetected() { }
    virtual void startAudioWizard() { }
    virtual void onJoinVoip() { }
    virtual void onUnmuteAudio() { }
    virtual void checkAudioDeviceState() { }
    // The join-audio window.
    virtual void showAudioInfoWindow() { }
    // The join-audio window on its dial-in tab.
    virtual void showCallinWindow() { }

    // Ends what the manager shows and watches; the UI manager calls it at teardown.
    virtual void cleanUp() { }

protected:
    VMAudioMgr() = default;
};
