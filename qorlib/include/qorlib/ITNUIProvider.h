#pragma once

#include <cstdint>

namespace Qor {

// What a loaded module is to the host's user-interface manager: it builds,
// shows and cleans up its user interface when asked.
// Virtual operations in slot order; the reserved slots answer 0.
class ITNUIProvider {
public:
    virtual ~ITNUIProvider() = default;                       // 0, 1
    virtual int UIProviderReserved2() { return 0; }            // 2
    virtual int createUI() = 0;                                // 3
    virtual bool CleanUp() = 0;                                // 4
    virtual int UIProviderReserved5() { return 0; }            // 5
    virtual bool ShowUI(uint32_t showFlag, int32_t uiType) = 0; // 6
    virtual int UIProviderReserved7() { return 0; }            // 7
    virtual int UIProviderReserved8() { return 0; }            // 8
};

} // namespace Qor
