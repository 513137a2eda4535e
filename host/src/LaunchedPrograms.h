#pragma once

namespace host {

// The programs the workspace started for the modules (the recording
// converter), which run beside the scenario in real time even when the
// scenario plays on virtual time.
class LaunchedPrograms {
public:
    // Waits, in real time, until every program the workspace started has
    // ended, at most `seconds` in all. True when none runs any more.
    static bool waitForAll(double seconds);
};

} // namespace host
