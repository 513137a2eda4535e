#pragma once

#include <memory>

#include "base/Object.h"

// The meeting's tip notifications.
//
// Not built yet: create makes none, so the UI loader holds none.
class VPConfTipNotifications : public base::Object {
public:
    static std::shared_ptr<VPConfTipNotifications> create() { return nullptr; }
    void cleanUp() { }

protected:
    VPConfTipNotifications() = default;
};
