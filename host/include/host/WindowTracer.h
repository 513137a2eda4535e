#pragma once

#include <map>
#include <string>

#include "base/Subscriptions.h"
#include "host/Transcript.h"

namespace host {

// Writes to the transcript, while it lives, what a person would see of the
// application's windows: each window that comes on screen with its size
// ("window 'Vela Meeting' shown 1280 x 720") and, for a dialog, what it says
// and offers; a size that changes, and each window that leaves the screen.
// Looked at after each pass of the run loop.
class WindowTracer {
public:
    explicit WindowTracer(Transcript& transcript);
    WindowTracer(const WindowTracer&) = delete;
    WindowTracer& operator=(const WindowTracer&) = delete;

    // Looks at the windows now (the run loop does it after each pass).
    void update();

private:
    struct Seen {
        std::string title;
        std::string size;
    };

    Transcript& m_transcript;
    // By window number.
    std::map<int, Seen> m_onScreen;
    base::Subscriptions m_subscriptions;
};

} // namespace host
