#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "base/Object.h"

// Shared repeating timers (1 s and 0.1 s) that many small observers attach
// handlers to, each under an observer and a tag, so that the module never
// runs one platform timer per task.
//
// Not built yet: the operations the meeting window's managers call are
// declared and do nothing. No shared timer is made, so both accessors answer
// null and callers' registrations reach nothing.
class VMTimer : public base::Object {
public:
    using Handler = std::function<void(uint64_t repeatCount, float elapsed)>;

    static VMTimer* shareTimer_1_0();
    static VMTimer* shareTimer_0_1();
    // Put `timer` in the shared timer's place (null drops it), so that a test
    // can watch the registrations.
    static void setSharedTimer_1_0(std::shared_ptr<VMTimer> timer);
    static void setSharedTimer_0_1(std::shared_ptr<VMTimer> timer);

    // Runs `handler` every `interval` seconds, `repeatNumber` times (0: for ever).
    virtual bool addObserver(const void* /*observer*/, uint64_t /*tag*/, float /*interval*/, uint64_t /*repeatNumber*/,
                             Handler /*handler*/)
    {
        return false;
    }
    virtual void removeObserver(const void* /*observer*/, uint64_t /*tag*/) { }

protected:
    VMTimer() = default;
};
