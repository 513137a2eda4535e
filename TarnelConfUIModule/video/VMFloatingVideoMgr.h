#pragma once

#include <cstdint>

#include "base/Object.h"

// The floating video window's manager: moves the video list panel into and
// out of the floating window and knows what that window shows.
//
// Not built yet: what the thumbnail strip's controller asks is declared,
// answering NO or 0 (no floating window).
class VMFloatingVideoMgr : public base::Object {
public:
    // What the floating window shows: 1 minimal, 2 and 3 single small and
    // large, 4 list, 5 talking; 0 none.
    virtual int32_t displayingVideoType() const { return 0; }
    virtual bool isUserListFloating() const { return false; }
    virtual void activeSpeakerChanged() { }
    // Shows the floating window as `type` (see displayingVideoType), moving
    // it back to its first place when `resetOrigin`.
    virtual void showWindowType(int32_t /*type*/, bool /*resetOrigin*/) { }

protected:
    VMFloatingVideoMgr() = default;
};
