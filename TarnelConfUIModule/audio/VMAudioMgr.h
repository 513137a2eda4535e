#pragma once

#include "base/Object.h"

// The meeting's audio manager.
//
// Not built yet: what the in-meeting alerts and the leave window ask of it is declared, answering
// NO and doing nothing; nothing creates it, so the UI manager holds none.
class VMAudioMgr : public base::Object {
public:
    virtual bool isJoinAudio() const { return false; }
    virtual void onJoinVoip() { }
    virtual void onUnmuteAudio() { }
    virtual void checkAudioDeviceState() { }
    // The join-audio window.
    virtual void showAudioInfoWindow() { }
    // The join-audio window on its dial-in tab.
    virtual void showCallinWindow() { }
    virtual bool isJoinAudioByTelephone() const { return false; }

protected:
    VMAudioMgr() = default;
};
