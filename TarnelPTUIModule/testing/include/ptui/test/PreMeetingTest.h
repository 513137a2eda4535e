#pragma once

#include <string_view>
#include <vector>

#include "sim/test/ModuleTest.h"

class CTNPTUIModuleClient;

namespace ptui::test {

// The fixture of pre-meeting feature tests: the pre-meeting module (its entry
// points linked in) brought up in SetUp as the host brings it up, on the
// simulated business layer, and brought down in TearDown. While the test
// runs, an object the live module should hold that the doorway finds missing
// fails the test, unless the project's declared list names it.
class PreMeetingTest : public sim::test::ModuleTest {
protected:
    static constexpr const char* kModuleLabel = "pre-meeting";

    // Brings the module up; the root's idle pump is then stopped, because a
    // test that moves the clock by hours would run it a million times. Tests
    // of the pump start it themselves.
    void SetUp() override;
    void TearDown() override;
    std::vector<sim::ModuleBringUp::Module> modules() const override;
    // The module's client; null once the module is down.
    CTNPTUIModuleClient* client();
    // The missing reporter the fixture puts in place: fails the running test
    // with `name` unless the project's declared list names it.
    static void failUnlessDeclared(std::string_view name);
};

} // namespace ptui::test
