/*
 * Takes the main run loop's wall clock seconds and floors them to whole microseconds.
 */
#include "qorlib/Time.h"

#include <cmath>

#include "base/RunLoop.h"

namespace Qor {

Time Time::Now()
{
    const double seconds = base::RunLoop::main()->clock().wallSeconds();
    return Time(static_cast<int64_t>(std::floor(seconds * 1e6)));
}

} // namespace Qor
