#pragma once

#include "base/Object.h"

// The meeting toolbar's view.
//
// Not built yet: what the notification hub tells it is declared and does
// nothing; nothing creates it.
class VPConfToolbarView : public base::Object {
public:
    virtual void updateParticipantButton() { }
    virtual void relayoutUI() { }
    virtual void updateVideoButton() { }
    virtual void updateAudio() { }
    virtual void activeSpeakerChanged() { }

protected:
    VPConfToolbarView() = default;
};
