#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"

class VMFitBar;

// Sharing the computer's sound without a picture: starts and stops that
// share through the share interface, lets the host ask another participant
// to stop theirs, and follows the share events for it with the main meeting
// window's sound status bars, the participants list and a spoken notice.
// The sharing hub makes one and forwards the four computer-sound events.
class VMShareAudioMgr : public base::Object {
public:
    static std::shared_ptr<VMShareAudioMgr> create();

    virtual void startPureComputerAudioShare();
    virtual void stopPureComputerAudioShare();
    virtual void requestStopPureComputerAudioShare(uint32_t userId);

    virtual void onStartSendPureComputerAudio();
    virtual void onStopSendPureComputerAudio();
    virtual void onStartViewPureComputerAudio(uint32_t userId);
    virtual void onStopViewPureComputerAudio(uint32_t userId);

    // The main meeting window's bar of the sound being sent, and of the sound
    // being viewed (bar type 3); null without them.
    std::shared_ptr<VMFitBar> getSharingAudioFitBar() const;
    std::shared_ptr<VMFitBar> getViewingAuidoFitBar() const;

    virtual void cleanUp() { }

protected:
    VMShareAudioMgr() = default;

private:
    void viewedSoundChanged(uint32_t userId, bool started);
};
