#pragma once

#include <functional>

namespace net::test {

// The run-loop mode the wait runs in. No timer is ever added for it, so the
// wait serves work posted from other threads without moving the manual
// clock: time-outs and other timers stay where the test put them.
inline constexpr const char* kWaitRunLoopMode = "NetTestWaitMode";

// Runs the main run loop until `done` answers true, serving work that other
// threads post to it, for at most `realSeconds` of real time (a watchdog).
// Blocks while nothing is posted, never sleeps. On time-out it records a test
// failure and answers false, so a broken test fails instead of hanging.
bool runUntil(const std::function<bool()>& done, double realSeconds = 20.0);

} // namespace net::test
