#pragma once

#include <memory>

#include "base/Object.h"

// Installs the virtual audio device that sharing the computer's sound needs;
// owned by the audio manager.
//
// Not built yet: create makes none, so the audio manager holds none and its
// calls reach nothing.
class VMAudioShareMgr : public base::Object {
public:
    // Not built yet: makes none.
    static std::shared_ptr<VMAudioShareMgr> create() { return nullptr; }
    virtual bool isAudioDeviceInstalled() const { return true; }
    virtual void installAudioDevice() { }
    virtual void cleanUp() { }

protected:
    VMAudioShareMgr() = default;
};
