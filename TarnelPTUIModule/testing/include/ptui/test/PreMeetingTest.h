#pragma once

#include <vector>

#include "sim/test/ModuleTest.h"

class CTNPTUIModuleClient;

namespace ptui::test {

// The fixture of pre-meeting feature tests: the pre-meeting module (its entry
// points linked in) brought up in SetUp as the host brings it up, on the
// simulated business layer, and brought down in TearDown.
class PreMeetingTest : public sim::test::ModuleTest {
protected:
    static constexpr const char* kModuleLabel = "pre-meeting";

    std::vector<sim::ModuleBringUp::Module> modules() const override;
    // The module's client; null once the module is down.
    CTNPTUIModuleClient* client();
};

} // namespace ptui::test
