#pragma once

#include "base/Object.h"

// The meeting's display style (one monitor or two): it forwards the
// meeting's layout events to the window managers.
//
// Not built yet: the events the meeting video area sends it are declared and
// do nothing; nothing creates a style.
class VMMeetingDisplayStyle : public base::Object {
public:
    virtual void onConfUserUpdated() { }
    virtual void onOtherUserJoined() { }
    virtual void forceUpdareAllVideos() { }

protected:
    VMMeetingDisplayStyle() = default;
};
