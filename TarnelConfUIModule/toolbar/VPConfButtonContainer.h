#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/Forward.h"
#include "ui/Geometry.h"
#include "ui/View.h"

// The indicator strip on the meeting window's video area.
//
// Not built yet: what the toolbar controller asks of it is declared and does
// nothing; the controller does not make one (a test may set one).
class VPConfButtonContainer : public ui::View {
public:
    virtual void relayoutUI() { }
    virtual void updateUI() { }
    virtual void updateAllButtons() { }
    virtual void onConfReady() { }
    virtual void updateLeaderShipStatus(bool /*leader*/) { }
    virtual void updateShowSelfView() { }
    virtual ui::Rect getNoVideUserButtonFrame() const { return {}; }
    virtual void unlockUser() { }
    virtual void showUnlockButton() { }
    virtual void hideUnlockButton() { }
    virtual void showBOAttendeeUnassignView() { }
    virtual void hideBOAttendeeUnassignView() { }
    virtual void receiveCGEvent(const ui::Event& /*event*/) { }
    // Hides the camera-control indicator and lays the strip out again.
    virtual void hideCameraButton() { }
    virtual void showCameraButton() { }
    virtual void updateCameraButton() { }
    virtual void updateBroadcastView() { }
    virtual void webinarBroadcasted() { }
    virtual void updateTimeClockStatus() { }
    virtual void updateKubiButton() { }
    virtual void cleanUp() { }
    // What the gallery tells the strip (VMConfWallViewController).
    virtual void try2ShowActiveTalkingViewForAttendee(uint32_t /*userId*/) { }
    virtual void hideActiveTalkingViewForAttendee() { }
    virtual void showNoVideoUserCountButton() { }
    virtual void hideNoVideoUserCountButton() { }
    virtual void updateNoVideoTalkingUserName(const std::optional<std::string>& /*name*/, uint32_t /*userId*/) { }
    // For the toolbar's tips manager: the live-stream tip's anchor in
    // screen coordinates, and a click on that tip.
    virtual ui::Rect liveStreamTipRect() const { return {}; }
    virtual void onLiveStreamTipClicked() { }

    // The sharing layouts and the toolbar's show and hide (meeting window manager).
    virtual void showBacktoSharingButton() { }
    virtual void hideBacktoSharingButton() { }
    virtual void try2ShowRecordingViewActionButtons() { }
    virtual void try2HideRecordingViewActionButtons() { }

protected:
    explicit VPConfButtonContainer(const ui::Rect& frame) : ui::View(frame) { }
};
