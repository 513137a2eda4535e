#pragma once

#include <cstdint>

// What the low-bandwidth helper asks of the active-speaker view that owns it.
class VPActiveVideoSizeSinkProtocol {
public:
    virtual ~VPActiveVideoSizeSinkProtocol() = default;

    // The user whose video the active-speaker view shows.
    virtual uint32_t getDisplayingUserID() = 0;
    // Re-read the helper's prompt and show it above the video.
    virtual void updatePromptString() = 0;
    // Switch the video to the small mode (true) or back to normal (false).
    virtual void adjustVideoMode(bool small) = 0;
};
