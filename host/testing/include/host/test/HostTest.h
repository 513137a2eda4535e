#pragma once

#include <vector>

#include "sim/test/ModuleTest.h"

namespace host::test {

// The fixture of tests that need both modules in one process: the module
// libraries the build made, opened with the dynamic loader and brought up as
// vela-host brings them up on the simulated business layer in SetUp, brought
// down and closed in TearDown.
class HostTest : public sim::test::ModuleTest {
protected:
    static constexpr const char* kPreMeeting = "pre-meeting";
    static constexpr const char* kInMeeting = "in-meeting";

    std::vector<sim::ModuleBringUp::Module> modules() const override;
};

} // namespace host::test
