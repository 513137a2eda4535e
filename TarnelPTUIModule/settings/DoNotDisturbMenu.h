#pragma once

#include <cstdint>

#include "base/Object.h"
#include "ui/Forward.h"

// The do-not-disturb submenu of the presence menu, with the snooze countdown.
//
// Not built yet: only what the main window asks of it, doing nothing.
class DoNotDisturbMenu : public base::Object {
public:
    // The menu shown as the submenu; nil until it is built.
    virtual ui::MenuRef menu() { return nullptr; }
    // Minutes of snooze; 0 stops the countdown.
    virtual void startSnoozeTimer(int64_t /*minutes*/) { }

protected:
    DoNotDisturbMenu() = default;
};
