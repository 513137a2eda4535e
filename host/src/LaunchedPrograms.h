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
    // Whether any child process of the host runs (the phone's assistant, the
    // recording converter...).
    static bool anyChildRunning();
    // Gives the child processes `seconds` of real time to answer what the
    // modules asked them (their answers come over channels that the modules
    // read on their own timers); nothing when no child runs.
    static void letChildrenAnswer(double seconds);
};

} // namespace host
