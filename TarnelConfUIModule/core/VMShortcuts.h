#pragma once

#include "base/Object.h"

// The meeting's keyboard shortcuts.
//
// Not built yet: what the notification hub tells it is declared and does
// nothing; nothing creates it.
class VMShortcuts : public base::Object {
public:
    virtual void resetShortcutRegistration() { }

protected:
    VMShortcuts() = default;
};
