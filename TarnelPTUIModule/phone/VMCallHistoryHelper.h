#pragma once

#include <optional>
#include <string>

#include "base/Object.h"

// The phone's call history.
//
// Not built yet: only what the module root asks of it, doing nothing.
class VMCallHistoryHelper : public base::Object {
public:
    virtual void cleanUp() { }
    // The meeting number recorded for a call message. Not built yet: nil.
    virtual std::optional<std::string> getCallHistoryMeetingIDByID(const std::optional<std::string>& /*messageID*/)
    {
        return std::nullopt;
    }

protected:
    VMCallHistoryHelper() = default;
};
