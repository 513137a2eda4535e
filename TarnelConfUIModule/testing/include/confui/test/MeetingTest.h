#pragma once

#include <vector>

#include "sim/test/ModuleTest.h"

class CTNConfUIModuleClient;

namespace confui::test {

// The fixture of in-meeting feature tests: the in-meeting module (its entry
// points linked in) brought up in SetUp as the host brings it up, on the
// simulated business layer (its sink handed to the layer, its UI created),
// and brought down in TearDown.
class MeetingTest : public sim::test::ModuleTest {
protected:
    static constexpr const char* kModuleLabel = "in-meeting";

    std::vector<sim::ModuleBringUp::Module> modules() const override;
    // The module's client; null once the module is down.
    CTNConfUIModuleClient* client();
};

} // namespace confui::test
