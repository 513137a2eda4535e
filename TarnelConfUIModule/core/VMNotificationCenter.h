#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Object.h"
#include "base/Value.h"

// The in-meeting module's notification hub and its side of the bridge to the
// pre-meeting module, held by the central UI manager.
//
// Not built yet: only what the in-meeting sink asks is declared, doing nothing
// and answering NO; the UI manager holds none, so the calls reach nothing.
class VMNotificationCenter : public base::Object {
public:
    virtual void postMessage(const std::string& name, const std::optional<base::Dictionary>& userInfo) { (void)name, (void)userInfo; }
    virtual void eventChangedWithType(int32_t type, int32_t subType, const base::Value& param) { (void)type, (void)subType, (void)param; }

    // Stops observing; the UI manager calls it at teardown.
    virtual void cleanUp() { }

protected:
    VMNotificationCenter() = default;
};
