/*
 * Takes the current time from the main run loop's clock, so dates agree with that loop's timers.
 */
#include "base/Date.h"

#include "base/RunLoop.h"

namespace base {

Date Date::now() { return Date(RunLoop::main()->clock().wallSeconds()); }

Date Date::dateWithTimeIntervalSinceNow(double seconds) { return now().dateByAddingTimeInterval(seconds); }

double Date::timeIntervalSinceNow() const { return timeIntervalSinceDate(now()); }

} // namespace base
