#pragma once

#include <cstdint>

#include "qorlib/ITNUIProvider.h"

// The in-meeting module's UI provider: the host asks it to build the meeting
// user interface, which the UI loader does.
class CConfUIController : public Qor::ITNUIProvider {
public:
    // Has the UI loader build the meeting UI; answers 1.
    int createUI() override;
    bool CleanUp() override { return true; }
    bool ShowUI(uint32_t, int32_t) override { return true; }
};
