#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "sim/CallLog.h"

namespace sim {

// What every simulated object uses to write its calls into the shared log,
// tagged with the object it is when there are several of its kind.
class Recorder {
public:
    explicit Recorder(CallLog& log, std::string object = {})
        : m_log(log)
        , m_object(std::move(object))
    {
    }

    template <class... Args>
    void log(std::string_view interfaceName, int slot, std::string_view operation, const Args&... args) const
    {
        m_log.add({ std::string(interfaceName), slot, std::string(operation), formatArguments(args...), m_object });
    }

    CallLog& callLog() const { return m_log; }

private:
    CallLog& m_log;
    std::string m_object;
};

} // namespace sim
