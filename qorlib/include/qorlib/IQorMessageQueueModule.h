#pragma once

namespace Qor {

// A business module known to the message-queue service by name; it hands out
// its interfaces by class name.
// Virtual operations in slot order; the reserved slots answer 0.
class IQorMessageQueueModule {
public:
    virtual ~IQorMessageQueueModule() = default;             // 0, 1
    virtual int ModuleReserved2() { return 0; }               // 2
    virtual int ModuleReserved3() { return 0; }               // 3
    virtual int ModuleReserved4() { return 0; }               // 4
    virtual int ModuleReserved5() { return 0; }               // 5
    virtual int ModuleReserved6() { return 0; }               // 6
    // Null for an unknown or null class name.
    virtual void* QueryInterface(const char* className) = 0;  // 7
    virtual const char* GetModuleName() = 0;                  // 8
};

} // namespace Qor
