#pragma once

#include <functional>
#include <mutex>
#include <string>

#include "base/RunLoop.h"

namespace devices {

// The run loop and mode an object's events go to, shared with the backend
// threads that produce them. Events produced while no run loop is set are
// dropped, as a device that is not scheduled delivers nothing.
class DeliveryChannel {
public:
    void schedule(base::RunLoop* runLoop, std::string mode);
    void unschedule();
    bool isScheduled() const;
    // From any thread.
    void post(std::function<void()> work);

private:
    mutable std::mutex m_mutex;
    base::RunLoop* m_runLoop { nullptr };
    std::string m_mode;
};

} // namespace devices
