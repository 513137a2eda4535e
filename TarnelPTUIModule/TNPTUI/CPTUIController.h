#pragma once

#include <cstdint>

#include "qorlib/ITNUIProvider.h"

// The pre-meeting module's UI provider: the host asks it to clean up and to
// show the pre-meeting UI; the module builds its windows itself.
class CPTUIController : public Qor::ITNUIProvider {
public:
    // Does nothing; answers 1.
    int createUI() override { return 1; }
    // Has the module root clean up; answers true.
    bool CleanUp() override;
    int UIProviderReserved5() override { return 1; }
    // Only type 2, the pre-meeting UI, is shown (the root logs it); other types answer false.
    bool ShowUI(uint32_t showFlag, int32_t uiType) override;

    static constexpr int32_t kPTUIType = 2;
};
